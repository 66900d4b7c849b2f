/*
 * Builds dBase table bytes in memory from field layouts and records; odberatelFields and
 * polozkyFields give the layouts of the earlier program's two tables for dbfTable to write.
 */
#include "support/dbfwriter.h"

#include <QDate>
#include <QStringEncoder>
#include <QtEndian>

namespace {

void put16(QByteArray& b, qsizetype at, int v) {
    qToLittleEndian<quint16>(quint16(v), b.data() + at);
}

} // namespace

QByteArray dbfTable(const QList<DbfField>& fields, const QList<DbfRecord>& records) {
    // One leading byte per record holds the deletion mark; the header is 32 bytes, 32 per field
    // descriptor and the 0x0D end, so polozkyFields gives a 193-byte header and 137-byte records.
    int recordLength = 1;
    for (const DbfField& f : fields)
        recordLength += f.length;
    const int headerLength = 32 + 32 * int(fields.size()) + 1;

    QByteArray b(32, '\0');
    b[0] = 0x03;
    b[1] = char(QDate::currentDate().year() - 1900);
    b[2] = char(QDate::currentDate().month());
    b[3] = char(QDate::currentDate().day());
    // Offsets 4, 8 and 10 carry the record count, header length and record length, the same places
    // the fuzzer reads back.
    qToLittleEndian<quint32>(quint32(records.size()), b.data() + 4);
    put16(b, 8, headerLength);
    put16(b, 10, recordLength);
    b[29] = char(0xC8); // the language driver byte of Windows-1250, which the reader ignores
    for (const DbfField& f : fields) {
        QByteArray d(32, '\0');
        d.replace(0, qMin<qsizetype>(f.name.size(), 10), f.name.left(10));
        d[11] = f.type;
        d[16] = char(f.length);
        d[17] = char(f.decimals);
        b += d;
    }
    b += '\r';

    QStringEncoder encoder("windows-1250");
    for (const DbfRecord& r : records) {
        b += r.deleted ? '*' : ' ';
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const DbfField& f = fields[i];
            // Values past the record's list come out empty and pad to blanks; the cut is on
            // encoded bytes, and "-3" in the 10-wide N field CISLO becomes eight spaces then -3.
            QByteArray v = encoder.encode(r.values.value(i));
            v.truncate(f.length);
            b += f.type == 'C' ? v.leftJustified(f.length, ' ') : v.rightJustified(f.length, ' ');
        }
    }
    b += '\x1a';
    return b;
}

QList<DbfField> odberatelFields() {
    return {{"CISLO", 'N', 11}, {"MENO", 'C', 100},   {"ULICA", 'C', 50}, {"MESTO", 'C', 20},
            {"PSC", 'C', 6},    {"TELEFON", 'C', 20}, {"FAX", 'C', 20},   {"MOBIL", 'C', 20},
            {"EMAIL", 'C', 40}, {"ICO", 'C', 15},     {"DIC", 'C', 15},   {"BANKA", 'C', 30},
            {"UCET", 'C', 15},  {"KOD", 'C', 5},      {"WEB", 'C', 40},   {"ICDPH", 'C', 15}};
}

QList<DbfField> polozkyFields() {
    return {{"CISLO", 'N', 10}, {"NAZOV", 'C', 100}, {"MJ", 'C', 10}, {"CENA", 'N', 12, 2}, {"DPH", 'N', 4}};
}
