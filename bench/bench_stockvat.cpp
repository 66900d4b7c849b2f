// How long the mass change of VAT rates takes in the stock window at a realistic size: 10 000
// goods with 100 000 movements and 10 000 services, each change run through the window's button
// as the user starts it (one movement logged per goods record, all in one transaction).
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "benchtime.h"
#include "registers/uPolozky.h"
#include "support/environment.h"
#include "support/registerfiles.h"
#include "support/stockwindow.h"

namespace {

// Serves both tables: 10 000 goods and 10 000 services.
const int count = 10000;
const int movementsPerItem = 10;

void fill(const QString& path) {
    SqlFile file(path);
    file.exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < count; ++i)
        file.exec(QStringLiteral("INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena, DPH, Stav, Zmena) "
                                 "VALUES (?, ?, 'ks', ?, 20, ?, '2024-03-05')"),
                  {(i * 7907) % 100000, QStringLiteral("Tovar č. %1").arg(i), double(i % 1000) / 7,
                   double(i % 50)});
    // Movements go in rounds over all items, so each item's 10 movements lie spread through the
    // table rather than together: 100 000 rows, ID_Sklad 1 to 10 000.
    for (int m = 0; m < movementsPerItem; ++m)
        for (int i = 1; i <= count; ++i)
            file.exec(QStringLiteral("INSERT INTO TOVAR (ID_Sklad, Pohyb, Objem, Zmena, Doklad, Subjekt) "
                                     "VALUES (?, 1, 1, '2024-03-05', 'Príjemka', 'Vklad položky')"),
                      {i});
    for (int i = 0; i < count; ++i)
        file.exec(QStringLiteral("INSERT INTO Sluzby (Cislo, Nazov, MJ, Cena, DPH, Predaj) "
                                 "VALUES (?, ?, 'hod', 20, 20, '2024-03-05')"),
                  {i, QStringLiteral("Služba č. %1").arg(i)});
    // A single commit for all three tables keeps the fill short.
    file.exec(QStringLiteral("COMMIT"));
}

// The confirmation is answered Ok before the click, so the change runs to its end; the time covers
// only what happens inside the click until it returns.
double run(DialogScript& dlg, QPushButton* button, const QString& question) {
    dlg.message(QStringLiteral("ZORVAN"), question, dialogs::Kind::Confirmation,
                dialogs::Ok | dialogs::Cancel, dialogs::Ok);
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(button, Qt::LeftButton);
    return ms(t);
}

} // namespace

int main(int argc, char** argv) {
    // Always offscreen here, even when the variable is already set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StartedProgram program([](TestFolders& f, DialogScript&) { fill(stockFile(f)); });
    openStock();
    const double goods =
        run(*program.dlg, fPolozky->btZmenaDphTovaru,
            QStringLiteral("Skutočne chcete zmeniť sadzbu DPH vo všetkých položkách tovaru?"));
    std::printf("mass change of 10 000 goods, 10 000 movements logged: %8.1f ms\n", goods);
    const double services =
        run(*program.dlg, fPolozky->btZmenaDphSluzby,
            QStringLiteral("Skutočne chcete zmeniť sadzbu DPH vo všetkých položkách služieb?"));
    std::printf("mass change of 10 000 services:                       %8.1f ms\n", services);
    const QString problems = program.dlg->problems();
    if (!problems.isEmpty()) std::printf("%s\n", qPrintable(problems));
    // Any unexpected dialog makes the run fail.
    return problems.isEmpty() ? 0 : 1;
}
