// New, Open, Save, Save as and the save prompt, run as the user runs them: through the toolbar and
// the menu, with scripted dialogs.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <memory>

#include "editor/uFaktura.h"
#include "registers/uDoklady.h"
#include "settings/predvolby.h"
#include "settings/uNastavene.h"
#include "support/dialogscript.h"
#include "support/document.h"
#include "support/environment.h"
#include "support/registerfiles.h"

namespace {

// The first question of every command that replaces an invoice with unsaved changes; each scripted
// message below repeats this exact wording, so a change to the program's text must be made here
// too.
const QString ulozitFakturu = QStringLiteral("Chcete uložiť vytvorenú faktúru?");
// The second question, asked only after Yes for an invoice that is neither bound to a file nor
// loaded from the register; in the data rows, Ok stands for "register" and Cancel for "file",
// which leads on to the Save dialog.
const QString doDatabazy = QStringLiteral("Chcete uložiť vytvorenú faktúru do databázy faktúr?");

// The invoice number a file holds on its second line.
QByteArray cisloVSubore(const QString& path) {
    // Splitting on '\n' alone leaves the '\r' of a CRLF file on the line, and trimmed() removes
    // it; value(1) gives an empty array for a file of fewer than two lines, so a missing number
    // fails the comparison instead of an index check.
    return TestFolders::read(path).split('\n').value(1).trimmed();
}

// The file dialog the invoice commands show.
std::function<void(const dialogs::FileRequest&)> dialogFaktury(dialogs::FileRequest::Mode mode) {
    // Returns a checker, not an answer: it is handed with each expected file dialog and called
    // with the request the program made, so every file dialog also proves its filter, suffix and
    // overwrite prompt.
    return [mode](const dialogs::FileRequest& r) {
        // Compared as ints so QCOMPARE can print both values on a mismatch.
        QCOMPARE(int(r.mode), int(mode));
        QCOMPARE(r.filter, QStringLiteral("Fakturačný súbor (*.fak)|*.fak"));
        QCOMPARE(r.defaultSuffix, QStringLiteral("fak"));
        // Only Save asks before replacing an existing file; an Open request must carry false.
        QCOMPARE(r.confirmOverwrite, mode == dialogs::FileRequest::Mode::Save);
    };
}
// Shared checkers for the two kinds of invoice dialog, used by every test below.
const auto ulozenie = dialogFaktury(dialogs::FileRequest::Mode::Save);
const auto otvorenie = dialogFaktury(dialogs::FileRequest::Mode::Open);

} // namespace

// Each test starts its own program through start(), and cleanup() ends it, so no invoice, flag or
// script carries over from one test or data row to the next.
class TestDocumentCommands : public QObject {
    Q_OBJECT
    std::unique_ptr<StartedProgram> program;

    // Reads the global editor window, which exists only once start() has run; the same holds for
    // script() and folders().
    TfUdaje& w() { return *fUdaje; }
    DialogScript& script() { return *program->dlg; }
    TestFolders& folders() { return program->folders; }

    // Starts the program, without dodavatel.ini (and so with its greeting) or predvolby.dat if asked.
    void start(bool supplier, bool preferences) {
        // The lambda prepares the folders and the expected dialogs before the program reads them;
        // it captures supplier and preferences by value.
        program = std::make_unique<StartedProgram>([=](TestFolders& f, DialogScript& d) {
            if (!supplier) {
                QFile::remove(f.inProgram("dodavatel.ini"));
                // Without the supplier file the program greets the user, so the greeting is queued
                // here as the first expected dialog.
                expectGreeting(d);
            }
            if (preferences) {
                // USD at 1,1 in both currencies, rates 23 and 5.
                predvolby::Hodnoty h{30126, 25500, 4300, 390000, 1100, 90000, 23, 5, 0, 0, 0, 0, 1, 1, 4};
                // Written into the work folder, where the program looks for its saved preferences;
                // without this call no preferences file is written, which is the state the "no
                // preferences ever saved" row checks.
                predvolby::zapis(f.inWork("predvolby.dat"), h);
            }
        });
    }

    // An invoice with unsaved changes.
    void edited() {
        // The filled invoice carries the number 2024015, which the checks of the saving tests look
        // for in files, in the register and in lnaposledy.
        vyplnFakturu(w());
        QVERIFY(w().dataZmenene);
    }

private slots:
    // Runs after every test function and every data row, ending the program that start() began.
    void cleanup() { program.reset(); }

    void theCommandsAreOnTheToolbarAndInTheMenu() {
        start(true, false);
        // Each command has a toolbar action and a menu item: New, Open, Save and Save as, in
        // pairs.
        for (QAction* a :
             {w().btNova, w().MenuItem20, w().btOtvor, w().MenuItem2, w().sbUlozFak, w().MenuItem4})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        QCOMPARE(w().MenuItem2->text(), QStringLiteral("Otvoriť"));
        QCOMPARE(w().sbUlozFak->text(), QStringLiteral("Uložiť do súboru"));
        QCOMPARE(w().MenuItem4->text(), QStringLiteral("Uložiť do súboru ako ..."));
        // Both entries of a command run the same command.
        script().message("ZORVAN", ulozitFakturu, dialogs::Kind::Confirmation, dialogs::Yes | dialogs::No,
                         dialogs::No);
        // Dialogs are queued in the order they are to appear: Open on an edited invoice first asks
        // to save (answered No), then shows the Open dialog, cancelled here.
        script().file(std::nullopt, otvorenie);
        edited();
        w().MenuItem2->trigger();
        // Save as asks no save question; its dialog is simply cancelled.
        script().file(std::nullopt, ulozenie);
        w().MenuItem4->trigger();
        // Checks the dialogs the program showed against those queued above.
        VERIFY_DIALOGS(script());
    }

    // The prompt before an invoice with unsaved changes is replaced: true lets the caller go on.
    void savePromptOffersFileOrRegister_data() {
        QTest::addColumn<QString>("invoice"); // "free", "bound" to a file, or loaded from the "register"
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<QString>("written"); // the file that holds the invoice afterwards
        // Each answer names one scripted step, translated in the loop of the test: yes and no
        // answer the save question, check is the missing number warning, register and file answer
        // the register question, stored files the invoice in the register beforehand, keep
        // declines overwriting it there, cancel cancels the Save dialog, and any other word is the
        // file name chosen in it.
        QTest::newRow("No: nothing saved") << "bound" << true << QStringList{"no"} << true << "";
        QTest::newRow("Yes without a number: the check stops")
            << "bound" << false << QStringList{"yes", "check"} << false << "";
        QTest::newRow("Yes with a bound file: saved there")
            << "bound" << true << QStringList{"yes"} << true << "bound.fak";
        QTest::newRow("Yes for an invoice of the register: stored there")
            << "register" << true << QStringList{"yes"} << true << "register";
        QTest::newRow("Yes, into the register")
            << "free" << true << QStringList{"yes", "register"} << true << "register";
        // The invoice is first stored in the register and forgotten, so saving it there again
        // meets its number already listed; Cancel keeps the stored one, the save stops, and the
        // register still counts one row.
        QTest::newRow("Yes, into the register, its number kept there")
            << "free" << true << QStringList{"stored", "yes", "register", "keep"} << false << "";
        QTest::newRow("Yes, into a file, dialog cancelled")
            << "free" << true << QStringList{"yes", "file", "cancel"} << false << "";
        QTest::newRow("Yes, into a file")
            << "free" << true << QStringList{"yes", "file", "chosen.fak"} << true << "chosen.fak";
    }
    void savePromptOffersFileOrRegister() {
        QFETCH(QString, invoice);
        QFETCH(bool, numbered);
        QFETCH(QStringList, answers);
        QFETCH(bool, goOn);
        QFETCH(QString, written);
        start(true, false);
        edited();
        // An invoice without a number makes the save stop at the number check after Yes.
        if (!numbered) w().edFaktura->clear();
        const QString bound = folders().inWork("bound.fak");
        if (invoice == QLatin1String("bound")) {
            // A bound invoice is saved to its file without a dialog.
            w().suborFaktury = bound;
            w().suborPriradeny = true;
        }
        w().fakturaVDb = invoice == QLatin1String("register");
        // Marker values: a save into a file must leave the caption and the file name as they were,
        // since the caller replaces the invoice next.
        w().nazovSuboru = QStringLiteral("predtým");
        w().setWindowTitle(QStringLiteral("titulok"));

        for (const QString& a : answers) {
            if (a == QLatin1String("yes") || a == QLatin1String("no"))
                script().message("ZORVAN", ulozitFakturu, dialogs::Kind::Confirmation,
                                 dialogs::Yes | dialogs::No,
                                 a == QLatin1String("yes") ? dialogs::Yes : dialogs::No);
            else if (a == QLatin1String("check"))
                script().message("ZORVAN", "Nie je zadané číslo faktúry!", dialogs::Kind::Warning,
                                 dialogs::Ok, dialogs::Ok);
            else if (a == QLatin1String("register") || a == QLatin1String("file"))
                script().message("ZORVAN", doDatabazy, dialogs::Kind::Confirmation,
                                 dialogs::Ok | dialogs::Cancel,
                                 a == QLatin1String("register") ? dialogs::Ok : dialogs::Cancel);
            else if (a == QLatin1String("stored"))
                ulozenaAZabudnuta(w());
            else if (a == QLatin1String("keep"))
                script().message("ZORVAN",
                                 "Faktúra číslo 2024015 sa v zozname už nachádza. Chcete ju prepísať?",
                                 dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Cancel);
            else if (a == QLatin1String("cancel"))
                script().file(std::nullopt, ulozenie);
            else
                script().file(folders().inWork(a), ulozenie);
        }
        // The result tells the calling command whether it may go on to replace the invoice.
        QCOMPARE(w().ZapisFakturu(), goOn);
        VERIFY_DIALOGS(script());

        // Neither file exists before the call, so each one's existence shows whether this save
        // wrote it.
        for (const QString& f : {QStringLiteral("bound.fak"), QStringLiteral("chosen.fak")})
            QCOMPARE(QFile::exists(folders().inWork(f)), f == written);
        // One register row is expected when the invoice was stored beforehand or saved into the
        // register, even in the "keep" row where the save stops; otherwise none.
        const int ulozenych =
            answers.contains(QLatin1String("stored")) || written == QLatin1String("register");
        QCOMPARE(SqlFile(fFaktury->conDoklady.path())
                     .value("SELECT count(*) FROM Faktury WHERE Doklad = '2024015'")
                     .toInt(),
                 ulozenych);
        // An invoice saved into the register is marked as coming from it.
        if (written == QLatin1String("register")) {
            QCOMPARE(w().fakturaVDb, quint8(1));
            QCOMPARE(w().stavFaktury, quint8(1));
        } else if (!written.isEmpty()) {
            QCOMPARE(cisloVSubore(folders().inWork(written)), QByteArray("2024015"));
            QCOMPARE(w().lnaposledy->text(), QStringLiteral("2024015"));
            // A file save clears the changed flag and drops the binding, but leaves the caption.
            QVERIFY(!w().dataZmenene);
            // The caller replaces the invoice next: no file stays bound, the caption stays.
            QVERIFY(!w().suborPriradeny);
            QCOMPARE(w().nazovSuboru, QStringLiteral("predtým"));
            QCOMPARE(w().windowTitle(), QStringLiteral("titulok"));
        } else if (!goOn) {
            // A stopped save keeps the unsaved changes and whatever binding there was.
            QVERIFY(w().dataZmenene);
            QCOMPARE(w().suborPriradeny, invoice == QLatin1String("bound"));
        }
    }

    void newStartsFromTheDefaults_data() {
        QTest::addColumn<bool>("supplier");
        QTest::addColumn<bool>("preferences");
        QTest::newRow("supplier file and preferences") << true << true;
        QTest::newRow("no supplier file") << false << true;
        QTest::newRow("no preferences ever saved") << true << false;
    }
    void newStartsFromTheDefaults() {
        QFETCH(bool, supplier);
        QFETCH(bool, preferences);
        start(supplier, preferences);
        edited();
        w().edOdbDodat->setText(QStringLiteral("Dodacia"));
        // Non-default values for the item type, the state, the register mark and the binding, so
        // the checks below see New reset each of them.
        w().typPolozky[1] = PolozkaTovar;
        w().stavFaktury = 3;
        w().fakturaVDb = 1;
        w().suborFaktury = folders().inWork("stara.fak");
        w().suborPriradeny = true;
        // Kept to show that without a supplier file the supplier IBAN is left as it was.
        const QString iban = w().edIbanDod->text();
        script().message("ZORVAN", ulozitFakturu, dialogs::Kind::Confirmation, dialogs::Yes | dialogs::No,
                         dialogs::No);
        // New reads the supplier again, so without its file the greeting follows the save
        // question.
        if (!supplier) expectGreeting(script());
        // No answered, so nothing is saved and New goes on.
        w().btNova->trigger();
        VERIFY_DIALOGS(script());

        // The three dates of a new invoice are today's in the day.month.year form.
        const QString dnes = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        QCOMPARE(w().windowTitle(), QStringLiteral("Z O R V A N - Nová faktúra"));
        QVERIFY(!w().suborPriradeny);
        QVERIFY(!w().dataZmenene);
        QCOMPARE(w().stavFaktury, quint8(0));
        QCOMPARE(w().fakturaVDb, quint8(0));
        // Every item row from 1 to pocetRiadkov, the last included, is back to a hand-typed item.
        for (int r = 1; r <= pocetRiadkov; ++r)
            QCOMPARE(w().typPolozky[r], PolozkaRucne);
        const QMap<QString, QString> d = dokument(w());
        for (const char* empty :
             {"edFaktura", "edKonst", "edVariab", "edSpecif", "edMenoOdb", "edIbanOdb", "edOdbDodat",
              "edPscOdbDodat", "edPoznamka", "sgPolozky[0,1]", "sgPolozky[1,3]", "sgPolozky[7,1]"})
            QVERIFY2(d[empty].isEmpty(), empty);
        for (const char* today : {"edDatVyst", "edDatSplat", "edDatPlnenie"})
            QCOMPARE(d[today], dnes);
        QCOMPARE(d["cbPlatba"], QStringLiteral("0 Prevodom"));
        QCOMPARE(d["chbZalohova"], QStringLiteral("unchecked"));

        if (supplier) {
            QCOMPARE(w().edDodavatel->text(), QStringLiteral("Firma s.r.o."));
            QCOMPARE(w().edIbanDod->text(), QStringLiteral("SK3111000000002612345678"));
            QCOMPARE(w().sgPoznamky->cell(0, 1), QStringLiteral("vložka 12345/B"));
        } else {
            QVERIFY(w().edDodavatel->text().isEmpty());
            QVERIFY(w().edWebDod->text().isEmpty());
            QVERIFY(w().sgPoznamky->cell(0, 0).isEmpty());
            QCOMPARE(w().edIbanDod->text(), iban); // the file would have given it; without it, it stays
        }

        if (preferences) {
            QCOMPARE(w().cbMena->currentText(), QStringLiteral("USD - Americký dolár"));
            QVERIFY(w().chbInaMena->isChecked());
            QVERIFY(w().chbDualne->isChecked());
            // With the preferred foreign currency the dual display is both checked and locked;
            // without preferences it is unchecked and free.
            QVERIFY(!w().chbDualne->isEnabled());
            QCOMPARE(w().edEuro->value(), 1.1);
            QCOMPARE(w().seDph20->value(), 23);
            QCOMPARE(w().seDph10->value(), 5);
            // The VAT column offers 0 and the two preferred rates, lowest first.
            QCOMPARE(w().sgPolozky->pickList(stDph), QStringList({"0", "5", "23"}));
        } else {
            QCOMPARE(w().cbMena->currentIndex(), 0);
            QVERIFY(!w().chbInaMena->isChecked());
            QVERIFY(!w().chbDualne->isChecked());
            QVERIFY(w().chbDualne->isEnabled());
            QCOMPARE(w().edEuro->value(), 30.126);
            QCOMPARE(w().sgPolozky->pickList(stDph), QStringList({"0", "10", "20"}));
        }
    }

    // A rate cell of the preferences that is no number stops New at the rate: everything before it
    // is done, the rate stays at its default.
    void newStopsAtARateThatIsNoNumber() {
        start(true, true);
        // A dot is not read as a decimal point in the rate cell, unlike the comma the preferences
        // are written with, so this cell stops New.
        fNastavene->sgKurzy->setCell(1, 5, QStringLiteral("1.1"));
        // A value differing from the default, so 30.126 afterwards proves that New reset the rate
        // before it stopped.
        w().edEuro->setValue(7);
        // No unsaved changes, so New asks nothing and the error report is the only dialog.
        w().dataZmenene = false;
        // The report quotes the text that could not be read as a number.
        script().errorReport("\"1.1\"");
        w().MenuItem20->trigger();
        VERIFY_DIALOGS(script());
        QCOMPARE(w().edEuro->value(), 30.126);
        // The currency, taken from the preferences before the rate, is already set when New stops;
        // the VAT rate is set too.
        QCOMPARE(w().cbMena->currentIndex(), 4);
        QCOMPARE(w().seDph10->value(), 5);
        QCOMPARE(w().windowTitle(), QStringLiteral("Z O R V A N - Nová faktúra"));
    }

    // Typed text in the preferences' currency box names no currency: New reports it at the rate and
    // the editor keeps a currency entry, so the page still has a code to show.
    void newWithoutAPreferredCurrencyKeepsAnEntry() {
        start(true, true);
        // Typed text that matches the wording of no entry in the list, so no currency is chosen.
        fNastavene->cbMena->setEditText(QStringLiteral("EUR"));
        script().errorReport(QStringLiteral("Nie je zvolená mena"));
        w().MenuItem20->trigger();
        VERIFY_DIALOGS(script());
        // The editor stays on its first currency entry rather than having none.
        QCOMPARE(w().cbMena->currentIndex(), 0);
        QVERIFY(w().chbInaMena->isChecked());
        QCOMPARE(w().seDph20->value(), 23);
    }

    void newIsAbandonedWhenTheCheckStops() {
        start(true, false);
        edited();
        // Without a number the Yes below fails the number check, and New is dropped.
        w().edFaktura->clear();
        w().suborFaktury = folders().inWork("stara.fak");
        w().suborPriradeny = true;
        // A snapshot of every field, compared below to show that New changed nothing.
        const QMap<QString, QString> before = dokument(w());
        const QString title = w().windowTitle();
        script().message("ZORVAN", ulozitFakturu, dialogs::Kind::Confirmation, dialogs::Yes | dialogs::No,
                         dialogs::Yes);
        script().message("ZORVAN", "Nie je zadané číslo faktúry!", dialogs::Kind::Warning, dialogs::Ok,
                         dialogs::Ok);
        w().btNova->trigger();
        VERIFY_DIALOGS(script());
        QCOMPARE(dokument(w()), before);
        QCOMPARE(w().windowTitle(), title);
        QVERIFY(w().suborPriradeny);
        QVERIFY(w().dataZmenene);
    }

    void openReadsTheChosenFileAndBindsIt() {
        start(true, false);
        edited();
        w().typPolozky[1] = PolozkaSluzba;
        w().stavFaktury = 3;
        w().fakturaVDb = 1;
        const QString path = folders().inWork("otvorená faktúra.fak");
        // The test copies its invoice file into the work folder under a name with spaces and
        // accents.
        QFile::copy(fixture("faktura21.fak"), path);
        script().message("ZORVAN", ulozitFakturu, dialogs::Kind::Confirmation, dialogs::Yes | dialogs::No,
                         dialogs::No);
        script().file(path, otvorenie);
        w().btOtvor->trigger();
        VERIFY_DIALOGS(script());
        // An opened invoice shows this caption prefix, unlike the one of a new or saved invoice.
        QCOMPARE(w().windowTitle(), QStringLiteral("K E L V A R O - ") + path);
        QCOMPARE(w().edFaktura->text(), QStringLiteral("2024007"));
        QVERIFY(w().suborPriradeny);
        QCOMPARE(w().nazovSuboru, path);
        QVERIFY(!w().dataZmenene);
        QCOMPARE(w().stavFaktury, quint8(0));
        QCOMPARE(w().fakturaVDb, quint8(0));
        // Opening resets the state, the register mark and the item types, which become unknown.
        QCOMPARE(w().typPolozky[1], PolozkaNeznama);
    }

    // Open and Save start in the working directory at first, then where the user last chose an
    // invoice file.
    void fileDialogsStartWhereTheLastFileWasChosen() {
        start(true, false);
        QDir(folders().workDir()).mkdir("faktúry");
        const QString path = folders().inWork("faktúry/a.fak");
        QFile::copy(fixture("faktura21.fak"), path);
        QStringList zaciatky;
        auto zapamataj = [&](const dialogs::FileRequest& r) { zaciatky << r.directory; };
        // No save question: the invoice was never edited; the first dialog chooses the file, Save
        // as is then cancelled.
        script().file(path, zapamataj).file(std::nullopt, zapamataj);
        w().btOtvor->trigger();
        w().MenuItem4->trigger();
        VERIFY_DIALOGS(script());
        // The first dialog starts in the current directory, the second in the folder of the file
        // chosen in the first.
        QCOMPARE(zaciatky, (QStringList{QDir::currentPath(), folders().inWork("faktúry")}));
    }

    void openCancelledLeavesTheInvoiceWithoutAFile() {
        start(true, false);
        edited();
        // The first Save binds a.fak and clears the changed flag, so Open below asks no save
        // question.
        script().file(folders().inWork("a.fak"), ulozenie);
        w().sbUlozFak->trigger();
        const QMap<QString, QString> before = dokument(w());
        script().file(std::nullopt, otvorenie);
        w().MenuItem2->trigger();
        QCOMPARE(dokument(w()), before);
        // A cancelled Open still drops the binding to a.fak, though the fields stay.
        QVERIFY(!w().suborPriradeny);
        // The next Save asks for a name again.
        script().file(std::nullopt, ulozenie);
        w().sbUlozFak->trigger();
        VERIFY_DIALOGS(script());
    }

    // A file that fails while it is read is not left bound: the next Save asks for a name instead of
    // replacing the file with the part that was read.
    void aFileReadInPartIsNotLeftBound_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("error");
        QTest::newRow("rate that is no number") << true << "\"abc\"";
        QTest::newRow("file that cannot be opened") << false << "chybná.fak";
    }
    void aFileReadInPartIsNotLeftBound() {
        QFETCH(bool, exists);
        QFETCH(QString, error);
        start(true, false);
        edited();
        w().cbMena->setCurrentIndex(4);
        const QString path = folders().inWork("chybná.fak");
        QByteArray bytes = TestFolders::read(fixture("faktura21.fak"));
        // Turns one rate line of the file into text that is no number, so reading stops there.
        bytes.replace("\r\n25,5\r\n", "\r\nabc\r\n");
        // In the other row the file is never written, and Open fails on the missing file, whose
        // name the report shows.
        if (exists) TestFolders::write(path, bytes);
        script().message("ZORVAN", ulozitFakturu, dialogs::Kind::Confirmation, dialogs::Yes | dialogs::No,
                         dialogs::No);
        script().file(path, otvorenie);
        script().errorReport(error);
        w().btOtvor->trigger();
        QVERIFY(!w().suborPriradeny);
        QVERIFY(w().sgPolozky->cell(stNazov, 1).isEmpty());
        // What came before the failing line is the file's; the rest keeps its previous value.
        QCOMPARE(w().edFaktura->text(), exists ? QStringLiteral("2024007") : QStringLiteral("2024015"));
        QCOMPARE(w().cbMena->currentIndex(), 4);
        script().file(std::nullopt, ulozenie);
        // Save asks for a name and is cancelled, so the broken file is not overwritten.
        w().sbUlozFak->trigger();
        VERIFY_DIALOGS(script());
        QCOMPARE(QFile::exists(path), exists);
        if (exists) QCOMPARE(TestFolders::read(path), bytes);
    }

    void saveAsksForANameOnlyTheFirstTime() {
        start(true, false);
        edited();
        const QString path = folders().inWork("nová.fak");
        script().file(path, ulozenie);
        w().sbUlozFak->trigger();
        QCOMPARE(w().windowTitle(), QStringLiteral("Z O R V A N - ") + path);
        QCOMPARE(cisloVSubore(path), QByteArray("2024015"));
        // Each save records the invoice number, followed by CRLF, in oldcislo.ini in the program
        // folder.
        QCOMPARE(TestFolders::read(folders().inProgram("oldcislo.ini")), QByteArray("2024015\r\n"));
        QVERIFY(!w().dataZmenene);

        w().edFaktura->setText(QStringLiteral("2024016"));
        // Bound now, so this Save writes to nová.fak without a dialog; only one file dialog was
        // queued.
        w().sbUlozFak->trigger();
        VERIFY_DIALOGS(script());
        QCOMPARE(cisloVSubore(path), QByteArray("2024016"));
        QCOMPARE(w().lnaposledy->text(), QStringLiteral("2024016"));
    }

    // Save as binds the new name for later Saves; cancelled, it keeps the old binding.
    void saveAsMovesTheBinding() {
        start(true, false);
        edited();
        const QString a = folders().inWork("a.fak"), b = folders().inWork("b.fak");
        // b.fak holds other content, so its replacement below is visible.
        TestFolders::write(b, "iná faktúra\r\n");
        script().file(a, ulozenie);
        w().sbUlozFak->trigger();
        // Save as cancelled: the binding to a.fak stays, and the next Save writes the number 1
        // there.
        script().file(std::nullopt, ulozenie);
        w().MenuItem4->trigger();
        w().edFaktura->setText(QStringLiteral("1"));
        w().sbUlozFak->trigger();
        QCOMPARE(cisloVSubore(a), QByteArray("1"));

        // The dialog asks before b is replaced (confirmOverwrite); the user agreed there.
        script().file(b, ulozenie);
        w().MenuItem4->trigger();
        QCOMPARE(w().windowTitle(), QStringLiteral("Z O R V A N - ") + b);
        QCOMPARE(w().nazovSuboru, b);
        QCOMPARE(cisloVSubore(b), QByteArray("1"));
        w().edFaktura->setText(QStringLiteral("2"));
        w().sbUlozFak->trigger();
        VERIFY_DIALOGS(script());
        QCOMPARE(cisloVSubore(b), QByteArray("2"));
        QCOMPARE(cisloVSubore(a), QByteArray("1"));
    }

    void anOpenedOlderFileIsSavedInTheCurrentVersion() {
        start(true, false);
        const QString path = folders().inWork("stará.fak");
        QFile::copy(fixture("faktura15.fak"), path);
        script().file(path, otvorenie);
        w().btOtvor->trigger();
        w().sbUlozFak->trigger();
        VERIFY_DIALOGS(script());
        const QByteArray bytes = TestFolders::read(path);
        // The older file is rewritten with the current header, its number kept.
        QVERIFY(bytes.startsWith("*KELVARO 2.1*\r\n2009015\r\n"));
        // The expected count of CRLF line ends is 56 + 24 = 80.
        QCOMPARE(bytes.count("\r\n"), 56 + 3 * 8);
    }

    void keepsFileNamesLongerThan255CharactersWhole() {
        start(true, false);
        edited();
        QString dir = folders().workDir();
        // Three nested folders of 80 letters each, so the path with its file name passes 255
        // characters.
        for (int i = 0; i < 3; ++i)
            dir += QLatin1Char('/') + QString(80, QLatin1Char('a' + i));
        QVERIFY(QDir().mkpath(dir));
        const QString path = dir + QStringLiteral("/faktúra s dlhým menom.fak");
        QVERIFY(path.size() > 255);
        script().file(path, ulozenie);
        w().MenuItem4->trigger();
        QVERIFY(QFile::exists(path));
        // Saved to the bound long path and opened again: the new number shows that the full path
        // was written and read, not a shortened one.
        w().edFaktura->setText(QStringLiteral("iné"));
        w().sbUlozFak->trigger();
        script().file(path, otvorenie);
        w().MenuItem2->trigger();
        VERIFY_DIALOGS(script());
        QCOMPARE(w().nazovSuboru, path);
        QCOMPARE(w().windowTitle(), QStringLiteral("K E L V A R O - ") + path);
        QCOMPARE(w().edFaktura->text(), QStringLiteral("iné"));
    }

    // Saving a bound file on a full disk: the report, the old file whole, the invoice still unsaved
    // under its caption, and no number recorded.
    void saveOnAFullDiskKeepsTheFileAndTheChanges() {
        start(true, false);
        // Starting from number 10, so the checks show that only the successful first save recorded
        // its number.
        TestFolders::write(folders().inProgram("oldcislo.ini"), "10\r\n");
        w().lnaposledy->setText(QStringLiteral("10"));
        edited();
        const QString path = folders().inWork("f.fak");
        script().file(path, ulozenie);
        w().sbUlozFak->trigger();
        const QByteArray saved = TestFolders::read(path);
        w().edMenoOdb->setText(QStringLiteral("Iný odberateľ"));
        w().edFaktura->setText(QStringLiteral("11"));
        script().errorReport(path);
        {
            // The limit is held only for this one Save inside the block; the reads and checks
            // after it run without it.
            FileSizeLimit fullDisk(10);
            w().sbUlozFak->trigger();
        }
        VERIFY_DIALOGS(script());
        // The earlier file stays whole, the invoice stays unsaved, and the recorded number stays
        // the one from the first save, not 11.
        QCOMPARE(TestFolders::read(path), saved);
        QVERIFY(w().dataZmenene);
        QCOMPARE(w().windowTitle(), QStringLiteral("Z O R V A N - ") + path);
        QCOMPARE(TestFolders::read(folders().inProgram("oldcislo.ini")), QByteArray("2024015\r\n"));
        QCOMPARE(w().lnaposledy->text(), QStringLiteral("2024015"));
    }

    // A write that fails is reported and changes nothing the write would have changed.
    void aFailedWriteIsReportedAndLeavesTheFlags() {
        start(true, false);
        TestFolders::write(folders().inProgram("oldcislo.ini"), "10\r\n");
        w().lnaposledy->setText(QStringLiteral("10"));
        edited();
        // The folder chýba is never created, so writing the file fails and the report names it.
        script().file(folders().inWork("chýba/f.fak"), ulozenie);
        script().errorReport("chýba/f.fak");
        w().sbUlozFak->trigger();
        VERIFY_DIALOGS(script());
        QVERIFY(w().dataZmenene);
        // The number from before the failed write is kept, both in the editor and in oldcislo.ini.
        QCOMPARE(w().lnaposledy->text(), QStringLiteral("10"));
        QCOMPARE(TestFolders::read(folders().inProgram("oldcislo.ini")), QByteArray("10\r\n"));
    }
};

QTEST_MAIN(TestDocumentCommands)
#include "test_documentcommands.moc"
