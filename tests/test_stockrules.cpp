// The rules of the stock register over plain values: a stock item's name spread over two rows of
// the invoice, the quantity typed for it, and the movement each post of a goods record logs.
#include <QtTest>

#include "registers/iteminsert.h"
#include "registers/stocklog.h"

using stock::NextRow;

namespace {

// Builds n ASCII letters, each one byte in UTF-8, so a(52) is exactly 52 bytes and byte counts in
// the row names can be read straight off the arguments.
QString a(int n) {
    return QString(n, QLatin1Char('a'));
}
// Same as a() with a different letter, so the part of a name that moves to the next row can be
// told apart from the part that stays.
QString b(int n) {
    return QString(n, QLatin1Char('b'));
}
// Each letter takes two UTF-8 bytes, so c(25) is 25 letters but 50 bytes; the cases use it to tell
// a byte limit apart from a character limit.
QString c(int n) {
    return QString(n, QChar(0x010D)); // č: two bytes in UTF-8
}
// Stands for an absent next row or an absent movement, so an empty std::optional can be compared
// as a plain string through value_or.
const QString none = QStringLiteral("<none>");

} // namespace

class TestStockRules : public QObject {
    Q_OBJECT
private slots:
    // The cases show the wrapping rule by bytes: up to 52 bytes stay in one row; a longer name
    // breaks at the last blank found in bytes 36..53, and that blank is dropped; with no blank
    // there, it is cut at byte 50 on a character boundary. For example, a(34) + " " + b(21) is 56
    // bytes with its only blank at byte 35, so it is cut hard: a(34) + " " + b(15) makes 50 bytes,
    // and b(6) goes on.
    void nameCells_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("nextRow");
        const int free = int(NextRow::Free);
        QTest::newRow("52 bytes stay in one row") << a(52) << free << a(52) << none;
        QTest::newRow("53 bytes are wrapped") << a(53) << free << a(50) << a(3);
        QTest::newRow("only blank at byte 40") << a(39) + " " + b(20) << free << a(39) << b(20);
        // The blanks are at bytes 20 and 55, both outside 36..53, so the name is cut at byte 50:
        // a(19) + " " + a(30) stays, and b(4) + " " + b(5) goes on with its own blank kept.
        QTest::newRow("blanks at 20 and 55, none in 36..53")
            << a(19) + " " + a(30) + b(4) + " " + b(5) << free << a(19) + " " + a(30) << b(4) + " " + b(5);
        QTest::newRow("blank at byte 53") << a(52) + " " + b(3) << free << a(52) << b(3);
        QTest::newRow("blank at byte 36") << a(35) + " " + b(20) << free << a(35) << b(20);
        QTest::newRow("blank at byte 35 is too early")
            << a(34) + " " + b(21) << free << a(34) + " " + b(15) << b(6);
        // c(25) ends exactly at byte 50, so the cut falls between letters.
        QTest::newRow("30 letters, 25 accented: 55 bytes") << c(25) + a(5) << free << c(25) << a(5);
        // č takes bytes 50 and 51, so the cut falls before it and the row keeps only 49 bytes.
        QTest::newRow("a letter across byte 50 opens the next row")
            << a(49) + c(1) + b(10) << free << a(49) << c(1) + b(10);
        // The emoji takes bytes 49..52, so the row ends at byte 48 rather than split a character.
        QTest::newRow("a 4-byte character across byte 50")
            << a(48) + QString::fromUcs4(U"\U0001F600") + b(5) << free << a(48)
            << QString::fromUcs4(U"\U0001F600") + b(5);
        // The blanks fall at bytes 10, 20, ... 300; of those in 36..53 the one at byte 50 is taken
        // (not the one at 40). The 249 bytes left then go to the next row whole, without being
        // wrapped again.
        QTest::newRow("300 bytes: the rest whole in the next row")
            << QStringLiteral("abcdefghi ").repeated(30) << free
            << QStringLiteral("abcdefghi ").repeated(4) + "abcdefghi"
            << QStringLiteral("abcdefghi ").repeated(25).chopped(1);
        // Trimmed, the name is a(50) and fits. Untrimmed it is 55 bytes, yet it is stored exactly
        // as typed: the trimmed length only decides whether to wrap.
        QTest::newRow("control characters around a short name: stored as it is")
            << "\t\x01 " + a(50) + " \n"
            << free << "\t\x01 " + a(50) + " \n"
            << none;
        // Once wrapping is needed, the control characters and blanks at both ends are trimmed
        // first, and the rest splits as in "only blank at byte 40".
        QTest::newRow("control characters around a long name are trimmed")
            << "\x02  " + a(39) + " " + b(20) + "\r\n"
            << free << a(39) << b(20);
        // U+00A0 is two bytes and is not trimmed, so 53 bytes must wrap; with no blank in 36..53
        // the cut at byte 50 leaves the no-break space plus a(48).
        QTest::newRow("a no-break space is no blank to trim")
            << QString(QChar(0x00A0)) + a(51) << free << QString(QChar(0x00A0)) + a(48) << a(3);
        // With the next row taken, nothing is wrapped, even past 52 bytes.
        QTest::newRow("next row occupied: the whole name stays")
            << a(39) + " " + b(20) << int(NextRow::Occupied) << a(39) + " " + b(20) << none;
        // With no next row, the row keeps what wrapping would keep and the rest is lost.
        QTest::newRow("last row: the rest is dropped")
            << a(39) + " " + b(20) << int(NextRow::None) << a(39) << none;
        QTest::newRow("empty name") << QString() << free << QString() << none;
    }
    void nameCells() {
        QFETCH(QString, name);
        QFETCH(int, next);
        QFETCH(QString, row);
        QFETCH(QString, nextRow);
        const stock::NameCells cells = stock::nameCells(name, NextRow(next));
        QCOMPARE(cells.row, row);
        QCOMPARE(cells.next.value_or(none), nextRow);
        // Whenever a name is wrapped, the row that stays must fit in 52 UTF-8 bytes, whatever the
        // case.
        if (cells.next) QVERIFY(cells.row.toUtf8().size() <= 52);
    }

    // The cases show what readQuantity takes: a cancelled box gives the preset 1; a decimal comma
    // is read and the text is rebuilt without trailing zeros ("2,50" gives "2,5"); a long fraction
    // keeps 15 significant digits in its text; a decimal point, an exponent, letters or an empty
    // answer give no number.
    void quantity_data() {
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("preset") << false << "1" << true << 1.0 << "1";
        QTest::newRow("cancel gives the preset") << true << "" << true << 1.0 << "1";
        QTest::newRow("2,50 shows 2,5") << false << "2,50" << true << 2.5 << "2,5";
        QTest::newRow("blanks around") << false << " 3 " << true << 3.0 << "3";
        QTest::newRow("negative") << false << "-2" << true << -2.0 << "-2";
        QTest::newRow("zero") << false << "0" << true << 0.0 << "0";
        QTest::newRow("long fraction")
            << false << "0,1234567890123456" << true << 0.1234567890123456 << "0,123456789012346";
        QTest::newRow("a point is no decimal comma") << false << "2.5" << false << 0.0 << "";
        QTest::newRow("cleared") << false << "" << false << 0.0 << "";
        QTest::newRow("letters") << false << "dva" << false << 0.0 << "";
        QTest::newRow("exponent") << false << "1e3" << false << 0.0 << "";
    }
    void quantity() {
        QFETCH(bool, cancelled);
        QFETCH(QString, answer);
        QFETCH(bool, number);
        QFETCH(double, value);
        QFETCH(QString, text);
        // A cancelled box is passed as nullopt, which readQuantity must tell apart from an empty
        // answer.
        const auto q = stock::readQuantity(cancelled ? std::nullopt : std::optional<QString>(answer));
        QCOMPARE(q.has_value(), number);
        // Value and text are only checked when the answer was taken as a number.
        if (!q) return;
        QCOMPARE(q->value, value);
        QCOMPARE(q->text, text);
    }

    // The post kinds as the cases use them: 0 is an insert, 1 a write-off, 2 a change by the user,
    // 3 Storno and 4 a mass change. Only 0 and 2 ask for a description. Objem is after minus
    // before, e.g. Stav 10 to 7 gives -3. A cancelled description becomes "-", a cleared one stays
    // empty, and a mass change logs "Hromadná zmena" whatever was answered.
    void movement_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("after");
        QTest::addColumn<double>("before");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("movement"); // Doklad|Objem|Subjekt, or <none>
        QTest::newRow("insert with Stav 25")
            << 0 << 25.0 << 0.0 << false << "Príjemka 7" << true << "Príjemka 7|25|Vklad položky";
        QTest::newRow("insert without Stav")
            << 0 << 0.0 << 0.0 << false << "-" << true << "-|0|Vklad položky";
        QTest::newRow("Stav 10 to 7")
            << 2 << 7.0 << 10.0 << false << "inventúra" << true << "inventúra|-3|Zmena užívateľom";
        QTest::newRow("price only") << 2 << 10.0 << 10.0 << false << "cena" << true
                                    << "cena|0|Zmena užívateľom";
        QTest::newRow("description cancelled")
            << 2 << 4.5 << 2.0 << true << "" << true << "-|2.5|Zmena užívateľom";
        QTest::newRow("description cleared")
            << 2 << 1.0 << 1.0 << false << "" << true << "|0|Zmena užívateľom";
        QTest::newRow("mass change") << 4 << 3.0 << 3.0 << true << "" << false
                                     << "Hromadná zmena|0|Zmena sadzby DPH";
        QTest::newRow("write-off logs nothing") << 1 << 2.0 << 5.0 << true << "" << false << none;
        QTest::newRow("Storno is never written") << 3 << 2.0 << 5.0 << true << "" << false << none;
    }
    void movement() {
        QFETCH(int, kind);
        QFETCH(double, after);
        QFETCH(double, before);
        QFETCH(bool, cancelled);
        QFETCH(QString, description);
        QFETCH(bool, asks);
        QFETCH(QString, movement);
        // asksDescription is checked on its own, apart from the movement, since the window uses it
        // to decide whether to show the box at all.
        QCOMPARE(stock::asksDescription(quint8(kind)), asks);
        const auto m = stock::movementOfPost(quint8(kind), after, before,
                                             cancelled ? std::nullopt : std::optional<QString>(description));
        // QString::arg formats the double without a locale, so Objem reads "2.5" here, not "2,5".
        QCOMPARE(m ? QStringLiteral("%1|%2|%3").arg(m->doklad).arg(m->objem).arg(m->subjekt) : none,
                 movement);
    }
};

// The functions under test need no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestStockRules)
#include "test_stockrules.moc"
