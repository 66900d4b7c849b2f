// Start-up, the set-up step and shut-down: what the program reads when it starts, what it writes
// when it ends, and that damaged files never bring it down.
#include <QtTest>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include "editor/startup.h"
#include "editor/uFaktura.h"
#include "output/uNahlad.h"
#include "platform/paths.h"
#include "registers/uDoklady.h"
#include "registers/uPolozky.h"
#include "registers/uZoznam.h"
#include "settings/uManual.h"
#include "settings/uNastavene.h"
#include "support/dialogscript.h"
#include "support/environment.h"

using dialogs::Kind;

namespace {
void expectExit(DialogScript& d, dialogs::Button answer) {
    d.message(QStringLiteral("ZORVAN"), QStringLiteral("Chcete ukončiť program ZORVAN?"), Kind::Confirmation,
              dialogs::Ok | dialogs::Cancel, answer);
}

// The sample dodavatel.ini with some lines replaced (0-based).
QByteArray supplierWith(const QList<std::pair<int, QString>>& replaced) {
    // Copy of the sample lines, so the caller's replacements never change the shared sample; each
    // index must be below the sample's line count or the assignment is out of range.
    QStringList lines = sampleSupplier();
    for (const auto& [line, text] : replaced)
        lines[line] = text;
    return supplierBytes(lines);
}

// Combining acute accent (U+0301): runs of it after one letter test the cap on combining marks.
const QChar acute(0x0301);

// The real catalogue, padded with comment lines to the given size.
QByteArray paddedCatalogue(qsizetype size) {
    // On failure this returns an empty array, which the test then uses as a catalogue holding no
    // bytes.
    QFile f(QStringLiteral(ZORVAN_SHARE_DIR "/lclstrconsts.sk.po"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray b = f.readAll();
    // Each padding line is "# " plus 77 dashes plus a newline, 80 bytes in all.
    const QByteArray comment = "# " + QByteArray(77, '-') + "\n";
    // Whole padding lines are added only while they still fit, so the file stays well formed up to
    // the last line.
    while (b.size() + comment.size() <= size)
        b += comment;
    // One last comment line of '#' fills the gap, so the result is exactly size bytes: for (4 <<
    // 20) + 1 it ends one byte past 4 MiB. This holds only when the real catalogue is smaller than
    // size.
    b += QByteArray(size - b.size() - 1, '#') + "\n";
    return b;
}

bool translated() {
    // Reports whether a translator is installed: the lookup of "&Yes" in the "QPlatformTheme"
    // context returns the source text unchanged when no loaded catalogue covers it.
    return QCoreApplication::translate("QPlatformTheme", "&Yes") != QLatin1String("&Yes");
}

// Every text the start put into a control, as the UTF-8 bytes it takes.
QList<qsizetype> controlTextSizes() {
    QList<qsizetype> sizes;
    // Every line edit under the main window, whatever its name, so no field the supplier file
    // feeds can be missed.
    for (const QLineEdit* e : fUdaje->findChildren<QLineEdit*>())
        sizes << e->text().toUtf8().size();
    for (int row = 0; row < 2; ++row)
        sizes << fUdaje->sgPoznamky->cell(0, row).toUtf8().size();
    // The last-number label and the two stored image paths are not covered by the search above, so
    // they are added one by one.
    sizes << fUdaje->lnaposledy->text().toUtf8().size() << fUdaje->cestaLogo.toUtf8().size()
          << fUdaje->cestaPodpis.toUtf8().size();
    return sizes;
}

// The files of the databases the process holds open.
QStringList openDatabaseFiles() {
    QStringList files;
    // Linux-only: each entry of /proc/self/fd is a symbolic link to a file this process holds
    // open.
    const QDir fds(QStringLiteral("/proc/self/fd"));
    // QDir::System is included so that links to non-regular targets are listed too; only targets
    // ending in ".db" count.
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System))
        if (fd.symLinkTarget().endsWith(QStringLiteral(".db")))
            files << QFileInfo(fd.symLinkTarget()).fileName();
    // Sorted, so the comparison does not depend on descriptor order; a file open twice appears
    // twice.
    files.sort();
    return files;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void firstStartGreetsAndExitCreatesOldcislo() {
        // Without dodavatel.ini the start greets the user, and the supplier block and last-number
        // label stay empty.
        TestFolders folders;
        ScriptedDialogs dlg;
        expectGreeting(*dlg);
        ProgramWindows windows;
        QCOMPARE(fUdaje->windowTitle(), QStringLiteral("Z O R V A N"));
        QCOMPARE(fUdaje->edDodavatel->text(), QString());
        QCOMPARE(fUdaje->lnaposledy->text(), QString());
        QVERIFY(!fUdaje->dataZmenene);
        QVERIFY(!fUdaje->suborPriradeny);
        QVERIFY(fFaktury && fPolozky && fZoznam && fManual && fNahlad && fNastavene);
        QVERIFY(!fFaktury->isVisible() && !fNastavene->isVisible());

        expectExit(*dlg, dialogs::Ok);
        fUdaje->btExit->trigger();
        VERIFY_DIALOGS(*dlg);
        // With no last number the close still writes the file, holding only the CRLF line end.
        QCOMPARE(TestFolders::read(folders.inProgram(QStringLiteral("oldcislo.ini"))), QByteArray("\r\n"));
    }

    // The end of the program closes every register's database; the windows are left to the end of
    // the process.
    void endOfProgramClosesEveryDatabase() {
        // The harness starts the program with all three register databases open, as the next check
        // shows.
        StartedProgram program;
        QCOMPARE(openDatabaseFiles(),
                 (QStringList{QStringLiteral("doklady.db"), QStringLiteral("odberatel.db"),
                              QStringLiteral("polozky.db")}));
        // After the end of the program no descriptor points at a database file, while every window
        // object still exists.
        koniecProgramu();
        QCOMPARE(openDatabaseFiles(), QStringList());
        QVERIFY(fUdaje && fFaktury && fPolozky && fZoznam);
    }

    void exitCancelledChangesNothing() {
        TestFolders folders;
        folders.writeSupplier(sampleSupplier());
        ScriptedDialogs dlg;
        ProgramWindows windows;
        fUdaje->show();
        expectExit(*dlg, dialogs::Cancel);
        // The menu's exit item asks the same question as the exit button; Cancel leaves the window
        // shown and no oldcislo.ini written.
        fUdaje->MenuItem8->trigger();
        VERIFY_DIALOGS(*dlg);
        QVERIFY(fUdaje->isVisible());
        QVERIFY(!QFile::exists(folders.inProgram(QStringLiteral("oldcislo.ini"))));
    }

    void supplierLinesFillTheSupplierBlock() {
        TestFolders folders;
        QStringList lines = sampleSupplier();
        // Index 17 holds the non-VAT-payer flag; this word checks the box and disables the VAT
        // panel.
        lines[17] = QStringLiteral("Neplatca_DPH");
        // A 23rd line, index 22, is past the fields the start reads and must change nothing.
        lines << QStringLiteral("line 23 is ignored");
        folders.writeSupplier(lines);
        ScriptedDialogs dlg;
        ProgramWindows windows;
        VERIFY_DIALOGS(*dlg);
        QCOMPARE(fUdaje->edDodavatel->text(), lines[0]);
        QCOMPARE(fUdaje->edPscDod->text(), lines[2]);
        QCOMPARE(fUdaje->edMestoDod->text(), lines[3]);
        QCOMPARE(fUdaje->edWebDod->text(), lines[14]);
        QCOMPARE(fUdaje->sgPoznamky->cell(0, 0), lines[15]);
        QCOMPARE(fUdaje->sgPoznamky->cell(0, 1), lines[16]);
        // Index 17 drives the check box, not a text field, so it is checked by state.
        QVERIFY(fUdaje->chbNeDph->isChecked());
        QVERIFY(!fUdaje->pDPH->isEnabled());
        QCOMPARE(fUdaje->edIbanDod->text(), lines[18]);
        QCOMPARE(fUdaje->edSwiftDod->text(), lines[19]);
        QCOMPARE(fUdaje->cestaLogo, lines[20]);
        QCOMPARE(fUdaje->cestaPodpis, lines[21]);
        QCOMPARE(fUdaje->kodyMien[1], QStringLiteral("CZK"));
        // Filling the controls from the file does not count as a user change, so the
        // unsaved-changes flag stays clear.
        QVERIFY(!fUdaje->dataZmenene);
    }

    void shortSupplierFileLeavesTheRestEmpty() {
        TestFolders folders;
        // Only indices 0 to 16: the flag, IBAN, SWIFT and image paths at 17 to 21 are absent and
        // must come out empty or unchecked.
        QStringList lines = sampleSupplier().mid(0, 17);
        folders.writeSupplier(lines);
        ScriptedDialogs dlg;
        ProgramWindows windows;
        VERIFY_DIALOGS(*dlg);
        QCOMPARE(fUdaje->edWebDod->text(), lines[14]);
        QVERIFY(!fUdaje->chbNeDph->isChecked());
        QCOMPARE(fUdaje->edIbanDod->text(), QString());
        QCOMPARE(fUdaje->edSwiftDod->text(), QString());
        QCOMPARE(fUdaje->cestaLogo, QString());
    }

    void oldcisloKeepsOnlyItsFirstLine() {
        TestFolders folders;
        folders.writeSupplier(sampleSupplier());
        TestFolders::write(folders.inProgram(QStringLiteral("oldcislo.ini")),
                           "2026015\r\nsecond\r\nthird\r\n");
        ScriptedDialogs dlg;
        ProgramWindows windows;
        QCOMPARE(fUdaje->lnaposledy->text(), QStringLiteral("2026015"));
        QVERIFY(fUdaje->close());
        VERIFY_DIALOGS(*dlg);
        QCOMPARE(TestFolders::read(folders.inProgram(QStringLiteral("oldcislo.ini"))),
                 QByteArray("2026015\r\n"));
    }

    // Files that hold anything: the start goes on, nothing crashes or hangs.
    void damagedFilesAreSurvived_data() {
        QTest::addColumn<QByteArray>("bytes");
        // 4096 bytes from (i * 7919) % 256, which cycles through every byte value, the zero byte
        // included.
        QByteArray junk(4096, '\0');
        for (int i = 0; i < junk.size(); ++i)
            junk[i] = char((i * 7919) % 256);
        QTest::newRow("binary junk") << junk;
        // 3 MiB with no line end, more than the 1 MiB the label is allowed to hold below.
        QTest::newRow("one endless line") << QByteArray(3 * 1024 * 1024, 'x');
        QTest::newRow("invalid UTF-8") << QByteArray("\xff\xfe\xc3\x28 Firma\r\n\xe2\x82\r\n");
        QTest::newRow("bare CR and LF") << QByteArray("a\rb\nc\r\n\r\r");
        QTest::newRow("empty") << QByteArray();
    }
    void damagedFilesAreSurvived() {
        QFETCH(QByteArray, bytes);
        TestFolders folders;
        // The same bytes go into the supplier file, the number file and the catalogue at once, so
        // each reader meets them.
        TestFolders::write(folders.inProgram(QStringLiteral("dodavatel.ini")), bytes);
        TestFolders::write(folders.inProgram(QStringLiteral("oldcislo.ini")), bytes);
        TestFolders::write(folders.inWork(QStringLiteral("lclstrconsts.sk.po")), bytes);
        ScriptedDialogs dlg;
        ProgramWindows windows;
        VERIFY_DIALOGS(*dlg);
        QVERIFY(fNastavene);
        // Whatever the number file holds, the label keeps at most 1 MiB of it.
        QVERIFY(fUdaje->lnaposledy->text().size() <= 1024 * 1024);
        QVERIFY(fUdaje->close());
    }

    // Start-up files that are huge, endless or no files at all: the start ends, the main window
    // shows and paints, no control holds more than a path's length from them, and the file is
    // taken as missing (the catalogue) or as unreadable (the general error report).
    void hostileStartUpFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("under");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("errorReport");
        // Adds one row; error names the file the general error report must mention, and an empty
        // error means no report is expected.
        const auto row = [](const char* what, const char* name, Under under, const QByteArray& bytes = {},
                            const char* error = "") {
            QTest::newRow(what) << QString::fromLatin1(name) << int(under) << bytes
                                << QString::fromLatin1(error);
        };
        const char* po = "lclstrconsts.sk.po";
        // Catalogue rows expect no error report: a catalogue that cannot be used is taken as
        // missing, and the toolkit stays untranslated.
        row("catalogue: link to /dev/zero", po, Under::LinkToZero);
        row("catalogue: link to /dev/urandom", po, Under::LinkToRandom);
        row("catalogue: FIFO", po, Under::Fifo);
        row("catalogue: folder", po, Under::Folder);
        row("catalogue: 10 MB of random bytes", po, Under::Bytes, randomBytes(10 << 20));
        row("catalogue: well formed, just over 4 MiB", po, Under::Bytes, paddedCatalogue((4 << 20) + 1));
        const char* dod = "dodavatel.ini";
        // Supplier and number files that are special files give the error report, but huge or
        // random contents are read without one.
        row("supplier: link to /dev/zero", dod, Under::LinkToZero, {}, dod);
        row("supplier: FIFO", dod, Under::Fifo, {}, dod);
        row("supplier: 10 MB of random bytes", dod, Under::Bytes, randomBytes(10 << 20));
        row("supplier: one 10 MB line", dod, Under::Bytes, QByteArray(10 << 20, 'A'));
        row("supplier: 22 lines of 1 MB", dod, Under::Bytes,
            (QByteArray(1 << 20, 'B') + "\r\n").repeated(22));
        row("supplier: a note of one letter and 150 000 accents", dod, Under::Bytes,
            supplierWith({{15, QStringLiteral("a") + QString(150000, acute)}}));
        const char* old = "oldcislo.ini";
        row("last number: link to /dev/urandom", old, Under::LinkToRandom, {}, old);
        row("last number: FIFO", old, Under::Fifo, {}, old);
        row("last number: one 10 MB line", old, Under::Bytes, QByteArray(10 << 20, '7'));
        row("last number: 10 MB of random bytes", old, Under::Bytes, randomBytes(10 << 20));
        const char* pref = "predvolby.dat";
        row("preferences: link to /dev/zero", pref, Under::LinkToZero, {}, pref);
        row("preferences: FIFO", pref, Under::Fifo, {}, pref);
    }
    void hostileStartUpFiles() {
        QFETCH(QString, name);
        QFETCH(int, under);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, errorReport);
        // Only the catalogue's rows leave the toolkit untranslated; for all others the real
        // catalogue is copied in.
        const bool catalogue = name.endsWith(QLatin1String(".po"));
        StartedProgram program([&](TestFolders& folders, DialogScript& dlg) {
            // The supplier and number files live in the program folder; the catalogue and
            // predvolby.dat live in the work folder.
            const bool inProgram =
                name == QLatin1String("dodavatel.ini") || name == QLatin1String("oldcislo.ini");
            const QString path = inProgram ? folders.inProgram(name) : folders.inWork(name);
            // Any file the harness placed there first is removed so placeUnder can put a link,
            // FIFO or folder in its place.
            QFile::remove(path);
            placeUnder(path, Under(under), bytes);
            if (!catalogue) // the catalogue, when it is not the hostile file, is the real one
                QFile::copy(QStringLiteral(ZORVAN_SHARE_DIR "/lclstrconsts.sk.po"),
                            folders.inWork("lclstrconsts.sk.po"));
            // The expected report is scripted inside the set-up callback, before the windows
            // exist, because the start itself shows it.
            if (!errorReport.isEmpty()) dlg.errorReport(errorReport);
        });
        VERIFY_DIALOGS(*program.dlg);
        fUdaje->show();
        // The window must be shown and exposed before grab, so painting with whatever the start
        // read is exercised.
        QVERIFY(QTest::qWaitForWindowExposed(fUdaje));
        QVERIFY(!fUdaje->grab().isNull());
        QCOMPARE(translated(), !catalogue);
        // 4096 bytes, the length of a path, is the most any control may hold from a start-up file.
        for (qsizetype size : controlTextSizes())
            QVERIFY2(size <= 4096, qPrintable(QString::number(size)));
    }

    // A line longer than a path is cut at 4096 bytes, after its last whole character, and a letter
    // keeps at most 30 combining marks; normal text, decomposed letters included, stays as it is.
    void longLinesAndMarkRunsAreCut() {
        const QString decomposed = QStringLiteral("c\u030Cierna \u017Eltá"); // "čierna žltá", č as c + caron
        const QByteArray supplier = supplierWith(
            {{0, QStringLiteral("a") + QString(2048, QChar(0x017E))}, // 4097 bytes: the last ž is cut
             {15, QStringLiteral("a") + QString(40, acute) + QStringLiteral(" b")},
             {16, decomposed}});
        const QByteArray oldcislo = QByteArray(4094, '1') + "\xc5\xbe\xc5\xbe\r\n"; // two "ž" across the cut
        StartedProgram program([&](TestFolders& folders, DialogScript&) {
            TestFolders::write(folders.inProgram(QStringLiteral("dodavatel.ini")), supplier);
            TestFolders::write(folders.inProgram(QStringLiteral("oldcislo.ini")), oldcislo);
        });
        VERIFY_DIALOGS(*program.dlg);
        // The 4097-byte line is cut after its last whole character: "a" and 2047 ž make 4095
        // bytes, since the 2048th ž would straddle the 4096 limit.
        QCOMPARE(fUdaje->edDodavatel->text(), QStringLiteral("a") + QString(2047, QChar(0x017E)));
        // Forty accents after one letter are cut to thirty; the rest of the line, " b", is kept.
        QCOMPARE(fUdaje->sgPoznamky->cell(0, 0),
                 QStringLiteral("a") + QString(30, acute) + QStringLiteral(" b"));
        QCOMPARE(fUdaje->sgPoznamky->cell(0, 1), decomposed);
        // The lines between and after the changed ones are read as in the sample, so cutting one
        // line does not shift the others.
        QCOMPARE(fUdaje->edUlicaDod->text(), sampleSupplier()[1]);
        QCOMPARE(fUdaje->cestaPodpis, sampleSupplier()[21]);
        // 4094 ones plus the first two-byte ž reach exactly 4096 bytes, so the second ž, which
        // would cross the cut, is dropped.
        QCOMPARE(fUdaje->lnaposledy->text(), QString(4094, QLatin1Char('1')) + QStringLiteral("ž"));
    }

    // A file that exists but cannot be read (here a folder in its place) ends the set-up step with
    // the general error report. The last used number is read all the same, and a number file that
    // could not be read is left as it is at the close, unless a number was recorded since.
    void lastUsedNumberSurvivesUnreadableFiles_data() {
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("label");
        // Each row names when the file is unreadable, the label the window shows, and oldcislo.ini
        // after the close.
        QTest::addColumn<QByteArray>("afterClose"); // empty: oldcislo.ini is still the folder
        QTest::newRow("supplier file at start") << "supplier at start"
                                                << "7" << QByteArray("7\r\n");
        QTest::newRow("supplier file at New") << "supplier at New"
                                              << "7" << QByteArray("7\r\n");
        QTest::newRow("number file") << "number"
                                     << "" << QByteArray();
        QTest::newRow("number file, then an invoice saved") << "number, then saved"
                                                            << "5" << QByteArray("5\r\n");
    }
    void lastUsedNumberSurvivesUnreadableFiles() {
        QFETCH(QString, when);
        QFETCH(QString, label);
        QFETCH(QByteArray, afterClose);
        TestFolders folders;
        const QString dodavatel = folders.inProgram(QStringLiteral("dodavatel.ini"));
        const QString oldcislo = folders.inProgram(QStringLiteral("oldcislo.ini"));
        // A folder where a file is expected exists but cannot be read.
        if (when == "supplier at start")
            QDir().mkdir(dodavatel);
        else
            folders.writeSupplier(sampleSupplier());
        if (when.startsWith("number"))
            QDir().mkdir(oldcislo);
        else
            TestFolders::write(oldcislo, "7\r\n");
        ScriptedDialogs dlg;
        // The error report at start is expected for every row except "supplier at New", which
        // starts cleanly and fails later.
        if (when != "supplier at New")
            dlg->errorReport(when == "supplier at start" ? "dodavatel.ini" : "oldcislo.ini");
        ProgramWindows windows;
        fUdaje->show();
        if (when == "supplier at New") {
            // The supplier file is swapped for a folder only after the start, so the New command
            // is what meets it.
            QFile::remove(dodavatel);
            QDir().mkdir(dodavatel);
            dlg->errorReport("dodavatel.ini");
            fUdaje->btNova->trigger();
        }
        if (when == "number, then saved") {
            // The user mends the file's place and saves an invoice: its number is the last used one.
            QDir().rmdir(oldcislo);
            // The typed invoice number 5 becomes the last used number once the invoice is saved to
            // f.fak in the work folder.
            fUdaje->edFaktura->setText(QStringLiteral("5"));
            dlg->file(folders.inWork(QStringLiteral("f.fak")));
            fUdaje->sbUlozFak->trigger();
            // Gone again: the close writes the recorded number anew. (A number another copy wrote
            // there since would be left as it is.)
            QVERIFY(QFile::remove(oldcislo));
        }
        // The label shows the number read at start, 7, unless the number file was unreadable, or
        // the saved invoice's 5 when one was saved.
        QCOMPARE(fUdaje->lnaposledy->text(), label);
        // New stopped before it cleared the unsaved-changes flag of the new invoice's fields.
        if (when == "supplier at New")
            dlg->message(QStringLiteral("ZORVAN"), QStringLiteral("Chcete uložiť vytvorenú faktúru?"),
                         Kind::Confirmation, dialogs::Yes | dialogs::No, dialogs::No);
        QVERIFY(fUdaje->close());
        VERIFY_DIALOGS(*dlg);
        // An empty expectation means the folder in the number file's place was left untouched by
        // the close.
        if (afterClose.isEmpty())
            QVERIFY(QFileInfo(oldcislo).isDir());
        else
            QCOMPARE(TestFolders::read(oldcislo), afterClose);
    }

    void closingWithUnsavedChanges_data() {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("closes");
        QTest::newRow("No: the program ends unsaved") << false << true;
        QTest::newRow("Yes, then validation stops: the window stays") << true << false;
    }
    void closingWithUnsavedChanges() {
        QFETCH(bool, save);
        QFETCH(bool, closes);
        TestFolders folders;
        folders.writeSupplier(sampleSupplier());
        TestFolders::write(folders.inProgram(QStringLiteral("oldcislo.ini")), "41\r\n");
        ScriptedDialogs dlg;
        ProgramWindows windows;
        fUdaje->show();
        // Typing a customer name sets the unsaved-changes flag, so the close asks whether to save.
        fUdaje->edMenoOdb->setText(QStringLiteral("Zákazník"));
        QVERIFY(fUdaje->dataZmenene);
        dlg->message(QStringLiteral("ZORVAN"), QStringLiteral("Chcete uložiť vytvorenú faktúru?"),
                     Kind::Confirmation, dialogs::Yes | dialogs::No, save ? dialogs::Yes : dialogs::No);
        if (save)
            dlg->message(QStringLiteral("ZORVAN"), QStringLiteral("Nie je zadané číslo faktúry!"),
                         Kind::Warning, dialogs::Ok, dialogs::Ok);
        QCOMPARE(fUdaje->close(), closes);
        VERIFY_DIALOGS(*dlg);
        QCOMPARE(fUdaje->isVisible(), !closes);
        QCOMPARE(fUdaje->edMenoOdb->text(), QStringLiteral("Zákazník"));
        // The number file exists in both rows; on a completed close it is rewritten with the 41
        // read at start.
        QCOMPARE(QFile::exists(folders.inProgram(QStringLiteral("oldcislo.ini"))), true);
        if (closes)
            QCOMPARE(TestFolders::read(folders.inProgram(QStringLiteral("oldcislo.ini"))),
                     QByteArray("41\r\n"));
    }

    // Exit on a full disk: the report instead of a silent close, and oldcislo.ini whole.
    void exitOnAFullDiskReportsAndKeepsOldcislo() {
        StartedProgram p([](TestFolders& f, DialogScript&) {
            TestFolders::write(f.inProgram(QStringLiteral("oldcislo.ini")), "20260000\r\n");
        });
        fUdaje->show();
        // A new last number differs from the file's, so the exit has to write oldcislo.ini.
        fUdaje->lnaposledy->setText(QStringLiteral("20260001"));
        expectExit(*p.dlg, dialogs::Ok);
        p.dlg->errorReport(QStringLiteral("oldcislo.ini"));
        {
            // The limit lasts only for the exit command inside this block; the file's earlier 10
            // bytes must survive the failed write of the new number.
            FileSizeLimit fullDisk(4);
            fUdaje->btExit->trigger();
        }
        VERIFY_DIALOGS(*p.dlg);
        // A failed write keeps the window open instead of closing silently.
        QVERIFY(fUdaje->isVisible());
        QCOMPARE(TestFolders::read(p.folders.inProgram(QStringLiteral("oldcislo.ini"))),
                 QByteArray("20260000\r\n"));
    }

    void oldcisloThatCannotBeWrittenKeepsTheWindowOpen() {
        TestFolders folders;
        folders.writeSupplier(sampleSupplier());
        ScriptedDialogs dlg;
        ProgramWindows windows;
        fUdaje->show();
        // The folder appears after the start, so reading succeeded and only the write at close
        // fails.
        QDir(folders.programDir()).mkdir(QStringLiteral("oldcislo.ini"));
        dlg->errorReport(QStringLiteral("oldcislo.ini"));
        QVERIFY(!fUdaje->close());
        VERIFY_DIALOGS(*dlg);
        QVERIFY(fUdaje->isVisible());
    }

    void slovakToolkitTexts() {
        TestFolders folders;
        folders.writeSupplier(sampleSupplier());
        ScriptedDialogs dlg;
        {
            // First start without the catalogue: the toolkit keeps its English texts.
            ProgramWindows windows;
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
        }
        // The catalogue is copied only now, so the second start is the one that loads it.
        QFile::copy(QStringLiteral(ZORVAN_SHARE_DIR "/lclstrconsts.sk.po"),
                    folders.inWork("lclstrconsts.sk.po"));
        {
            ProgramWindows windows;
            // With the catalogue loaded, button and line-edit context texts come out in Slovak.
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("Án&o"));
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušiť"));
            QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Kopírovať"));
        }
        VERIFY_DIALOGS(*dlg);
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
