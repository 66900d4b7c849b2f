#pragma once
// The invoice register in tests: a started program whose stock holds a few goods and services,
// the editor's item rows, and the register's commands run as the user runs them.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "support/document.h"
#include "support/environment.h"

class TfUdaje;

// A started program with oldcislo.ini "2023999" and, in its stock database, goods 7 "Skrutka"
// (Stav 100), two goods 8 "Matica" (Stav 50 and 60, the first with the lower key) and service
// 5 "Montáž". `prepare` may add to the folders and the script.
std::unique_ptr<StartedProgram>
programSRegistrami(const std::function<void(TestFolders&, DialogScript&)>& prepare = {});

// An item row's eight cells: code, name, quantity `pocet` in "ks", 1 € without VAT, no rate,
// advance or discount.
QStringList riadokZaEuro(const QString& kod, const QString& nazov, const QString& pocet);

// A valid invoice numbered `cislo` for customer "Odberateľ s.r.o." with the given rows.
void faktura(TfUdaje& w, const QString& cislo, const QList<std::pair<QStringList, int>>& riadky = {});

// "Uložiť faktúru" on the toolbar, answered Yes.
void ulozTlacidlom(DialogScript& d);

// The invoice register's Delete: its warning, then the question, answered `odpoved`.
void otazkyZmazania(DialogScript& d, dialogs::Button odpoved);

// The register files, as the sqlite3 tool sees them.
QString suborFaktur();
QString suborSkladu();
// Rows of a query on either file, columns joined by "|".
QStringList faktury(const QString& sql);
QStringList sklad(const QString& sql);
