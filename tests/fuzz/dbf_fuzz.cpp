// libFuzzer target: any bytes as a table of the earlier program, read with the fields of the
// customer table and of the item table. A table is either refused or read within what its bytes
// hold: every record inside the file, every text inside its field, every number inside its width,
// the records in name order.
#include <QCollator>
#include <QLocale>
#include <QSet>
#include <QtEndian>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "platform/dbf.h"
#include "platform/errors.h"
#include "registers/customerimport.h"
#include "registers/itemimport.h"

using dbf::Kind;

namespace {

void over(bool condition) {
    if (!condition) std::abort();
}

qint64 limitOf(Kind kind) {
    return kind == Kind::Int16   ? std::numeric_limits<qint16>::max()
           : kind == Kind::Int32 ? std::numeric_limits<qint32>::max()
                                 : std::numeric_limits<qint64>::max();
}

void check(const QByteArray& bytes, const QList<dbf::Column>& columns, int key) {
    dbf::Table t;
    try {
        t = dbf::read(bytes, QStringLiteral("fuzz.dbf"), columns, key);
    } catch (const FileError&) {
        return;
    }
    // What the header claims, read here apart from the reader.
    const qsizetype size = bytes.size();
    over(size >= 32);
    const qsizetype claimed = qFromLittleEndian<quint32>(bytes.constData() + 4);
    const qsizetype headerLength = qFromLittleEndian<quint16>(bytes.constData() + 8);
    const qsizetype recordLength = qFromLittleEndian<quint16>(bytes.constData() + 10);
    over(recordLength > 0 && headerLength <= size);

    over(t.fields().size() == columns.size());
    for (const dbf::Field& f : t.fields())
        over(f.offset >= 1 && f.offset + f.length <= recordLength);

    QCollator collator(QLocale(QLocale::Slovak, QLocale::Slovakia));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QSet<qsizetype> seen;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const qsizetype n = t.number(i);
        over(n >= 0 && n < claimed && headerLength + (n + 1) * recordLength <= size);
        over(bytes[headerLength + n * recordLength] == ' ');
        over(!seen.contains(n));
        seen.insert(n);
        for (int c = 0; c < columns.size(); ++c) {
            const dbf::Field& f = t.fields()[c];
            if (f.kind == Kind::Text) {
                const QString s = t.text(i, c);
                over(s.size() <= f.length && !s.contains(QChar(0)) && !s.endsWith(QLatin1Char(' ')));
            } else if (f.kind == Kind::Decimal) {
                over(std::isfinite(t.decimal(i, c)));
            } else {
                const qint64 v = t.integer(i, c);
                over(v <= limitOf(f.kind) && v >= -limitOf(f.kind) - 1);
            }
        }
        if (i > 0 && key >= 0) {
            const int order = collator.compare(t.text(i - 1, key), t.text(i, key));
            over(order < 0 || (order == 0 && t.number(i - 1) < n));
        }
    }
    over(t.size() <= claimed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    check(bytes, customers::oldColumns(), customers::oldNameColumn);
    check(bytes, stock::oldItemFields(), stock::oldItemOrder);
    return 0;
}
