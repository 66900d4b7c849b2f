// Number texts and rounding: the rules every amount of the program rests on.
#include <QtTest>

#include "platform/errors.h"
#include "platform/numbers.h"

// Tests the pure number functions; none of them needs a window.
class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    // Only exact halves go to the even neighbour: 22.5 gives 22, 67.5 gives 68, -2.5 gives -2. A
    // value such as 2.51 rounds to the nearer whole number, 3.
    void roundsHalfToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("22.5 down to even") << 22.5 << 22.0;
        QTest::newRow("67.5 up to even") << 67.5 << 68.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("62.5") << 62.5 << 62.0;
        QTest::newRow("187.5") << 187.5 << 188.0;
        QTest::newRow("not a half") << 2.51 << 3.0;
    }
    void roundsHalfToEven() {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(num::roundHalfEven(value), rounded);
    }

    // 0.125 and 0.375 are exact binary halves of a cent, so the rule to the even cent decides
    // them: 0,12 and 0,38.
    void roundsCents_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0,125 to the even cent") << 0.125 << "0,12";
        QTest::newRow("0,375 to the even cent") << 0.375 << "0,38";
        QTest::newRow("8,991") << 8.991 << "8,99";
    }
    void roundsCents() {
        QFETCH(double, value);
        QFETCH(QString, text);
        // The rounded cents are compared as formatted text, with a decimal comma, not as doubles.
        QCOMPARE(num::fixed(num::roundCents(value)), text);
    }

    // Only the decimal comma is accepted, with blanks around the number and an optional sign. A
    // dot, digit grouping, an exponent, or a lone sign or comma all fail.
    void parsesDecimals_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << "12,50" << true << 12.5;
        QTest::newRow("whole") << "25" << true << 25.0;
        QTest::newRow("blanks around") << "  3,5 " << true << 3.5;
        QTest::newRow("sign") << "-0,5" << true << -0.5;
        QTest::newRow("plus sign") << "+7" << true << 7.0;
        QTest::newRow("dot") << "12.50" << false << 0.0;
        QTest::newRow("grouped") << "1 234,5" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        QTest::newRow("exponent") << "1E5" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("sign only") << "-" << false << 0.0;
        QTest::newRow("comma only") << "," << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
    }
    void parsesDecimals() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const auto v = num::parseDecimal(text);
        QCOMPARE(v.has_value(), ok);
        // The value is checked only when parsing succeeded.
        if (ok) QCOMPARE(*v, value);
    }

    // isWholeNumber judges only the form, an optional minus followed by digits with no blanks.
    // parseWhole also needs the value to fit in 64 bits, so twenty nines is whole but gives no
    // value.
    void parsesWholeNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("fits64");
        QTest::newRow("digits") << "123" << true << true;
        QTest::newRow("negative") << "-5" << true << true;
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << true << false;
        QTest::newRow("letter") << "12a" << false << false;
        QTest::newRow("comma") << "2,5" << false << false;
        QTest::newRow("blank") << " 1" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void parsesWholeNumbers() {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QFETCH(bool, fits64);
        QCOMPARE(num::isWholeNumber(text), whole);
        QCOMPARE(num::parseWhole(text).has_value(), fits64);
    }

    // toDecimal must throw, and the error's message must quote the rejected text; QFAIL is reached
    // only when nothing was thrown.
    void conversionErrorNamesTheText() {
        try {
            num::toDecimal(QStringLiteral("x1"));
            QFAIL("no error");
        } catch (const ConversionError& e) {
            QVERIFY(e.message().contains(QStringLiteral("x1")));
        }
    }

    // The texts are produced when the rows are built, so each row carries both the output and the
    // expected text. shortest keeps up to 15 significant digits (1/3 gives fifteen threes) and
    // drops trailing zeros. fixed keeps two decimals and never shows "-0,00". grouped separates
    // thousands with U+00A0, and its second argument sets the number of decimals.
    void formatsTexts_data() {
        QTest::addColumn<QString>("got");
        QTest::addColumn<QString>("expected");
        QTest::newRow("shortest 30,126") << num::shortest(30.126) << "30,126";
        QTest::newRow("shortest 25,5") << num::shortest(25500 / 1000.0) << "25,5";
        QTest::newRow("shortest 1") << num::shortest(1000 / 1000.0) << "1";
        QTest::newRow("shortest 0,062") << num::shortest(62 / 1000.0) << "0,062";
        QTest::newRow("shortest 15 digits") << num::shortest(1.0 / 3) << "0,333333333333333";
        QTest::newRow("fixed") << num::fixed(1234.5) << "1234,50";
        QTest::newRow("fixed negative") << num::fixed(-3) << "-3,00";
        QTest::newRow("fixed negative zero") << num::fixed(-0.001) << "0,00";
        QTest::newRow("fixed half cent down to even") << num::fixed(0.125) << "0,12";
        QTest::newRow("fixed half cent up to even") << num::fixed(0.375) << "0,38";
        QTest::newRow("fixed as Round takes it") << num::fixed(12.915) << "12,92";
        QTest::newRow("grouped half cent to even")
            << num::grouped(1234.125) << QStringLiteral("1\u00A0234,12");
        QTest::newRow("grouped") << num::grouped(1234.5) << QStringLiteral("1\u00A0234,50");
        QTest::newRow("grouped millions")
            << num::grouped(-1234567.891) << QStringLiteral("-1\u00A0234\u00A0567,89");
        QTest::newRow("grouped small") << num::grouped(999) << "999,00";
        QTest::newRow("grouped rate") << num::grouped(30.126, 3) << "30,126";
    }
    void formatsTexts() {
        QFETCH(QString, got);
        QFETCH(QString, expected);
        QCOMPARE(got, expected);
    }
};

// A main without a GUI application, since no widgets are involved.
QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
