#include "platform/datasetsort.h"

#include <QCollator>
#include <QDate>
#include <algorithm>
#include <optional>

#include "platform/fieldvalues.h"

namespace db {

namespace {

// One value prepared for comparing: a collation key for texts, a number otherwise.
struct Prepared {
    bool null = true;
    bool isFloat = false;
    qint64 whole = 0;
    double real = 0;
    std::optional<QCollatorSortKey> text;
};

const QCollator& slovakCollator() {
    static const QCollator collator(QLocale(QLocale::Slovak, QLocale::Slovakia));
    return collator;
}

Prepared prepare(const Column& c, bool asText, const QVariant& v) {
    Prepared p;
    if (!v.isValid()) return p;
    p.null = false;
    if (asText || c.kind == Kind::Text) {
        // Collation keys are computed once per row: comparing them is a plain byte compare.
        p.text = slovakCollator().sortKey(toText(c, v));
    } else if (c.kind == Kind::Float) {
        p.isFloat = true;
        p.real = v.toDouble();
    } else if (c.kind == Kind::Date) {
        p.whole = v.toDate().toJulianDay();
    } else {
        p.whole = v.toLongLong();
    }
    return p;
}

int compare(const Prepared& a, const Prepared& b) {
    if (a.null || b.null) return int(b.null) - int(a.null);
    if (a.text) return a.text->compare(*b.text);
    if (a.isFloat) return a.real < b.real ? -1 : a.real > b.real ? 1 : 0;
    return a.whole < b.whole ? -1 : a.whole > b.whole ? 1 : 0;
}

} // namespace

std::vector<int> sortOrder(const QList<Column>& columns, const QList<SortColumn>& keys, int keyColumn,
                           int count, const std::function<const QVariant&(int row, int column)>& value) {
    const Column& keyDef = columns[keyColumn];
    std::vector<std::vector<Prepared>> prepared(keys.size() + 1, std::vector<Prepared>(count));
    for (int k = 0; k < keys.size(); ++k)
        for (int r = 0; r < count; ++r)
            prepared[k][r] = prepare(columns[keys[k].column], keys[k].asText, value(r, keys[k].column));
    for (int r = 0; r < count; ++r)
        prepared[keys.size()][r] = prepare(keyDef, false, value(r, keyColumn));

    const bool keysDescending = !keys.isEmpty() && keys.first().descending;
    std::vector<int> order(count);
    for (int r = 0; r < count; ++r)
        order[r] = r;
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        for (int k = 0; k <= keys.size(); ++k) {
            int c = compare(prepared[k][a], prepared[k][b]);
            if (k < keys.size() ? keys[k].descending : keysDescending) c = -c;
            if (c != 0) return c < 0;
        }
        return a < b;
    });
    return order;
}

} // namespace db
