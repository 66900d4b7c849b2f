/*
 * Test helpers that write and read the customer table Zoznam of a database file with plain SQL
 * through SqlFile, and install triggers that make the file refuse chosen customer writes.
 */
#include "support/customers.h"

#include <QVariantList>

#include "support/registerfiles.h"

void addCustomers(const QString& database, const QStringList& customers) {
    SqlFile file(database);
    for (const QString& c : customers) {
        QVariantList values;
        for (const QString& part : c.split(QLatin1Char(';')))
            values << (part.isEmpty() ? QVariant() : QVariant(part));
        // Pads to the five placeholders with NULLs and drops parts past the fifth, so "ALFA;;x"
        // stores ALFA, NULL, x, NULL, NULL.
        values.resize(5);
        file.exec(
            QStringLiteral("INSERT INTO Zoznam (Meno, Ulica, BIC, Web, Poznamka) VALUES (?, ?, ?, ?, ?)"),
            values);
    }
}

QStringList customerRows(const QString& database, const QString& columns) {
    return SqlFile(database).rows(QStringLiteral("SELECT %1 FROM Zoznam ORDER BY Cislo").arg(columns));
}

void refuseCustomers(const QString& database, const QString& write, const QString& namePattern) {
    SqlFile(database).exec(
        QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON Zoznam WHEN NEW.Meno LIKE '%2' "
                       "BEGIN SELECT RAISE(ABORT, 'odmietnuté'); END")
            .arg(write, namePattern));
}
