// How long the mass change of VAT rates takes in the stock window at a realistic size: 10 000
// goods with 100 000 movements and 10 000 services, each change run through the window's button
// as the user starts it (one movement logged per goods record, all in one transaction).
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <cstdio>

#include "registers/uPolozky.h"
#include "support/environment.h"
#include "support/stockwindow.h"

namespace {

const int count = 10000;
const int movementsPerItem = 10;

void fill(const QString& path) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("BEGIN"));
        q.prepare(QStringLiteral("INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena, DPH, Stav, Zmena) "
                                 "VALUES (?, ?, 'ks', ?, 20, ?, '2024-03-05')"));
        for (int i = 0; i < count; ++i) {
            q.addBindValue((i * 7907) % 100000);
            q.addBindValue(QStringLiteral("Tovar č. %1").arg(i));
            q.addBindValue(double(i % 1000) / 7);
            q.addBindValue(double(i % 50));
            q.exec();
        }
        q.prepare(QStringLiteral("INSERT INTO TOVAR (ID_Sklad, Pohyb, Objem, Zmena, Doklad, Subjekt) "
                                 "VALUES (?, 1, 1, '2024-03-05', 'Príjemka', 'Vklad položky')"));
        for (int m = 0; m < movementsPerItem; ++m)
            for (int i = 1; i <= count; ++i) {
                q.addBindValue(i);
                q.exec();
            }
        q.prepare(QStringLiteral("INSERT INTO Sluzby (Cislo, Nazov, MJ, Cena, DPH, Predaj) "
                                 "VALUES (?, ?, 'hod', 20, 20, '2024-03-05')"));
        for (int i = 0; i < count; ++i) {
            q.addBindValue(i);
            q.addBindValue(QStringLiteral("Služba č. %1").arg(i));
            q.exec();
        }
        q.exec(QStringLiteral("COMMIT"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

double run(DialogScript& dlg, QPushButton* button, const QString& question) {
    dlg.message(QStringLiteral("ZORVAN"), question, dialogs::Kind::Confirmation,
                dialogs::Ok | dialogs::Cancel, dialogs::Ok);
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(button, Qt::LeftButton);
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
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
    return problems.isEmpty() ? 0 : 1;
}
