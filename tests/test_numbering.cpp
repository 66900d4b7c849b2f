// Numbering in the main window: the next invoice number from the last used one, and the variable
// symbol taken from the invoice number.
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

#include "editor/uFaktura.h"
#include "platform/clicklabel.h"
#include "registers/uDoklady.h"
#include "support/dialogscript.h"
#include "support/document.h"
#include "support/environment.h"
#include "support/invoiceregister.h"
#include "support/registerfiles.h"
#include "support/userinput.h"

using dialogs::Kind;

namespace {
struct Program : StartedProgram {
    Program() { fUdaje->show(); }
};
} // namespace

class TestNumbering : public QObject {
    Q_OBJECT
private slots:
    // What the button makes of the last used number: the next one, the information message for a
    // text that is no 64-bit whole number, the general error report at the largest one, nothing
    // for an empty label.
    void nextNumber_data() {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("next");    // empty: the invoice number stays as it was
        QTest::addColumn<QString>("outcome"); // "", "information" or "error"
        QTest::newRow("leading zeros") << "000123"
                                       << "124"
                                       << "";
        QTest::newRow("minus one") << "-1"
                                   << "0"
                                   << "";
        QTest::newRow("plus sign") << "+41"
                                   << "42"
                                   << "";
        QTest::newRow("one below the largest") << "9223372036854775806"
                                               << "9223372036854775807"
                                               << "";
        QTest::newRow("smallest") << "-9223372036854775808"
                                  << "-9223372036854775807"
                                  << "";
        QTest::newRow("number with a slash") << "2015/7"
                                             << ""
                                             << "information";
        QTest::newRow("blank around digits") << " 12"
                                             << ""
                                             << "information";
        QTest::newRow("twenty digits") << "12345678901234567890"
                                       << ""
                                       << "information";
        QTest::newRow("below the smallest") << "-9223372036854775809"
                                            << ""
                                            << "information";
        QTest::newRow("largest") << "9223372036854775807"
                                 << ""
                                 << "error";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void nextNumber() {
        QFETCH(QString, last);
        QFETCH(QString, next);
        QFETCH(QString, outcome);
        Program p;
        fUdaje->lnaposledy->setText(last);
        fUdaje->edFaktura->setText(QStringLiteral("2026/X"));
        if (outcome == "information")
            p.dlg->message(QStringLiteral("ZORVAN - informácia"),
                           QStringLiteral("Naposledy nebol v \"čísle faktúry\" uvedený číselný údaj."),
                           Kind::Information, dialogs::Ok, dialogs::Ok);
        else if (outcome == "error")
            p.dlg->errorReport(last);
        QTest::mouseClick(fUdaje->btPoradove, Qt::LeftButton);
        VERIFY_DIALOGS(*p.dlg);
        QCOMPARE(fUdaje->edFaktura->text(), next.isEmpty() ? QStringLiteral("2026/X") : next);
        QCOMPARE(fUdaje->lnaposledy->text(), last);
    }

    // Storing, printing, exporting or saving an invoice loaded from the register or opened from a
    // file never takes the last used number back; a new invoice typed lower still records it.
    void anOlderInvoiceNeverLowersTheLastNumber_data() {
        QTest::addColumn<QString>("origin");  // "register", "file" or "new"
        QTest::addColumn<QString>("command"); // "store", "print", "pdf" or "save"
        QTest::addColumn<QString>("cislo");   // the invoice's number (the register holds 20260001)
        QTest::addColumn<QString>("last");    // the last used number afterwards
        // clang-format off
        for (const char* command : {"store", "print", "pdf", "save"}) {
            QTest::addRow("from the register, %s", command) << "register" << command << "20260001" << "20260005";
            QTest::addRow("from a file, %s", command) << "file" << command << "20260002" << "20260005";
            QTest::addRow("new, %s", command) << "new" << command << "20260003" << "20260003";
        }
        QTest::newRow("from a file past the last: moves forward")
            << "file" << "save" << "20260007" << "20260007";
        QTest::newRow("from a file, no whole number: order unknown")
            << "file" << "save" << "2026/2" << "20260005";
        // clang-format on
    }
    void anOlderInvoiceNeverLowersTheLastNumber() {
        QFETCH(QString, origin);
        QFETCH(QString, command);
        QFETCH(QString, cislo);
        QFETCH(QString, last);
        auto p = programSRegistrami([](TestFolders& f, DialogScript&) {
            TestFolders::write(f.inProgram("oldcislo.ini"), "20260005\r\n");
            SqlFile(f.inProgram("DB/doklady.db"))
                .exec("INSERT INTO Faktury (Doklad, Meno_odb) VALUES ('20260001', 'Odberateľ s.r.o.')");
        });
        TfUdaje& w = *fUdaje;
        w.show();
        DialogScript& dlg = *p->dlg;
        const QString fak = p->folders.inWork("f.fak");
        if (origin == "register") {
            w.btDatabaza->trigger();
            QTest::mouseClick(fFaktury->btVyber, Qt::LeftButton);
        } else if (origin == "file") {
            faktura(w, cislo);
            dlg.file(fak);
            w.MenuItem4->trigger();
            TestFolders::write(p->folders.inProgram("oldcislo.ini"), "20260005\r\n");
            dlg.file(fak);
            w.MenuItem20->trigger();
            w.MenuItem2->trigger();
        } else {
            faktura(w, cislo);
        }
        QCOMPARE(w.edFaktura->text(), cislo);
        QCOMPARE(w.lnaposledy->text(), "20260005");
        polozka(w, 1, riadokZaEuro("", "Práca", "2"));
        retype(w.edPoznamka, QStringLiteral("Zmenená"));
        QVERIFY(w.dataZmenene);
        // The output stores the changed invoice first, and then offers the stock check.
        const auto kontrolaOdpisu = [&] {
            dlg.message("ZORVAN", "Chcete vykonať kontrolu odpisu skladových položiek?",
                        dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Cancel);
        };
        if (command == "store") {
            ulozTlacidlom(dlg);
        } else if (command == "print") {
            dlg.print(dialogs::Handler::PrintKind::Print, true, [&](QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(p->folders.inWork("tlac.pdf"));
            });
            kontrolaOdpisu();
            w.btTlac->trigger();
        } else if (command == "pdf") {
            dlg.file(p->folders.inWork("f.pdf"));
            kontrolaOdpisu();
            w.btPdf->trigger();
        } else {
            if (origin != "file") dlg.file(fak);
            w.sbUlozFak->trigger();
        }
        VERIFY_DIALOGS(dlg);
        QVERIFY(!w.dataZmenene);
        QCOMPARE(w.lnaposledy->text(), last);
        QCOMPARE(TestFolders::read(p->folders.inProgram("oldcislo.ini")), last.toUtf8() + "\r\n");
    }

    // Another copy of the program records numbers in the same oldcislo.ini: the next-number command
    // counts from its record; what this copy read or wrote there last is not another's record.
    void nextNumberAfterAnotherCopysRecord_data() {
        QTest::addColumn<QByteArray>("atStart"); // oldcislo.ini at start; empty: none
        QTest::addColumn<QByteArray>("since");   // what another copy left there; empty: removed
        QTest::addColumn<QString>("last");       // the label afterwards
        QTest::newRow("another copy recorded a number")
            << QByteArray("20260000\r\n") << QByteArray("20260001\r\n") << "20260001";
        QTest::newRow("the file as this copy read it")
            << QByteArray("20260000\r\n") << QByteArray("20260000\r\n") << "20260000";
        QTest::newRow("the file made by another copy")
            << QByteArray() << QByteArray("20260003\r\n") << "20260003";
        QTest::newRow("the file removed: the label counts")
            << QByteArray("20260000\r\n") << QByteArray() << "20260000";
    }
    void nextNumberAfterAnotherCopysRecord() {
        QFETCH(QByteArray, atStart);
        QFETCH(QByteArray, since);
        QFETCH(QString, last);
        StartedProgram p([&](TestFolders& f, DialogScript&) {
            if (!atStart.isEmpty()) TestFolders::write(f.inProgram("oldcislo.ini"), atStart);
        });
        fUdaje->show();
        const QString oldCislo = p.folders.inProgram("oldcislo.ini");
        if (since.isEmpty())
            QFile::remove(oldCislo);
        else
            TestFolders::write(oldCislo, since);
        QTest::mouseClick(fUdaje->btPoradove, Qt::LeftButton);
        VERIFY_DIALOGS(*p.dlg);
        QCOMPARE(fUdaje->lnaposledy->text(), last);
        QCOMPARE(fUdaje->edFaktura->text(), QString::number(last.toLongLong() + 1));
    }

    // The copy that closes last leaves a number another copy recorded since its own last read or
    // write; otherwise closing writes the label.
    void closingLeavesAnotherCopysNumber_data() {
        QTest::addColumn<QByteArray>("before"); // another copy's record before this copy saves; empty: none
        QTest::addColumn<QByteArray>("after");  // another copy's record after this copy saves; empty: none
        QTest::addColumn<QByteArray>("file");   // oldcislo.ini after closing
        QTest::newRow("alone") << QByteArray() << QByteArray() << QByteArray("20260001\r\n");
        QTest::newRow("another copy recorded later")
            << QByteArray() << QByteArray("20260003\r\n") << QByteArray("20260003\r\n");
        QTest::newRow("this copy recorded after the other")
            << QByteArray("20260003\r\n") << QByteArray() << QByteArray("20260001\r\n");
    }
    void closingLeavesAnotherCopysNumber() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, file);
        StartedProgram p([](TestFolders& f, DialogScript&) {
            TestFolders::write(f.inProgram("oldcislo.ini"), "20260000\r\n");
        });
        fUdaje->show();
        const QString oldCislo = p.folders.inProgram("oldcislo.ini");
        if (!before.isEmpty()) TestFolders::write(oldCislo, before);
        faktura(*fUdaje, "20260001");
        p.dlg->file(p.folders.inWork("f.fak"));
        fUdaje->sbUlozFak->trigger();
        if (!after.isEmpty()) TestFolders::write(oldCislo, after);
        p.dlg->message(QStringLiteral("ZORVAN"), QStringLiteral("Chcete ukončiť program ZORVAN?"),
                       Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        fUdaje->btExit->trigger();
        VERIFY_DIALOGS(*p.dlg);
        QVERIFY(!fUdaje->isVisible());
        QCOMPARE(TestFolders::read(oldCislo), file);
    }

    void variableSymbolFromTheNumber_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << int(dialogs::Ok);
        QTest::newRow("Cancel") << int(dialogs::Cancel);
    }
    void variableSymbolFromTheNumber() {
        QFETCH(int, answer);
        Program p;
        fUdaje->edFaktura->setText(QStringLiteral("2026015"));
        fUdaje->edVariab->setText(QStringLiteral("111"));
        p.dlg->message(QStringLiteral("ZORVAN"), QStringLiteral("Vložiť číslo faktúry?"), Kind::Confirmation,
                       dialogs::Ok | dialogs::Cancel, dialogs::Button(answer));
        QTest::mouseClick(fUdaje->Label30, Qt::LeftButton);
        VERIFY_DIALOGS(*p.dlg);
        QCOMPARE(fUdaje->edVariab->text(),
                 answer == dialogs::Ok ? QStringLiteral("2026015") : QStringLiteral("111"));
    }
};

QTEST_MAIN(TestNumbering)
#include "test_numbering.moc"
