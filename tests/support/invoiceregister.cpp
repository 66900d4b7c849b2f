/*
 * Builds the invoice-register scenario on top of StartedProgram. The stock database is seeded and
 * oldcislo.ini is written before the caller's own prepare runs. The remaining helpers fill the
 * editor, trigger the register's commands with their scripted dialogs, and query the register
 * files the running program uses through separate SQLite connections.
 */
#include "support/invoiceregister.h"

#include <QAction>
#include <QLineEdit>

#include "editor/uFaktura.h"
#include "registers/uDoklady.h"
#include "registers/uPolozky.h"
#include "support/registerfiles.h"

std::unique_ptr<StartedProgram>
programSRegistrami(const std::function<void(TestFolders&, DialogScript&)>& prepare) {
    return std::make_unique<StartedProgram>([prepare](TestFolders& f, DialogScript& d) {
        TestFolders::write(f.inProgram(QStringLiteral("oldcislo.ini")), "2023999\r\n");
        SqlFile s(f.inProgram(QStringLiteral("DB/polozky.db")));
        // Two rows share Cislo 8, so a lookup by that code finds more than one stock row.
        s.exec(QStringLiteral("INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena, DPH, Stav) VALUES "
                              "(7, 'Skrutka', 'ks', 0.5, 20, 100), (8, 'Matica', 'ks', 0.2, 20, 50), "
                              "(8, 'Matica', 'ks', 0.2, 20, 60)"));
        s.exec(QStringLiteral(
            "INSERT INTO Sluzby (Cislo, Nazov, MJ, Cena, DPH) VALUES (5, 'Montáž', 'hod', 25, 20)"));
        // The caller's prepare runs last, so it can change or replace any of the seeding above.
        if (prepare) prepare(f, d);
    });
}

QStringList riadokZaEuro(const QString& kod, const QString& nazov, const QString& pocet) {
    return {kod,
            nazov,
            pocet,
            QStringLiteral("ks"),
            QStringLiteral("1"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("0")};
}

void faktura(TfUdaje& w, const QString& cislo, const QList<std::pair<QStringList, int>>& riadky) {
    w.edFaktura->setText(cislo);
    w.edMenoOdb->setText(QStringLiteral("Odberateľ s.r.o."));
    // Rows are placed from editor row 1 onward: riadky[0] goes to row 1.
    for (int r = 0; r < riadky.size(); ++r)
        polozka(w, r + 1, riadky[r].first, riadky[r].second);
}

void ulozTlacidlom(DialogScript& d) {
    // The answer must be scripted before trigger(), because the confirmation is shown during that
    // call.
    d.message(QStringLiteral("ZORVAN - potvrdenie"), QStringLiteral("Chcete uložiť \"faktúru\" do zoznamu?"),
              dialogs::Kind::Confirmation, dialogs::Yes | dialogs::No, dialogs::Yes);
    fUdaje->btUlozFakDB->trigger();
}

void otazkyZmazania(DialogScript& d, dialogs::Button odpoved) {
    d.message(QStringLiteral("ZORVAN"),
              QStringLiteral("Chystáte sa odstrániť faktúru z databázy! Táto operácia sa neodporúča! Dáta "
                             "faktúry budú natrvalo odstránrné!"),
              dialogs::Kind::Warning, dialogs::Ok, dialogs::Ok);
    d.message(QString(), QStringLiteral("Delete record?"), dialogs::Kind::Confirmation,
              dialogs::Ok | dialogs::Cancel, odpoved);
}

QString suborFaktur() {
    // The path comes from the running program's own connection, so queries look at the file it
    // actually uses.
    return fFaktury->conDoklady.path();
}

QString suborSkladu() {
    return fPolozky->conPolozky.path();
}

QStringList faktury(const QString& sql) {
    // Each call opens and closes its own SqlFile connection.
    return SqlFile(suborFaktur()).rows(sql);
}

QStringList sklad(const QString& sql) {
    return SqlFile(suborSkladu()).rows(sql);
}
