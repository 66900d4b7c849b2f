// Inserting goods and services from the stock register window into the invoice: the buttons
// clicked, the quantity typed into the input box, the item grid of the main window read back.
#include <QtTest>

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "editor/uFaktura.h"
#include "platform/dbwidgets.h"
#include "registers/uPolozky.h"
#include "support/environment.h"
#include "support/registerfiles.h"
#include "support/stockwindow.h"
#include "support/userinput.h"

using dialogs::Kind;

namespace {

// Tests the stock register window's insert buttons: each test fills the stock database before the
// program starts, opens the stock window, scripts the quantity box and the warnings it expects,
// then clicks a button and reads back the main window's item grid, the row's item type and the
// unsaved-changes flag. Goods are inserted from the goods page and need an invoice number;
// services are inserted with no invoice number. A goods quantity above the stock level asks for
// confirmation, the database itself is never written, and long names and a full grid have their
// own rules. The cleanup slot tears the program down after every test and reports any scripted
// dialog that went wrong.
const QString zorvan = QStringLiteral("ZORVAN");
const QString dlhy = QStringLiteral("Vŕtačka príklepová 750 W s kufríkom a sadou vrtákov do betónu");

// Goods 7 has a stock level of 3 for the quantity tests; goods 8 has the long name and no stock
// level, so any quantity is more than in stock. Service 10 feeds the services button.
const QStringList sample = {
    QStringLiteral(
        "INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena, DPH, Stav) VALUES "
        "(7, 'Skrutka M6', 'ks', 0.12, 20, 3), "
        "(8, 'Vŕtačka príklepová 750 W s kufríkom a sadou vrtákov do betónu', 'ks', 89.9, 20, NULL)"),
    QStringLiteral("INSERT INTO Sluzby (Cislo, Nazov, MJ, Cena, DPH) VALUES (10, 'Montáž', 'hod', 25, 20)"),
};

// Row r of the item grid, its eight cells joined by "|".
QString row(int r) {
    // Columns 0 to 7 of row r joined by "|", so an empty row reads as seven bars.
    QStringList cells;
    for (int c = 0; c < 8; ++c)
        cells << fUdaje->sgPolozky->cell(c, r);
    return cells.join('|');
}

QStringList names() {
    QStringList out;
    // Rows 1 to pocetRiadkov; row 0 is not included.
    for (int r = 1; r <= pocetRiadkov; ++r)
        out << fUdaje->sgPolozky->cell(stNazov, r);
    return out;
}

void goodsPage() {
    QTabBar* bar = fPolozky->pgcPolozky->tabBar();
    // A mouse click on the first tab, so the page changes through the tab bar as a user would make
    // it change.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
}

// Expects the quantity box with its prompt and preset, answered (nullopt: Cancel).
void expectQuantity(DialogScript& d, const QString& prompt, std::optional<QString> answer) {
    d.input(answer, [prompt](const dialogs::InputRequest& r) {
        QCOMPARE(r.caption, zorvan);
        QCOMPARE(r.prompt, prompt);
        // The box always comes preset to "1".
        QCOMPARE(r.text, QStringLiteral("1"));
    });
}

void expectWarning(DialogScript& d, const QString& text) {
    d.message(zorvan, text, Kind::Warning, dialogs::Ok, dialogs::Ok);
}

const QString goodsPrompt = QStringLiteral("Zadajte množstvo tovaru");
const QString stockQuestion =
    QStringLiteral("Nedostatočné množstvo na sklade! Chcete napriek tomu faktúrovať zadané množstvo?");

} // namespace

class TestStockInsert : public QObject {
    Q_OBJECT
    std::unique_ptr<StartedProgram> program;

    DialogScript& dlg() { return *program->dlg; }
    void start(const QStringList& statements = sample) {
        // The statements run while the program is started, so the register windows open on the
        // filled database.
        program = std::make_unique<StartedProgram>(
            [&](TestFolders& f, DialogScript&) { fillStock(f, statements); });
        // A set invoice number lets goods be inserted, and the cleared flag makes any later change
        // visible to the checks.
        fUdaje->edFaktura->setText(QStringLiteral("2024001"));
        fUdaje->dataZmenene = false;
        openStock();
    }

private slots:
    void cleanup() {
        // The problems are read before reset destroys the script, and checked only after it, so a
        // failing check still tears the program down.
        const QString problems = program ? dlg().problems() : QString();
        program.reset();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    void goodsGoIntoTheFirstRowWithoutName() {
        start();
        StringGrid& g = *fUdaje->sgPolozky;
        // Row 1 holds a name, so it counts as taken; row 2 has code, count and other cells but no
        // name, so it is the first free row.
        g.setCell(stNazov, 1, QStringLiteral("Práca"));
        for (auto [c, text] : {std::pair{stKod, "99"}, {stPocet, "4"}, {stZaloha, "5"}, {stZlava, "2"}})
            g.setCell(c, 2, QString::fromUtf8(text));
        const QStringList file = SqlFile(stockFile(program->folders)).rows("SELECT * FROM SKLAD");
        goodsPage();
        // A decimal point is rejected with a warning and the box is asked again; the decimal comma
        // is accepted, and "2,50" is shown as "2,5".
        expectQuantity(dlg(), goodsPrompt, QStringLiteral("2.5"));
        expectWarning(dlg(), QStringLiteral("Zadajte číselný údaj!"));
        expectQuantity(dlg(), goodsPrompt, QStringLiteral("2,50"));
        clickButton(fPolozky, "btVlozTovar");
        // The code, name, quantity, unit, price and VAT are overwritten, while the last two cells,
        // 5 and 2, keep what row 2 held.
        QCOMPARE(row(2), QStringLiteral("7|Skrutka M6|2,5|ks|0,12|20|5|2"));
        QCOMPARE(fUdaje->typPolozky[2], quint8(PolozkaTovar));
        QCOMPARE(fUdaje->typPolozky[1], quint8(PolozkaRucne));
        QCOMPARE(row(3), QStringLiteral("|||||||"));
        QVERIFY(fUdaje->dataZmenene);
        QVERIFY(fPolozky->isVisible());
        // Nothing is written to the stock: its level changes when the invoice is issued.
        QCOMPARE(SqlFile(stockFile(program->folders)).rows("SELECT * FROM SKLAD"), file);
        QCOMPARE(SqlFile(stockFile(program->folders)).rows("SELECT count(*) FROM TOVAR"), QStringList{"0"});
    }

    // A name still being typed in the item grid when the stock window's command runs (the main
    // window keeps its activation, as with no window manager) is kept, and the item goes into the
    // next free row.
    void openCellIsCommittedFirst() {
        start();
        fUdaje->show();
        // The main window stays active while the stock window's button is clicked, so the grid's
        // editor is still open.
        QApplication::setActiveWindow(fUdaje);
        QVERIFY(QTest::qWaitForWindowActive(fUdaje));
        clickCell(fUdaje->sgPolozky, 0, stNazov);
        type(fUdaje->sgPolozky, QStringLiteral("Vlastná práca"));
        // A line edit holding focus shows the cell is still being edited when the command runs.
        QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        goodsPage();
        expectQuantity(dlg(), goodsPrompt, QStringLiteral("2"));
        clickButton(fPolozky, "btVlozTovar");
        // The typed name is committed to row 1 first, so the goods land in row 2 instead of
        // overwriting it.
        QCOMPARE(names().mid(0, 3), (QStringList{QStringLiteral("Vlastná práca"), QStringLiteral("Skrutka M6"), {}}));
        QCOMPARE(fUdaje->typPolozky[1], quint8(PolozkaRucne));
        QCOMPARE(fUdaje->typPolozky[2], quint8(PolozkaTovar));
    }

    void quantityAndStock_data() {
        QTest::addColumn<QStringList>("answers"); // "<cancel>" closes the box with Cancel
        QTest::addColumn<int>("stockAnswer");     // the answer to the stock question; 0: not asked
        QTest::addColumn<QString>("count");       // the quantity cell; empty: nothing inserted
        // Cancel in the box still inserts the preset single unit.
        QTest::newRow("Cancel inserts one unit") << QStringList{"<cancel>"} << 0 << "1";
        // Zero inserts nothing and leaves the flag clear.
        QTest::newRow("zero inserts nothing") << QStringList{"0"} << 0 << "";
        QTest::newRow("all of the stock") << QStringList{"3"} << 0 << "3";
        // 5 is above the stock level of 3, so the stock question is asked, and only OK inserts.
        QTest::newRow("more than in stock, OK") << QStringList{"5"} << int(dialogs::Ok) << "5";
        QTest::newRow("more than in stock, Cancel") << QStringList{"5"} << int(dialogs::Cancel) << "";
        // Every non-numeric answer, the empty one included, brings a warning and the box again.
        QTest::newRow("asked until a number comes") << QStringList{"dva", "", "1,5"} << 0 << "1,5";
        // A negative quantity is inserted with no stock question.
        QTest::newRow("a negative quantity") << QStringList{"-2"} << 0 << "-2";
    }
    void quantityAndStock() {
        QFETCH(QStringList, answers);
        QFETCH(int, stockAnswer);
        QFETCH(QString, count);
        start();
        goodsPage();
        for (int i = 0; i < answers.size(); ++i) {
            expectQuantity(dlg(), goodsPrompt,
                           answers[i] == "<cancel>" ? std::nullopt : std::optional<QString>(answers[i]));
            if (i + 1 < answers.size()) expectWarning(dlg(), QStringLiteral("Zadajte číselný údaj!"));
        }
        if (stockAnswer)
            dlg().message(zorvan, stockQuestion, Kind::Confirmation, dialogs::Ok | dialogs::Cancel,
                          dialogs::Button(stockAnswer));
        clickButton(fPolozky, "btVlozTovar");
        // Goods 7 has no deposit or discount, so the last two cells stay empty.
        QCOMPARE(row(1), count.isEmpty() ? QStringLiteral("|||||||")
                                         : QStringLiteral("7|Skrutka M6|%1|ks|0,12|20||").arg(count));
        QCOMPARE(fUdaje->dataZmenene, !count.isEmpty());
    }

    void servicesNeedNoInvoiceNumber() {
        start();
        // With no invoice number the service is still inserted, while the goods below are refused
        // with a warning.
        fUdaje->edFaktura->clear();
        expectQuantity(dlg(), QStringLiteral("Zadajte množstvo:"), QStringLiteral("100"));
        clickButton(fPolozky, "btVlozSluzbu");
        QCOMPARE(row(1), QStringLiteral("10|Montáž|100|hod|25|20||"));
        QCOMPARE(fUdaje->typPolozky[1], quint8(PolozkaSluzba));

        goodsPage();
        expectWarning(dlg(), QStringLiteral("Zadajte najprv číslo faktúry!!!"));
        clickButton(fPolozky, "btVlozTovar");
        QCOMPARE(row(2), QStringLiteral("|||||||"));
    }

    void invoiceState_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // Inserting an item turns an issued invoice (0) into a changed one (3); the other states
        // stay as they were.
        QTest::newRow("issued becomes changed") << 0 << 3;
        QTest::newRow("not issued stays") << 1 << 1;
        QTest::newRow("cancelled stays") << 2 << 2;
        QTest::newRow("changed stays") << 3 << 3;
    }
    void invoiceState() {
        QFETCH(int, before);
        QFETCH(int, after);
        start();
        fUdaje->stavFaktury = quint8(before);
        // Cancel in the box still inserts the service, so the state change is tested on a real
        // insert.
        expectQuantity(dlg(), QStringLiteral("Zadajte množstvo:"), std::nullopt);
        clickButton(fPolozky, "btVlozSluzbu");
        QCOMPARE(int(fUdaje->stavFaktury), after);
    }

    void longNames_data() {
        QTest::addColumn<int>("filled");      // rows 1.. that hold an item already
        QTest::addColumn<QString>("codeOf2"); // a code standing alone in row 2
        QTest::addColumn<QString>("nameOf2"); // a name in row 2 above which the item goes
        QTest::addColumn<int>("r");
        QTest::addColumn<QString>("inRow");
        QTest::addColumn<QString>("inNext");
        // The long name of goods 8 split at the last word that fits the name cell; the remainder
        // goes below when it can.
        const QString first = QStringLiteral("Vŕtačka príklepová 750 W s kufríkom a sadou");
        const QString rest = QStringLiteral("vrtákov do betónu");
        // With row 2 empty, the first part goes into row 1 and the rest into row 2 as a hand-made
        // item.
        QTest::newRow("rest into the empty row below") << 0 << ""
                                                       << "" << 1 << first << rest;
        // A name in the row below keeps the long name whole in row 1.
        QTest::newRow("an item below keeps the name whole") << 0 << ""
                                                            << "Iné" << 1 << dlhy << "Iné";
        // A lone code in row 2 also blocks the split, and that code is left as it was.
        QTest::newRow("a code below keeps the name whole") << 0 << "5"
                                                           << "" << 1 << dlhy << "";
        // With 29 rows taken the goods go into the last row, 30, and the rest of the name is
        // dropped.
        QTest::newRow("last row drops the rest") << 29 << ""
                                                 << "" << 30 << first << "";
    }
    void longNames() {
        QFETCH(int, filled);
        QFETCH(QString, codeOf2);
        QFETCH(QString, nameOf2);
        QFETCH(int, r);
        QFETCH(QString, inRow);
        QFETCH(QString, inNext);
        start();
        StringGrid& g = *fUdaje->sgPolozky;
        for (int i = 1; i <= filled; ++i)
            g.setCell(stNazov, i, QStringLiteral("Položka %1").arg(i));
        g.setCell(stKod, 2, codeOf2);
        if (!nameOf2.isEmpty()) g.setCell(stNazov, 2, nameOf2);
        goodsPage();
        // Row 1 of the register grid selects goods 8, the second record.
        clickCell(fPolozky->dbGrid1, 1, 1);
        expectQuantity(dlg(), goodsPrompt, QStringLiteral("1"));
        // Goods 8 has no stock level, so even a quantity of 1 asks the stock question.
        dlg().message(zorvan, stockQuestion, Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        clickButton(fPolozky, "btVlozTovar");
        QCOMPARE(g.cell(stNazov, r), inRow);
        QCOMPARE(g.cell(stKod, r), QStringLiteral("8"));
        if (r < pocetRiadkov) {
            QCOMPARE(g.cell(stNazov, r + 1), inNext);
            // Only the name moves to the row below, so its code stays as the row had it.
            QCOMPARE(g.cell(stKod, r + 1), codeOf2); // the row below takes only the name
            QCOMPARE(fUdaje->typPolozky[r + 1], quint8(PolozkaRucne));
        }
        QCOMPARE(fPolozky->dbGrid1->currentIndex().row(), 1); // the register stays on its record
    }

    void fullGrid() {
        start();
        for (int r = 1; r <= pocetRiadkov; ++r)
            fUdaje->sgPolozky->setCell(stNazov, r, QStringLiteral("Položka %1").arg(r));
        const QStringList before = names();
        expectWarning(dlg(),
                      QStringLiteral("Tabuľka položiek je naplnená! Položka nebude vložená do faktúry."));
        clickButton(fPolozky, "btVlozSluzbu");
        QVERIFY(!fPolozky->isVisible());
        QCOMPARE(names(), before);
        QVERIFY(!fUdaje->dataZmenene);
    }

    void noRecordChosen_data() {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<bool>("goods");
        QTest::newRow("no service") << QStringList{} << false;
        QTest::newRow("no goods") << QStringList{} << true;
        // A name of blanks and a tab counts as no record, as an empty register does.
        QTest::newRow("goods without a name") << QStringList{"INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena) "
                                                             "VALUES (1, ' ' || char(9) || ' ', 'ks', 1)"}
                                              << true;
    }
    void noRecordChosen() {
        QFETCH(QStringList, statements);
        QFETCH(bool, goods);
        start(statements);
        if (goods) goodsPage();
        expectWarning(dlg(), QStringLiteral("Nie je vybraný žiadny záznam."));
        clickButton(fPolozky, goods ? "btVlozTovar" : "btVlozSluzbu");
        // pocetRiadkov empty strings: no row got a name.
        QCOMPARE(names(), QStringList(pocetRiadkov));
        QVERIFY(!fUdaje->dataZmenene);
    }
};

QTEST_MAIN(TestStockInsert)
#include "test_stockinsert.moc"
