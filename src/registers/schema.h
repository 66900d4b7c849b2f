#pragma once
// The tables of the three register databases: every column the program uses, with its kind, size,
// required flag and range, and the statements that make the empty templates. Datasets take their
// column lists from here; nothing reads the column types a file declares.
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/columns.h"

namespace schema {

// Customers (odberatel.db).
const db::Table& zoznam();
// Stock (polozky.db): goods, their movements, services, their deliveries.
const db::Table& sklad();
const db::Table& tovar();
const db::Table& sluzby();
const db::Table& praca();
// Invoices (doklady.db): headers and item rows.
const db::Table& faktury();
const db::Table& polozky();

// One register database: its template in the program's format/ folder, the default database made
// from it in DB/, and its tables.
struct Template {
    QString fileName;    // "format_o.db"
    QString defaultName; // "odberatel.db"
    QList<const db::Table*> tables;
};
const QList<Template>& templates();

// CREATE TABLE and CREATE INDEX statements of one table.
QStringList createStatements(const db::Table& table);

} // namespace schema
