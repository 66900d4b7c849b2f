/*
 * Reads a dBase III/IV table from bytes held in memory, checks every value of the requested
 * columns, and keeps only the byte offsets of live records, which the Table accessors then slice
 * and decode on demand. read() parses the header and field descriptors, maps each requested Column
 * to its descriptor, validates each live record with the same helpers the accessors use, and can
 * reorder the record offsets by a text key. readFile() bounds the file size before calling read().
 * findTable() finds a table file in a folder by its name, ignoring letter case.
 */
#include "platform/dbf.h"

#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/textfiles.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QtEndian>
#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace dbf {

namespace {

// The fixed header and each field descriptor take 32 bytes, and the descriptor list ends with a
// lone fieldsEnd byte.
constexpr qsizetype headerBytes = 32;
constexpr qsizetype descriptorBytes = 32;
constexpr char fieldsEnd = '\r';
constexpr char liveFlag = ' ';
constexpr char deletedFlag = '*';

bool isPadding(char c) {
    return c == ' ' || c == '\0';
}

// The five byte values that Windows-1250 leaves undefined.
bool undefinedIn1250(uchar b) {
    return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
}

// A text field without its trailing padding; nullopt when it holds a byte that is no character
// (a NUL inside the text, a byte undefined in Windows-1250).
std::optional<QByteArrayView> textBytes(QByteArrayView raw) {
    qsizetype n = raw.size();
    while (n > 0 && isPadding(raw[n - 1]))
        --n;
    raw = raw.first(n);
    for (const char c : raw)
        if (c == '\0' || undefinedIn1250(uchar(c))) return std::nullopt;
    return raw;
}

// A number field without the blanks and NULs around it.
QByteArray numberText(QByteArrayView raw) {
    // Padding is trimmed from both ends, so "  -12.5\0\0" becomes "-12.5".
    qsizetype from = 0, to = raw.size();
    while (from < to && isPadding(raw[from]))
        ++from;
    while (to > from && isPadding(raw[to - 1]))
        --to;
    return raw.sliced(from, to - from).toByteArray();
}

// A decimal number with a decimal point, as the table writes it; a blank field is 0.
std::optional<double> decimalOf(QByteArrayView raw) {
    const QByteArray t = numberText(raw);
    if (t.isEmpty()) return 0.0;
    // Commas are refused before the point is replaced, so after the swap the only comma in the
    // text is the one that came from the point.
    if (t.contains(',')) return std::nullopt; // the point is the table's only decimal mark
    QString s = QString::fromLatin1(t);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return num::parseDecimal(s);
}

enum class Whole { Ok, NotANumber, OutOfRange };

// A whole number; a fraction of zeros only (a numeric field with decimals) still reads whole.
Whole wholeOf(QByteArrayView raw, Kind kind, qint64* value) {
    // For example, "12.00" becomes "12" and reads whole, while "12.50" is NotANumber.
    QByteArray t = numberText(raw);
    if (t.isEmpty()) {
        *value = 0;
        return Whole::Ok;
    }
    if (const qsizetype point = t.indexOf('.'); point >= 0) {
        if (!std::all_of(t.begin() + point + 1, t.end(), [](char c) { return c == '0'; }))
            return Whole::NotANumber;
        t.truncate(point);
    }
    const QString s = QString::fromLatin1(t);
    if (!num::isWholeNumber(s)) return Whole::NotANumber;
    const auto v = num::parseWhole(s);
    // An empty result from num::parseWhole counts as out of range, not as a malformed number.
    if (!v) return Whole::OutOfRange;
    const qint64 limit = kind == Kind::Int16   ? std::numeric_limits<qint16>::max()
                         : kind == Kind::Int32 ? std::numeric_limits<qint32>::max()
                                               : std::numeric_limits<qint64>::max();
    // The lower bound is -limit - 1, so an Int16 field accepts -32768 to 32767, and "40000" in an
    // Int16 field is OutOfRange.
    if (*v > limit || *v < -limit - 1) return Whole::OutOfRange;
    *value = *v;
    return Whole::Ok;
}

QString fieldName(const QByteArray& name) {
    // Latin-1 maps every byte to a character, so a damaged name can still appear in an error
    // message.
    return QString::fromLatin1(name);
}

} // namespace

qsizetype Table::number(qsizetype i) const {
    // With a header length of 97 and a record length of 50, a record starting at byte 197 is
    // number (197 - 97) / 50 = 2. Because sorting only reorders m_starts, this still gives the
    // record's position in the file.
    return (m_starts.at(i) - m_headerLength) / m_recordLength;
}

QByteArrayView Table::raw(qsizetype i, int column) const {
    const Field& f = m_fields.at(column);
    return QByteArrayView(m_bytes).sliced(m_starts.at(i) + f.offset, f.length);
}

QString Table::text(qsizetype i, int column) const {
    // A text that fails textBytes decodes as empty; read() has already refused such bytes in any
    // Text column.
    return m_decoder.decode(textBytes(raw(i, column)).value_or(QByteArrayView()));
}

qint64 Table::integer(qsizetype i, int column) const {
    qint64 v = 0;
    // The status is ignored and v stays 0 unless wholeOf succeeds; read() has already rejected bad
    // values in columns of whole kinds.
    wholeOf(raw(i, column), m_fields.at(column).kind, &v);
    return v;
}

double Table::decimal(qsizetype i, int column) const {
    return decimalOf(raw(i, column)).value_or(0.0);
}

Table read(const QByteArray& bytes, const QString& fileName, const QList<Column>& columns, int key) {
    const auto fault = [&fileName](const QString& what) {
        return FileError(QStringLiteral("Súbor \"%1\" nie je platná tabuľka dBase: %2.").arg(fileName, what));
    };
    const qsizetype size = bytes.size();
    const char* d = bytes.constData();
    if (size < headerBytes) throw fault(QStringLiteral("hlavička je neúplná"));
    // dBase III and IV keep their version number in the low three bits, the flags of memo and
    // SQL tables above them.
    if ((uchar(d[0]) & 0x07) != 3) throw fault(QStringLiteral("nie je to tabuľka dBase III ani IV"));

    Table t;
    t.m_bytes = bytes;
    // The header stores the record count at offset 4, the header length at 8 and the record length
    // at 10, all little-endian.
    const qsizetype claimed = qFromLittleEndian<quint32>(d + 4);
    t.m_headerLength = qFromLittleEndian<quint16>(d + 8);
    t.m_recordLength = qFromLittleEndian<quint16>(d + 10);
    // At least 33 bytes are needed: the 32-byte header and the byte that ends the descriptor list.
    if (t.m_headerLength < headerBytes + 1 || t.m_headerLength > size)
        throw fault(QStringLiteral("dĺžka hlavičky %1 B nezodpovedá veľkosti súboru %2 B")
                        .arg(t.m_headerLength)
                        .arg(size));
    if (t.m_recordLength == 0) throw fault(QStringLiteral("dĺžka záznamu je nulová"));

    QList<Field> fields;
    // `used` becomes each field's offset, so fields of 10 and 5 bytes get offsets 1 and 11 and
    // need a record length of at least 16.
    qsizetype used = 1; // the deletion flag
    for (qsizetype at = headerBytes;; at += descriptorBytes) {
        if (at >= t.m_headerLength) throw fault(QStringLiteral("zoznam polí nie je ukončený"));
        if (d[at] == fieldsEnd) break;
        if (at + descriptorBytes > t.m_headerLength)
            throw fault(QStringLiteral("zoznam polí nie je ukončený"));
        Field f;
        // The name takes up to 11 bytes and stops at the first NUL; the field's length is the
        // single byte at 16.
        f.name = QByteArray(d + at, qstrnlen(d + at, 11));
        f.offset = int(used);
        f.length = uchar(d[at + 16]);
        used += f.length;
        if (used > t.m_recordLength)
            throw fault(QStringLiteral("pole %1 presahuje dĺžku záznamu %2 B")
                            .arg(fieldName(f.name))
                            .arg(t.m_recordLength));
        fields.append(f);
    }

    // Integer division ignores trailing bytes that do not make a whole record: a 1097-byte file
    // with a 97-byte header and 50-byte records holds 20, so a claimed 21 is refused.
    const qsizetype held = (size - t.m_headerLength) / t.m_recordLength;
    if (claimed > held)
        throw fault(QStringLiteral("hlavička udáva počet záznamov %1, súbor ich obsahuje najviac %2")
                        .arg(claimed)
                        .arg(held));

    // Fields are matched to Columns ignoring case, and the first matching descriptor wins.
    // m_fields follows the order of `columns`, so a column index in the accessors is a position in
    // `columns`.
    for (const Column& c : columns) {
        const auto found = std::find_if(fields.cbegin(), fields.cend(), [&c](const Field& f) {
            return f.name.compare(c.name, Qt::CaseInsensitive) == 0;
        });
        if (found == fields.cend()) throw fault(QStringLiteral("chýba pole %1").arg(fieldName(c.name)));
        Field f = *found;
        f.kind = c.kind;
        t.m_fields.append(f);
    }

    for (qsizetype r = 0; r < claimed; ++r) {
        const qsizetype start = t.m_headerLength + r * t.m_recordLength;
        // Deleted records are skipped without checking their values; every other flag byte than
        // the two known ones rejects the whole table.
        if (d[start] == deletedFlag) continue;
        if (d[start] != liveFlag)
            throw fault(QStringLiteral("záznam %1 nemá platný príznak zmazania").arg(r + 1));
        // The start must be appended before the checks below, because raw() finds the record
        // through m_starts.
        t.m_starts.append(start);
        const qsizetype i = t.m_starts.size() - 1;
        for (int c = 0; c < t.m_fields.size(); ++c) {
            const Field& f = t.m_fields[c];
            const QByteArrayView raw = t.raw(i, c);
            const auto where = [&f, r] {
                return QStringLiteral("pole %1 v zázname %2").arg(fieldName(f.name)).arg(r + 1);
            };
            if (f.kind == Kind::Text) {
                if (!textBytes(raw)) throw fault(where() + QStringLiteral(" obsahuje neplatný znak"));
            } else if (f.kind == Kind::Decimal) {
                if (!decimalOf(raw))
                    throw fault(
                        where() +
                        QStringLiteral(" nie je číslo: \"%1\"").arg(QString::fromLatin1(numberText(raw))));
            } else {
                qint64 v = 0;
                switch (wholeOf(raw, f.kind, &v)) {
                case Whole::Ok:
                    break;
                case Whole::NotANumber:
                    throw fault(where() + QStringLiteral(" nie je celé číslo: \"%1\"")
                                              .arg(QString::fromLatin1(numberText(raw))));
                case Whole::OutOfRange:
                    throw fault(where() + QStringLiteral(" má číslo mimo rozsahu: %1")
                                              .arg(QString::fromLatin1(numberText(raw))));
                }
            }
        }
    }

    // A key outside the column range, including -1, leaves the records in file order.
    if (key >= 0 && key < t.m_fields.size()) {
        // Slovak alphabetical order (ch after h, č after c), letter case left out, so that equal
        // names keep their table order under the stable sort.
        QCollator collator(QLocale(QLocale::Slovak, QLocale::Slovakia));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Keys are decoded once before sorting instead of on every comparison; the sort rearranges
        // indices and then rebuilds m_starts from them.
        QList<QString> keys;
        keys.reserve(t.m_starts.size());
        for (qsizetype i = 0; i < t.m_starts.size(); ++i)
            keys.append(t.text(i, key));
        QList<qsizetype> order(t.m_starts.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](qsizetype a, qsizetype b) { return collator.compare(keys[a], keys[b]) < 0; });
        QList<qsizetype> starts;
        starts.reserve(order.size());
        for (const qsizetype i : order)
            starts.append(t.m_starts[i]);
        t.m_starts = std::move(starts);
    }
    return t;
}

Table readFile(const QString& path, const QList<Column>& columns, int key) {
    const QFileInfo info(path);
    if (!info.exists()) throw FileError(textfiles::openError(path, QStringLiteral("súbor neexistuje")));
    if (info.isDir()) throw FileError(textfiles::openError(path, QStringLiteral("je to priečinok")));
    // The size is checked before opening so an oversized file is refused without reading any of
    // it.
    const QString tooLarge = QStringLiteral("súbor je väčší ako %1 MB").arg(maxFileBytes / (1024 * 1024));
    if (info.size() > maxFileBytes) throw FileError(textfiles::openError(path, tooLarge));
    QFile f;
    textfiles::openRegular(f, path); // a device or a pipe could be read without end
    // The file may have grown since it was looked at: never read more than the limit.
    const QByteArray bytes = textfiles::readAtMost(f, maxFileBytes, path);
    // A result longer than the limit means the file grew after the size check, and it is refused
    // with the same message.
    if (bytes.size() > maxFileBytes) throw FileError(textfiles::openError(path, tooLarge));
    return read(bytes, path, columns, key);
}

QString findTable(const QString& folder, const QString& name) {
    const QDir dir(folder);
    // An entry that matches exactly is returned without listing the folder.
    if (QFileInfo::exists(dir.filePath(name))) return dir.filePath(name);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // When several entries match ignoring case, the first in QDir::Name order wins.
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(e);
    return {};
}

} // namespace dbf
