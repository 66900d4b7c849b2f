// The data-aware controls driven the way a user drives them: keys and clicks in the grid, the
// navigator's buttons, typing into bound edits, and hooks that show dialogs while the grid moves.
#include <QtTest>

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <memory>

#include "platform/database.h"
#include "platform/dataset.h"
#include "platform/dbwidgets.h"
#include "platform/dialogs.h"
#include "platform/potranslator.h"
#include "registers/schema.h"
#include "support/dialogscript.h"
#include "support/registerfiles.h"
#include "support/userinput.h"

using db::Dataset;
using db::DbNavigator;

namespace {

// Names of the enabled buttons in Button enum order, joined by blanks; the expected strings in
// navigatorButtonsFollowTheState depend on that order.
QString enabledButtons(DbNavigator& n) {
    QStringList names;
    for (int b = 0; b < DbNavigator::buttonCount; ++b)
        if (n.button(DbNavigator::Button(b))->isEnabled())
            names << n.button(DbNavigator::Button(b))->objectName();
    return names.join(QLatin1Char(' '));
}

// Per column: field, caption, width and alignment; Cena's extra 2 gives the two decimals
// gridShowsTheColumnsFormats checks ("20,50").
const QList<db::GridColumn> serviceColumns = {
    {QStringLiteral("Cislo"), QStringLiteral("Kód"), 100, Qt::AlignRight},
    {QStringLiteral("Nazov"), QStringLiteral("Názov služby"), 350},
    {QStringLiteral("Cena"), QStringLiteral("Cena"), 105, Qt::AlignRight, 2},
    {QStringLiteral("Predaj"), QStringLiteral("Dátum"), 100, Qt::AlignCenter},
};

} // namespace

class TestDbWidgets : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Path of the fresh copy of the file that init() makes for each test.
    QString path;
    // Destroyed last in cleanup(), after the dataset built on it.
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<Dataset> services;
    std::unique_ptr<QWidget> window;
    // Both are children of window and die with it; the raw pointers are only for access.
    db::DbGrid* grid = nullptr;
    DbNavigator* navigator = nullptr;

    // The window must be active for the simulated keys and clicks to arrive; the grid takes focus
    // so that press() and type() on it act on it.
    void showWindow() {
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        grid->setFocus();
    }
    // Read through a separate SqlFile, so the result shows only what has been posted, never the
    // dataset's pending edits; rows come in ID order, not the grid's Cislo order.
    QStringList names() {
        return SqlFile(path).rows(QStringLiteral("SELECT Nazov FROM Sluzby ORDER BY ID_Sluzby"));
    }

private slots:
    void init() {
        // Each test starts from a fresh copy of the template, so edits never carry over.
        path = copyTemplate(QStringLiteral("format_p.db"), dir.filePath(QStringLiteral("polozky.db")));
        SqlFile file(path);
        file.exec(QStringLiteral(
            "INSERT INTO Sluzby (Cislo, Nazov, MJ, Cena, DPH, Predaj) VALUES "
            "(1, 'Oprava', 'hod', 20.5, 20, '2024-03-05'), (2, 'Montáž', 'ks', 12, 20, NULL)"));
        connection = std::make_unique<db::Connection>();
        connection->open(path);
        services = std::make_unique<Dataset>(*connection, schema::sluzby());
        // Sorted by Cislo the grid shows Oprava (1) in row 0 and Montáž (2) in row 1.
        services->setSort({{QStringLiteral("Cislo")}});
        services->open();
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        navigator = new DbNavigator(window.get());
        grid = new db::DbGrid(window.get());
        layout->addWidget(navigator);
        layout->addWidget(grid);
        navigator->setDataset(services.get());
        grid->setDataset(services.get());
        grid->setColumns(serviceColumns);
        // Wide enough for the four columns' 655 pixels of width.
        window->resize(800, 300);
    }
    void cleanup() {
        // Widgets go first, then the dataset they display, then the connection beneath it.
        window.reset();
        services.reset();
        connection.reset();
    }

    void gridEditsInPlaceAndDropsAnUntouchedInsert() {
        showWindow();
        // Row 0, column 1 is Oprava's Nazov cell.
        clickCell(grid, 0, 1);
        type(grid, QStringLiteral("Nová oprava"));
        QCOMPARE(services->state(), Dataset::State::Edit); // typing put the record into Edit
        // Return puts the editor's text into the field only; the record stays unposted.
        press(grid, Qt::Key_Return);
        QCOMPARE(services->field(QStringLiteral("Nazov")).text(), QStringLiteral("Nová oprava"));
        QCOMPARE(names(), (QStringList{"Oprava", "Montáž"})); // not posted yet
        // Leaving the row is what posts it.
        press(grid, Qt::Key_Down);
        QCOMPARE(names(), (QStringList{"Nová oprava", "Montáž"}));
        // recNo counts from 1, so row 1 is record 2.
        QCOMPARE(services->recNo(), 2);

        press(grid, Qt::Key_Down); // past the last row: a new record
        QCOMPARE(services->state(), Dataset::State::Insert);
        QCOMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(grid->currentIndex().row(), 2);
        press(grid, Qt::Key_Down); // nothing typed: no second new record
        QCOMPARE(grid->model()->rowCount(), 3);
        // An untouched new row is dropped when left, and the cursor goes back to the row above.
        press(grid, Qt::Key_Up); // left without typing: it disappears
        QCOMPARE(services->state(), Dataset::State::Browse);
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->currentIndex().row(), 1);
        QCOMPARE(services->recNo(), 2);
        QCOMPARE(names(), (QStringList{"Nová oprava", "Montáž"}));

        press(grid, Qt::Key_Down);
        type(grid, QStringLiteral("Čistenie"));
        press(grid, Qt::Key_Return);
        // From Nazov, Left moves to the Cislo cell.
        press(grid, Qt::Key_Left);
        type(grid, QStringLiteral("3")); // the code, so its place in the order is the last
        press(grid, Qt::Key_Return);
        press(grid, Qt::Key_Up); // typed into: posted when left
        QCOMPARE(names(), (QStringList{"Nová oprava", "Montáž", "Čistenie"}));
        QCOMPARE(grid->currentIndex().row(), 1);

        // The navigator's Cancel drops what is typed in an open cell, for good.
        clickCell(grid, 0, 1);
        type(grid, QStringLiteral("Zrušené"));
        QTest::mouseClick(navigator->button(DbNavigator::Cancel), Qt::LeftButton);
        press(grid, Qt::Key_Down);
        QCOMPARE(services->state(), Dataset::State::Browse);
        QCOMPARE(names(), (QStringList{"Nová oprava", "Montáž", "Čistenie"}));
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("Nová oprava"));
        // Last in Cislo order is Čistenie, code 3, and its ID is 3.
        services->last();
        QCOMPARE(services->field(QStringLiteral("ID_Sluzby")).integer(), 3);
    }

    void gridShowsTheColumnsFormats() {
        showWindow();
        const QAbstractItemModel* m = grid->model();
        QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Názov služby"));
        // Display shows the column's two decimals with a comma, while the edit role gives the bare
        // value "20,5" for the editor.
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("20,50"));
        QCOMPARE(m->index(1, 2).data().toString(), QStringLiteral("12,00"));
        QCOMPARE(m->index(0, 2).data(Qt::EditRole).toString(), QStringLiteral("20,5"));
        QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("05.03.2024"));
        // Montáž's Predaj is NULL and shows empty.
        QCOMPARE(m->index(1, 3).data().toString(), QString());
        QCOMPARE(grid->columnWidth(1), 350);
    }

    // A grid given its rows and columns before it is first shown lays them out as it shows: its
    // scroll bars span every row and column, as they do for a grid given them once shown.
    void rowsAndColumnsGivenBeforeTheFirstShowAreLaidOut() {
        SqlFile file(path);
        // Rows 3 to 60 make 60 rows in all, too many for the 300-pixel window, so a vertical
        // scroll bar is needed.
        for (int i = 3; i <= 60; ++i)
            file.exec(QStringLiteral("INSERT INTO Sluzby (Cislo, Nazov) VALUES (?, ?)"),
                      {i, QStringLiteral("Služba %1").arg(i)});
        services->refresh();
        QList<db::GridColumn> wide = serviceColumns;
        // 900 pixels for Nazov alone exceed the 800-pixel window, so a horizontal scroll bar is
        // needed.
        wide[1].width = 900;
        db::DbGrid early(window.get());
        window->layout()->addWidget(&early);
        // Columns are set before the dataset, the opposite order from init().
        early.setColumns(wide);
        early.setDataset(services.get());
        showWindow();
        const QPoint laidOut(early.horizontalScrollBar()->maximum(), early.verticalScrollBar()->maximum());
        QVERIFY(laidOut.x() > 0 && laidOut.y() > 0);
        // Without a dataset there are no rows; QTRY waits for a layout that may come later in the
        // event loop.
        early.setDataset(nullptr);
        QTRY_COMPARE(early.verticalScrollBar()->maximum(), 0);
        // Given the dataset again while shown, the grid must reach the same maxima it had when
        // laid out at its first show.
        early.setDataset(services.get());
        QTRY_COMPARE(QPoint(early.horizontalScrollBar()->maximum(), early.verticalScrollBar()->maximum()),
                     laidOut);
    }

    void checkBoxColumnAndReadOnlyGrid() {
        SqlFile(path).exec(
            QStringLiteral("INSERT INTO TOVAR (ID_Sklad, Pohyb, Objem) VALUES (1, 1, -2.5), (1, 0, 4)"));
        Dataset movements(*connection, schema::tovar());
        movements.open();
        db::DbGrid moves(window.get());
        window->layout()->addWidget(&moves);
        moves.setDataset(&movements);
        moves.setColumns({{QStringLiteral("Pohyb"), QStringLiteral("Odpis"), 50},
                          {QStringLiteral("Objem"), QStringLiteral("Množstvo"), 70, Qt::AlignRight}});
        showWindow();
        const QAbstractItemModel* m = moves.model();
        // A field whose column has no format is shown as a check box rather than as text.
        QCOMPARE(m->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(m->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("-2,5"));
        moves.setFocus();
        clickCell(&moves, 0, 0);
        // Toggling the box puts the dataset into Edit with the value flipped to false.
        press(&moves, Qt::Key_Space); // an editable grid toggles the box
        QCOMPARE(movements.state(), Dataset::State::Edit);
        QVERIFY(!movements.field(QStringLiteral("Pohyb")).boolean());
        // Escape cancels the edit and brings back true.
        press(&moves, Qt::Key_Escape);
        QCOMPARE(movements.state(), Dataset::State::Browse);
        QVERIFY(movements.field(QStringLiteral("Pohyb")).boolean());

        // No dialog is scripted here, so any question the grid asks would fail the check at the
        // end.
        ScriptedDialogs dlg; // a read-only grid asks nothing and changes nothing
        moves.setReadOnly(true);
        press(&moves, Qt::Key_Space);
        type(&moves, QStringLiteral("7"));
        // In an editable grid the second Down would go past the last row and start a new record.
        press(&moves, Qt::Key_Down);
        press(&moves, Qt::Key_Down);
        // Ctrl+Delete would otherwise ask to delete the record.
        press(&moves, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(movements.state(), Dataset::State::Browse);
        QCOMPARE(movements.recordCount(), 2);
        QCOMPARE(SqlFile(path).rows(QStringLiteral("SELECT Pohyb, Objem FROM TOVAR")),
                 (QStringList{"1|-2.5", "0|4"}));
        VERIFY_DIALOGS(*dlg);
    }

    void gridDeleteAsksTheToolkitsQuestion_data() {
        QTest::addColumn<bool>("editorOpen");
        QTest::addColumn<QString>("typed");
        QTest::newRow("no editor") << false << "";
        QTest::newRow("editor unchanged") << true << "";
        QTest::newRow("editor typed into") << true << "Zmena";
    }
    void gridDeleteAsksTheToolkitsQuestion() {
        QFETCH(bool, editorOpen);
        QFETCH(QString, typed);
        PoTranslator slovak;
        // The toolkit's strings are translated into Slovak, so the delete question comes in
        // Slovak.
        QVERIFY(slovak.load(QStringLiteral(ZORVAN_SHARE_DIR "/lclstrconsts.sk.po")));
        QCoreApplication::installTranslator(&slovak);
        ScriptedDialogs dlg;
        const QString question = QStringLiteral("Zmazať tento záznam?");
        // Two questions in turn: the first answered Cancel, the second Ok.
        dlg->message(QString(), question, dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel,
                     dialogs::Cancel);
        dlg->message(QString(), question, dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel,
                     dialogs::Ok);
        showWindow();
        clickCell(grid, 1, 1);
        if (editorOpen) {
            // F2 opens the cell editor and End puts the cursor after the existing text.
            press(grid, Qt::Key_F2);
            press(grid, Qt::Key_End);
            type(grid, typed);
            // From the start of the line the editor's own Ctrl+Delete would delete the first word,
            // so unchanged text below shows the grid took the key instead.
            press(grid, Qt::Key_Home); // where the editor's own Ctrl+Delete would take a word
        }
        // Whatever has focus now, the editor or the grid, must keep it through the cancelled
        // question.
        QWidget* focus = QApplication::focusWidget();
        const QString text = editorOpen ? qobject_cast<QLineEdit*>(focus)->text() : QString();
        press(grid, Qt::Key_Delete, Qt::ControlModifier); // cancelled: everything stays
        QCOMPARE(QApplication::focusWidget(), focus);
        if (editorOpen) QCOMPARE(qobject_cast<QLineEdit*>(focus)->text(), text);
        QCOMPARE(names(), (QStringList{"Oprava", "Montáž"}));
        press(grid, Qt::Key_Delete, Qt::ControlModifier);
        // Removed before the checks so a failure cannot leave the translator installed for later
        // tests.
        QCoreApplication::removeTranslator(&slovak);
        QCOMPARE(names(), QStringList{"Oprava"});
        QCOMPARE(services->state(), Dataset::State::Browse);
        QCOMPARE(grid->model()->rowCount(), 1);
        // With Oprava the only row left, the cursor lands on row 0.
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("Oprava"));
        QCOMPARE(grid->currentIndex().row(), 0);
        VERIFY_DIALOGS(*dlg);
    }

    void gridReportsWhatTheRecordRefuses() {
        ScriptedDialogs dlg;
        // Two reports in order: first the field refuses a point as decimal separator, then the
        // trigger's abort message when posting.
        dlg->errorReport(QStringLiteral("\"12.5\" nie je platné číslo pre pole \"Cena\"."));
        dlg->errorReport(QStringLiteral("zápis zamietnutý"));
        // The trigger refuses every update, so any post of an edited record fails.
        SqlFile(path).exec(QStringLiteral("CREATE TRIGGER zamietni BEFORE UPDATE ON Sluzby BEGIN SELECT "
                                          "RAISE(ABORT, 'zápis zamietnutý'); END"));
        showWindow();
        clickCell(grid, 0, 2);
        type(grid, QStringLiteral("12.5"));
        press(grid, Qt::Key_Return);
        // The refused text never reaches the field, which still holds 20,5.
        QCOMPARE(services->field(QStringLiteral("Cena")).text(), QStringLiteral("20,5"));
        clickCell(grid, 0, 1);
        type(grid, QStringLiteral("Zmena"));
        press(grid, Qt::Key_Return);
        press(grid, Qt::Key_Down); // the file refuses the post: the grid stays on the record
        QCOMPARE(services->state(), Dataset::State::Edit);
        QCOMPARE(services->field(QStringLiteral("Nazov")).text(), QStringLiteral("Zmena"));
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(services->recNo(), 1);
        QCOMPARE(names(), (QStringList{"Oprava", "Montáž"}));
        VERIFY_DIALOGS(*dlg);
    }

    void navigatorButtonsFollowTheState_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("closed") << "closed"
                                << "";
        // An empty dataset still enables Edit, Insert and Refresh.
        QTest::newRow("empty") << "empty"
                               << "insert edit refresh";
        // init() leaves the dataset on its first record, so "first" needs no setup below.
        QTest::newRow("first of two") << "first"
                                      << "next last insert delete edit refresh";
        QTest::newRow("last of two") << "last"
                                     << "first prior insert delete edit refresh";
        // Edit begins on the first record, so First and Prior stay off; moving on, deleting,
        // posting and cancelling are on.
        QTest::newRow("editing") << "editing"
                                 << "next last delete post cancel";
        // append() puts the new record last, so only First and Prior are on among the moves.
        QTest::newRow("inserting") << "inserting"
                                   << "first prior delete post cancel";
    }
    void navigatorButtonsFollowTheState() {
        QFETCH(QString, situation);
        QFETCH(QString, enabled);
        if (situation == "closed") services->close();
        if (situation == "empty") {
            SqlFile(path).exec(QStringLiteral("DELETE FROM Sluzby"));
            services->refresh();
        }
        if (situation == "last") services->last();
        if (situation == "editing") services->edit();
        if (situation == "inserting") services->append();
        QCOMPARE(enabledButtons(*navigator), enabled);
    }

    void navigatorActsThroughItsButtons() {
        // Only these five are shown, and the hints are given for them in this order, so the fourth
        // hint goes to Delete.
        navigator->setVisibleButtons({DbNavigator::First, DbNavigator::Last, DbNavigator::Insert,
                                      DbNavigator::Delete, DbNavigator::Post});
        navigator->setHints({QStringLiteral("Prvý"), QStringLiteral("Posledný"), QStringLiteral("Vložiť"),
                             QStringLiteral("Vymazať"), QStringLiteral("Uložiť")});
        QCOMPARE(navigator->button(DbNavigator::Delete)->toolTip(), QStringLiteral("Vymazať"));
        QVERIFY(navigator->button(DbNavigator::Edit)->isHidden());
        db::DbEdit name(window.get());
        window->layout()->addWidget(&name);
        name.setField(services.get(), QStringLiteral("Nazov"));
        QStringList log;
        // Records each button's name before it acts, to check the order of actions below.
        connect(navigator, &DbNavigator::beforeAction, this,
                [&](DbNavigator::Button b) { log << navigator->button(b)->objectName(); });
        showWindow();

        QTest::mouseClick(navigator->button(DbNavigator::Insert), Qt::LeftButton);
        QCOMPARE(services->state(), Dataset::State::Insert);
        // Insert puts the new record in place of the current one, which was record 1.
        QCOMPARE(services->recNo(), 1); // before the current record
        name.setFocus();
        type(&name, QStringLiteral("Údržba"));
        QTest::mouseClick(navigator->button(DbNavigator::Post), Qt::LeftButton);
        QCOMPARE(names(), (QStringList{"Oprava", "Montáž", "Údržba"}));
        QCOMPARE(services->state(), Dataset::State::Browse);

        ScriptedDialogs dlg;
        // With no translator loaded the toolkit asks in English.
        dlg->message(QString(), QStringLiteral("Delete record?"), dialogs::Kind::Confirmation,
                     dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        QTest::mouseClick(navigator->button(DbNavigator::Last), Qt::LeftButton);
        // Údržba has no code and sorts first by Cislo, so the last record is Montáž.
        QCOMPARE(name.text(), QStringLiteral("Montáž"));
        QTest::mouseClick(navigator->button(DbNavigator::Delete), Qt::LeftButton);
        QCOMPARE(names(), (QStringList{"Oprava", "Údržba"}));
        QCOMPARE(log, (QStringList{"insert", "post", "last", "delete"}));
        VERIFY_DIALOGS(*dlg);
    }

    void navigatorMovesOnceWithACellEditorOpen_data() {
        QTest::addColumn<int>("button");
        // Row the cell editor opens on; every button listed leads to the other of the two rows.
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("stored");
        const QStringList unchanged{"Oprava", "Montáž"};
        QTest::newRow("next, unchanged") << int(DbNavigator::Next) << 0 << "" << unchanged;
        QTest::newRow("last, unchanged") << int(DbNavigator::Last) << 0 << "" << unchanged;
        QTest::newRow("prior, unchanged") << int(DbNavigator::Prior) << 1 << "" << unchanged;
        QTest::newRow("first, unchanged") << int(DbNavigator::First) << 1 << "" << unchanged;
        QTest::newRow("next, changed")
            << int(DbNavigator::Next) << 0 << "Čistenie" << QStringList{"Čistenie", "Montáž"};
        QTest::newRow("first, changed")
            << int(DbNavigator::First) << 1 << "Čistenie" << QStringList{"Oprava", "Čistenie"};
    }
    void navigatorMovesOnceWithACellEditorOpen() {
        QFETCH(int, button);
        QFETCH(int, from);
        QFETCH(QString, typed);
        QFETCH(QStringList, stored);
        showWindow();
        clickCell(grid, from, 1);
        press(grid, Qt::Key_F2);
        QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget())); // the cell editor is open
        if (!typed.isEmpty()) {
            // Ctrl+A selects the editor's whole text so the typing replaces it.
            press(grid, Qt::Key_A, Qt::ControlModifier);
            type(grid, typed);
        }
        QTest::mouseClick(navigator->button(DbNavigator::Button(button)), Qt::LeftButton);
        // Lets any deferred move run, so a second move would show before the checks.
        QCoreApplication::processEvents();
        // With two rows the target is the other one: 0 becomes 1 and 1 becomes 0.
        const int to = 1 - from;
        QCOMPARE(services->recNo(), to + 1);
        QCOMPARE(grid->currentIndex().row(), to);
        QCOMPARE(services->state(), Dataset::State::Browse);
        // Changed text is posted to the record being left: Oprava's row for Next from row 0,
        // Montáž's for First from row 1.
        QCOMPARE(names(), stored);
    }

    void boundEditAndMemoFollowTheCursor() {
        const QString customers =
            copyTemplate(QStringLiteral("format_o.db"), dir.filePath(QStringLiteral("odberatel.db")));
        SqlFile(customers).exec(QStringLiteral(
            "INSERT INTO Zoznam (Meno, Poznamka) VALUES ('Alfa', 'prvý\nriadok'), ('Beta', NULL)"));
        db::Connection c;
        c.open(customers);
        Dataset list(c, schema::zoznam());
        list.setSort({{QStringLiteral("Meno")}});
        list.open();
        db::DbEdit name(window.get());
        db::DbMemo note(window.get());
        window->layout()->addWidget(&name);
        window->layout()->addWidget(&note);
        // Bound as MENO while the schema spells Meno; the edit shows the value all the same.
        name.setField(&list, QStringLiteral("MENO"));
        note.setField(&list, QStringLiteral("Poznamka"));
        // The navigator is moved to this dataset so its First and Cancel act on the list.
        navigator->setDataset(&list);
        QCOMPARE(name.text(), QStringLiteral("Alfa"));
        QCOMPARE(note.toPlainText(), QStringLiteral("prvý\nriadok"));
        list.next();
        QCOMPARE(name.text(), QStringLiteral("Beta"));
        // A NULL memo shows as empty text.
        QCOMPARE(note.toPlainText(), QString());

        showWindow();
        name.setFocus();
        name.selectAll();
        type(&name, QStringLiteral("Gama"));
        QCOMPARE(list.state(), Dataset::State::Edit);
        note.setFocus();
        type(&note, QStringLiteral("nová"));
        // The pending edits to both the name and the memo are posted together before the move.
        QTest::mouseClick(navigator->button(DbNavigator::First), Qt::LeftButton); // moving posts
        // Ordered by Cislo, so the list's Meno order cannot hide which record changed.
        QCOMPARE(SqlFile(customers).rows(QStringLiteral("SELECT Meno, Poznamka FROM Zoznam ORDER BY Cislo")),
                 (QStringList{"Alfa|prvý\nriadok", "Gama|nová"}));
        QCOMPARE(name.text(), QStringLiteral("Alfa"));

        // Typing then cancelling brings back the record's text.
        name.setFocus();
        type(&name, QStringLiteral("x"));
        QTest::mouseClick(navigator->button(DbNavigator::Cancel), Qt::LeftButton);
        QCOMPARE(name.text(), QStringLiteral("Alfa"));
        QCOMPARE(list.state(), Dataset::State::Browse);
    }

    void withoutAutoEditTypingWaitsForTheNavigatorsEdit() {
        // With AutoEdit off, typing in the grid or the edit must not start an edit.
        services->setAutoEdit(false);
        db::DbEdit name(window.get());
        window->layout()->addWidget(&name);
        name.setField(services.get(), QStringLiteral("Nazov"));
        showWindow();
        clickCell(grid, 0, 1);
        type(grid, QStringLiteral("x"));
        name.setFocus();
        type(&name, QStringLiteral("y"));
        QCOMPARE(services->state(), Dataset::State::Browse);
        // The edit shows the record's own text, not the "y" typed into it.
        QCOMPARE(name.text(), QStringLiteral("Oprava"));
        QTest::mouseClick(navigator->button(DbNavigator::Edit), Qt::LeftButton);
        name.selectAll();
        type(&name, QStringLiteral("Servis"));
        QTest::mouseClick(navigator->button(DbNavigator::Post), Qt::LeftButton);
        QCOMPARE(names(), (QStringList{"Servis", "Montáž"}));
        // With AutoEdit off the bound edit is read-only again once the record is posted.
        QVERIFY(name.isReadOnly());
    }

    void boundEditKeepsATextTheFieldRefuses() {
        db::DbEdit price(window.get());
        window->layout()->addWidget(&price);
        price.setField(services.get(), QStringLiteral("Cena"));
        ScriptedDialogs dlg;
        // The single report, for the point in "1.5"; the edit keeps the typed text and the dataset
        // stays in Edit.
        dlg->errorReport(QStringLiteral("Desatinnú časť oddeľte čiarkou."));
        showWindow();
        price.setFocus();
        price.selectAll();
        type(&price, QStringLiteral("1.5"));
        QTest::mouseClick(navigator->button(DbNavigator::Post), Qt::LeftButton);
        QCOMPARE(services->state(), Dataset::State::Edit);
        QCOMPARE(price.text(), QStringLiteral("1.5"));
        // Corrected to a decimal comma, the second post succeeds.
        price.setText(QStringLiteral("1,5"));
        QTest::mouseClick(navigator->button(DbNavigator::Post), Qt::LeftButton);
        QCOMPARE(SqlFile(path).value(QStringLiteral("SELECT Cena FROM Sluzby WHERE Cislo = 1")).toDouble(),
                 1.5);
        VERIFY_DIALOGS(*dlg);
    }

    // The report is a real window that takes the focus from the control holding the text: the
    // text is reported once and waits there for the correction.
    void refusedTextIsReportedOnce_data() {
        QTest::addColumn<bool>("inGrid");
        QTest::newRow("bound edit") << false;
        QTest::newRow("grid cell") << true;
    }
    void refusedTextIsReportedOnce() {
        QFETCH(bool, inGrid);
        db::DbEdit price(window.get());
        window->layout()->addWidget(&price);
        price.setField(services.get(), QStringLiteral("Cena"));
        ScriptedDialogs dlg;
        // When the report is due, a real modal window opens and takes the focus from the control
        // holding the text; the focus loss must not cause a second report, as only one is
        // scripted.
        dlg->errorReport(QStringLiteral("\"1.5\" nie je platné číslo pre pole \"Cena\"."), [this] {
            QDialog report(window.get());
            report.setModal(true);
            report.show();
            report.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &report);
        });
        showWindow();
        if (inGrid) {
            clickCell(grid, 0, 2);
        } else {
            price.setFocus();
            price.selectAll();
        }
        // Keys go to the window, so they reach whichever control has focus: the grid's cell or the
        // bound edit.
        type(window.get(), QStringLiteral("1.5"));
        QTest::mouseClick(navigator->button(DbNavigator::Post), Qt::LeftButton);
        // Gives the focus back to the main window once the report has closed.
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.get());
        VERIFY_DIALOGS(*dlg);
        QCOMPARE(services->state(), Dataset::State::Edit);
        QLineEdit* typed =
            inGrid ? static_cast<db::DbGridDelegate*>(grid->itemDelegate())->openEditor() : &price;
        QVERIFY(typed);
        QCOMPARE(typed->text(), QStringLiteral("1.5"));

        typed->setFocus();
        typed->selectAll();
        type(typed, QStringLiteral("1,5"));
        QTest::mouseClick(navigator->button(DbNavigator::Post), Qt::LeftButton);
        QCOMPARE(services->state(), Dataset::State::Browse);
        QCOMPARE(SqlFile(path).value(QStringLiteral("SELECT Cena FROM Sluzby WHERE Cislo = 1")).toDouble(),
                 1.5);
    }

    void hookDialogWhileTheGridMoves_data() {
        QTest::addColumn<bool>("beforePost");
        QTest::newRow("dialog in the after-post hook") << false;
        QTest::newRow("dialog in the before-post hook") << true;
    }
    void hookDialogWhileTheGridMoves() {
        QFETCH(bool, beforePost);
        // A third row gives the grid somewhere to go while the dialog is open.
        SqlFile(path).exec(QStringLiteral("INSERT INTO Sluzby (Cislo, Nazov) VALUES (3, 'Tretia')"));
        services->refresh();
        ScriptedDialogs dlg;
        // While the box is open, events still reach the grid: the move under way stays the only one,
        // and the grid shows where the dataset is.
        int during = 0, gridDuring = -1;
        // Runs while the hook's input box is open: two Downs reach the grid, and the record and
        // row are read at that moment.
        dlg->input(QStringLiteral("popis"), [&](const dialogs::InputRequest&) {
            QTest::keyClick(grid, Qt::Key_Down);
            QTest::keyClick(grid, Qt::Key_Down);
            QCoreApplication::processEvents();
            during = services->recNo();
            gridDuring = grid->currentIndex().row();
        });
        // Both hooks ask the same question; the row chooses which of them runs during the post.
        auto hook = [](Dataset&) {
            dialogs::input(QStringLiteral("ZORVAN"), QStringLiteral("Popis"), QStringLiteral("-"));
        };
        (beforePost ? services->hooks.beforePost : services->hooks.afterPost) = hook;
        showWindow();
        clickCell(grid, 0, 1);
        type(grid, QStringLiteral("Prvá"));
        press(grid, Qt::Key_Return);
        // Leaving the edited row posts it, which runs the hook and opens the box.
        press(grid, Qt::Key_Down);
        QCoreApplication::processEvents();
        VERIFY_DIALOGS(*dlg);
        // During the post the dataset stays on record 1 and the grid on row 0, even with two Downs
        // sent.
        QCOMPARE(during, 1);
        QCOMPARE(gridDuring, 0);
        QCOMPARE(names(), (QStringList{"Prvá", "Montáž", "Tretia"}));
        QCOMPARE(services->state(), Dataset::State::Browse);
        QCOMPARE(grid->currentIndex().row(), services->recNo() - 1);
        QCOMPARE(grid->model()->rowCount(), 3);
        // Only the Down that started the post counts: the cursor ends on record 2, not 3 or 4.
        QCOMPARE(services->recNo(), 2); // where the user went from the first record
    }

    void controlsOutliveTheirDataset() {
        db::DbEdit name(window.get());
        name.setField(services.get(), QStringLiteral("Nazov"));
        showWindow();
        // The dataset is destroyed while the grid, navigator and edit are still bound to it.
        services.reset();
        // Setting columns, painting and clicking must all work with no dataset behind them.
        grid->setColumns(serviceColumns);
        QCOMPARE(grid->model()->rowCount(), 0);
        QVERIFY(!window->grab().isNull());
        QTest::mouseClick(navigator->button(DbNavigator::Next), Qt::LeftButton);
        QVERIFY(!navigator->button(DbNavigator::Next)->isEnabled());
    }

    void suspendedControlsRepaintOnce() {
        showWindow();
        int resets = 0;
        connect(grid->model(), &QAbstractItemModel::modelReset, this, [&] { ++resets; });
        // While controls are disabled, moves, edits and posts do not reach the grid.
        services->disableControls();
        services->last();
        services->edit();
        services->field(QStringLiteral("Nazov")).setText(QStringLiteral("Inštalácia"));
        services->post();
        services->append();
        services->field(QStringLiteral("Nazov")).setText(QStringLiteral("Nová"));
        services->post();
        QCOMPARE(grid->currentIndex().row(), 0); // the grid did not follow meanwhile
        // No model reset happened during the suspended changes.
        QCOMPARE(resets, 0);
        services->enableControls();
        // Enabling the controls again resets the model exactly once.
        QCOMPARE(resets, 1);
        QCOMPARE(grid->model()->rowCount(), 3);
        // The dataset stands on the appended record, and having no code, it sorts before codes 1
        // and 2.
        QCOMPARE(grid->currentIndex().row(), 0); // the new record, without a code, first
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("Nová"));
        QCOMPARE(grid->model()->index(2, 1).data().toString(), QStringLiteral("Inštalácia"));
    }
};

// The widgets need a full QApplication, unlike the table reader's tests.
QTEST_MAIN(TestDbWidgets)
#include "test_dbwidgets.moc"
