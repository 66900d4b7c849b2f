// The invoice check: every message, its order, the OK/Cancel rule and the "0" fill.
#include <QtTest>

#include <QLineEdit>

#include "editor/uFaktura.h"
#include "editor/validation.h"
#include "support/dialogscript.h"
#include "support/environment.h"

using dialogs::Kind;
using Rows = QList<QStringList>;

namespace {
// Item and symbol checks show their warnings under this caption; the missing invoice number uses
// "ZORVAN" alone.
const QString caption = QStringLiteral("ZORVAN - kontrola údajov");
// The expected texts must match the checker's messages character for character.
const QString vs = QStringLiteral("Variabilný symbol obsahuje nepovolený znak! Zadaj celé číslo.");
const QString ks = QStringLiteral("Konštantný symbol obsahuje nepovolený znak! Zadajte celé číslo.");
const QString kurz = QStringLiteral("Výmenný kurz musí byť väčší ako 0!");
QString cena(const QString& n) {
    return QStringLiteral("V stĺpci \"Cena za M.J.\" položky *%1* nieje číslo. Zadaj číselný údaj!!!").arg(n);
}
QString dph(const QString& n) {
    return QStringLiteral("V stĺpci \"DPH\" položky *%1* nieje celé číslo. Zadaj číselný údaj!!!").arg(n);
}
// 10 and 20 are the accepted nonzero rates, as the rows below show: 15 and 300 fail while 10, 20
// and 0 pass.
QString sadzba(const QString& n, int reduced = 10, int basic = 20) {
    return QStringLiteral("V položke *%1* je uvedená neplatná sadzba DPH. Platné sadzby sú 0%,%2% alebo %3%!")
        .arg(n, QString::number(reduced), QString::number(basic));
}
QString zlava(const QString& n) {
    return QStringLiteral("V stĺpci \"Zľava\" položky *%1* nieje celé číslo. Zadaj číselný údaj!!!").arg(n);
}
QString zaloha(const QString& n) {
    return QStringLiteral("V stĺpci \"Záloha\" položky *%1* nieje číslo. Zadaj číselný údaj!!!").arg(n);
}
QString pocet(const QString& n) {
    return QStringLiteral("V stĺpci \"Počet\" položky *%1* nieje číslo. Zadaj číselný údaj!!!").arg(n);
}

// A row: name, quantity, price, rate, advance, discount (code and unit do not matter here).
QStringList item(const QString& name, const QString& q = "1", const QString& price = "10",
                 const QString& rate = "20", const QString& advance = "0", const QString& discount = "0") {
    // Eight cells by index, with 0 the code and 3 the unit; the test copies them into one invoice
    // row.
    return {QStringLiteral("K"), name, q, QStringLiteral("ks"), price, rate, advance, discount};
}
} // namespace

class TestValidation : public QObject {
    Q_OBJECT
private slots:
    void messagesInOrder_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("constant");
        QTest::addColumn<bool>("otherCurrency");
        QTest::addColumn<double>("rate");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("cancelAt"); // the message answered Cancel, -1: all OK
        QTest::addColumn<bool>("passes");

        const Rows good{item("A")};
        QTest::newRow("a sound invoice") << "1"
                                         << "2026001"
                                         << "0308" << false << 30.126 << good << QStringList{} << -1 << true;
        QTest::newRow("empty symbols pass") << "1"
                                            << ""
                                            << "" << false << 30.126 << good << QStringList{} << -1 << true;
        // With OK to every warning the check goes on, so both symbol messages and the price
        // message appear; a price written with a dot, 12.50, is not accepted as a number.
        QTest::newRow("both symbols wrong, OK goes on")
            << "1"
            << "12a"
            << "x" << false << 30.126 << Rows{item("A", "1", "12.50")} << QStringList{vs, ks, cena("A")} << -1
            << false;
        // Cancel on the first message stops the check, so the constant symbol message never comes.
        QTest::newRow("Cancel ends the check")
            << "1"
            << "12a"
            << "x" << false << 30.126 << good << QStringList{vs} << 0 << false;
        // Twenty nines lie beyond the signed 64-bit range.
        QTest::newRow("variable symbol beyond 64 bits")
            << "1"
            << "99999999999999999999"
            << "" << false << 30.126 << good << QStringList{vs} << -1 << false;
        // 2147483648 is one more than the largest signed 32-bit value.
        QTest::newRow("constant symbol beyond 32 bits")
            << "1"
            << ""
            << "2147483648" << false << 30.126 << good << QStringList{ks} << -1 << false;
        QTest::newRow("zero rate of another currency")
            << "1"
            << ""
            << "" << true << 0.0 << good << QStringList{kurz} << -1 << false;
        // A zero rate is rejected only when the invoice is in another currency.
        QTest::newRow("zero rate of a euro invoice without dual display")
            << "1"
            << ""
            << "" << false << 0.0 << good << QStringList{} << -1 << true;
        // Messages come in check order, not column order: price, VAT, discount, advance, then
        // quantity. The rate "x" gives the not-an-integer VAT message rather than the invalid-rate
        // one, and "2,5" is not a whole discount.
        QTest::newRow("every item column wrong, in the order of the checks")
            << "1"
            << ""
            << "" << false << 30.126 << Rows{item("X", "b", "12.50", "x", "a", "2,5")}
            << QStringList{cena("X"), dph("X"), zlava("X"), zaloha("X"), pocet("X")} << -1 << false;
        // Even a rate too large for any integer type gets the invalid-rate message rather than the
        // not-an-integer one.
        QTest::newRow("invalid rates of any size")
            << "1"
            << ""
            << "" << false << 30.126
            << Rows{item("A", "1", "1", "15"), item("B", "1", "1", "300"),
                    item("C", "1", "1", "99999999999999999999999")}
            << QStringList{sadzba("A"), sadzba("B"), sadzba("C")} << -1 << false;
        // The expected text is written out, so the name's %1 and %2 must reach the message
        // unchanged.
        QTest::newRow("a name with markers of its own")
            << "1"
            << ""
            << "" << false << 30.126 << Rows{item("Tovar %1 %2", "1", "1", "15")}
            << QStringList{QStringLiteral(
                   "V položke *Tovar %1 %2* je uvedená neplatná sadzba DPH. Platné sadzby "
                   "sú 0%,10% alebo 20%!")}
            << -1 << false;
        // Discounts in the signed 16-bit range, -32768 to 32767, pass whatever their sign; one
        // beyond either end fails below.
        QTest::newRow("discounts that fit the register pass")
            << "1"
            << ""
            << "" << false << 30.126
            << Rows{item("A", "1", "1", "20", "0", "300"), item("B", "1", "1", "20", "0", "-5"),
                    item("C", "1", "1", "10", "0", "32767"), item("D", "1", "1", "0", "0", "-32768")}
            << QStringList{} << -1 << true;
        QTest::newRow("discounts beyond 16 bits")
            << "1"
            << ""
            << "" << false << 30.126
            << Rows{item("A", "1", "1", "20", "0", "32768"), item("B", "1", "1", "20", "0", "-32769")}
            << QStringList{zlava("A"), zlava("B")} << -1 << false;
        // The empty name in row 3 ends the scan, so row 4's dotted price raises nothing.
        QTest::newRow("rows after a gap are not checked")
            << "1"
            << ""
            << "" << false << 30.126 << Rows{item("A"), item("B"), item(""), item("D", "1", "12.50")}
            << QStringList{} << -1 << true;
        // Row 1 is the exception: an empty name there does not end the scan, and row 2's price "x"
        // is reported.
        QTest::newRow("an unnamed row 1 does not end the scan")
            << "1"
            << ""
            << "" << false << 30.126 << Rows{item(""), item("B", "1", "x")} << QStringList{cena("B")} << -1
            << false;
        // A row 1 with a code but no name is checked, and its message names an empty item; the
        // five given cells are padded with empty ones.
        QTest::newRow("a coded row 1 without a name is checked")
            << "1"
            << ""
            << "" << false << 30.126 << Rows{{"55", "", "2", "ks", "x"}, item("B")} << QStringList{cena("")}
            << -1 << false;
        // With no invoice number only that message appears, with OK alone under "ZORVAN", and none
        // of the bad symbols, rate or quantity is reported.
        QTest::newRow("an empty number ends everything")
            << ""
            << "12a"
            << "x" << true << 0.0 << Rows{item("A", "x")}
            << QStringList{QStringLiteral("Nie je zadané číslo faktúry!")} << -1 << false;
    }
    void messagesInOrder() {
        QFETCH(QString, number);
        QFETCH(QString, variable);
        QFETCH(QString, constant);
        QFETCH(bool, otherCurrency);
        QFETCH(double, rate);
        QFETCH(Rows, rows);
        QFETCH(QStringList, messages);
        QFETCH(int, cancelAt);
        QFETCH(bool, passes);
        ScriptedDialogs dlg;
        // Each expected message is scripted with its caption, kind, buttons and the answer to
        // give; Cancel is given only at cancelAt.
        for (int i = 0; i < messages.size(); ++i) {
            if (number.isEmpty())
                dlg->message(QStringLiteral("ZORVAN"), messages[i], Kind::Warning, dialogs::Ok, dialogs::Ok);
            else
                dlg->message(caption, messages[i], Kind::Warning, dialogs::Ok | dialogs::Cancel,
                             i == cancelAt ? dialogs::Cancel : dialogs::Ok);
        }
        KontrolaVstup v;
        v.faktura = number;
        v.variab = variable;
        v.konst = constant;
        v.inaMena = otherCurrency;
        v.euro = rate;
        // Data row r goes to polozky[r + 1], so items start at row 1; value(c) gives an empty
        // string past the end of a short row.
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 8; ++c)
                v.polozky[r + 1][c] = rows[r].value(c);
        QCOMPARE(skontrolujFakturu(v), passes);
        VERIFY_DIALOGS(*dlg);
    }

    // Rows 1 and 2 are named and row 3 is empty, so row 4 lies after the gap and stays unchecked.
    void emptyCellsOfCheckedRowsGetZero() {
        StartedProgram p;
        DialogScript& dlg = *p.dlg;
        fUdaje->edFaktura->setText(QStringLiteral("1"));
        fUdaje->sgPolozky->setCell(stNazov, 1, QStringLiteral("A"));
        fUdaje->sgPolozky->setCell(stNazov, 2, QStringLiteral("pokračovanie"));
        fUdaje->sgPolozky->setCell(stNazov, 4, QStringLiteral("za medzerou"));
        // Cleared so the check below shows whether filling the zeros marks the invoice as changed.
        fUdaje->dataZmenene = false;
        QVERIFY(fUdaje->kontrola());
        VERIFY_DIALOGS(dlg);
        // Only the numeric cells of checked rows get "0"; code and unit stay empty, and row 4 is
        // not filled.
        for (int r : {1, 2})
            for (int c : {stPocet, stCena, stDph, stZaloha, stZlava})
                QCOMPARE(fUdaje->sgPolozky->cell(c, r), "0");
        QCOMPARE(fUdaje->sgPolozky->cell(stKod, 1), QString());
        QCOMPARE(fUdaje->sgPolozky->cell(stMJ, 1), QString());
        QCOMPARE(fUdaje->sgPolozky->cell(stPocet, 4), QString());
        QVERIFY(!fUdaje->dataZmenene);
    }

    void cancelLeavesLaterRowsUnfilled() {
        StartedProgram p;
        DialogScript& dlg = *p.dlg;
        fUdaje->edFaktura->setText(QStringLiteral("1"));
        fUdaje->sgPolozky->setCell(stNazov, 1, QStringLiteral("A"));
        // Row 1's bad price draws the first warning, answered Cancel.
        fUdaje->sgPolozky->setCell(stCena, 1, QStringLiteral("x"));
        fUdaje->sgPolozky->setCell(stNazov, 2, QStringLiteral("B"));
        dlg.message(caption, cena(QStringLiteral("A")), Kind::Warning, dialogs::Ok | dialogs::Cancel,
                    dialogs::Cancel);
        QVERIFY(!fUdaje->kontrola());
        VERIFY_DIALOGS(dlg);
        // Row 1 got its zeros before its check stopped, but row 2 was never reached.
        QCOMPARE(fUdaje->sgPolozky->cell(stPocet, 1), "0");
        QCOMPARE(fUdaje->sgPolozky->cell(stPocet, 2), QString());
    }
};

// QTEST_MAIN makes a full application, as the form's widgets need.
QTEST_MAIN(TestValidation)
#include "test_validation.moc"
