#pragma once
// Small dBase tables for the tests and for the fuzzer's seeds, written the way dBase IV writes a
// table without memo fields.
#include <QByteArray>
#include <QList>
#include <QStringList>

struct DbfField {
    QByteArray name;
    char type = 'C'; // C text, left-aligned; N and F numbers, right-aligned
    int length = 10;
    int decimals = 0;
};

struct DbfRecord {
    QStringList values; // one per field, in Windows-1250, cut to the field's length
    bool deleted = false;
};

// The header, the field descriptors and their 0x0D end, the records and the end-of-file mark.
QByteArray dbfTable(const QList<DbfField>& fields, const QList<DbfRecord>& records);

// The layouts of the earlier program's customer table odberatel.dbf and item table polozky.dbf.
QList<DbfField> odberatelFields();
QList<DbfField> polozkyFields();
