// The stock register window driven by the user: its layout, the sort choices, deleting movements
// and deliveries, the movement log written by every post of a goods record, and the mass change
// of VAT rates. What reached the file is read back with plain SQL.
#include <QtTest>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "editor/uFaktura.h"
#include "platform/dataset.h"
#include "platform/dbwidgets.h"
#include "platform/radiogroup.h"
#include "platform/toplevel.h"
#include "registers/schema.h"
#include "registers/uPolozky.h"
#include "support/environment.h"
#include "support/registerfiles.h"
#include "support/stockwindow.h"
#include "support/userinput.h"

using dialogs::Kind;

namespace {

// The caption the program's own message and input boxes carry; the grid's own delete box has none.
const QString zorvan = QStringLiteral("ZORVAN");
// The ISO form in which the file stores Zmena and Predaj, as the plain SQL reads them back.
const QString today = QDate::currentDate().toString(Qt::ISODate);

// Three goods whose five sort columns give five different orders, movements of the second, two
// services and a delivery.
const QStringList sample = {
    QStringLiteral("INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena, DPH, Stav, Zmena) VALUES "
                   "(1, 'Skrutka', 'ks', 0.12, 20, 5, '2024-03-25'), "
                   "(2, 'Čap', 'ks', 1.5, 10, NULL, '2024-03-20'), "
                   "(3, 'Matica', 'ks', 0.05, 20, 800, '2024-03-02')"),
    QStringLiteral("INSERT INTO TOVAR (ID_Sklad, Pohyb, Objem, Zmena, Doklad, Subjekt) VALUES "
                   "(2, 1, 4, '2024-03-01', 'Príjemka', 'Vklad položky'), "
                   "(2, 0, -1, '2024-03-06', '2024015', 'Fakturácia položky')"),
    QStringLiteral(
        "INSERT INTO Sluzby (Cislo, Nazov, MJ, Cena, DPH, Predaj) VALUES "
        "(11, 'Doprava', 'km', 0.6, 20, '2024-03-04'), (10, 'Montáž', 'hod', 25, 20, '2024-01-01')"),
    QStringLiteral(
        "INSERT INTO Praca (ID_SLUZBY, OBJEM, DOKLAD, DATUM) VALUES (2, 4, '2024012', '2024-03-01')"),
};

// Joins the shown text of a column with single spaces. An empty cell leaves two spaces in a row,
// which is how a NULL Stav shows in "5,00  800,00".
QString column(QAbstractItemModel* m, int c) {
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, c).data().toString();
    return out.join(QLatin1Char(' '));
}

// Changes the page with a real click on its tab, so whatever the window does on a tab change runs;
// it then records a failure if the page did not become current.
void showPage(QWidget* page) {
    QTabBar* bar = fPolozky->pgcPolozky->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(fPolozky->pgcPolozky->indexOf(page)).center());
    QCOMPARE(fPolozky->pgcPolozky->currentWidget(), page);
}

// Types a whole new value into a spin box.
void typeInto(QSpinBox* box, const QString& text) {
    // Ctrl+A selects the old value, so the typed text replaces it rather than being added to it.
    box->setFocus();
    press(box, Qt::Key_A, Qt::ControlModifier);
    type(box, text);
}

// The user ends a cell's editing and goes on to the cell on the right (Tab leaves the grid).
void nextCell(QWidget* grid) {
    // Return commits the cell and Right moves on. Tab cannot be used, since it takes the focus out
    // of the grid.
    press(grid, Qt::Key_Return);
    press(grid, Qt::Key_Right);
}

} // namespace

// A stock file made by the sqlite3 tool as another program would make it: the templates' tables
// with `dropped` taken out of their statements, then the rows `inserts` give.
void stockFileMadeElsewhere(const TestFolders& f, const QString& dropped, const QStringList& inserts) {
    // Each CREATE statement of the four templates has every occurrence of `dropped` removed, e.g.
    // " AUTOINCREMENT" leaves a plain INTEGER PRIMARY KEY.
    QStringList script;
    for (const db::Table* t : {&schema::sklad(), &schema::tovar(), &schema::sluzby(), &schema::praca()})
        for (const QString& statement : schema::createStatements(*t))
            script << QString(statement).remove(dropped);
    script << inserts;
    const QString path = stockFile(f);
    // The file must not exist beforehand: the sqlite3 tool would open it, and the CREATE
    // statements would fail on the tables already in it.
    QFile::remove(path);
    // The whole script goes to the tool as one argument after the path; a non-zero exit code fails
    // the test.
    QCOMPARE(QProcess::execute(QStringLiteral("sqlite3"), {path, script.join(QStringLiteral(";\n"))}), 0);
}

class TestStockWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<StartedProgram> program;
    // The path of the stock file, which the plain SQL helpers open apart from the window.
    QString file;

    // The scripted dialog handler of the running program. A test queues the boxes it expects
    // before the action that shows them.
    DialogScript& dlg() { return *program->dlg; }
    // The statements fill the stock file while the program is being set up; the stock window is
    // opened only after that, so it shows those rows.
    void start(const QStringList& statements = sample) {
        program = std::make_unique<StartedProgram>(
            [&](TestFolders& f, DialogScript&) { fillStock(f, statements); });
        file = stockFile(program->folders);
        openStock();
    }
    // Opens the file on its own connection for each query, so it sees only what reached the file
    // and nothing the window holds unposted. Rows come back as "a|b" strings, with NULL written
    // out as NULL.
    QStringList sql(const QString& query) { return SqlFile(file).rows(query); }
    // Ordered by key, so the movements a test adds come after those it read before.
    QStringList movements() {
        return sql(QStringLiteral(
            "SELECT ID_Sklad, Pohyb, Objem, Zmena, Doklad, Subjekt FROM TOVAR ORDER BY ID_Tovar"));
    }

private slots:
    // The queued and unexpected dialogs are read before the program is torn down, and the check
    // comes after the reset, so a failure here still leaves the next test a fresh program.
    void cleanup() {
        // The program goes whatever the script saw, so the next test starts a fresh one.
        const QString problems = program ? dlg().problems() : QString();
        program.reset();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // Checks the window as the user first sees it: fixed width, the services page shown first, the
    // grid titles and widths, and which grids can be edited. It then checks the goods data and the
    // Exit and show-again path.
    void windowAsLaidOut() {
        start();
        TfPolozky& w = *fPolozky;
        QCOMPARE(w.windowTitle(), QStringLiteral("SKLAD - databáza poskytovaných tovarov a služieb"));
        QCOMPARE(w.minimumWidth(), 850);
        QCOMPARE(w.maximumWidth(), 850);
        QCOMPARE(w.minimumHeight(), 500);
        QCOMPARE(w.height(), 611);
        QCOMPARE(w.pgcPolozky->currentWidget(), w.tshSluzby);
        // The tab captions carry blanks of their own on both sides, and the counts differ between
        // the two tabs.
        QCOMPARE(w.pgcPolozky->tabText(0), QString(45, ' ') + "TOVAR" + QString(44, ' '));
        QCOMPARE(w.pgcPolozky->tabText(1), QString(48, ' ') + "SLUŽBY" + QString(45, ' '));
        const QPalette tovar = w.tshTovar->palette();
        QVERIFY(w.tshTovar->autoFillBackground());
        // The goods page fills its background with the palette's Button colour.
        QCOMPARE(tovar.color(QPalette::Window), tovar.color(QPalette::Button));

        QCOMPARE(w.btImportPolozky->text(), QStringLiteral("Import dát z verzie 1.xx"));
        QCOMPARE(w.btExit->text(), QStringLiteral("  Exit"));
        QCOMPARE(w.btVlozTovar->text(), QStringLiteral("  Faktúrovať položku"));
        QCOMPARE(w.btZmazTovar->text(), QStringLiteral("Odstrániť záznam zmien sklad. položky"));
        QCOMPARE(w.btZmazPraca->text(), QStringLiteral("Odstrániť záznam dodaných služieb"));
        QCOMPARE(w.btZmenaDphTovaru->text(), QStringLiteral("  Zmeniť DPH"));
        QCOMPARE(w.btZmenaDphSluzby->text(), QStringLiteral("  Zmeniť DPH:"));
        QCOMPARE(w.gbDphTovaru->title(), QStringLiteral(" Hromadná zmena DPH [%] "));
        QCOMPARE(w.lbZmeny->text(), QStringLiteral("Záznamy zmien skladových položiek"));
        QCOMPARE(w.lbPraca->text(), QStringLiteral("Záznamy dodaných služieb"));
        for (QSpinBox* s : {w.seDphTovaru, w.seDphSluzby}) {
            QCOMPARE(s->minimum(), 0);
            QCOMPARE(s->maximum(), 100);
            QCOMPARE(s->value(), 0);
        }
        QCOMPARE(w.rgZorad->title(), QStringLiteral(" Zoradiť tovar podľa "));
        QCOMPARE(w.rgZorad->item(3)->text(), QStringLiteral(" Stavu na sklade"));
        QCOMPARE(w.rgZorad->itemIndex(), 0);
        QCOMPARE(w.rgZoradSluzby->item(3)->text(), QStringLiteral(" Dátumu udalosti"));
        QCOMPARE(w.rgZoradSluzby->itemIndex(), 0);
        for (db::DbNavigator* n : {w.dbnPolozky, w.dbnPolozky1}) {
            QCOMPARE(n->button(db::DbNavigator::First)->toolTip(), QStringLiteral("Prvá položka"));
            QCOMPARE(n->button(db::DbNavigator::Post)->toolTip(), QStringLiteral("Uložiť zoznam"));
            QCOMPARE(n->button(db::DbNavigator::Refresh)->toolTip(), QStringLiteral("Obnoviť zoznam"));
        }

        // The grids: titles with widths, and which of them take typing.
        const QList<std::pair<db::DbGrid*, QString>> grids = {
            {w.dbGrid1, "Kód 70|Názov 400|M.J. 45|Cena 89|DPH 40|Stav 80|Dátum 85"},
            {w.DBGrid2, "Odpis 50|Doklad - číslo faktúry 220|Dátum 104|Množstvo 70|Udalosť 150"},
            {w.dbgSluzby, "Kód 100|Názov služby 350|Merná jednotka 99|Cena 105|DPH 55|Dátum 100"},
            {w.dbgPraca, "Doklad - číslo faktúry 300|Dátum 140|Množstvo 150"}};
        for (const auto& [g, expected] : grids) {
            QStringList titles;
            for (int c = 0; c < g->model()->columnCount(); ++c)
                titles << QStringLiteral("%1 %2")
                              .arg(g->model()->headerData(c, Qt::Horizontal).toString())
                              .arg(g->columnWidth(c));
            QCOMPARE(titles.join('|'), expected);
        }
        QVERIFY(!w.dbGrid1->isReadOnly() && !w.dbgSluzby->isReadOnly());
        QVERIFY(w.DBGrid2->isReadOnly() && w.dbgPraca->isReadOnly());

        showPage(w.tshTovar);
        QCOMPARE(column(w.dbGrid1->model(), 3), QStringLiteral("0,12 1,50 0,05"));
        // Čap has no Stav (NULL), so its cell is empty, which the join shows as two spaces.
        QCOMPARE(column(w.dbGrid1->model(), 5), QStringLiteral("5,00  800,00"));
        QCOMPARE(column(w.dbGrid1->model(), 6), QStringLiteral("25.03.2024 20.03.2024 02.03.2024"));
        // Selecting Čap, the only goods item with movements, fills the movement grid.
        QTest::mouseClick(w.dbGrid1->viewport(), Qt::LeftButton, {},
                          w.dbGrid1->visualRect(w.dbGrid1->model()->index(1, 1)).center());
        // 2024015 is dated 2024-03-06 and Príjemka 2024-03-01, so the newer one is shown first,
        // though its key is higher.
        QCOMPARE(column(w.DBGrid2->model(), 1), QStringLiteral("2024015 Príjemka")); // newest first
        // Príjemka has Pohyb 1, which the Odpis column shows as a check mark.
        QCOMPARE(w.DBGrid2->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

        // "  Exit" hides the window; the main window's two stock commands show it again.
        clickButton(&w, "btExit");
        QVERIFY(!w.isVisible());
        // Exit only hides the window; its connection stays open for the next show.
        QVERIFY(w.conPolozky.isOpen());
        fUdaje->mnSklad->trigger();
        QVERIFY(w.isVisible());
        w.showMinimized();
        fUdaje->btPolozky->trigger();
        QVERIFY(!w.isMinimized());
        QCOMPARE(w.pgcPolozky->currentWidget(), w.tshTovar); // the page the user left
    }

    // Choice 0 orders by code. With the sample rows, goods by name give Čap (2), Matica (3),
    // Skrutka (1); by price 0.05, 0.12, 1.5 give 3 1 2; by stock the NULL of item 2 comes before 5
    // and 800; by date 03-02, 03-20, 03-25 give 3 2 1. The services 11 and 10 swap only when
    // sorted by date, where 2024-01-01 comes first.
    void sortChoices_data() {
        QTest::addColumn<bool>("goods");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("codes");
        QTest::newRow("goods by name") << true << 1 << "2 3 1";
        QTest::newRow("goods by price") << true << 2 << "3 1 2";
        QTest::newRow("goods by stock, none first") << true << 3 << "2 1 3";
        QTest::newRow("goods by date") << true << 4 << "3 2 1";
        QTest::newRow("services by name") << false << 1 << "11 10";
        QTest::newRow("services by price") << false << 2 << "11 10";
        QTest::newRow("services by date") << false << 3 << "10 11";
    }
    void sortChoices() {
        QFETCH(bool, goods);
        QFETCH(int, choice);
        QFETCH(QString, codes);
        start();
        TfPolozky& w = *fPolozky;
        showPage(goods ? w.tshTovar : w.tshSluzby);
        db::DbGrid* grid = goods ? w.dbGrid1 : w.dbgSluzby;
        db::DbGrid* detail = goods ? w.DBGrid2 : w.dbgPraca;
        RadioGroup* choices = goods ? w.rgZorad : w.rgZoradSluzby;
        QCOMPARE(column(grid->model(), 0), QString(goods ? "1 2 3" : "10 11"));
        // Selecting the second record first shows that the sort itself moves the grid back to the
        // first record.
        clickCell(grid, 1, 1);

        QTest::mouseClick(choices->item(choice), Qt::LeftButton);
        QCOMPARE(column(grid->model(), 0), codes);
        // The grid stands on the first record, and the detail grid shows that record's rows.
        QCOMPARE(grid->currentIndex().row(), 0);
        const QString first = codes.section(' ', 0, 0);
        // Only Čap (2) has movements and only Montáž (10) has a delivery, so the detail grid is
        // empty for any other first record.
        const QString detailRows =
            goods ? (first == "2" ? "2024015 Príjemka" : "") : (first == "10" ? "2024012" : "");
        QCOMPARE(column(detail->model(), goods ? 1 : 0), detailRows);

        // Choice 0 brings back the order by code.
        QTest::mouseClick(choices->item(0), Qt::LeftButton);
        QCOMPARE(column(grid->model(), 0), QString(goods ? "1 2 3" : "10 11"));
    }

    // The empty unit stays unposted while the user is still editing. A sort chosen meanwhile
    // reports the required-value error and is refused: the radio group goes back to choice 0, the
    // order stays, and the record stays in Edit. After Escape drops the edit, the same click
    // sorts.
    void sortThatCannotRunKeepsTheOrderShown() {
        start();
        TfPolozky& w = *fPolozky;
        showPage(w.tshTovar);
        clickCell(w.dbGrid1, 0, 2);
        press(w.dbGrid1, Qt::Key_F2);
        press(w.dbGrid1, Qt::Key_A, Qt::ControlModifier);
        press(w.dbGrid1, Qt::Key_Delete); // the unit is required
        // Queued before the sort click, which is expected to raise the error for the emptied unit.
        dlg().errorReport(QStringLiteral("musí mať hodnotu"));
        QTest::mouseClick(w.rgZorad->item(1), Qt::LeftButton);
        QCOMPARE(w.rgZorad->itemIndex(), 0);
        QCOMPARE(column(w.dbGrid1->model(), 0), QStringLiteral("1 2 3"));
        QCOMPARE(w.sqlSklad->state(), db::Dataset::State::Edit);

        w.dbGrid1->setFocus();
        press(w.dbGrid1, Qt::Key_Escape);
        QTest::mouseClick(w.rgZorad->item(1), Qt::LeftButton);
        QCOMPARE(w.rgZorad->itemIndex(), 1);
        QCOMPARE(column(w.dbGrid1->model(), 0), QStringLiteral("2 3 1"));
        // Checked here as well as in cleanup, so the refused sort is shown to have raised no box
        // beyond the one queued.
        QVERIFY2(dlg().problems().isEmpty(), qPrintable(dlg().problems()));
    }

    // Each grid is one stop of the Tab order: the keyboard alone goes round the page and back.
    void tabRoundPassesEachGridOnce_data() { addTabDirections(); }
    void tabRoundPassesEachGridOnce() {
        QFETCH(bool, forward);
        start();
        TfPolozky& w = *fPolozky;
        showPage(w.tshTovar);
        clickCell(w.dbGrid1, 1, 1);
        // The names are those of the widgets the focus passed on the way round. The start grid
        // must not appear in them, and the movement grid must appear exactly once.
        const QStringList passed = tabRound(w.dbGrid1, forward, 50);
        QCOMPARE(QApplication::focusWidget(), w.dbGrid1);
        QVERIFY2(passed.count("DBGrid2") == 1 && passed.count("dbGrid1") == 0 &&
                     passed.contains("seDphTovaru"),
                 qPrintable(passed.join(' ')));
        // The round through the keyboard leaves the grid's current cell where the user left it.
        QCOMPARE(w.dbGrid1->currentIndex(), w.dbGrid1->model()->index(1, 1));
        press(w.dbGrid1, Qt::Key_Right); // the arrows move inside
        QCOMPARE(w.dbGrid1->currentIndex(), w.dbGrid1->model()->index(1, 2));
    }

    void navigatorMovesOnceWithACellEditorOpen_data() {
        QTest::addColumn<bool>("goods");
        QTest::newRow("goods") << true;
        QTest::newRow("services") << false;
    }
    void navigatorMovesOnceWithACellEditorOpen() {
        QFETCH(bool, goods);
        start();
        TfPolozky& w = *fPolozky;
        showPage(goods ? w.tshTovar : w.tshSluzby);
        db::DbGrid* grid = goods ? w.dbGrid1 : w.dbgSluzby;
        db::DbNavigator* navigator = goods ? w.dbnPolozky : w.dbnPolozky1;
        clickCell(grid, 0, 1);
        press(grid, Qt::Key_F2);
        // The cell editor, a QLineEdit, holds the focus when the navigator is clicked.
        QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QTest::mouseClick(navigator->button(db::DbNavigator::Next), Qt::LeftButton);
        // recNo counts from 1, so one click on Next moves exactly one record, from 1 to 2, and the
        // grid row follows.
        QCOMPARE(grid->dataset()->recNo(), 2);
        QCOMPARE(grid->currentIndex().row(), 1);
        QTest::mouseClick(navigator->button(db::DbNavigator::First), Qt::LeftButton);
        QCOMPARE(grid->dataset()->recNo(), 1);
    }

    void deletingMovementsAndDeliveries_data() {
        QTest::addColumn<bool>("goods");
        QTest::newRow("movement") << true;
        QTest::newRow("delivery") << false;
    }
    void deletingMovementsAndDeliveries() {
        QFETCH(bool, goods);
        start();
        TfPolozky& w = *fPolozky;
        showPage(goods ? w.tshTovar : w.tshSluzby);
        const char* button = goods ? "btZmazTovar" : "btZmazPraca";
        const QString question = goods ? QStringLiteral("Chcete odstrániť záznam zmeny skladovej položky?")
                                       : QStringLiteral("Chcete odstrániť záznam dodnej služby?");
        const QString rows = goods ? QStringLiteral("SELECT Doklad FROM TOVAR ORDER BY ID_Tovar")
                                   : QStringLiteral("SELECT DOKLAD FROM Praca ORDER BY ID_PRACA");
        // SKLAD and Sluzby are compared together; the extra NULL is there because UNION ALL needs
        // both selects to have the same number of columns.
        const QString masters = QStringLiteral("SELECT * FROM SKLAD UNION ALL SELECT *, NULL FROM Sluzby");
        const QStringList before = sql(rows);
        const QStringList items = sql(masters);
        // Čap has two movements, Montáž one delivery; Skrutka and Doprava have none.
        const int withRows = goods ? 1 : 0;
        clickCell(goods ? w.dbGrid1 : w.dbgSluzby, withRows, 1);

        // Cancel first: the answer alone decides, and nothing goes.
        dlg().message(zorvan, question, Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Cancel);
        clickButton(&w, button);
        QCOMPARE(sql(rows), before);

        dlg().message(zorvan, question, Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        clickButton(&w, button);
        // Of Čap's two movements, the newer one, 2024015, shown first, is removed, and Príjemka
        // stays.
        QCOMPARE(sql(rows), goods ? QStringList{"Príjemka"} : QStringList{});
        QCOMPARE(sql(masters), items); // the goods record and its Stav are not touched

        // On a record without rows the question still comes, then the layer's error; nothing goes.
        clickCell(goods ? w.dbGrid1 : w.dbgSluzby, 1 - withRows, 1);
        const QStringList now = sql(rows);
        dlg().message(zorvan, question, Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        dlg().errorReport(QStringLiteral("Nie je čo odstrániť"));
        clickButton(&w, button);
        QCOMPARE(sql(rows), now);
    }

    // Ctrl+Delete shows the grid's own box, with no caption, and deletes Čap (key 2). Its two
    // movements stay in TOVAR under key 2.
    void deletedGoodsKeepTheirMovementsAndTheirKey() {
        start();
        TfPolozky& w = *fPolozky;
        showPage(w.tshTovar);
        clickCell(w.dbGrid1, 1, 1);
        dlg().message(QString(), QStringLiteral("Delete record?"), Kind::Confirmation,
                      dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        press(w.dbGrid1, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(sql("SELECT ID_Sklad, Nazov FROM SKLAD ORDER BY ID_Sklad"),
                 (QStringList{"1|Skrutka", "3|Matica"}));
        QCOMPARE(sql("SELECT count(*) FROM TOVAR WHERE ID_Sklad = 2"), QStringList{"2"});

        // A new item never takes the deleted one's key, so the old movements do not become its own.
        SqlFile(file).exec("DELETE FROM SKLAD WHERE ID_Sklad = 3");
        clickCell(w.dbGrid1, 0, 0);
        QTest::mouseClick(w.dbnPolozky->button(db::DbNavigator::Insert), Qt::LeftButton);
        type(w.dbGrid1, "4");
        nextCell(w.dbGrid1);
        type(w.dbGrid1, "Klinec");
        nextCell(w.dbGrid1);
        type(w.dbGrid1, "ks");
        nextCell(w.dbGrid1);
        type(w.dbGrid1, "0,02");
        press(w.dbGrid1, Qt::Key_Return);
        // The insert asks for a description of its movement.
        dlg().input(QStringLiteral("nová"));
        QTest::mouseClick(w.dbnPolozky->button(db::DbNavigator::Post), Qt::LeftButton);
        QCOMPARE(sql("SELECT ID_Sklad FROM SKLAD WHERE Cislo = 4"), QStringList{"4"});
        // The movement grid shows only the insert's own movement, not the two left over from key
        // 2.
        QCOMPARE(column(w.DBGrid2->model(), 1), QStringLiteral("nová"));
    }

    // A stock file made by the sqlite3 tool whose keys are INTEGER PRIMARY KEY without
    // AUTOINCREMENT: SQLite alone gives a deleted last record's key again. A new record never takes
    // a key the movements or deliveries still name, or they would become its own.
    void newRecordNeverTakesAKeyTheDetailNames_data() {
        QTest::addColumn<bool>("goods");
        QTest::newRow("goods and their movements") << true;
        QTest::newRow("services and their deliveries") << false;
    }
    void newRecordNeverTakesAKeyTheDetailNames() {
        // Needs the sqlite3 tool to write the file; without it the test is skipped, not failed.
        if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty()) QSKIP("no sqlite3 tool");
        QFETCH(bool, goods);
        program = std::make_unique<StartedProgram>([](TestFolders& f, DialogScript&) {
            stockFileMadeElsewhere(
                f, QStringLiteral(" AUTOINCREMENT"),
                {"INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena) VALUES (1, 'Skrutka', 'ks', 1), (2, 'Matica', 'ks', 1)",
                 "INSERT INTO TOVAR (ID_Sklad, Pohyb, Objem, Doklad) VALUES (2, 1, 5, 'Príjemka'), (2, 0, -1, "
                 "'2024015')",
                 "INSERT INTO Sluzby (Cislo, Nazov) VALUES (1, 'Doprava'), (2, 'Montáž')",
                 "INSERT INTO Praca (ID_SLUZBY, OBJEM, DOKLAD) VALUES (2, 4, '2024012')"});
        });
        file = stockFile(program->folders);
        openStock();
        TfPolozky& w = *fPolozky;
        showPage(goods ? w.tshTovar : w.tshSluzby);
        db::DbGrid* grid = goods ? w.dbGrid1 : w.dbgSluzby;
        const QString table = goods ? "SKLAD" : "Sluzby";
        const QString key = goods ? "ID_Sklad" : "ID_Sluzby";
        const QString detail = goods ? "SELECT count(*) FROM TOVAR WHERE ID_Sklad = 2"
                                     : "SELECT count(*) FROM Praca WHERE ID_SLUZBY = 2";
        const QStringList detailRows = sql(detail);

        // In code order the last row is the record with key 2, the highest key, which SQLite would
        // give again without AUTOINCREMENT.
        clickCell(grid, 1, 1); // the last record, key 2
        dlg().message(QString(), QStringLiteral("Delete record?"), Kind::Confirmation,
                      dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        press(grid, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(sql("SELECT " + key + " FROM " + table), QStringList{"1"});
        QCOMPARE(sql(detail), detailRows); // deleting leaves them

        clickCell(grid, 0, 0);
        QTest::mouseClick((goods ? w.dbnPolozky : w.dbnPolozky1)->button(db::DbNavigator::Insert),
                          Qt::LeftButton);
        // Kód, Názov and M.J., each committed and left to the right; Cena follows on its own.
        for (const char* cell : {"3", "Klinec", "ks"}) {
            type(grid, cell);
            press(grid, Qt::Key_Return);
            press(grid, Qt::Key_Right);
        }
        type(grid, "0,02");
        press(grid, Qt::Key_Return);
        // Only the goods insert asks for a description; services log no movement.
        if (goods) dlg().input(QStringLiteral("nová"));
        QTest::mouseClick((goods ? w.dbnPolozky : w.dbnPolozky1)->button(db::DbNavigator::Post),
                          Qt::LeftButton);
        // The new record gets key 3, not the freed 2.
        QCOMPARE(sql("SELECT " + key + " FROM " + table + " WHERE Cislo = 3"), QStringList{"3"});
        QCOMPARE(sql(detail), detailRows);
        // The new record shows only what is its own: the movement of its insert, no delivery.
        QCOMPARE(column((goods ? w.DBGrid2 : w.dbgPraca)->model(), goods ? 1 : 0), goods ? "nová" : "");
    }

    // Grid columns 5, 3, 4 and 1 are Stav, Cena, DPH and Názov. A movement row reads
    // ID_Sklad|Pohyb|Objem|Zmena|Doklad|Subjekt: Stav 5 to 2 logs Objem -3, any other column logs
    // 0, a cancelled box logs "-", and a cleared description reaches the file as NULL.
    void postsAreLogged_data() {
        QTest::addColumn<int>("gridColumn");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("movement");
        QTest::newRow("Stav 5 to 2") << 5 << "2" << false << "inventúra"
                                     << "1|1|-3|" + today + "|inventúra|Zmena užívateľom";
        QTest::newRow("price only") << 3 << "0,15" << false << "nová cena"
                                    << "1|1|0|" + today + "|nová cena|Zmena užívateľom";
        QTest::newRow("description cancelled") << 4 << "10" << true << ""
                                               << "1|1|0|" + today + "|-|Zmena užívateľom";
        QTest::newRow("description cleared") << 1 << "Skrutka M5" << false << ""
                                             << "1|1|0|" + today + "|NULL|Zmena užívateľom";
    }
    void postsAreLogged() {
        QFETCH(int, gridColumn);
        QFETCH(QString, typed);
        QFETCH(bool, cancelled);
        QFETCH(QString, description);
        QFETCH(QString, movement);
        start();
        TfPolozky& w = *fPolozky;
        showPage(w.tshTovar);
        const QStringList before = movements();
        clickCell(w.dbGrid1, 0, gridColumn);
        type(w.dbGrid1, typed);
        press(w.dbGrid1, Qt::Key_Return);
        // The box must carry the program's caption and the prompt, with "-" preset.
        dlg().input(cancelled ? std::nullopt : std::optional<QString>(description),
                    [](const dialogs::InputRequest& r) {
                        QCOMPARE(r.caption, zorvan);
                        QCOMPARE(r.prompt, QStringLiteral("Zadajte popis zmeny položky"));
                        QCOMPARE(r.text, QStringLiteral("-"));
                    });
        // Moving to another record posts the edit; the description box comes from that post.
        press(w.dbGrid1, Qt::Key_Down); // leaving the record posts it
        QCOMPARE(movements(), before + QStringList{movement});
        // Any post by the user also stamps Zmena with today's date.
        QCOMPARE(sql("SELECT Zmena FROM SKLAD WHERE ID_Sklad = 1"), QStringList{today});
        // After the post the change kind is back at 2, the user's change.
        QCOMPARE(w.typZmeny, quint8(2));
    }

    // "Obnoviť zoznam" reads the file even when only this program wrote it: what a trigger of the
    // file changed in other rows shows.
    void refreshShowsWhatTheFileChangedItself() {
        // The trigger overwrites Stav in every row but the updated one, so the file ends up with
        // changes the window did not make itself.
        start(sample + QStringList{QStringLiteral("CREATE TRIGGER c_upd AFTER UPDATE ON SKLAD BEGIN UPDATE SKLAD "
                                                  "SET Stav = 999 WHERE ID_Sklad <> new.ID_Sklad; END")});
        TfPolozky& w = *fPolozky;
        showPage(w.tshTovar);
        clickCell(w.dbGrid1, 0, 3);
        type(w.dbGrid1, "0,15");
        press(w.dbGrid1, Qt::Key_Return);
        dlg().input(QStringLiteral("nová cena"));
        QTest::mouseClick(w.dbnPolozky->button(db::DbNavigator::Post), Qt::LeftButton);
        QCOMPARE(sql("SELECT Stav FROM SKLAD ORDER BY ID_Sklad"), (QStringList{"5", "999", "999"}));
        QTest::mouseClick(w.dbnPolozky->button(db::DbNavigator::Refresh), Qt::LeftButton);
        QCOMPARE(column(w.dbGrid1->model(), 5), QStringLiteral("5,00 999,00 999,00"));
        // Refresh keeps the record that was just posted, with its new price.
        QCOMPARE(w.sqlSklad->field(QStringLiteral("Cena")).text(), QStringLiteral("0,15"));
    }

    // The description box belongs to the stock window that asked: it is centred over it, and the
    // keys typed after it land in the stock window, not in the main window's control that had the
    // focus. Run also under a window manager (test_stockwindow_wm), which activates the box's
    // parent when the box closes.
    void descriptionBoxBelongsToTheStockWindow() {
        program = std::make_unique<StartedProgram>([&](TestFolders& f, DialogScript&) { fillStock(f, sample); });
        file = stockFile(program->folders);
        fUdaje->show();
        QVERIFY(QTest::qWaitForWindowActive(fUdaje));
        // The focus is left on a control of the main window, so keys that went astray would show
        // up in it.
        fUdaje->edFaktura->setFocus();
        openStock();
        QTRY_COMPARE(QApplication::activeWindow(), fPolozky);
        TfPolozky& w = *fPolozky;
        // Moving the stock window to the corner makes centring over the stock window differ from
        // centring over the main window.
        w.move(0, 0); // the user moved it off the main window
        showPage(w.tshTovar);
        clickCell(w.dbGrid1, 0, 5);
        type(w.dbGrid1, QStringLiteral("2"));
        press(w.dbGrid1, Qt::Key_Return);
        // The real boxes from here on.
        std::unique_ptr<dialogs::Handler> script = dialogs::setHandler(nullptr);
        const auto scriptBack = qScopeGuard([&] { dialogs::setHandler(std::move(script)); });
        QWidget* parent = nullptr;
        QPoint offCentre;
        // Runs when the real box shows: it records the box's parent and how far its centre lies
        // from the window's centre, then accepts the preset "-" with Return.
        whenShown([&](QWidget* dialog) {
            parent = dialog->parentWidget();
            offCentre = dialog->geometry().center() - w.geometry().center();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        const QString editorNumber = fUdaje->edFaktura->text();
        press(w.dbGrid1, Qt::Key_Down); // leaving the record posts it and asks for the description
        QCOMPARE(parent, fPolozky);
        // The offset is allowed under 40 pixels in all, since the frames of the two windows may
        // differ.
        QVERIFY2(offCentre.manhattanLength() < 40, // the window frames may differ a little
                 qPrintable(QStringLiteral("%1 %2").arg(offCentre.x()).arg(offCentre.y())));
        QTRY_COMPARE(QApplication::activeWindow(), fPolozky);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("77"));
        QCoreApplication::processEvents();
        // The keys "77" must not have reached the main window's editor.
        QCOMPARE(fUdaje->edFaktura->text(), editorNumber);
        QCOMPARE(QApplication::focusWidget()->window(), fPolozky);
        // The real box was accepted with its preset, so "-" is logged as the description.
        QCOMPARE(movements().constLast(), "1|1|-3|" + today + "|-|Zmena užívateľom");
    }

    void newItemIsLoggedWithItsOwnKey() {
        start();
        TfPolozky& w = *fPolozky;
        showPage(w.tshTovar);
        clickCell(w.dbGrid1, 2, 0);
        // Down from the last row appends a new record.
        press(w.dbGrid1, Qt::Key_Down); // past the last row: a new record
        // The cells in grid order: Kód, Názov, M.J., Cena, DPH, Stav.
        for (const char* cell : {"9", "Podložka", "ks", "0,03", "20", "25"}) {
            type(w.dbGrid1, cell);
            nextCell(w.dbGrid1);
        }
        dlg().input(QStringLiteral("Príjemka 9"));
        QTest::mouseClick(w.dbnPolozky->button(db::DbNavigator::Post), Qt::LeftButton);
        // The sample holds keys 1 to 3, so the new item gets key 4, and the post stamps Zmena with
        // today's date.
        QCOMPARE(sql("SELECT ID_Sklad, Zmena FROM SKLAD WHERE Cislo = 9"), QStringList{"4|" + today});
        // The insert's movement names the new key 4, with the whole Stav 25 as Objem and "Vklad
        // položky" as its event.
        QCOMPARE(movements().last(), "4|1|25|" + today + "|Príjemka 9|Vklad položky");
        QCOMPARE(column(w.DBGrid2->model(), 3), QStringLiteral("25"));
    }

    // A value missing or not taken is named as the grid titles its column, and the record stays
    // as typed.
    void storingGoodsNamesTheGridsColumn_data() {
        // The reports are queued in the order they are expected; VERIFY_DIALOGS then checks that
        // each one came.
        QTest::addColumn<QStringList>("cells"); // Kód, Názov, M.J., Cena
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("no unit") << QStringList{"9", "Podložka", "", "0,03"}
                                 << QStringList{"Pole \"M.J.\" musí mať hodnotu."};
        // The code not taken, the post then finds none.
        QTest::newRow("no whole number for the code")
            << QStringList{"9,5", "Podložka", "ks", "0,03"}
            << QStringList{"\"9,5\" nie je celé číslo pre pole \"Kód\".", "Pole \"Kód\" musí mať hodnotu."};
    }
    void storingGoodsNamesTheGridsColumn() {
        QFETCH(QStringList, cells);
        QFETCH(QStringList, errors);
        start();
        TfPolozky& w = *fPolozky;
        showPage(w.tshTovar);
        clickCell(w.dbGrid1, 2, 0);
        press(w.dbGrid1, Qt::Key_Down); // past the last row: a new record
        for (const QString& error : errors)
            dlg().errorReport(error);
        for (const QString& cell : cells) {
            type(w.dbGrid1, cell);
            press(w.dbGrid1, Qt::Key_Return);
            press(w.dbGrid1, Qt::Key_Right);
        }
        QTest::mouseClick(w.dbnPolozky->button(db::DbNavigator::Post), Qt::LeftButton);
        VERIFY_DIALOGS(dlg());
        // After a refused post the record stays in editing with what was typed, and the file still
        // has only the three sample rows.
        QVERIFY(w.sqlSklad->isEditing());
        QCOMPARE(sql("SELECT count(*) FROM SKLAD"), QStringList{"3"});
    }

    // The mass change names the record it could not change, and the column as the grid does.
    void massChangeNamesTheRecordItStoppedAt() {
        // Matica has no Cislo, so storing it fails; the report names the record and the column
        // "Kód" by its grid title.
        start({QStringLiteral("INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena) VALUES (1, 'Skrutka', 'ks', 1), "
                              "(NULL, 'Matica', 'ks', 2)")});
        TfPolozky& w = *fPolozky;
        showPage(w.tshTovar);
        typeInto(w.seDphTovaru, "10");
        dlg().message(zorvan,
                      QStringLiteral("Skutočne chcete zmeniť sadzbu DPH vo všetkých položkách tovaru?"),
                      Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        dlg().errorReport(
            QStringLiteral("Sadzba DPH sa nezmenila v žiadnej položke.\nPoložka č. 1 \"Matica\": "
                           "Pole \"Kód\" musí mať hodnotu."));
        clickButton(&w, "btZmenaDphTovaru");
        VERIFY_DIALOGS(dlg());
        // Skrutka could be stored, yet keeps no DPH either: the mass change stores all records or
        // none.
        QCOMPARE(sql("SELECT DPH FROM SKLAD ORDER BY ID_Sklad"), (QStringList{"NULL", "NULL"}));
    }

    void writeOffPostsLogNothing() {
        start();
        TfPolozky& w = *fPolozky;
        const QStringList before = movements();
        // What the write-off on issue does with a goods record: its own edit, kind 1, the post.
        w.sqlSklad->edit();
        w.typZmeny = 1;
        w.sqlSklad->field("Stav").setNumber(3);
        w.sqlSklad->post();
        QCOMPARE(movements(), before);
        // A write-off stores the new Stav but adds no movement.
        QCOMPARE(sql("SELECT Stav FROM SKLAD WHERE ID_Sklad = 1"), QStringList{"3"});
    }

    // A goods file made elsewhere whose ID_Sklad repeats: sorted by date, every changed record
    // moves to the end, and still each record is changed once.
    void massChangeReachesRecordsOfARepeatedKey() {
        // Needs the sqlite3 tool to write the file; without it the test is skipped.
        if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty()) QSKIP("no sqlite3 tool");
        program = std::make_unique<StartedProgram>([](TestFolders& f, DialogScript&) {
            // With the primary key taken out of ID_Sklad, the file accepts two rows that both have
            // key 5.
            stockFileMadeElsewhere(f, QStringLiteral(" PRIMARY KEY AUTOINCREMENT"),
                                   {"INSERT INTO SKLAD (ID_Sklad, Cislo, Nazov, MJ, Cena, DPH, Zmena) VALUES "
                                    "(1, 1, 'A', 'ks', 1, 20, '2024-01-01'), (5, 2, 'B', 'ks', 1, 20, "
                                    "'2024-01-02'), (5, 3, 'C', 'ks', 1, 20, '2024-01-03')"});
        });
        file = stockFile(program->folders);
        openStock();
        TfPolozky& w = *fPolozky;
        showPage(w.tshTovar);
        QTest::mouseClick(w.rgZorad->item(4), Qt::LeftButton); // by date
        typeInto(w.seDphTovaru, "10");
        dlg().message(zorvan, QStringLiteral("Skutočne chcete zmeniť sadzbu DPH vo všetkých položkách tovaru?"),
                      Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        clickButton(&w, "btZmenaDphTovaru");
        VERIFY_DIALOGS(dlg());
        // All three rows, the two with key 5 among them, end with DPH 10.
        QCOMPARE(sql("SELECT Nazov, DPH FROM SKLAD ORDER BY Cislo"), (QStringList{"A|10", "B|10", "C|10"}));
    }

    void massChangeOfGoods() {
        start();
        TfPolozky& w = *fPolozky;
        showPage(w.tshTovar);
        QTest::mouseClick(w.rgZorad->item(4), Qt::LeftButton); // by date
        typeInto(w.seDphTovaru, "10");
        const QString question =
            QStringLiteral("Skutočne chcete zmeniť sadzbu DPH vo všetkých položkách tovaru?");
        // On Cancel nothing changes: DPH stays 20, 10, 20.
        dlg().message(zorvan, question, Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Cancel);
        clickButton(&w, "btZmenaDphTovaru");
        QCOMPARE(sql("SELECT DPH FROM SKLAD ORDER BY ID_Sklad"), (QStringList{"20", "10", "20"}));

        dlg().message(zorvan, question, Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        const QStringList before = movements();
        clickButton(&w, "btZmenaDphTovaru");
        QCOMPARE(sql("SELECT DPH, Zmena FROM SKLAD ORDER BY ID_Sklad"),
                 (QStringList{"10|" + today, "10|" + today, "10|" + today}));
        // One movement per record, in the order of the grid (by date), none asking for a description.
        QCOMPARE(movements().mid(before.size()),
                 (QStringList{"3|1|0|" + today + "|Hromadná zmena|Zmena sadzby DPH",
                              "2|1|0|" + today + "|Hromadná zmena|Zmena sadzby DPH",
                              "1|1|0|" + today + "|Hromadná zmena|Zmena sadzby DPH"}));
        // The flags the mass change set are back: change kind 2, no mass change running, and the
        // dataset's controls enabled again.
        QCOMPARE(w.typZmeny, quint8(2));
        QVERIFY(!w.hromadnaZmena);
        QVERIFY(!w.sqlSklad->controlsDisabled());
        QCOMPARE(column(w.dbGrid1->model(), 4), QStringLiteral("10 10 10"));
        // Each record took its place by its new date at once: all of today, so by key.
        QCOMPARE(column(w.dbGrid1->model(), 0), QStringLiteral("1 2 3"));

        // A later edit by the user is the user's own again.
        clickCell(w.dbGrid1, 2, 5);
        type(w.dbGrid1, "700");
        press(w.dbGrid1, Qt::Key_Return);
        dlg().input(QStringLiteral("oprava"));
        QTest::mouseClick(w.dbnPolozky->button(db::DbNavigator::Post), Qt::LeftButton);
        QCOMPARE(movements().last(), "3|1|-100|" + today + "|oprava|Zmena užívateľom");
    }

    // The user's pending edit, Stav 800 to 790, is posted first as the user's change, with a
    // description ("manko") and Objem -10. Then come the three mass-change movements, four in all,
    // and the record keeps both the new Stav and the new DPH.
    void massChangeTakesTheRecordInEditingAsTheUsersChange() {
        start();
        TfPolozky& w = *fPolozky;
        showPage(w.tshTovar);
        clickCell(w.dbGrid1, 2, 5);
        type(w.dbGrid1, "790");
        press(w.dbGrid1, Qt::Key_Return);
        QVERIFY(w.sqlSklad->isEditing());
        typeInto(w.seDphTovaru, "5");
        dlg().message(zorvan,
                      QStringLiteral("Skutočne chcete zmeniť sadzbu DPH vo všetkých položkách tovaru?"),
                      Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        dlg().input(QStringLiteral("manko"));
        const QStringList before = movements();
        clickButton(&w, "btZmenaDphTovaru");
        const QStringList added = movements().mid(before.size());
        QCOMPARE(added.size(), 4);
        QCOMPARE(added.first(), "3|1|-10|" + today + "|manko|Zmena užívateľom");
        QCOMPARE(sql("SELECT Stav, DPH FROM SKLAD WHERE ID_Sklad = 3"), QStringList{"790|5"});
    }

    void massChangeOfAnEmptyTable_data() {
        QTest::addColumn<bool>("goods");
        QTest::newRow("goods") << true;
        QTest::newRow("services") << false;
    }
    void massChangeOfAnEmptyTable() {
        QFETCH(bool, goods);
        // An empty list means no rows at all in any table.
        start({});
        TfPolozky& w = *fPolozky;
        showPage(goods ? w.tshTovar : w.tshSluzby);
        dlg().message(
            zorvan,
            goods ? QStringLiteral("Skutočne chcete zmeniť sadzbu DPH vo všetkých položkách tovaru?")
                  : QStringLiteral("Skutočne chcete zmeniť sadzbu DPH vo všetkých položkách služieb?"),
            Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        clickButton(&w, goods ? "btZmenaDphTovaru" : "btZmenaDphSluzby");
        QCOMPARE(sql("SELECT (SELECT count(*) FROM SKLAD) + (SELECT count(*) FROM Sluzby) + "
                     "(SELECT count(*) FROM TOVAR)"),
                 QStringList{"0"});
        // Even with nothing to change, the change kind is back at 2 afterwards.
        QCOMPARE(w.typZmeny, quint8(2));
    }

    void massChangeOfServices() {
        start();
        TfPolozky& w = *fPolozky;
        // Sorted by date, Montáž (10) comes first in the grid.
        QTest::mouseClick(w.rgZoradSluzby->item(3), Qt::LeftButton);
        typeInto(w.seDphSluzby, "19");
        const QStringList before = movements();
        dlg().message(zorvan,
                      QStringLiteral("Skutočne chcete zmeniť sadzbu DPH vo všetkých položkách služieb?"),
                      Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        clickButton(&w, "btZmenaDphSluzby");
        // Both services take 19 and today's date in Predaj; services log no movements.
        QCOMPARE(sql("SELECT Cislo, DPH, Predaj FROM Sluzby ORDER BY ID_Sluzby"),
                 (QStringList{"11|19|" + today, "10|19|" + today}));
        QCOMPARE(movements(), before);
        QCOMPARE(column(w.dbgSluzby->model(), 4), QStringLiteral("19 19"));
    }

    void failedMassChangeIsRolledBack_data() {
        QTest::addColumn<bool>("goods");
        QTest::addColumn<QString>("trigger");
        // Each trigger refuses one step partway through: an update of goods record 2, the movement
        // of ID_Sklad 2, or an update of service 10.
        QTest::newRow("goods record refused")
            << true
            << "CREATE TRIGGER stop BEFORE UPDATE ON SKLAD WHEN NEW.Cislo = 2 "
               "BEGIN SELECT RAISE(ABORT, 'zamietnuté'); END";
        QTest::newRow("movement refused")
            << true
            << "CREATE TRIGGER stop BEFORE INSERT ON TOVAR WHEN NEW.ID_Sklad = 2 "
               "BEGIN SELECT RAISE(ABORT, 'zamietnuté'); END";
        QTest::newRow("service refused") << false
                                         << "CREATE TRIGGER stop BEFORE UPDATE ON Sluzby WHEN NEW.Cislo = 10 "
                                            "BEGIN SELECT RAISE(ABORT, 'zamietnuté'); END";
    }
    void failedMassChangeIsRolledBack() {
        QFETCH(bool, goods);
        QFETCH(QString, trigger);
        start();
        TfPolozky& w = *fPolozky;
        // The trigger is added on a connection of its own after the window has opened the file.
        SqlFile(file).exec(trigger);
        showPage(goods ? w.tshTovar : w.tshSluzby);
        const QString files = QStringLiteral("SELECT Cislo, DPH, Zmena FROM SKLAD UNION ALL "
                                             "SELECT Cislo, DPH, Predaj FROM Sluzby");
        const QStringList before = sql(files);
        const QStringList log = movements();
        typeInto(goods ? w.seDphTovaru : w.seDphSluzby, "7");
        dlg().message(
            zorvan,
            goods ? QStringLiteral("Skutočne chcete zmeniť sadzbu DPH vo všetkých položkách tovaru?")
                  : QStringLiteral("Skutočne chcete zmeniť sadzbu DPH vo všetkých položkách služieb?"),
            Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        dlg().errorReport(QStringLiteral("Sadzba DPH sa nezmenila v žiadnej položke."));
        clickButton(&w, goods ? "btZmenaDphTovaru" : "btZmenaDphSluzby");
        // Records changed before the refused one are back as they were, and no movement is left.
        QCOMPARE(sql(files), before);
        QCOMPARE(movements(), log);
        // The window shows the file again, the state is back, and the next edit is the user's.
        QCOMPARE(column((goods ? w.dbGrid1 : w.dbgSluzby)->model(), 4),
                 QString(goods ? "20 10 20" : "20 20"));
        QCOMPARE(w.typZmeny, quint8(2));
        QVERIFY(!w.hromadnaZmena);
        QVERIFY(!w.sqlSklad->controlsDisabled() && !w.sqlSluzby->controlsDisabled());
        QVERIFY(!w.sqlSklad->isEditing() && !w.sqlTovar->isEditing() && !w.sqlSluzby->isEditing());
        // No transaction is left open on the window's connection.
        QVERIFY(!w.conPolozky.inTransaction());
    }

    void servicePostedByTheUserGetsTodaysDate() {
        start();
        TfPolozky& w = *fPolozky;
        // In code order row 1 is Doprava (11); column 3 is Cena.
        clickCell(w.dbgSluzby, 1, 3);
        type(w.dbgSluzby, "27");
        press(w.dbgSluzby, Qt::Key_Return);
        // Leaving the record with Up posts it, and the post sets Predaj to today.
        press(w.dbgSluzby, Qt::Key_Up);
        QCOMPARE(sql("SELECT Cena, Predaj FROM Sluzby WHERE Cislo = 11"), QStringList{"27|" + today});
    }

    // A register left without a database after a failed connect: every data command of the window
    // says so, before any question or dialog of its own.
    void commandsOfAnUnboundRegister() {
        program = std::make_unique<StartedProgram>([](TestFolders& f, DialogScript& d) {
            // sklad.ini points to a database file that the test never creates, so connecting fails
            // at startup with the warning queued next.
            TestFolders::write(f.inWork("sklad.ini"), f.inProgram("DB/zmazana.db").toUtf8() + "\r\n");
            d.message(zorvan, QStringLiteral("Neplatná adresa databázy \"skladu\"!"), Kind::Warning,
                      dialogs::Ok, dialogs::Ok);
        });
        TfPolozky& w = *fPolozky;
        toplevel::show(&w);
        const QList<std::pair<QWidget*, const char*>> buttons = {
            {w.tshSluzby, "btVlozSluzbu"},    {w.tshSluzby, "btZmazPraca"}, {w.tshSluzby, "btZmenaDphSluzby"},
            {w.tshSluzby, "btImportPolozky"}, {w.tshTovar, "btVlozTovar"},  {w.tshTovar, "btZmazTovar"},
            {w.tshTovar, "btZmenaDphTovaru"}};
        // Each button on each page must give the same warning and nothing else.
        for (const auto& [page, button] : buttons) {
            showPage(page);
            dlg().message(zorvan, QStringLiteral("Databáza skladu nie je pripojená."), Kind::Warning,
                          dialogs::Ok, dialogs::Ok);
            clickButton(&w, button);
            VERIFY_DIALOGS(dlg());
        }
        // No box is queued here, so any box the sort raised would be left for cleanup to report.
        QTest::mouseClick(w.rgZorad->item(2), Qt::LeftButton); // a sort asks nothing
    }
};

// The window tests need a full QApplication for their widgets.
QTEST_MAIN(TestStockWindow)
#include "test_stockwindow.moc"
