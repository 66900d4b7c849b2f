// How fast the registers' datasets are at a realistic size: 10 000 customers, 10 000 goods with
// 100 000 movements. Prints the times to open, to sort, to move the cursor through the goods with
// each move reading its movements, and to find and overwrite the last customer by name.
// Targets: open and sort within 200 ms each, a move with its detail within 16 ms (one frame).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "benchtime.h"
#include "platform/database.h"
#include "platform/dataset.h"
#include "registers/schema.h"
#include "support/registerfiles.h"

namespace {

const int customers = 10000;
const int goodsCount = 10000;
const int movementsPerItem = 10;

// A name built from Slovak syllables, so the collation has real work to do.
QString name(int i) {
    return syllableName(i) + QStringLiteral(" %1").arg(i);
}

void fill(const QString& customersPath, const QString& stockPath) {
    SqlFile customerFile(customersPath);
    customerFile.exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < customers; ++i)
        customerFile.exec(
            QStringLiteral("INSERT INTO Zoznam (Meno, Ulica, Mesto, PSC, ICO) VALUES (?, ?, ?, ?, ?)"),
            {name(i), QStringLiteral("Hlavná %1").arg(i % 200), name(i % 97).left(8),
             QStringLiteral("811 01"), QString::number(10000000 + i)});
    customerFile.exec(QStringLiteral("COMMIT"));

    SqlFile stockFile(stockPath);
    stockFile.exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < goodsCount; ++i)
        stockFile.exec(QStringLiteral("INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena, DPH, Stav, Zmena) "
                                      "VALUES (?, ?, 'ks', ?, 20, ?, '2024-03-05')"),
                       {(i * 7907) % 100000, name(i), double(i % 1000) / 7, double(i % 50)});
    // Movements interleaved over the items, as they come in real use.
    for (int m = 0; m < movementsPerItem; ++m)
        for (int i = 1; i <= goodsCount; ++i)
            stockFile.exec(
                QStringLiteral("INSERT INTO TOVAR (ID_Sklad, Pohyb, Objem, Zmena, Doklad, Subjekt) "
                               "VALUES (?, 1, ?, '2024-03-05', ?, 'Vklad položky')"),
                {i, double(m + 1),
                 QStringLiteral("2024%1").arg(m * goodsCount + i, 6, 10, QLatin1Char('0'))});
    stockFile.exec(QStringLiteral("COMMIT"));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString customersPath =
        copyTemplate(QStringLiteral("format_o.db"), dir.filePath(QStringLiteral("odberatel.db")));
    const QString stockPath =
        copyTemplate(QStringLiteral("format_p.db"), dir.filePath(QStringLiteral("polozky.db")));
    fill(customersPath, stockPath);

    db::Connection customerFile, stockFile;
    QElapsedTimer t;

    t.start();
    customerFile.open(customersPath);
    db::Dataset customerRows(customerFile, schema::zoznam());
    customerRows.setSort({{QStringLiteral("Meno")}});
    customerRows.open();
    std::printf("open 10 000 customers, ordered by name:     %8.1f ms\n", ms(t));

    t.start();
    stockFile.open(stockPath);
    db::Dataset goods(stockFile, schema::sklad());
    db::Dataset movements(stockFile, schema::tovar());
    movements.setMaster(&goods, QStringLiteral("ID_Sklad"), QStringLiteral("ID_Sklad"));
    movements.setSort({{QStringLiteral("ID_Tovar"), true}});
    goods.setSort({{QStringLiteral("Cislo")}});
    goods.open();
    movements.open();
    std::printf("open 10 000 goods with their first movements: %6.1f ms\n", ms(t));

    t.start();
    goods.setSort({{QStringLiteral("Nazov")}});
    std::printf("sort the goods by name:                      %8.1f ms\n", ms(t));
    t.start();
    customerRows.setSort({{QStringLiteral("Mesto")}, {QStringLiteral("Meno"), true}});
    std::printf("sort the customers by town, name descending: %8.1f ms\n", ms(t));

    std::vector<double> moves;
    goods.first();
    QElapsedTimer total;
    total.start();
    while (true) {
        t.start();
        goods.next();
        const int count = movements.recordCount(); // the detail is read for the new record
        moves.push_back(ms(t));
        if (goods.eof() || count != movementsPerItem) break;
    }
    std::sort(moves.begin(), moves.end());
    std::printf("move through the goods, reading movements:   %8.1f ms for %zu moves\n", ms(total),
                moves.size());
    std::printf("  one move: median %.3f ms, 99th percentile %.3f ms, slowest %.3f ms\n",
                moves[moves.size() / 2], moves[moves.size() * 99 / 100], moves.back());

    customerRows.setSort({{QStringLiteral("Meno")}});
    customerRows.last();
    const QString lastName = customerRows.field(QStringLiteral("Meno")).text();
    customerRows.first();
    t.start();
    customerRows.disableControls();
    customerRows.locate(QStringLiteral("Meno"), lastName);
    customerRows.edit();
    customerRows.field(QStringLiteral("Ulica")).setText(QStringLiteral("Nová 1"));
    customerRows.post();
    customerRows.enableControls();
    std::printf("find the last name and overwrite it:         %8.1f ms\n", ms(t));
    return 0;
}
