// Start-up, the set-up step and shut-down: what the program reads when it starts, what it writes
// when it ends, and that damaged files never bring it down.
#include <QtTest>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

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
const QString greeting = QStringLiteral("Uložte si osobné údaje. Zrýchli to Vašu prácu. Formulár nájdete v "
                                        "menu: Dodávateľ - Osobné údaje. Prajem Vám "
                                        "veľa úspechov vo vašom podnikaní.");

void expectGreeting(DialogScript& d) {
    d.message(QStringLiteral("ZORVAN - informácia"), greeting, Kind::Information, dialogs::Ok, dialogs::Ok);
}

void expectExit(DialogScript& d, dialogs::Button answer) {
    d.message(QStringLiteral("ZORVAN"), QStringLiteral("Chcete ukončiť program ZORVAN?"), Kind::Confirmation,
              dialogs::Ok | dialogs::Cancel, answer);
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void firstStartGreetsAndExitCreatesOldcislo() {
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
        QCOMPARE(TestFolders::read(folders.inProgram(QStringLiteral("oldcislo.ini"))), QByteArray("\r\n"));
    }

    void exitCancelledChangesNothing() {
        TestFolders folders;
        folders.writeSupplier(sampleSupplier());
        ScriptedDialogs dlg;
        ProgramWindows windows;
        fUdaje->show();
        expectExit(*dlg, dialogs::Cancel);
        fUdaje->MenuItem8->trigger();
        VERIFY_DIALOGS(*dlg);
        QVERIFY(fUdaje->isVisible());
        QVERIFY(!QFile::exists(folders.inProgram(QStringLiteral("oldcislo.ini"))));
    }

    void supplierLinesFillTheSupplierBlock() {
        TestFolders folders;
        QStringList lines = sampleSupplier();
        lines[17] = QStringLiteral("Neplatca_DPH");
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
        QVERIFY(fUdaje->chbNeDph->isChecked());
        QVERIFY(!fUdaje->pDPH->isEnabled());
        QCOMPARE(fUdaje->edIbanDod->text(), lines[18]);
        QCOMPARE(fUdaje->edSwiftDod->text(), lines[19]);
        QCOMPARE(fUdaje->cestaLogo, lines[20]);
        QCOMPARE(fUdaje->cestaPodpis, lines[21]);
        QCOMPARE(fUdaje->kodyMien[1], QStringLiteral("CZK"));
        QVERIFY(!fUdaje->dataZmenene);
    }

    void shortSupplierFileLeavesTheRestEmpty() {
        TestFolders folders;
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
        QByteArray junk(4096, '\0');
        for (int i = 0; i < junk.size(); ++i)
            junk[i] = char((i * 7919) % 256);
        QTest::newRow("binary junk") << junk;
        QTest::newRow("one endless line") << QByteArray(3 * 1024 * 1024, 'x');
        QTest::newRow("invalid UTF-8") << QByteArray("\xff\xfe\xc3\x28 Firma\r\n\xe2\x82\r\n");
        QTest::newRow("bare CR and LF") << QByteArray("a\rb\nc\r\n\r\r");
        QTest::newRow("empty") << QByteArray();
    }
    void damagedFilesAreSurvived() {
        QFETCH(QByteArray, bytes);
        TestFolders folders;
        TestFolders::write(folders.inProgram(QStringLiteral("dodavatel.ini")), bytes);
        TestFolders::write(folders.inProgram(QStringLiteral("oldcislo.ini")), bytes);
        TestFolders::write(folders.inWork(QStringLiteral("lclstrconsts.sk.po")), bytes);
        ScriptedDialogs dlg;
        ProgramWindows windows;
        VERIFY_DIALOGS(*dlg);
        QVERIFY(fNastavene);
        QVERIFY(fUdaje->lnaposledy->text().size() <= 1024 * 1024);
        QVERIFY(fUdaje->close());
    }

    // A file that exists but cannot be read (here a folder in its place) ends the set-up step with
    // the general error report. The last used number is read all the same, and a number file that
    // could not be read is left as it is at the close, unless a number was recorded since.
    void lastUsedNumberSurvivesUnreadableFiles_data() {
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("label");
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
        if (when == "supplier at start")
            QDir().mkdir(dodavatel);
        else
            folders.writeSupplier(sampleSupplier());
        if (when.startsWith("number"))
            QDir().mkdir(oldcislo);
        else
            TestFolders::write(oldcislo, "7\r\n");
        ScriptedDialogs dlg;
        if (when != "supplier at New")
            dlg->errorReport(when == "supplier at start" ? "dodavatel.ini" : "oldcislo.ini");
        ProgramWindows windows;
        fUdaje->show();
        if (when == "supplier at New") {
            QFile::remove(dodavatel);
            QDir().mkdir(dodavatel);
            dlg->errorReport("dodavatel.ini");
            fUdaje->btNova->trigger();
        }
        if (when == "number, then saved") {
            // The user mends the file's place and saves an invoice: its number is the last used one.
            QDir().rmdir(oldcislo);
            fUdaje->edFaktura->setText(QStringLiteral("5"));
            dlg->file(folders.inWork(QStringLiteral("f.fak")));
            fUdaje->sbUlozFak->trigger();
            TestFolders::write(oldcislo, "written by another program\r\n");
        }
        QCOMPARE(fUdaje->lnaposledy->text(), label);
        // New stopped before it cleared the unsaved-changes flag of the new invoice's fields.
        if (when == "supplier at New")
            dlg->message(QStringLiteral("ZORVAN"), QStringLiteral("Chcete uložiť vytvorenú faktúru?"),
                         Kind::Confirmation, dialogs::Yes | dialogs::No, dialogs::No);
        QVERIFY(fUdaje->close());
        VERIFY_DIALOGS(*dlg);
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
        QCOMPARE(QFile::exists(folders.inProgram(QStringLiteral("oldcislo.ini"))), true);
        if (closes)
            QCOMPARE(TestFolders::read(folders.inProgram(QStringLiteral("oldcislo.ini"))),
                     QByteArray("41\r\n"));
    }

    void oldcisloThatCannotBeWrittenKeepsTheWindowOpen() {
        TestFolders folders;
        folders.writeSupplier(sampleSupplier());
        ScriptedDialogs dlg;
        ProgramWindows windows;
        fUdaje->show();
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
            ProgramWindows windows;
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
        }
        QFile::copy(QStringLiteral(ZORVAN_SHARE_DIR "/lclstrconsts.sk.po"),
                    folders.inWork("lclstrconsts.sk.po"));
        {
            ProgramWindows windows;
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("Án&o"));
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušiť"));
            QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Kopírovať"));
        }
        VERIFY_DIALOGS(*dlg);
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
