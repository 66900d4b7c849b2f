#pragma once
// Customer databases for tests, reached with plain SQL apart from the program's layer.
#include <QString>
#include <QStringList>

// Adds customers to table Zoznam, each given as "Meno;Ulica;BIC;Web;Poznamka" (parts left out or
// empty are stored as NULL).
void addCustomers(const QString& database, const QStringList& customers);

// The rows of table Zoznam in the order of their numbers, the columns joined by "|".
QStringList customerRows(const QString& database,
                         const QString& columns = QStringLiteral("Cislo, Meno, Ulica, BIC, Web, Poznamka"));

// Makes the file refuse the writes ("INSERT" or "UPDATE") of customers whose new name matches the
// LIKE pattern, with the message "odmietnuté".
void refuseCustomers(const QString& database, const QString& write, const QString& namePattern = "%");
