// Numbering in the main window: the next invoice number from the last used one, and the variable
// symbol taken from the invoice number.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/uFaktura.h"
#include "platform/clicklabel.h"
#include "support/dialogscript.h"
#include "support/environment.h"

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
