// Taking over the earlier program's items (polozky.dbf) into the goods or the services of the
// stock database: the folder chosen, the target dialog played, the messages answered, the file
// read back with plain SQL.
#include <QtTest>

#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "platform/dbwidgets.h"
#include "platform/radiogroup.h"
#include "registers/uImportPolozky.h"
#include "registers/uPolozky.h"
#include "support/dbfwriter.h"
#include "support/environment.h"
#include "support/registerfiles.h"
#include "support/stockwindow.h"
#include "support/userinput.h"

using dialogs::Kind;

namespace {

// Title that every message of the import is expected to carry; expectSkipped passes it as the
// message's window title.
const QString zorvan = QStringLiteral("ZORVAN");
// Taken once as ISO text, because the import stamps each new row's Zmena with the current date and
// the expected rows are built from it.
const QString today = QDate::currentDate().toString(Qt::ISODate);

// Out of name order, with Slovak letters, a deleted record, two records of code 1, one without a
// unit; in name order: Anténa 1, Bager 2, čap 1, Drôt 4, Žabka 3.
QByteArray oldItems() {
    // Each row lists code, name, unit, price and VAT, and a trailing true marks the record
    // deleted. The deleted code 2 ("Ako nový") must not block Bager, which also has code 2. So in
    // name order the codes come out 1, 2, 1, 4, 3: čap repeats 1, and Drôt has an empty unit.
    return dbfTable(polozkyFields(), {{{"3", "Žabka kovová", "ks", "1.50", "20"}},
                                      {{"1", "čap", "ks", "0.20", "20"}},
                                      {{"2", "Ako nový", "kg", "12.00", "10"}, true},
                                      {{"2", "Bager", "hod", "45.00", "20"}},
                                      {{"4", "Drôt", "", "3.00", "20"}},
                                      {{"1", "Anténa", "ks", "9.90", "20"}}});
}

// The values are the radio entries' indices in rgImport, so choose() passes a Target straight to
// item().
enum Target { Goods = 0, Services = 1 };

// The target dialog as the user plays it: the entry chosen, then OK or Escape.
std::function<int(QDialog&)> choose(Target target, bool escape = false) {
    // Returns the handler the DialogScript runs when the window named dlgImportPolozky opens. Its
    // int result becomes the dialog's result.
    return [target, escape](QDialog& d) {
        auto& dialog = static_cast<TdlgImportPolozky&>(d);
        // The dialog is shown and exposed first, so the simulated clicks reach real widgets.
        d.show();
        if (!QTest::qWaitForWindowExposed(&d)) qWarning("the import dialog was not shown");
        // The checks sit in their own void lambda because a failing QCOMPARE returns from the
        // enclosing function, and the outer lambda must return an int.
        [&] {
            QCOMPARE(d.windowTitle(), QStringLiteral("Import položiek"));
            QCOMPARE(dialog.rgImport->title(), QStringLiteral(" Import položiek do tabuľky "));
            QCOMPARE(dialog.rgImport->item(0)->text(), QStringLiteral(" Tovarov  "));
            QCOMPARE(dialog.rgImport->item(1)->text(), QStringLiteral(" Služieb  "));
            // Goods is the entry selected by default, before the click.
            QCOMPARE(dialog.rgImport->itemIndex(), 0);
            QCOMPARE(dialog.btOK->text(), QStringLiteral("OK"));
        }();
        QTest::mouseClick(dialog.rgImport->item(target), Qt::LeftButton);
        if (escape)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.btOK, Qt::LeftButton);
        // Accepted after OK, Rejected after Escape; the services case below still imports after a
        // Rejected result.
        return d.result();
    };
}

// Queues an information message with only an OK button, answered with OK.
void expectSkipped(DialogScript& d, const QString& text) {
    d.message(zorvan, text, Kind::Information, dialogs::Ok, dialogs::Ok);
}
// The message shown for a code already present, either in the table or from an earlier record of
// the same run.
void expectDuplicate(DialogScript& d, int code) {
    expectSkipped(d, QStringLiteral("Kód %1 sa v zozname už nachádza. Položka bude vynechaná.").arg(code));
}

} // namespace

// Each test builds a fresh program and a fresh temporary folder that plays the old program's
// folder.
class TestItemImport : public QObject {
    Q_OBJECT
    std::unique_ptr<StartedProgram> program;
    std::unique_ptr<QTemporaryDir> old;

    // Valid only after start(), which creates the program.
    DialogScript& dlg() { return *program->dlg; }
    // The statements are run by fillStock while the program's folders are filled, so the stock
    // file holds them before the program opens it.
    void start(const QStringList& statements = {}) {
        program = std::make_unique<StartedProgram>(
            [&](TestFolders& f, DialogScript&) { fillStock(f, statements); });
        // Replacing the pointer removes the previous test's folder along with its files.
        old = std::make_unique<QTemporaryDir>();
        openStock();
    }
    QString folder() const { return old->path(); }
    // The default name is lower case; one test writes POLOZKY.DBF to show that the upper-case name
    // is found as well.
    void writeOld(const QByteArray& bytes, const QString& name = QStringLiteral("polozky.dbf")) {
        TestFolders::write(old->filePath(name), bytes);
    }
    // Reads the stock file directly, not through the program's datasets. Each row comes back as
    // its columns joined by '|', with NULL for a null value.
    QStringList sql(const QString& query) { return SqlFile(stockFile(program->folders)).rows(query); }
    QStringList goods() {
        // Ordering by ID shows the rows in the order they were inserted, so the expectations
        // follow the order in which the import handled the items.
        return sql("SELECT Cislo, Nazov, MJ, Cena, DPH, Stav, Zmena FROM SKLAD ORDER BY ID_Sklad");
    }
    QStringList services() {
        return sql("SELECT Cislo, Nazov, MJ, Cena, DPH, Predaj FROM Sluzby ORDER BY ID_Sluzby");
    }
    QStringList movements() {
        return sql("SELECT ID_Sklad, Pohyb, Objem, Zmena, Doklad, Subjekt FROM TOVAR ORDER BY ID_Tovar");
    }
    // Every message, input and window the import will raise must be queued on the script before
    // this click; the script answers them in order.
    void import() { clickButton(fPolozky, "btImportPolozky"); }

private slots:
    // The problems are read before the program is destroyed, and the reset comes before QVERIFY2.
    // A failing check returns at once, so this order still tears the program down.
    void cleanup() {
        const QString problems = program ? dlg().problems() : QString();
        program.reset();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // Code 3 already exists, so the old "Žabka kovová" counts as a duplicate. Only the two
    // inserted goods, Anténa and Bager, ask for a change description. The existing row keeps its
    // NULL VAT and date, and the movements go to IDs 2 and 3 because it holds ID 1.
    void goodsInNameOrderEachWithItsMovement() {
        start({"INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena) VALUES (3, 'Žabka', 'ks', 2)"});
        writeOld(oldItems());
        dlg().folder(folder());
        dlg().window("dlgImportPolozky", choose(Goods));
        // One answer per inserted good, in name order: Anténa gets "zo starej verzie", Bager gets
        // "-". The prompt's prefilled text is "-" each time.
        for (const char* description : {"zo starej verzie", "-"})
            dlg().input(QString::fromUtf8(description), [](const dialogs::InputRequest& r) {
                QCOMPARE(r.prompt, QStringLiteral("Zadajte popis zmeny položky"));
                QCOMPARE(r.text, QStringLiteral("-"));
            });
        expectDuplicate(dlg(), 1); // čap: Anténa took code 1 a moment ago
        expectSkipped(dlg(), "Položka s kódom 4 nemá názov alebo mernú jednotku. Položka bude vynechaná.");
        expectDuplicate(dlg(), 3); // the last record, reported once
        import();
        QCOMPARE(goods(), (QStringList{"3|Žabka|ks|2|NULL|NULL|NULL", "1|Anténa|ks|9.9|20|NULL|" + today,
                                       "2|Bager|hod|45|20|NULL|" + today}));
        QCOMPARE(movements(), (QStringList{"2|1|0|" + today + "|zo starej verzie|Vklad položky",
                                           "3|1|0|" + today + "|-|Vklad položky"}));
        // After the import the change type is 2 again, the value the refused-record test describes
        // as the user's own edit.
        QCOMPARE(fPolozky->typZmeny, quint8(2));
    }

    // Services take Drôt even without a unit, and they ask for no description and write no
    // movements. A second run over the same folder reports every record, the first čap included,
    // in name order, and it changes nothing.
    void sameFolderTwice() {
        start();
        writeOld(oldItems());
        dlg().folder(folder());
        dlg().window("dlgImportPolozky", choose(Services));
        expectDuplicate(dlg(), 1);
        import();
        const QStringList first = {"1|Anténa|ks|9.9|20|" + today, "2|Bager|hod|45|20|" + today,
                                   "4|Drôt|NULL|3|20|" + today, "3|Žabka kovová|ks|1.5|20|" + today};
        QCOMPARE(services(), first);
        // Checks that the first run used up its queued dialogs before the second run's dialogs are
        // queued.
        VERIFY_DIALOGS(dlg());

        dlg().folder(folder());
        dlg().window("dlgImportPolozky", choose(Services));
        for (int code : {1, 2, 1, 4, 3})
            expectDuplicate(dlg(), code);
        import();
        QCOMPARE(services(), first);
        QCOMPARE(movements(), QStringList());
    }

    void goodsThenServicesBothReceiveTheItems() {
        start();
        writeOld(oldItems(), QStringLiteral("POLOZKY.DBF")); // a copy from Windows
        dlg().folder(folder());
        dlg().window("dlgImportPolozky", choose(Goods));
        // The description prompts are answered with no text. The goods are still inserted, and the
        // three movements counted at the end show that their movements are written too.
        dlg().input(std::nullopt).input(std::nullopt);
        expectDuplicate(dlg(), 1);
        expectSkipped(dlg(), "Položka s kódom 4 nemá názov alebo mernú jednotku. Položka bude vynechaná.");
        // The third good is Žabka kovová (code 3), which asks only after the duplicate and the
        // unit-less records have been reported.
        dlg().input(std::nullopt);
        import();
        VERIFY_DIALOGS(dlg());
        dlg().folder(folder());
        // Even when the dialog is closed with Escape, the items go into the services, as the
        // comment on the call says.
        dlg().window("dlgImportPolozky", choose(Services, true)); // closed with Escape: services still
        expectDuplicate(dlg(), 1);
        import();
        QCOMPARE(sql("SELECT group_concat(Cislo) FROM SKLAD"), QStringList{"1,2,3"});
        QCOMPARE(sql("SELECT group_concat(Cislo) FROM Sluzby"), QStringList{"1,2,4,3"});
        QCOMPARE(movements().size(), 3);
    }

    // Stav of the existing item is changed from 100 to 90 in the grid and is still unsaved when
    // the import starts. The import posts that edit as the user's change with a movement of -10,
    // and that change takes the first description, "manko". The new item takes the second.
    void goodsRecordInEditingIsTheUsersChange() {
        start({"INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena, Stav) VALUES (9, 'Klinec', 'ks', 0.01, 100)"});
        writeOld(dbfTable(polozkyFields(), {{{"5", "Hák", "ks", "2.00", "20"}}}));
        QTabBar* bar = fPolozky->pgcPolozky->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        clickCell(fPolozky->dbGrid1, 0, 5);
        type(fPolozky, "90");
        press(fPolozky, Qt::Key_Return);
        dlg().folder(folder());
        dlg().window("dlgImportPolozky", choose(Goods));
        dlg().input(QStringLiteral("manko")).input(QStringLiteral("import"));
        import();
        QCOMPARE(movements(), (QStringList{"1|1|-10|" + today + "|manko|Zmena užívateľom",
                                           "2|1|0|" + today + "|import|Vklad položky"}));
    }

    // A record the stock file refuses ends the import: the records before it stay, the refused one
    // is not left half-made, and the next edit is the user's own again.
    void refusedRecordEndsTheImport_data() {
        // The same refusal is tried on each target table.
        QTest::addColumn<Target>("target");
        QTest::newRow("goods") << Goods;
        QTest::newRow("services") << Services;
    }
    void refusedRecordEndsTheImport() {
        QFETCH(Target, target);
        const char* table = target == Goods ? "SKLAD" : "Sluzby";
        // The trigger aborts any insert of code 2 with the text "zamietnuté". In name order Anténa
        // (1) goes in first, and Bager (2) is then refused, so the later records are never
        // reached.
        start({QStringLiteral("CREATE TRIGGER stop BEFORE INSERT ON %1 WHEN NEW.Cislo = 2 "
                              "BEGIN SELECT RAISE(ABORT, 'zamietnuté'); END")
                   .arg(QLatin1String(table))});
        writeOld(oldItems());
        dlg().folder(folder());
        dlg().window("dlgImportPolozky", choose(target));
        // Only goods ask for a description, and only Anténa is inserted before the refusal.
        if (target == Goods) dlg().input(QStringLiteral("-"));
        dlg().errorReport(QStringLiteral("zamietnuté"));
        import();
        VERIFY_DIALOGS(dlg());
        QCOMPARE(sql(QStringLiteral("SELECT group_concat(Cislo) FROM %1").arg(QLatin1String(table))),
                 QStringList{"1"});
        // The program's own dataset for the target table must be back in Browse with the single
        // inserted record, not left inserting the refused one.
        db::Dataset& d = target == Goods ? *fPolozky->sqlSklad : *fPolozky->sqlSluzby;
        QCOMPARE(d.state(), db::Dataset::State::Browse);
        QCOMPARE(d.recordCount(), 1);
        QCOMPARE(fPolozky->typZmeny, quint8(2));
    }

    void nothingToImport_data() {
        // "table", "damaged", "folder" and "empty" name what is written under polozky.dbf; an
        // empty string leaves the folder empty.
        QTest::addColumn<QString>("file"); // what the folder holds under polozky.dbf
        QTest::addColumn<bool>("cancel");
        QTest::newRow("folder dialog cancelled") << "table" << true;
        QTest::newRow("no table in the folder") << "" << false;
        QTest::newRow("a damaged table") << "damaged" << false;
        QTest::newRow("a folder of that name") << "folder" << false;
        QTest::newRow("an empty table") << "empty" << false;
    }
    void nothingToImport() {
        QFETCH(QString, file);
        QFETCH(bool, cancel);
        // The service row makes sure the before and after snapshots compare real content.
        start({"INSERT INTO Sluzby (Cislo, Nazov) VALUES (1, 'Montáž')"});
        if (file == "table") writeOld(oldItems());
        // The first 200 bytes of a valid table serve as a damaged table.
        if (file == "damaged") writeOld(oldItems().left(200));
        if (file == "folder") QDir(folder()).mkdir("polozky.dbf");
        if (file == "empty") writeOld(dbfTable(polozkyFields(), {}));
        const QStringList before = services() + goods();
        // nullopt answers the folder dialog as cancelled.
        dlg().folder(cancel ? std::nullopt : std::optional<QString>(folder()));
        if (file.isEmpty())
            dlg().message(zorvan, "Vo vybranom priečinku sa nenachádza databáza položiek verzie 1.xx!",
                          Kind::Warning, dialogs::Ok, dialogs::Ok);
        // A damaged file or a folder in its place ends with the general error report naming
        // polozky.dbf.
        if (file == "damaged" || file == "folder") dlg().errorReport("polozky.dbf");
        // An empty table still shows the target dialog, and then nothing is imported.
        if (file == "empty") dlg().window("dlgImportPolozky", choose(Goods));
        import();
        QCOMPARE(services() + goods(), before);
        QCOMPARE(movements(), QStringList());
        QCOMPARE(fPolozky->typZmeny, quint8(2));
        // The import creates nothing in a folder that holds no table.
        if (file.isEmpty())
            QCOMPARE(QDir(folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }
};

QTEST_MAIN(TestItemImport)
#include "test_itemimport.moc"
