// The preferences window and predvolby.dat: the file's layout, what the start applies to the
// invoice, and the checks before the file is written.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtEndian>

#include "editor/uFaktura.h"
#include "settings/uNastavene.h"
#include "support/dialogscript.h"
#include "support/environment.h"

using dialogs::Kind;
using Values = QList<qint32>;

namespace {
QByteArray bytesOf(const Values& v) {
    // The array is zero-filled first, then each value is written as four little-endian bytes at
    // offset 4 x i.
    QByteArray b(v.size() * 4, '\0');
    for (int i = 0; i < v.size(); ++i)
        qToLittleEndian<qint32>(v[i], b.data() + 4 * i);
    return b;
}

Values valuesOf(const QByteArray& b) {
    Values v;
    // Only whole 4-byte groups are read. Trailing bytes are dropped, so 59 bytes give 14 values.
    for (int i = 0; i + 4 <= b.size(); i += 4)
        v << qFromLittleEndian<qint32>(b.constData() + i);
    return v;
}

// rates x1000 (6), basic, reduced, signature print/PDF, logo print/PDF, other currency, dual, currency
const Values usdDefaults{30126, 25500, 4300, 390000, 1100, 100000, 23, 5, 1, 0, 2, 1, 1, 1, 4};

// A started program whose predvolby.dat, if given, is written into the working directory before
// the start. An expected start error, if given, is scripted before the start too.
struct Program : StartedProgram {
    explicit Program(const QByteArray* predvolby = nullptr, const QString& startError = {})
        : StartedProgram([&](TestFolders& folders, DialogScript& dlg) {
              if (predvolby) TestFolders::write(folders.inWork(QStringLiteral("predvolby.dat")), *predvolby);
              if (!startError.isEmpty()) dlg.errorReport(startError);
          }) {}
    // The tests treat empty bytes as "the file was never written".
    QByteArray file() const { return TestFolders::read(folders.inWork(QStringLiteral("predvolby.dat"))); }
};

// Opens the preferences from the menu; the action plays the user in the window.
void inPreferences(Program& p, const std::function<void()>& action) {
    // The handler runs the action while the preferences window is open and gives back the dialog's
    // result as its outcome.
    p.dlg->window(QStringLiteral("fNastavene"), [action](QDialog& d) {
        action();
        return d.result();
    });
    fUdaje->mnMoznosti->trigger();
}
} // namespace

class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    void withoutFileEverythingKeepsItsFirstValues() {
        Program p;
        VERIFY_DIALOGS(*p.dlg);
        // Without a file, the rate grid keeps its header row and its first currency column. Row 1
        // has no rates typed in.
        QCOMPARE(fNastavene->sgKurzy->cell(0, 0), QStringLiteral("Mena"));
        QCOMPARE(fNastavene->sgKurzy->cell(0, 2), QStringLiteral("CZK - Česká koruna"));
        QCOMPARE(fNastavene->sgKurzy->cell(1, 2), QString());
        QCOMPARE(fNastavene->seDph20->value(), 20);
        QVERIFY(!fNastavene->chbLogoTlac->isChecked());
        // The invoice's rate is the chosen currency's column. With currency 0, column 1 is 30.126.
        QCOMPARE(fUdaje->edEuro->value(), 30.126);
        QCOMPARE(fUdaje->cbMena->currentIndex(), 0);
        QVERIFY(!fUdaje->dataZmenene);
    }

    void startAppliesTheDefaultsToTheInvoice() {
        const QByteArray bytes = bytesOf(usdDefaults);
        Program p(&bytes);
        VERIFY_DIALOGS(*p.dlg);
        // Rates are stored times 1000 and shown with a decimal comma: 30126 becomes "30,126",
        // 25500 "25,5", 1100 "1,1" and 100000 "100".
        QCOMPARE(fNastavene->sgKurzy->cell(1, 1), QStringLiteral("30,126"));
        QCOMPARE(fNastavene->sgKurzy->cell(1, 2), QStringLiteral("25,5"));
        QCOMPARE(fNastavene->sgKurzy->cell(1, 5), QStringLiteral("1,1"));
        QCOMPARE(fNastavene->sgKurzy->cell(1, 6), QStringLiteral("100"));
        QVERIFY(fNastavene->chbPodpisTlac->isChecked());
        QVERIFY(!fNastavene->chbPodpisPDF->isChecked());
        QVERIFY(!fNastavene->chbLogoTlac->isChecked()); // stored as 2: only 1 counts as set
        QVERIFY(fNastavene->chbLogoPDF->isChecked());
        QVERIFY(!fNastavene->chbDualne->isEnabled());

        // The stored currency index 4 selects the USD entry.
        QCOMPARE(fUdaje->cbMena->currentText(), QStringLiteral("USD - Americký dolár"));
        QVERIFY(fUdaje->chbInaMena->isChecked());
        QVERIFY(fUdaje->chbDualne->isChecked());
        QVERIFY(!fUdaje->chbDualne->isEnabled());
        // The rate comes from column index + 1 of row 1. Index 4 picks column 5, which holds 1100
        // / 1000 = 1.1.
        QCOMPARE(fUdaje->edEuro->value(), 1.1);
        QCOMPARE(fUdaje->seDph20->value(), 23);
        QCOMPARE(fUdaje->seDph10->value(), 5);
        // The VAT pick list holds 0 and the stored reduced and basic rates, in ascending order.
        QCOMPARE(fUdaje->sgPolozky->pickList(stDph), (QStringList{"0", "5", "23"}));
        QVERIFY(!fUdaje->dataZmenene);
    }

    // 0.0625 and 0.1875 are exact in binary, so x 1000 gives real ties: 62.5 goes to 62 and 187.5
    // to 188, each to the even neighbour.
    void roundTripRoundsRatesHalfToEven() {
        Program p;
        inPreferences(p, [] {
            const QStringList rates{"0,0625", "0,1875", "4,3", "390", "1,1", "100"};
            for (int k = 1; k <= 6; ++k)
                fNastavene->sgKurzy->setCell(1, k, rates[k - 1]);
            fNastavene->seDph20->setValue(23);
            fNastavene->seDph10->setValue(5);
            fNastavene->chbLogoTlac->setChecked(true);
            fNastavene->chbInaMena->setChecked(true);
            fNastavene->cbMena->setCurrentIndex(1);
            fNastavene->btExit->click();
            QVERIFY(!fNastavene->chbDualne->isEnabled());
        });
        VERIFY_DIALOGS(*p.dlg);
        // Order: six rates, basic 23, reduced 5, signature print 0 and PDF 0, logo print 1 and PDF
        // 0, other currency 1, dual 1, currency 1.
        QCOMPARE(valuesOf(p.file()),
                 (Values{62, 188, 4300, 390000, 1100, 100000, 23, 5, 0, 0, 1, 0, 1, 1, 1}));
        // Saving does not touch the open invoice.
        QCOMPARE(fUdaje->seDph20->value(), 20);
        QVERIFY(!fUdaje->chbInaMena->isChecked());

        // The next start reads the stored values back.
        const QByteArray saved = p.file();
        // The first program's windows go before the second program starts on the saved file.
        p.windows.reset();
        Program again(&saved);
        QCOMPARE(fNastavene->sgKurzy->cell(1, 1), QStringLiteral("0,062"));
        QCOMPARE(fNastavene->sgKurzy->cell(1, 2), QStringLiteral("0,188"));
        // Currency index 1 now takes column 2, whose stored 188 reads back as 0.188.
        QCOMPARE(fUdaje->edEuro->value(), 0.188);
        QCOMPARE(fUdaje->cbMena->currentIndex(), 1);
    }

    void ratesThatAreNotPositiveNumbersAreRefused_data() {
        QTest::addColumn<QString>("rate");
        // Only a decimal comma is accepted, so "30.126" fails. 0,0004 x 1000 = 0.4 rounds to a
        // stored 0, which is refused like a typed zero.
        QTest::newRow("decimal point") << "30.126";
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-1,5";
        QTest::newRow("rounds to zero") << "0,0004";
    }
    void ratesThatAreNotPositiveNumbersAreRefused() {
        QFETCH(QString, rate);
        const QByteArray bytes = bytesOf(usdDefaults);
        Program p(&bytes);
        inPreferences(p, [&p, rate] {
            fNastavene->sgKurzy->setCell(1, 3, rate);
            // The warning is scripted inside the window, before Exit, and names the currency of
            // column 3.
            p.dlg->message(
                QStringLiteral("ZORVAN"),
                QStringLiteral("Mena PLN - Poľský zlotý nemá zadaný korektný kurz. Zadaj číselný údaj!!!"),
                Kind::Warning, dialogs::Ok, dialogs::Ok);
            fNastavene->btExit->click();
        });
        VERIFY_DIALOGS(*p.dlg);
        // The window closes rejected and the file keeps its original bytes.
        QCOMPARE(fNastavene->result(), int(QDialog::Rejected));
        QCOMPARE(p.file(), bytes);
    }

    void rateTooLargeForTheFileIsAnError() {
        Program p;
        inPreferences(p, [&p] {
            for (int k = 1; k <= 6; ++k)
                fNastavene->sgKurzy->setCell(1, k, QStringLiteral("1"));
            // 3000000 x 1000 = 3e9 exceeds the qint32 maximum of 2147483647, so it cannot be
            // stored. An error report naming the value is expected instead of a warning.
            fNastavene->sgKurzy->setCell(1, 4, QStringLiteral("3000000"));
            p.dlg->errorReport(QStringLiteral("3000000"));
            fNastavene->btExit->click();
        });
        VERIFY_DIALOGS(*p.dlg);
        QVERIFY(p.file().isEmpty());
    }

    void closedWithoutSavingKeepsTheValuesForTheRun() {
        Program p;
        // The window is closed without Exit: the checkbox keeps its state for the run, but no file
        // is written.
        inPreferences(p, [] { fNastavene->chbLogoTlac->setChecked(true); });
        VERIFY_DIALOGS(*p.dlg);
        QVERIFY(fNastavene->chbLogoTlac->isChecked());
        QVERIFY(p.file().isEmpty());
    }

    void typedCurrencyThatNamesNoEntryIsStoredAsMinusOne() {
        Program p;
        inPreferences(p, [] {
            for (int k = 1; k <= 6; ++k)
                fNastavene->sgKurzy->setCell(1, k, QStringLiteral("1"));
            fNastavene->cbMena->setEditText(QStringLiteral("EUR"));
            fNastavene->btExit->click();
        });
        VERIFY_DIALOGS(*p.dlg);
        // Text that matches no list entry gives index -1, which is stored as the last value.
        // value(14) returns 0 on a short file, so a missing value also fails.
        QCOMPARE(valuesOf(p.file()).value(14), -1);
    }

    void damagedFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("currency");
        Values noEntry = usdDefaults;
        noEntry[14] = -1;
        Values beyond = usdDefaults;
        beyond[14] = 7;
        // 59 bytes is one short of 15 x 4 = 60. The start reports predvolby.dat and keeps currency
        // 0.
        QTest::newRow("shorter than 60 bytes") << bytesOf(usdDefaults).left(59) << "predvolby.dat" << 0;
        QTest::newRow("no currency entry") << bytesOf(noEntry) << "mena" << 0;
        // Index 7 lies past the list: no report, and the invoice stays on currency 0.
        QTest::newRow("currency index beyond the list") << bytesOf(beyond) << "" << 0;
        // Bytes past the first 60 are ignored, so the file applies as usual, currency 4 included.
        QTest::newRow("longer file") << bytesOf(usdDefaults) + QByteArray(100, 'x') << "" << 4;
    }
    void damagedFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QFETCH(int, currency);
        Program p(&bytes, error);
        VERIFY_DIALOGS(*p.dlg);
        QCOMPARE(fUdaje->cbMena->currentIndex(), currency);
        if (!error.isEmpty()) QCOMPARE(fUdaje->seDph20->value(), 20); // nothing after the failure applied
    }
};

QTEST_MAIN(TestPreferences)
#include "test_preferences.moc"
