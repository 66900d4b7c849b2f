// The dialog seam's real dialogs, shown as the user sees them and answered with the user's keys
// and clicks.
#include <QtTest>

#include <QAbstractButton>
#include <QMessageBox>
#include <QProcess>

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/potranslator.h"
#include "support/userinput.h"

namespace {

QAbstractButton* button(QWidget* dialog, const QString& text) {
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        if (b->text().remove(QLatin1Char('&')) == text) return b;
    return nullptr;
}

void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, modifiers);
}

const char* childMarker = "ZORVAN_REPORT_CHILD";

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT

    PoTranslator m_slovak;

private slots:
    void initTestCase() {
        QVERIFY(m_slovak.load(QStringLiteral(ZORVAN_SHARE_DIR "/lclstrconsts.sk.po")));
        QCoreApplication::installTranslator(&m_slovak);
    }

    // Only the end button ends the program: whatever else closes the general error report goes on,
    // so the open invoice is still there to be saved.
    void errorReportGoesOn_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Enter on the default button") << "enter";
        QTest::newRow("Enter with the focus on the end button") << "tab enter";
        QTest::newRow("the close box") << "close";
    }
    void errorReportGoesOn() {
        QFETCH(QString, how);
        bool played = false;
        whenShown([&](QWidget* report) {
            played = true;
            if (how == QLatin1String("escape")) {
                key(Qt::Key_Escape);
            } else if (how == QLatin1String("enter")) {
                key(Qt::Key_Return);
            } else if (how == QLatin1String("tab enter")) {
                QAbstractButton* end = button(report, QStringLiteral("Prerušiť"));
                for (int i = 0; i < 4 && QApplication::focusWidget() != end; ++i)
                    key(Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), end);
                key(Qt::Key_Return);
            } else {
                report->close();
            }
        });
        errors::report(QStringLiteral("Súbor sa nedá zapísať."));
        QVERIFY(played);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // The end button still ends the program, by a click or by its mnemonic; played in a second copy
    // of this test, whose end is watched.
    void endButtonEndsTheProgram_data() {
        QTest::addColumn<bool>("byMnemonic");
        QTest::newRow("click") << false;
        QTest::newRow("mnemonic") << true;
    }
    void endButtonEndsTheProgram() {
        QFETCH(bool, byMnemonic);
        if (qEnvironmentVariableIsSet(childMarker)) {
            whenShown([byMnemonic](QWidget* report) {
                if (byMnemonic)
                    key(Qt::Key_P, Qt::AltModifier);
                else
                    QTest::mouseClick(button(report, QStringLiteral("Prerušiť")), Qt::LeftButton);
            });
            errors::report(QStringLiteral("Súbor sa nedá zapísať."));
            std::_Exit(2); // went on
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(childMarker), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("endButtonEndsTheProgram:%1").arg(QLatin1String(QTest::currentDataTag()))});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
        QVERIFY(!child.readAllStandardOutput().contains("Totals:"));
    }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
