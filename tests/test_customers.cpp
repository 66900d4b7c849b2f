// The customer register window: its layout, showing and hiding it, choosing a customer into the
// invoice, storing the invoice's customer from the main window, and taking over the customers of
// the earlier program. Driven by the main window's actions, clicks and keys; the file is checked
// with plain SQL.
#include <QtTest>

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <memory>

#include "editor/uFaktura.h"
#include "platform/dataset.h"
#include "platform/dbwidgets.h"
#include "platform/statusbar.h"
#include "registers/schema.h"
#include "registers/uZoznam.h"
#include "support/customers.h"
#include "support/dbfwriter.h"
#include "support/dialogscript.h"
#include "support/environment.h"
#include "support/registerfiles.h"
#include "support/userinput.h"

using dialogs::Kind;

namespace {

// A message the user is expected to see, with the answer given.
struct Shown {
    // The caption and text must match the message exactly, as must the kind and the offered
    // buttons; answer is the button the dialog script presses. expect passes all five, in this
    // order, to DialogScript::message.
    QString caption, text;
    Kind kind;
    dialogs::Buttons buttons;
    dialogs::Button answer;
};

// This is the confirmation asked before the main window's customer is stored, offering Ok and
// Cancel. The default answer is Ok, so most store rows go on past it. Passing Cancel ends the
// store with nothing written, as the "the main window's question cancelled" row checks.
Shown saveQuestion(dialogs::Button answer = dialogs::Ok) {
    return {"ZORVAN - potvrdenie", "Chcete uložiť odberateľa do zoznamu?", Kind::Confirmation,
            dialogs::Ok | dialogs::Cancel, answer};
}

// The customer's name is spliced into the text, so the expected message changes with each row. For
// "Alfa", the text names Alfa between the fixed words. Ok writes over the found record and Cancel
// leaves it as the file had it.
Shown overwriteQuestion(const QString& name, dialogs::Button answer) {
    return {"ZORVAN", "Odberateľ " + name + " sa v zozname už nachádza. Chcete ho prepísať?",
            Kind::Confirmation, dialogs::Ok | dialogs::Cancel, answer};
}

// A warning offers Ok alone and is answered with Ok, so the script expects a dialog with one
// button.
Shown warning(const QString& text) {
    return {"ZORVAN", text, Kind::Warning, dialogs::Ok, dialogs::Ok};
}

// The main window's customer edits in the order of the register's columns they pass to.
const QList<QPair<QString, QString>> mainEdits = {{"Meno", "edMenoOdb"},
                                                  {"Ulica", "edUlicaOdb"},
                                                  {"PSC", "edPscOdb"},
                                                  {"Mesto", "edMestoOdb"},
                                                  {"Telefon", "edTelefonOdb"},
                                                  {"ICO", "edIcoOdb"},
                                                  {"Mobil", "edMobilOdb"},
                                                  {"DIC", "edDicOdb"},
                                                  {"Fax", "edFaxOdb"},
                                                  {"Email", "edMailOdb"},
                                                  {"Banka", "edBankaOdb"},
                                                  {"Ucet", "edUcetOdb"},
                                                  {"Kod", "edKodOdb"},
                                                  {"ICDPH", "edIcdphOdb"},
                                                  {"IBAN", "edIbanOdb"},
                                                  {"Dod_Meno", "edOdbDodat"},
                                                  {"Dod_Ulica", "edUlicaOdbDodat"},
                                                  {"Dod_Mesto", "edMestoOdbDodat"},
                                                  {"Dod_PSC", "edPscOdbDodat"}};

// Import asks this when a name is already in the register, or was imported earlier in the same
// run. The import rows show that Ok adds a further record of that name and Cancel skips the old
// record.
Shown sameNameQuestion(const QString& name, dialogs::Button answer) {
    return {"ZORVAN",
            "Odberateľ " + name + " sa v zozname už nachádza. Chcete vytvoriť ďalší záznam s rovnakým menom?",
            Kind::Confirmation, dialogs::Ok | dialogs::Cancel, answer};
}

// Import shows this note once for each nameless record. In the import data, the two records "" and
// "   " give two notes, so a name of blanks counts as no name.
Shown nameless() {
    return {"ZORVAN", "Odberateľ bez mena bude vynechaný.", Kind::Information, dialogs::Ok, dialogs::Ok};
}

// Old customers by name; a name starting with "*" is a deleted record.
QList<DbfRecord> oldCustomers(const QStringList& names) {
    // Each record holds two values: a number and a name. A leading "*" is stripped from the name
    // and sets the record's deleted flag instead.
    QList<DbfRecord> records;
    for (const QString& n : names) {
        const bool deleted = n.startsWith('*');
        // The number is records.size() + 1, taken before the append, so numbers run 1, 2, 3 in
        // list order and deleted records use one too. For {"Alfa", "*Beta"} the result is
        // {"1","Alfa"} live and {"2","Beta"} deleted.
        records.append({{QString::number(records.size() + 1), deleted ? n.mid(1) : n}, deleted});
    }
    return records;
}

// The edit is looked up by object name among the main window's children. findChild gives nullptr
// when no child has that name, and the callers dereference the result unchecked, so each name in
// mainEdits must exist.
QLineEdit* mainEdit(const QString& name) {
    return fUdaje->findChild<QLineEdit*>(name);
}

} // namespace

// This registers Shown with Qt's meta-type system, so that QList<Shown> can serve as a
// QTest::addColumn column and be read back with QFETCH.
Q_DECLARE_METATYPE(Shown)

class TestCustomers : public QObject {
    Q_OBJECT
    std::unique_ptr<StartedProgram> program;

    // The script belongs to the program currently started, so this is usable only after start, or
    // another construction of program, and before cleanup resets it.
    DialogScript& dlg() { return *program->dlg; }
    // This is the path of the register's database file, the same path start fills. Tests read and
    // change it with plain SQL behind the window's back.
    QString database() const { return program->folders.inProgram(QStringLiteral("DB/odberatel.db")); }

    void start(const QStringList& customers) {
        program = std::make_unique<StartedProgram>([&customers](TestFolders& f, DialogScript&) {
            addCustomers(f.inProgram(QStringLiteral("DB/odberatel.db")), customers);
        });
    }
    // Each expected message is handed to the dialog script in list order, before the action that
    // should show it. VERIFY_DIALOGS later checks what was actually shown.
    void expect(const QList<Shown>& messages) {
        for (const Shown& m : messages)
            dlg().message(m.caption, m.text, m.kind, m.buttons, m.answer);
    }
    // QVERIFY2 reports the action's name when it is missing or disabled. Because a failed QVERIFY
    // returns only from this helper, the calling test goes on after the failure is recorded.
    void trigger(const QString& action) {
        QAction* a = fUdaje->findChild<QAction*>(action);
        QVERIFY2(a && a->isEnabled(), qPrintable(action));
        a->trigger();
    }
    // This goes through the same toolbar action the user would use. The window is then made active
    // and waited for, because clicks and keys sent before it is active could reach another window.
    void showRegister() {
        trigger(QStringLiteral("btOdberatelia"));
        QApplication::setActiveWindow(fZoznam);
        QVERIFY(QTest::qWaitForWindowActive(fZoznam));
    }
    // The edit is named "ed" plus the column, so "Meno" finds edMeno. The result is dereferenced
    // unchecked, so the column must be one of those with an edit, as listed in windowAsLaidOut.
    QString detail(const QString& column) const {
        return fZoznam->findChild<QLineEdit*>("ed" + column)->text();
    }
    // A folder of the earlier program holding the table under the name given.
    QString oldFolder(const QByteArray& table, const QString& fileName = QStringLiteral("odberatel.dbf")) {
        const QString folder = program->folders.inWork(QStringLiteral("kelvaro"));
        QDir().mkpath(folder);
        TestFolders::write(folder + "/" + fileName, table);
        return folder;
    }
    // The import started with its button, the folder chosen in its dialog.
    void importFrom(const std::optional<QString>& folder) {
        // This queues the answer to the import's folder dialog, where std::nullopt stands for a
        // cancelled dialog. The callback also checks the dialog's title and its starting directory
        // "/".
        dlg().folder(folder, [](const dialogs::FolderRequest& r) {
            QCOMPARE(r.title, QStringLiteral("Výber adresára programu KELVARO"));
            QCOMPARE(r.directory, QStringLiteral("/"));
        });
    }
    void clickImport() { QTest::mouseClick(fZoznam->btImportZoznam, Qt::LeftButton); }
    // These are the Meno values of the rows in the database file, read with SQL rather than
    // through the window, so they show what was really written.
    QStringList names() { return customerRows(database(), QStringLiteral("Meno")); }

    // The grid and the detail edits follow the register's current record, as its window shows them.
    void followsCurrentRecord() {
        // The register is shown first only when hidden; showRegister on a shown window would
        // trigger the toolbar action again.
        if (!fZoznam->isVisible()) showRegister();
        db::Dataset* d = fZoznam->sqlOdberatel;
        QVERIFY(!d->controlsDisabled());
        // The grid and the dataset must agree on the number of rows. recNo counts from 1 while
        // grid rows count from 0, so record 1 is row 0.
        QCOMPARE(fZoznam->dbgZoznam->model()->rowCount(), d->recordCount());
        QCOMPARE(fZoznam->dbgZoznam->currentIndex().row(), d->recNo() - 1);
        QCOMPARE(detail(QStringLiteral("Meno")), d->field(QStringLiteral("Meno")).text());
    }

private slots:
    // QtTest runs cleanup after every test function and after every data row. Resetting program
    // ends the started program, so the next start begins with a fresh one and its own files.
    void cleanup() { program.reset(); }

    void windowAsLaidOut() {
        start({"Alfa"});
        QCOMPARE(fZoznam->windowTitle(), QStringLiteral("ODBERATELIA - databáza obchodných partnerov"));
        QCOMPARE(fZoznam->minimumSize(), QSize(1150, 550));
        // The texts are compared in the order the buttons are listed here; the leading blanks are
        // part of the expected captions.
        QStringList tools;
        for (QToolButton* b : {fZoznam->btImportZoznam, fZoznam->btNovaOdberatel, fZoznam->btPripojDat,
                               fZoznam->btVyber, fZoznam->btExit})
            tools << b->text();
        QCOMPARE(tools, (QStringList{"Import dát z 1.xx", "Nová databáza", "Pripojiť databázu",
                                     "  Vybrať odberateľa", " Exit"}));
        QStringList hints;
        // Every navigator button is walked by its enum value, from 0 to buttonCount. The expected
        // list must therefore hold one hint per button, ten in all, in enum order.
        for (int b = 0; b < db::DbNavigator::buttonCount; ++b)
            hints << fZoznam->dbnZoznam->button(db::DbNavigator::Button(b))->toolTip();
        QCOMPARE(hints, (QStringList{"Prvý", "Predošlý", "Ďalší", "Posledný", "Vložiť", "Vymať zo zoznamu",
                                     "Editovať", "Uložiť zoznam", "Zrušiť", "Obnoviť"}));

        // Each entry is the header text, a blank, and the section width in pixels; "Meno 200"
        // means the first column is titled Meno and is 200 wide. There are 21 columns, and neither
        // Cislo nor Poznamka is among them.
        const QStringList columns = {"Meno 200",
                                     "Ulica 130",
                                     "Mesto 150",
                                     "PSČ 45",
                                     "Telefón 90",
                                     "FAX 90",
                                     "Mobil 90",
                                     "E-mail 150",
                                     "Web 120",
                                     "IČO 60",
                                     "DIČ 75",
                                     "IČDPH 80",
                                     "Banka 100",
                                     "Účet 70",
                                     "Kód 45",
                                     "IBAN 200",
                                     "BIC 50",
                                     "Dodacie meno 150",
                                     "Dodacia ulica 100",
                                     "Dodacie mesto 100",
                                     "Dod.PSČ 60"};
        QStringList shown;
        showRegister();
        QHeaderView* header = fZoznam->dbgZoznam->horizontalHeader();
        for (int c = 0; c < header->count(); ++c)
            shown << header->model()->headerData(c, Qt::Horizontal).toString() + " " +
                         QString::number(header->sectionSize(c));
        QCOMPARE(shown, columns);

        // Every column but Cislo and Poznamka has a labelled edit; the delivery address has its group.
        QStringList labels;
        // Only labels with a buddy are collected. Those inside the delivery group get the prefix
        // "dodacia ", so the two "Meno:" labels, inside and outside the group, stay distinct.
        for (QLabel* l : fZoznam->pPrehlad->findChildren<QLabel*>())
            if (l->buddy())
                labels << (fZoznam->gbDodacia->isAncestorOf(l) ? "dodacia " : "") + l->buddy()->objectName() +
                              " " + l->text();
        QStringList expected = {"edMeno Meno:",
                                "edUlica Ulica:",
                                "edMesto Mesto:",
                                "edPSC PSČ:",
                                "edTelefon Telefón:",
                                "edFax Fax:",
                                "edMobil Mobil:",
                                "edEmail E-mail:",
                                "edICO IČO:",
                                "edDIC DIČ:",
                                "edICDPH IČDph:",
                                "edBanka Banka:",
                                "edUcet Č.účtu:",
                                "edKod Kód:",
                                "edIBAN IBAN:",
                                "edBIC BIC:",
                                "edWeb Web:",
                                "dodacia edDod_Meno Meno:",
                                "dodacia edDod_Ulica Ulica:",
                                "dodacia edDod_Mesto Mesto:",
                                "dodacia edDod_PSC PSČ:",
                                "memPoznamka Poznámka:"};
        // Both lists are sorted, because findChildren gives no layout order; this makes the
        // comparison independent of the order in which children are found.
        labels.sort();
        expected.sort();
        QCOMPARE(labels, expected);
        QCOMPARE(fZoznam->gbDodacia->title(), QStringLiteral(" Dodacia adresa "));
        // The status bar's first panel must show the path of the connection the register uses.
        QCOMPARE(fZoznam->stbOdberatel->panelText(0), fZoznam->conOdberatel.path());
    }

    // The keyboard alone goes round the window: the grid is one stop, and the note passes Tab on
    // rather than typing it into the record.
    void tabRoundPassesTheGridAndTheNote_data() { addTabDirections(); }
    void tabRoundPassesTheGridAndTheNote() {
        QFETCH(bool, forward);
        start({"Alfa;;;;pozn"});
        showRegister();
        // The round starts on the grid and must end there. Each of the three named controls must
        // be passed exactly once, so the grid is a single stop and Tab does not loop inside the
        // note.
        const QStringList passed = tabRound(fZoznam->dbgZoznam, forward, 60);
        QCOMPARE(QApplication::focusWidget(), fZoznam->dbgZoznam);
        for (const char* control : {"memPoznamka", "edMeno", "edDod_Meno"})
            QVERIFY2(passed.count(QLatin1String(control)) == 1,
                     qPrintable(passed.join(' ') + " / " + control));
        // The dataset stays in Browse, which shows that no key of the round started an edit of the
        // record.
        QCOMPARE(fZoznam->sqlOdberatel->state(), db::Dataset::State::Browse);
        QCOMPARE(fZoznam->memPoznamka->toPlainText(), QStringLiteral("pozn"));
        QVERIFY2(dlg().problems().isEmpty(), qPrintable(dlg().problems()));
    }

    void commandsShowAndExitHides_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("toolbar") << "btOdberatelia";
        QTest::newRow("menu") << "mnZoznamOdber";
    }
    void commandsShowAndExitHides() {
        QFETCH(QString, command);
        start({"Alfa", "Beta"});
        // The window is minimized first, so the command must also restore it and not just raise
        // it.
        fZoznam->showMinimized();
        trigger(command);
        QApplication::setActiveWindow(fZoznam);
        QVERIFY(QTest::qWaitForWindowActive(fZoznam));
        QVERIFY(!fZoznam->isMinimized());
        QCOMPARE(fZoznam->focusWidget(), fZoznam->dbgZoznam);

        // Exit only hides: the record being edited stays in editing.
        clickCell(fZoznam->dbgZoznam, 1, 1);
        typeInto(nullptr, QStringLiteral("Nová"));
        QTest::mouseClick(fZoznam->btExit, Qt::LeftButton);
        QVERIFY(!fZoznam->isVisible());
        QCOMPARE(fZoznam->sqlOdberatel->state(), db::Dataset::State::Edit);
        // The same command shows the hidden window again.
        trigger(command);
        QVERIFY(fZoznam->isVisible());
        VERIFY_DIALOGS(dlg());
    }

    void store_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("customers");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<Shown>>("messages");
        QTest::addColumn<QStringList>("rows");
        // Each entry in rows has the default customerRows columns joined by "|": the number first,
        // then name and street, then BIC, web and note. An empty value reads NULL.
        QTest::addColumn<QString>("current"); // the register's current customer afterwards

        const QString alfa = "Alfa;Dlhá 1;TATRSKBX;www.alfa.sk;Platí včas.";
        // The test types "Nová 7" into the main window's street edit. The main window has no BIC,
        // web or note edits, so a new customer Beta gets the next number and "2|Beta|Nová
        // 7|NULL|NULL|NULL".
        QTest::newRow("a new name is appended")
            << "btUlozOdb" << QStringList{alfa} << "Beta" << QList<Shown>{saveQuestion()}
            << QStringList{"1|Alfa|Dlhá 1|TATRSKBX|www.alfa.sk|Platí včas.", "2|Beta|Nová 7|NULL|NULL|NULL"}
            << "Beta";
        // The overwrite writes over Alfa's record number 2. Its street becomes Nová 7, while BIC,
        // web and note keep their old values, since the main window has nothing for them.
        QTest::newRow("a known name is overwritten, keeping its number, BIC, web and note")
            << "mnUlozOdber" << QStringList{"Beta", alfa} << "Alfa"
            << QList<Shown>{saveQuestion(), overwriteQuestion("Alfa", dialogs::Ok)}
            << QStringList{"1|Beta|NULL|NULL|NULL|NULL", "2|Alfa|Nová 7|TATRSKBX|www.alfa.sk|Platí včas."}
            << "Alfa";
        // Cancel leaves Alfa's row as it was, yet the register's current record is still Alfa, the
        // record the search found.
        QTest::newRow("overwriting cancelled")
            << "btUlozOdb" << QStringList{"Beta", alfa} << "Alfa"
            << QList<Shown>{saveQuestion(), overwriteQuestion("Alfa", dialogs::Cancel)}
            << QStringList{"1|Beta|NULL|NULL|NULL|NULL", "2|Alfa|Dlhá 1|TATRSKBX|www.alfa.sk|Platí včas."}
            << "Alfa";
        // Neither "alfa" nor "Cierny" equals "Alfa", so no overwrite is asked and a third row is
        // added.
        QTest::newRow("letter case and accents count")
            << "btUlozOdb" << QStringList{"alfa", "Cierny"} << "Alfa" << QList<Shown>{saveQuestion()}
            << QStringList{"1|alfa|NULL|NULL|NULL|NULL", "2|Cierny|NULL|NULL|NULL|NULL",
                           "3|Alfa|Nová 7|NULL|NULL|NULL"}
            << "Alfa";
        QTest::newRow("the whole name counts")
            << "btUlozOdb" << QStringList{"Alfa s.r.o."} << "Alfa" << QList<Shown>{saveQuestion()}
            << QStringList{"1|Alfa s.r.o.|NULL|NULL|NULL|NULL", "2|Alfa|Nová 7|NULL|NULL|NULL"} << "Alfa";
        // Record 1 is the one overwritten; the second Gama, record 3, keeps its street "Druhá".
        QTest::newRow("of two equal names the first in the register's order")
            << "btUlozOdb" << QStringList{"Gama;Prvá", "Beta", "Gama;Druhá"} << "Gama"
            << QList<Shown>{saveQuestion(), overwriteQuestion("Gama", dialogs::Ok)}
            << QStringList{"1|Gama|Nová 7|NULL|NULL|NULL", "2|Beta|NULL|NULL|NULL|NULL",
                           "3|Gama|Druhá|NULL|NULL|NULL"}
            << "Gama";
        // In an empty register, the first stored customer gets number 1.
        QTest::newRow("into an empty register")
            << "btUlozOdb" << QStringList{} << "Čierny Peter" << QList<Shown>{saveQuestion()}
            << QStringList{"1|Čierny Peter|Nová 7|NULL|NULL|NULL"} << "Čierny Peter";
        // Cancelling the first question ends the store before any search, so no other message
        // follows and the current record stays Alfa.
        QTest::newRow("the main window's question cancelled")
            << "btUlozOdb" << QStringList{"Alfa"} << "Beta" << QList<Shown>{saveQuestion(dialogs::Cancel)}
            << QStringList{"1|Alfa|NULL|NULL|NULL|NULL"} << "Alfa";
        // The warning comes after the save question, so the name is checked only once the user has
        // said Ok. The next row shows that a name of blanks counts as empty.
        QTest::newRow("an empty name") << "mnUlozOdber" << QStringList{"Alfa"} << ""
                                       << QList<Shown>{saveQuestion(), warning("Zadajte meno odberateľa!")}
                                       << QStringList{"1|Alfa|NULL|NULL|NULL|NULL"} << "Alfa";
        QTest::newRow("a name of blanks") << "btUlozOdb" << QStringList{"Alfa"} << "   "
                                          << QList<Shown>{saveQuestion(), warning("Zadajte meno odberateľa!")}
                                          << QStringList{"1|Alfa|NULL|NULL|NULL|NULL"} << "Alfa";
    }
    void store() {
        QFETCH(QString, command);
        QFETCH(QStringList, customers);
        QFETCH(QString, name);
        QFETCH(QList<Shown>, messages);
        QFETCH(QStringList, rows);
        QFETCH(QString, current);
        // Only the name and the street are typed, so every other customer edit of the main window
        // stays as the program started it.
        start(customers);
        retype(fUdaje->edMenoOdb, name);
        retype(fUdaje->edUlicaOdb, QStringLiteral("Nová 7"));
        expect(messages);
        trigger(command);
        VERIFY_DIALOGS(dlg());
        // The file is compared first; then the register's own current record and the grid are
        // checked against it.
        QCOMPARE(customerRows(database()), rows);
        QCOMPARE(fZoznam->sqlOdberatel->field(QStringLiteral("Meno")).text(), current);
        followsCurrentRecord();
        // The grid goes on following the record: a click on its first row shows it in the detail.
        showRegister();
        // Clicking row 0, column 0 is a click on a name, since the grid's first column is Meno.
        // The detail edit must then show that same text.
        clickCell(fZoznam->dbgZoznam, 0, 0);
        QCOMPARE(detail(QStringLiteral("Meno")), fZoznam->dbgZoznam->model()->index(0, 0).data().toString());
    }

    void storeWritesTheNineteenColumns() {
        start({});
        for (const auto& [column, edit] : mainEdits)
            retype(mainEdit(edit), column + "-č");
        expect({saveQuestion()});
        trigger(QStringLiteral("btUlozOdb"));
        VERIFY_DIALOGS(dlg());
        QStringList columns, expected;
        for (const auto& [column, edit] : mainEdits) {
            columns << column;
            expected << column + "-č";
        }
        // BIC, Web and Poznamka come after the nineteen columns and have no edit in the main
        // window, so all three must stay NULL.
        expected << "NULL"
                 << "NULL"
                 << "NULL";
        // The second argument is the column list of the SELECT. The single expected row joins the
        // values with "|" in that same order.
        QCOMPARE(customerRows(database(), columns.join(", ") + ", BIC, Web, Poznamka"),
                 QStringList{expected.join("|")});
    }

    void chooseCopiesTheNineteenColumns_data() {
        QTest::addColumn<bool>("full"); // every column filled, or the name alone
        QTest::newRow("every column") << true;
        QTest::newRow("a name alone empties the rest") << false;
    }
    void chooseCopiesTheNineteenColumns() {
        QFETCH(bool, full);
        start({"Alfa", "Beta"});
        QStringList sets, values;
        for (const auto& [column, edit] : mainEdits) {
            sets << column + " = ?";
            // Meno always gets a value, "Meno-ž". The other eighteen are filled only for the
            // "every column" row, and otherwise are left empty.
            values << (column == "Meno" || full ? column + "-ž" : QString());
        }
        QVariantList bound;
        for (const QString& v : values)
            bound << (v.isEmpty() ? QVariant() : QVariant(v));
        SqlFile(database())
            .exec("UPDATE Zoznam SET " + sets.join(", ") +
                      ", BIC = 'TATRSKBX', Web = 'www.sk', Poznamka = 'pozn' WHERE Cislo = 2",
                  bound);
        for (const auto& [column, edit] : mainEdits)
            mainEdit(edit)->setText(QStringLiteral("stará hodnota"));
        const QString supplierBic = fUdaje->edSwiftDod->text(), supplierWeb = fUdaje->edWebDod->text();
        fUdaje->dataZmenene = false;

        showRegister();
        // Refresh is needed because the file was changed with SQL after the register had read it.
        QTest::mouseClick(fZoznam->dbnZoznam->button(db::DbNavigator::Refresh), Qt::LeftButton);
        // Row 1 is the second record, Beta, the one just updated.
        clickCell(fZoznam->dbgZoznam, 1, 2);
        QTest::mouseClick(fZoznam->btVyber, Qt::LeftButton);
        VERIFY_DIALOGS(dlg());
        QStringList copied;
        for (const auto& [column, edit] : mainEdits)
            copied << mainEdit(edit)->text();
        // A NULL column comes back as empty text, so copied must equal values, empties included.
        QCOMPARE(copied, values);
        QVERIFY(fUdaje->dataZmenene);
        QVERIFY(!fZoznam->isVisible());
        // The supplier's BIC and web, and the invoice's note, are no customer's.
        QCOMPARE(fUdaje->edSwiftDod->text(), supplierBic);
        QCOMPARE(fUdaje->edWebDod->text(), supplierWeb);
        QCOMPARE(fUdaje->edPoznamka->text(), QString());
    }

    // A customer typed in the register and chosen at once is stored first; when it cannot be,
    // nothing is chosen.
    void chooseStoresTheRecordFirst_data() {
        QTest::addColumn<bool>("odmietnuty");
        QTest::newRow("stored, then chosen") << false;
        QTest::newRow("refused: nothing chosen") << true;
    }
    void chooseStoresTheRecordFirst() {
        QFETCH(bool, odmietnuty);
        start({"Alfa"});
        // Inserts are refused only in the second row. The new register record then cannot be
        // written, and the choice must not go ahead.
        if (odmietnuty) refuseCustomers(database(), QStringLiteral("INSERT"));
        retype(fUdaje->edMenoOdb, QStringLiteral("Faktúrovaný"));
        showRegister();
        // Insert adds a row and F2 opens its cell editor. The editor is the QLineEdit child of the
        // grid that findChild finds next.
        QTest::keyClick(fZoznam->dbgZoznam, Qt::Key_Insert);
        QTest::keyClick(fZoznam->dbgZoznam, Qt::Key_F2);
        QLineEdit* cell = fZoznam->dbgZoznam->findChild<QLineEdit*>();
        QVERIFY(cell);
        retype(cell, QStringLiteral("Nový"));
        // A refused write must produce the general error report containing this text.
        if (odmietnuty) dlg().errorReport(QStringLiteral("odmietnuté"));
        QTest::mouseClick(fZoznam->btVyber, Qt::LeftButton);
        VERIFY_DIALOGS(dlg());
        QCOMPARE(SqlFile(database()).rows("SELECT Meno FROM Zoznam ORDER BY Meno"),
                 (odmietnuty ? QStringList{"Alfa"} : QStringList{"Alfa", "Nový"}));
        QCOMPARE(fUdaje->edMenoOdb->text(),
                 odmietnuty ? QStringLiteral("Faktúrovaný") : QStringLiteral("Nový"));
        // The window hides only after a successful choice. After a refusal it stays shown, and the
        // main window keeps its typed name.
        QCOMPARE(fZoznam->isVisible(), odmietnuty);
    }

    void chooseWithoutARecord_data() {
        QTest::addColumn<QStringList>("customers");
        QTest::addColumn<QString>("user"); // what the user does in the window first
        QTest::newRow("an empty register") << QStringList{} << "";
        QTest::newRow("a new row without a name") << QStringList{"Alfa"} << "insert";
        QTest::newRow("a record whose name was cleared") << QStringList{"Alfa"} << "clear";
    }
    void chooseWithoutARecord() {
        QFETCH(QStringList, customers);
        QFETCH(QString, user);
        start(customers);
        retype(fUdaje->edMenoOdb, QStringLiteral("Faktúrovaný"));
        showRegister();
        // "insert" leaves a new empty row as the current record. "clear" empties the name of Alfa
        // in its cell editor. The first row, an empty register, has no record at all.
        if (user == "insert") QTest::keyClick(fZoznam->dbgZoznam, Qt::Key_Insert);
        if (user == "clear") {
            QTest::keyClick(fZoznam->dbgZoznam, Qt::Key_F2); // the name, the grid's current cell
            QLineEdit* cell = fZoznam->dbgZoznam->findChild<QLineEdit*>();
            QVERIFY(cell);
            retype(cell, QString());
        }
        // Each of the three cases gets the same warning; the main window's name stays, and the
        // window stays open.
        expect({warning("Nie je vybraný žiadny záznam.")});
        QTest::mouseClick(fZoznam->btVyber, Qt::LeftButton);
        VERIFY_DIALOGS(dlg());
        QCOMPARE(fUdaje->edMenoOdb->text(), QStringLiteral("Faktúrovaný"));
        QVERIFY(fZoznam->isVisible());
    }

    // A value longer than its column is cut at a character, never inside one, and the name so
    // stored is found again by the same long name.
    void longNamesAreCutAtACharacter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        // In UTF-8 bytes, all three rows fit a 400-byte column. In the first, 397 + 2 + 2 = 401
        // bytes, so "č" is dropped and 399 bytes are stored. In the second, 397 + 4 = 401 bytes,
        // so the emoji goes whole. In the third, 396 + 4 = 400 bytes, so it fits.
        const QString a397(397, 'a');
        QTest::newRow("a two-byte letter over the edge") << a397 + "aač" << a397 + "aa";
        QTest::newRow("a four-byte character over the edge") << a397 + "😀" << a397;
        QTest::newRow("a four-byte character ending the column")
            << a397.left(396) + "😀" << a397.left(396) + "😀";
    }
    void longNamesAreCutAtACharacter() {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        start({});
        retype(fUdaje->edMenoOdb, name);
        // The edit itself keeps the full name, so the cut happens only when the name is written.
        QCOMPARE(fUdaje->edMenoOdb->text(), name);
        expect({saveQuestion()});
        trigger(QStringLiteral("btUlozOdb"));
        // The second store of the same long name must find the cut record and ask to overwrite,
        // naming the full typed name. Cancel then keeps the single stored row.
        expect({saveQuestion(), overwriteQuestion(name, dialogs::Cancel)});
        trigger(QStringLiteral("btUlozOdb"));
        VERIFY_DIALOGS(dlg());
        QCOMPARE(customerRows(database(), QStringLiteral("Meno")), QStringList{stored});
    }

    void refusedWriteLeavesTheRegisterAsItsFile_data() {
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<Shown>>("messages");
        QTest::newRow("a new customer") << "INSERT"
                                        << "Beta" << QList<Shown>{saveQuestion()};
        QTest::newRow("an overwrite")
            << "UPDATE"
            << "Alfa" << QList<Shown>{saveQuestion(), overwriteQuestion("Alfa", dialogs::Ok)};
    }
    void refusedWriteLeavesTheRegisterAsItsFile() {
        QFETCH(QString, write);
        QFETCH(QString, name);
        QFETCH(QList<Shown>, messages);
        // Only INSERT is refused in the first row and only UPDATE in the second. A new Beta is
        // inserted, while the known Alfa is updated after the Ok.
        start({"Alfa;Dlhá 1"});
        refuseCustomers(database(), write);
        retype(fUdaje->edMenoOdb, name);
        expect(messages);
        dlg().errorReport(QStringLiteral("odmietnuté"));
        trigger(QStringLiteral("btUlozOdb"));
        VERIFY_DIALOGS(dlg());
        // After the refusal, the file keeps its one row, the dataset is back in Browse with one
        // record, and the detail still shows the stored street.
        QCOMPARE(customerRows(database()), QStringList{"1|Alfa|Dlhá 1|NULL|NULL|NULL"});
        QCOMPARE(fZoznam->sqlOdberatel->state(), db::Dataset::State::Browse);
        QCOMPARE(fZoznam->sqlOdberatel->recordCount(), 1);
        QCOMPARE(detail(QStringLiteral("Ulica")), QStringLiteral("Dlhá 1"));
        // The main window's typed name is not replaced by anything from the register.
        QCOMPARE(fUdaje->edMenoOdb->text(), name);
        followsCurrentRecord();
    }

    // A record the user is changing in the register is written before the search, so the new
    // name is found.
    void storeFindsWhatWasTypedInTheRegister() {
        start({"Alfa;Dlhá 1"});
        showRegister();
        // The typing puts the dataset in Edit with the name Gama, not yet written. Because storing
        // Gama asks to overwrite record 1, the pending edit must have been posted before the
        // search.
        typeInto(nullptr, QStringLiteral("Gama")); // over the name, the grid's current cell
        QCOMPARE(fZoznam->sqlOdberatel->state(), db::Dataset::State::Edit);
        retype(fUdaje->edMenoOdb, QStringLiteral("Gama"));
        retype(fUdaje->edUlicaOdb, QStringLiteral("Nová 7"));
        expect({saveQuestion(), overwriteQuestion("Gama", dialogs::Ok)});
        trigger(QStringLiteral("btUlozOdb"));
        VERIFY_DIALOGS(dlg());
        // Record 1 keeps its number and now holds both the typed name and the main window's
        // street.
        QCOMPARE(customerRows(database()), QStringList{"1|Gama|Nová 7|NULL|NULL|NULL"});
        followsCurrentRecord();
    }

    // Another running copy stores a customer after this one read the register: storing the same
    // name asks before writing over it, and the register window, shown again, lists it.
    void anotherCopysCustomerIsFound_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("Uložiť odberateľa") << "btUlozOdb";
        QTest::newRow("the register window shown") << "btOdberatelia";
    }
    void anotherCopysCustomerIsFound() {
        QFETCH(QString, command);
        start({"Alfa"});
        showRegister();
        fZoznam->hide();
        // The row is inserted behind the program's back, after the register has been read, as
        // another running copy would do it.
        SqlFile(database()).exec("INSERT INTO Zoznam (Meno, Ulica) VALUES ('Gama', 'Stará 1')");
        if (command == "btUlozOdb") {
            retype(fUdaje->edMenoOdb, QStringLiteral("Gama"));
            retype(fUdaje->edUlicaOdb, QStringLiteral("Nová 7"));
            // The overwrite question naming Gama shows that the search read the file and not only
            // what the register had loaded. Cancel leaves both rows.
            expect({saveQuestion(), overwriteQuestion("Gama", dialogs::Cancel)});
            trigger(command);
            VERIFY_DIALOGS(dlg());
            QCOMPARE(customerRows(database()).size(), 2);
        } else {
            showRegister();
            // Showing the window again must reload the register, so the grid lists both customers.
            QCOMPARE(fZoznam->dbgZoznam->model()->rowCount(), 2);
        }
    }

    // A customer file made elsewhere whose Cislo repeats or is empty tells no customer apart by it:
    // an edit in the window changes the chosen customer alone, a delete deletes that one alone.
    void numbersThatTellNoCustomerApart_data() {
        QTest::addColumn<QVariant>("cislo");
        QTest::newRow("Cislo 1 in every row") << QVariant("1");
        QTest::newRow("Cislo empty") << QVariant();
    }
    void numbersThatTellNoCustomerApart() {
        QFETCH(QVariant, cislo);
        program = std::make_unique<StartedProgram>([&cislo](TestFolders& f, DialogScript&) {
            const QString path = f.inProgram(QStringLiteral("DB/odberatel.db"));
            // The old file is removed first, so the statements below build the table anew.
            QFile::remove(path);
            SqlFile file(path);
            // Dropping " PRIMARY KEY AUTOINCREMENT" from the schema lets Cislo repeat or be NULL,
            // so only rowid still tells the three rows apart.
            for (QString statement : schema::createStatements(schema::zoznam()))
                file.exec(statement.replace(QStringLiteral(" PRIMARY KEY AUTOINCREMENT"), QString()));
            for (const QString& name :
                 {QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gama")})
                file.exec(QStringLiteral("INSERT INTO Zoznam (Cislo, Meno, Ulica) VALUES (?, ?, 'Stará')"),
                          {cislo, name});
        });
        const auto rows = [this] {
            // Rows are ordered by rowid, which is their insertion order: Alfa, Beta, Gama.
            return SqlFile(database()).rows(QStringLiteral("SELECT Meno, Ulica FROM Zoznam ORDER BY rowid"));
        };
        showRegister();
        // Row 1 is Beta. Posting its new street must change Beta's row alone, even though all
        // three share the same Cislo.
        clickCell(fZoznam->dbgZoznam, 1, 1);
        retype(fZoznam->findChild<QLineEdit*>(QStringLiteral("edUlica")), QStringLiteral("Nová 7"));
        QTest::mouseClick(fZoznam->dbnZoznam->button(db::DbNavigator::Post), Qt::LeftButton);
        QCOMPARE(rows(), (QStringList{"Alfa|Stará", "Beta|Nová 7", "Gama|Stará"}));
        // The delete confirmation has an empty caption and is answered Ok. Only Beta, the current
        // record, may disappear.
        dlg().message(QString(), QStringLiteral("Delete record?"), Kind::Confirmation,
                      dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        QTest::mouseClick(fZoznam->dbnZoznam->button(db::DbNavigator::Delete), Qt::LeftButton);
        VERIFY_DIALOGS(dlg());
        QCOMPARE(rows(), (QStringList{"Alfa|Stará", "Gama|Stará"}));
        QCOMPARE(fZoznam->sqlOdberatel->recordCount(), 2);
        followsCurrentRecord();
    }

    // After a failed connect the register has no database: its window's data commands say so
    // and do nothing else.
    void unboundRegisterSaysSo_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("choose") << "btVyber";
        QTest::newRow("import") << "btImportZoznam";
    }
    void unboundRegisterSaysSo() {
        QFETCH(QString, button);
        start({"Alfa"});
        showRegister();
        // A file of plain text stands where a database is expected.
        const QString notADatabase = program->folders.inWork(QStringLiteral("text.db"));
        TestFolders::write(notADatabase, "nie je databáza");
        QFile::remove(database()); // the fall-back finds nothing either
        // Connecting asks before dropping the current database, then shows the file dialog and
        // reports the chosen file as invalid, in that order.
        dlg().message("ZORVAN", "Skutočne chcete odpojiť aktívnu databázu \"odberateľov\" a pripojiť inú?",
                      Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        dlg().file(notADatabase);
        dlg().message("ZORVAN", "Neplatná databáza \"odberateľov\"!", Kind::Error, dialogs::Ok, dialogs::Ok);
        QTest::mouseClick(fZoznam->btPripojDat, Qt::LeftButton);
        // With no database bound, the main window's store button is disabled too.
        QVERIFY(!fZoznam->databaza().isBound());
        QVERIFY(!fUdaje->btUlozOdb->isEnabled());

        retype(fUdaje->edMenoOdb, QStringLiteral("Faktúrovaný"));
        expect({warning("Databáza odberateľov nie je pripojená.")});
        // Each data-row button must give the same warning and nothing else: the main window's name
        // stays, and the window stays open.
        QTest::mouseClick(fZoznam->findChild<QToolButton*>(button), Qt::LeftButton);
        VERIFY_DIALOGS(dlg());
        QCOMPARE(fUdaje->edMenoOdb->text(), QStringLiteral("Faktúrovaný"));
        QVERIFY(fZoznam->isVisible());
    }

    void import_data() {
        QTest::addColumn<QStringList>("customers");
        QTest::addColumn<QStringList>("old");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QList<Shown>>("messages");
        QTest::addColumn<QStringList>("imported"); // the names in the register afterwards

        // The imported order shows that letter case is ignored and that ties keep table order, so
        // "Alfa" comes before "alfa". The deleted "*Adam" is skipped. Cesta comes before Čaj, and
        // hora before chata, as the Slovak alphabet places C, Č and ch. The upper-case file name
        // is still found.
        QTest::newRow("in the order of the names, letter case left out, ties in table order")
            << QStringList{} << QStringList{"beta", "Alfa", "Čaj", "*Adam", "alfa", "Cesta", "chata", "hora"}
            << "ODBERATEL.DBF" << QList<Shown>{}
            << QStringList{"Alfa", "alfa", "beta", "Cesta", "Čaj", "hora", "chata"};
        // The questions come in name order, Alfa before Gama, not in table order. Ok adds a second
        // Alfa and Cancel skips Gama, so the register ends as Alfa, Gama, Alfa, Beta.
        QTest::newRow("names the register holds are asked about")
            << QStringList{"Alfa", "Gama"} << QStringList{"Gama", "Alfa", "Beta"} << "odberatel.dbf"
            << QList<Shown>{sameNameQuestion("Alfa", dialogs::Ok), sameNameQuestion("Gama", dialogs::Cancel)}
            << QStringList{"Alfa", "Gama", "Alfa", "Beta"};
        // The first Beta goes in without a question. The second is asked about and accepted, and
        // the third is asked about and refused, which leaves two.
        QTest::newRow("records imported before in the same run count")
            << QStringList{} << QStringList{"Beta", "Beta", "Beta"} << "Odberatel.Dbf"
            << QList<Shown>{sameNameQuestion("Beta", dialogs::Ok), sameNameQuestion("Beta", dialogs::Cancel)}
            << QStringList{"Beta", "Beta"};
        // A name differing only in letter case or accents is not asked about.
        QTest::newRow("letter case and accents count")
            << QStringList{"alfa", "Cierny"} << QStringList{"Alfa", "Čierny"} << "odberatel.dbf"
            << QList<Shown>{} << QStringList{"alfa", "Cierny", "Alfa", "Čierny"};
        QTest::newRow("an empty table") << QStringList{"Alfa"} << QStringList{} << "odberatel.dbf"
                                        << QList<Shown>{} << QStringList{"Alfa"};
        QTest::newRow("records without a name are left out")
            << QStringList{} << QStringList{"Beta", "", "   "} << "odberatel.dbf"
            << QList<Shown>{nameless(), nameless()} << QStringList{"Beta"};
    }
    void import() {
        QFETCH(QStringList, customers);
        QFETCH(QStringList, old);
        QFETCH(QString, fileName);
        QFETCH(QList<Shown>, messages);
        QFETCH(QStringList, imported);
        start(customers);
        showRegister();
        // The old table is built with the old program's fields and written to the folder. The
        // folder dialog is queued to answer with that folder.
        importFrom(oldFolder(dbfTable(odberatelFields(), oldCustomers(old)), fileName));
        expect(messages);
        clickImport();
        VERIFY_DIALOGS(dlg());
        QCOMPARE(names(), imported);
        // After import, the dataset must be back in Browse, with the grid and detail on its
        // current record.
        QCOMPARE(fZoznam->sqlOdberatel->state(), db::Dataset::State::Browse);
        followsCurrentRecord();
    }

    // Imported customers take their places in the register's order at once, as the grid shows it.
    void importedCustomersTakeTheirPlaces() {
        start({"Alfa", "Gama"});
        showRegister();
        // Beta and Zeta go in among Alfa and Gama. Because records are imported in name order,
        // Zeta is the last one written.
        importFrom(oldFolder(dbfTable(odberatelFields(), oldCustomers({"Zeta", "Beta"}))));
        clickImport();
        VERIFY_DIALOGS(dlg());
        QStringList shown;
        for (int r = 0; r < fZoznam->dbgZoznam->model()->rowCount(); ++r)
            shown << fZoznam->dbgZoznam->model()->index(r, 0).data().toString();
        QCOMPARE(shown, (QStringList{"Alfa", "Beta", "Gama", "Zeta"}));
        QCOMPARE(detail(QStringLiteral("Meno")), QStringLiteral("Zeta")); // the last one imported
        followsCurrentRecord();
    }

    void importTakesFifteenColumnsOver() {
        start({"Alfa"});
        // The sixteen old values start with the old number "777", which is not taken over. The
        // fifteen values after it go to Meno through ICDPH, in the order of the SELECT below.
        const QStringList old = {"777",       "Žltá ľalia", "Hlavná 1",    "Košice",
                                 "04001",     "055/111",    "055/222",     "0905 333",
                                 "a@zlta.sk", "12345678",   "2021234567",  "VÚB",
                                 "1234/5",    "0200",       "www.zlta.sk", "SK2021234567"};
        importFrom(oldFolder(dbfTable(odberatelFields(), {{old}})));
        clickImport();
        VERIFY_DIALOGS(dlg());
        // The register numbers the record itself; what the old table lacks stays empty.
        QCOMPARE(customerRows(database(),
                              "Cislo, Meno, Ulica, Mesto, PSC, Telefon, Fax, Mobil, Email, ICO, DIC, "
                              "Banka, Ucet, Kod, Web, ICDPH, IBAN, BIC, Dod_Meno, Dod_Ulica, Dod_Mesto, "
                              "Dod_PSC, Poznamka")
                     .last(),
                 "2|" + old.mid(1).join("|") + "|NULL|NULL|NULL|NULL|NULL|NULL|NULL");
    }

    void importingTheSameFolderTwice() {
        start({});
        showRegister();
        const QString folder = oldFolder(dbfTable(odberatelFields(), oldCustomers({"Beta", "Alfa"})));
        importFrom(folder);
        clickImport();
        // The second import of the same folder finds both names already present. It asks in name
        // order, Alfa then Beta: Ok adds another Alfa and Cancel skips Beta.
        importFrom(folder);
        expect({sameNameQuestion("Alfa", dialogs::Ok), sameNameQuestion("Beta", dialogs::Cancel)});
        clickImport();
        VERIFY_DIALOGS(dlg());
        QCOMPARE(names(), (QStringList{"Alfa", "Beta", "Alfa"}));
    }

    // Nothing is imported from a folder without the table, from a table that is damaged anywhere,
    // or when the folder dialog is cancelled; nothing is made in the folder.
    void importsNothing_data() {
        QTest::addColumn<QString>("case_");
        QTest::addColumn<QString>("report"); // a part of the general error report; none: no report
        QTest::newRow("the folder dialog cancelled") << "cancel"
                                                     << "";
        QTest::newRow("no table in the folder") << "none"
                                                << "";
        QTest::newRow("a folder of the table's name") << "folder"
                                                      << "odberatel.dbf";
        QTest::newRow("a truncated header") << "truncated"
                                            << "odberatel.dbf";
        QTest::newRow("junk in the last record's number") << "junk"
                                                          << "odberatel.dbf";
        QTest::newRow("no name field") << "noname"
                                       << "MENO";
    }
    void importsNothing() {
        QFETCH(QString, case_);
        QFETCH(QString, report);
        start({"Alfa"});
        showRegister();
        const QString folder = program->folders.inWork(QStringLiteral("kelvaro"));
        // The folder is always created, so the cases without a table still have a folder to choose
        // and to list.
        QDir().mkpath(folder);
        QList<DbfRecord> records = oldCustomers({"Beta", "Gama"});
        QList<DbfField> fields = odberatelFields();
        // A directory with the table's file name must not be read as the table.
        if (case_ == "folder") QDir().mkpath(folder + "/odberatel.dbf");
        // Keeping only the first 40 bytes cuts the header short.
        if (case_ == "truncated") oldFolder(dbfTable(fields, records).left(40));
        if (case_ == "junk") {
            // Index 0 is the record's number, so "12x" damages the last record alone. Even so, no
            // earlier record may be imported.
            records.last().values[0] = "12x";
            oldFolder(dbfTable(fields, records));
        }
        if (case_ == "noname") {
            // Index 1 is the name, in the field list and in each record alike, so the table has no
            // name field.
            fields.removeAt(1);
            for (DbfRecord& r : records)
                r.values.removeAt(1);
            oldFolder(dbfTable(fields, records));
        }
        const QStringList before =
            QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        importFrom(case_ == "cancel" ? std::nullopt : std::optional<QString>(folder));
        if (case_ == "none")
            expect({warning("Vo vybranom priečinku sa nenachádza databáza odberateľov verzie 1.xx!")});
        // An empty report means no general error report is expected; otherwise the report must
        // contain that text.
        if (!report.isEmpty()) dlg().errorReport(report);
        clickImport();
        VERIFY_DIALOGS(dlg());
        QCOMPARE(names(), QStringList{"Alfa"});
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        followsCurrentRecord();
    }

    // A record the register refuses ends the import; the records before it stay.
    void refusedRecordEndsTheImport() {
        start({});
        showRegister();
        // Only the INSERT of Gama is refused. Since import goes in name order, Alfa is written,
        // Gama fails, and Zeta is never tried.
        refuseCustomers(database(), QStringLiteral("INSERT"), QStringLiteral("Gama"));
        importFrom(oldFolder(dbfTable(odberatelFields(), oldCustomers({"Zeta", "Gama", "Alfa"}))));
        dlg().errorReport(QStringLiteral("odmietnuté"));
        clickImport();
        VERIFY_DIALOGS(dlg());
        QCOMPARE(names(), QStringList{"Alfa"});
        QCOMPARE(fZoznam->sqlOdberatel->state(), db::Dataset::State::Browse);
        followsCurrentRecord();
    }
};

// QTEST_MAIN creates the application and runs every private slot as a test. The Q_OBJECT class
// lives in this .cpp file, so the generated test_customers.moc must be included after it.
QTEST_MAIN(TestCustomers)
#include "test_customers.moc"
