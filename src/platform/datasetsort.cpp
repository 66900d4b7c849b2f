#include "platform/datasetsort.h"

#include <QCollator>
#include <QDate>
#include <algorithm>
#include <limits>
#include <optional>

#include "platform/fieldvalues.h"

namespace db {

namespace {

// One value prepared for comparing: a number, or a collation key for texts.
struct Number {
    bool null = true;
    bool isFloat = false;
    qint64 whole = 0;
    double real = 0;
};
struct Prepared : Number {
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

int compareNumbers(const Number& a, const Number& b) {
    if (a.null || b.null) return int(b.null) - int(a.null);
    if (a.isFloat) return a.real < b.real ? -1 : a.real > b.real ? 1 : 0;
    return a.whole < b.whole ? -1 : a.whole > b.whole ? 1 : 0;
}

int compare(const Prepared& a, const Prepared& b) {
    if (!a.null && !b.null && a.text) return a.text->compare(*b.text);
    return compareNumbers(a, b);
}

// Sort column k, or past the last one the key, which follows the first column's direction.
bool descendingAt(const QList<SortColumn>& keys, int k) {
    return k < keys.size() ? keys[k].descending : !keys.isEmpty() && keys.first().descending;
}

// The order by one column that does not compare as text (the registers' sorts): each row's value copied side
// by side with its key and index, and those records sorted in place. Sorting indices into per-column arrays
// would reach memory far apart at every comparison; a register of thousands of invoices is sorted again
// whenever it is read again.
std::vector<int> numericOrder(const QList<Column>& columns, const QList<SortColumn>& keys, int keyColumn,
                              int count, const std::function<const QVariant&(int row, int column)>& value) {
    struct Item {
        Number value;
        qint64 key;
        int row;
    };
    std::vector<Item> items(count);
    for (int r = 0; r < count; ++r) {
        Item& it = items[r];
        if (!keys.isEmpty()) it.value = prepare(columns[keys[0].column], false, value(r, keys[0].column));
        const Prepared key = prepare(columns[keyColumn], false, value(r, keyColumn));
        it.key = key.null ? std::numeric_limits<qint64>::min() : key.whole;
        it.row = r;
    }
    const bool descending = !keys.isEmpty() && keys.first().descending;
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        if (const int c = compareNumbers(a.value, b.value); c != 0) return descending ? c > 0 : c < 0;
        if (a.key != b.key) return descending ? a.key > b.key : a.key < b.key;
        return a.row < b.row;
    });
    std::vector<int> order(count);
    for (int r = 0; r < count; ++r)
        order[r] = items[r].row;
    return order;
}

} // namespace

std::vector<int> sortOrder(const QList<Column>& columns, const QList<SortColumn>& keys, int keyColumn,
                           int count, const std::function<const QVariant&(int row, int column)>& value) {
    const Column& keyDef = columns[keyColumn];
    const bool numeric = keys.size() <= 1 && keyDef.kind == Kind::Integer &&
                         std::none_of(keys.begin(), keys.end(), [&columns](const SortColumn& k) {
                             return k.asText || columns[k.column].kind == Kind::Text;
                         });
    if (numeric) return numericOrder(columns, keys, keyColumn, count, value);
    std::vector<std::vector<Prepared>> prepared(keys.size() + 1, std::vector<Prepared>(count));
    for (int k = 0; k < keys.size(); ++k)
        for (int r = 0; r < count; ++r)
            prepared[k][r] = prepare(columns[keys[k].column], keys[k].asText, value(r, keys[k].column));
    for (int r = 0; r < count; ++r)
        prepared[keys.size()][r] = prepare(keyDef, false, value(r, keyColumn));

    std::vector<int> order(count);
    for (int r = 0; r < count; ++r)
        order[r] = r;
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        for (int k = 0; k <= keys.size(); ++k) {
            int c = compare(prepared[k][a], prepared[k][b]);
            if (descendingAt(keys, k)) c = -c;
            if (c != 0) return c < 0;
        }
        return a < b;
    });
    return order;
}

std::pair<int, int> placesInOrder(const QList<Column>& columns, const QList<SortColumn>& keys, int keyColumn,
                                  int count, const std::function<const QVariant&(int row, int column)>& value,
                                  const QList<QVariant>& values) {
    const auto prepared = [&](int k, const QVariant& v) {
        return k < keys.size() ? prepare(columns[keys[k].column], keys[k].asText, v)
                               : prepare(columns[keyColumn], false, v);
    };
    const auto columnAt = [&](int k) { return k < keys.size() ? keys[k].column : keyColumn; };
    std::vector<Prepared> placed;
    for (int k = 0; k <= keys.size(); ++k)
        placed.push_back(prepared(k, values[columnAt(k)]));
    // Below zero: the placed row sorts before the row; zero: they tie.
    const auto order = [&](int row) {
        for (int k = 0; k <= keys.size(); ++k) {
            int c = compare(placed[k], prepared(k, value(row, columnAt(k))));
            if (descendingAt(keys, k)) c = -c;
            if (c != 0) return c;
        }
        return 0;
    };
    // The first row for which `before` holds; it holds for every row after it too.
    const auto firstWhere = [count](const std::function<bool(int row)>& before) {
        int low = 0, high = count;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (before(middle))
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    };
    return {firstWhere([&](int row) { return order(row) <= 0; }),
            firstWhere([&](int row) { return order(row) < 0; })};
}

} // namespace db
