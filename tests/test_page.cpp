// The invoice page as drawn on a recording canvas: positions, texts and the money arithmetic.
#include <QtTest>

#include "output/pagelayout.h"
#include "output/paintercanvas.h"
#include "support/recordingcanvas.h"

namespace {

using Riadok = std::array<QString, 8>; // code, name, quantity, unit, price, VAT, advance, discount

const QString nbsp = QStringLiteral("\u00A0");

// Builds page data with invoice 2024001, rate 30.126 and code SKK, which tests override as needed.
// The given rows go to polozky from index 1, in order.
UdajeStrany faktura(std::initializer_list<Riadok> riadky) {
    UdajeStrany u;
    u.faktura = QStringLiteral("2024001");
    u.euro = 30.126;
    u.kodMeny = QStringLiteral("SKK");
    int r = 1;
    for (const Riadok& riadok : riadky)
        u.polozky[r++] = riadok;
    return u;
}

// Only name, quantity and price vary by default. The code is K1, the unit ks, the VAT text "20",
// the advance "0" and the discount empty.
Riadok polozka(const QString& nazov, const QString& pocet, const QString& cena, const QString& dph = "20",
               const QString& zaloha = "0", const QString& zlava = "") {
    return {QStringLiteral("K1"), nazov, pocet, QStringLiteral("ks"), cena, dph, zaloha, zlava};
}

// Takes the data by non-const reference because drawing can write back into it;
// codedRowsGetZerosInEmptyNumberCells relies on the zeros kresliStranu puts there.
RecordingCanvas nakresli(UdajeStrany& u) {
    RecordingCanvas c;
    kresliStranu(c, u);
    return c;
}

// Expected record of a text in a rectangle l,t,r,b whose text is placed at top; on a euro page top
// can sit above t, as in 497 for a rectangle from 498.
QString cell(int l, int t, int r, int b, int top, const QString& font, const QString& text) {
    return QStringLiteral("cell %1,%2,%3,%4@%5 %6 \"%7\"")
        .arg(l)
        .arg(t)
        .arg(r)
        .arg(b)
        .arg(top)
        .arg(font, text);
}

QString text(int x, int y, const QString& font, const QString& t) {
    return QStringLiteral("text %1,%2 %3 \"%4\"").arg(x).arg(y).arg(font, t);
}

// The value texts of the three totals ("Celkom k úhrade:", "Uhradené zálohou:", "Uhradiť:") below
// rows ending at y, in the main column (x 420) or the dual one (x 560).
QStringList sucty(const RecordingCanvas& c, int y, int x = 420) {
    QStringList values;
    // The three totals lie 20, 48 and 70 below the last row, so for y 370 at 390, 418 and 440.
    // section(1) keeps the text between the first pair of quotes.
    for (int k : {20, 48, 70})
        for (const QString& e : c.at(x, y + k))
            values << e.section(QLatin1Char('"'), 1, 1);
    return values;
}

// The recapitulation's values below rows ending at y: reduced base and VAT, basic base and VAT,
// total base and VAT.
QStringList rekapitulacia(const RecordingCanvas& c, int y) {
    QStringList values;
    // Three lines at 128, 143 and 158 below the rows, each read at x 105 (base) then x 205 (VAT),
    // giving reduced, basic and total in that order.
    for (int k : {128, 143, 158})
        for (int x : {105, 205})
            for (const QString& e : c.at(x, y + k))
                values << e.section(QLatin1Char('"'), 1, 1);
    return values;
}

} // namespace

class TestPage : public QObject {
    Q_OBJECT
private slots:
    // Mapping multiplies and rounds halves to even. 55 x 1.5 = 82.5 gives 82, 45 x 1.5 = 67.5
    // gives 68, 760 x 1.178 = 895.28 gives 895. A 1 pen at 0.5 is 0.5 and goes to 0.
    void mapsUnitsHalfToEven_data() {
        QTest::addColumn<float>("s");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("mapped");
        QTest::newRow("width at 1") << 1.0f << "x" << 760 << 760;
        QTest::newRow("height at 1") << 1.0f << "y" << 1100 << 1100;
        QTest::newRow("width at 1.178") << 1.178f << "x" << 760 << 895;
        QTest::newRow("height at 1.178") << 1.178f << "y" << 1100 << 1296;
        QTest::newRow("x 50 at 1.178") << 1.178f << "x" << 50 << 59;
        QTest::newRow("x 700 at 1.178") << 1.178f << "x" << 700 << 825;
        QTest::newRow("y 45 at 1.178") << 1.178f << "y" << 45 << 53;
        QTest::newRow("x 55 at 1.5: half down to even") << 1.5f << "x" << 55 << 82;
        QTest::newRow("y 45 at 1.5: half up to even") << 1.5f << "y" << 45 << 68;
        QTest::newRow("14 pt at 1.178") << 1.178f << "font" << 14 << 16;
        QTest::newRow("8 pt at 1.178") << 1.178f << "font" << 8 << 9;
        QTest::newRow("7 pt at 1.5: half down to even") << 1.5f << "font" << 7 << 10;
        QTest::newRow("9 pt at 1.5: half up to even") << 1.5f << "font" << 9 << 14;
        QTest::newRow("thick pen at 1.178") << 1.178f << "pen" << 3 << 4;
        QTest::newRow("thin pen at 1.5") << 1.5f << "pen" << 1 << 2;
        QTest::newRow("thin pen at 0.5") << 0.5f << "pen" << 1 << 0;
    }
    void mapsUnitsHalfToEven() {
        QFETCH(float, s);
        QFETCH(QString, what);
        QFETCH(int, value);
        QFETCH(int, mapped);
        // One scale for x, y and fonts, so each row tests a single multiplication.
        const PageScale m{s, s, s};
        const int got = what == "x"     ? m.mapX(value)
                        : what == "y"   ? m.mapY(value)
                        : what == "pen" ? m.penWidth(value)
                                        : m.fontPoints(value);
        QCOMPARE(got, mapped);
    }

    void printerMappingKeepsItsAxesApart() {
        // The printer maps x and y by their own scales and leaves font sizes as they are.
        const PageScale m{6.3466668f, 6.1945453f, 1.0f};
        // x uses the first scale: 50 x 6.3466668 = 317.33, giving 317. y uses the second: 20 x
        // 6.1945453 = 123.89, giving 124.
        QCOMPARE(m.mapX(50), 317);
        QCOMPARE(m.mapX(700), 4443);
        QCOMPARE(m.mapY(20), 124);
        QCOMPARE(m.mapY(1034), 6405);
        // Pens follow a page scale, not the font scale of 1: 1 becomes 6 and 3 becomes 19, while
        // 14 pt stays 14.
        QCOMPARE(m.penWidth(1), 6);
        QCOMPARE(m.penWidth(3), 19);
        QCOMPARE(m.fontPoints(14), 14);
    }

    void payerInvoiceInEuro() {
        UdajeStrany u = faktura({polozka("A", "2", "10")});
        // Row: 2 x 10 = 20,00 base, 20 % VAT, total 24,00, drawn at y 355 in columns quantity 420,
        // price 468, VAT 555, base 575 and total 640.
        const RecordingCanvas c = nakresli(u);
        // The item rows draw in the regular 8 points that the head leaves.
        QCOMPARE(c.at(-1, 355), (QStringList{
                                    text(50, 355, "8", "K1"),
                                    text(125, 355, "8", "A"),
                                    cell(420, 355, 465, 370, 355, "8", "2 ks"),
                                    cell(468, 355, 527, 370, 355, "8", "10,00"),
                                    cell(533, 355, 549, 370, 355, "8", ""),
                                    cell(555, 355, 572, 370, 355, "8", "20"),
                                    cell(575, 355, 635, 370, 355, "8", "20,00"),
                                    cell(640, 355, 700, 370, 355, "8", "24,00"),
                                }));
        // One row of 15 units ends at 370, the y all the totals and the recapitulation are
        // measured from.
        const int y = 370;
        QCOMPARE(c.at(-1, y + 20), (QStringList{cell(200, 390, 400, 417, 390, "11b", "Celkom k úhrade:"),
                                                cell(420, 390, 550, 417, 390, "11b", "24,00 €")}));
        QCOMPARE(sucty(c, y), (QStringList{"24,00 €", "0,00 €", "24,00 €"}));
        QCOMPARE(rekapitulacia(c, y),
                 (QStringList{"0,00 €", "0,00 €", "20,00 €", "4,00 €", "20,00 €", "4,00 €"}));
        // A euro page sets the recapitulation's texts higher than their rectangles.
        QCOMPARE(c.at(105, y + 128), QStringList{cell(105, 498, 195, 508, 497, "7", "0,00 €")});
        // On this euro page the rectangle at 498 has its text at 497, one unit higher, and the
        // rate labels sit at 498 and 512.
        QCOMPARE(c.at(55, y + 156), QStringList{text(55, 526, "7", "CELKOM")});
        QCOMPARE(c.at(60, y + 128), QStringList{text(60, 498, "7", "10%")});
        QCOMPARE(c.at(60, y + 142), QStringList{text(60, 512, "7", "20%")});
        // Without dual display: one column of boxes and no conversion note.
        QCOMPARE(c.ofKind("rect").mid(4),
                 (QStringList{"rect 410,385,560,414 pen3", "rect 410,438,560,460 pen1",
                              "rect 50,480,300,540 pen1"}));
        // After the head's four boxes come the bold to-pay box, the advance box and the
        // recapitulation box; nothing is drawn at 463, where the conversion note would be.
        QCOMPARE(c.at(-1, y + 93), QStringList());
        QVERIFY(c.at(560, y + 20).isEmpty());
    }

    void rowArithmetic_data() {
        QTest::addColumn<QString>("pocet");
        QTest::addColumn<QString>("cena");
        QTest::addColumn<QString>("zlava");
        QTest::addColumn<QString>("zaklad");
        QTest::addColumn<QString>("spolu");
        QTest::addColumn<QString>("kUhrade");
        // 3 x 3,33 = 9,99, less 10 % = 8,991, base 8,99; VAT 20 % of 8,99 = 1,798, giving 1,80;
        // total 10,79.
        QTest::newRow("10 % off 3 x 3,33") << "3"
                                           << "3,33"
                                           << "10"
                                           << "8,99"
                                           << "10,79"
                                           << "10,79 €";
        // 0,125 gives base 0,12 (half to even). VAT Round(20 x 0,12) / 100 = 0,02, so the total is
        // 0,14, not 0,15 as from 0,125 x 1,2.
        QTest::newRow("half cent down to even") << "1"
                                                << "0,125"
                                                << ""
                                                << "0,12"
                                                << "0,14"
                                                << "0,14 €";
        // 0,375 gives 0,38. VAT Round(20 x 0,38 = 7,6) = 8, so 0,08 and a total of 0,46.
        QTest::newRow("half cent up to even") << "1"
                                              << "0,375"
                                              << ""
                                              << "0,38"
                                              << "0,46"
                                              << "0,46 €";
        // A negative quantity gives negative base and total through the same arithmetic.
        QTest::newRow("returned goods") << "-2"
                                        << "10"
                                        << ""
                                        << "-20,00"
                                        << "-24,00"
                                        << "-24,00 €";
        // The row cells show 2550,00 and 3060,00 without a separator; only the total to pay groups
        // thousands with a non-breaking space.
        QTest::newRow("thousands grouped only in totals") << "2"
                                                          << "1275"
                                                          << ""
                                                          << "2550,00"
                                                          << "3060,00" << QStringLiteral("3\u00A0060,00 €");
    }
    void rowArithmetic() {
        QFETCH(QString, pocet);
        QFETCH(QString, cena);
        QFETCH(QString, zlava);
        QFETCH(QString, zaklad);
        QFETCH(QString, spolu);
        QFETCH(QString, kUhrade);
        UdajeStrany u = faktura({polozka("A", pocet, cena, "20", "0", zlava)});
        const RecordingCanvas c = nakresli(u);
        QCOMPARE(c.at(575, 355).value(0).section('"', 1, 1), zaklad);
        QCOMPARE(c.at(640, 355).value(0).section('"', 1, 1), spolu);
        QCOMPARE(sucty(c, 370).value(0), kUhrade);
    }

    // Every amount a row shows is its value to the cent, halves to even, and the row's total is its
    // base plus its VAT: the row, the recapitulation and the amount to pay agree to the cent.
    void rowAddsUpToWhatItShows_data() {
        QTest::addColumn<QString>("cena");
        QTest::addColumn<QString>("dph");
        QTest::addColumn<int>("dph20");
        QTest::addColumn<QStringList>("bunky"); // price, base, total
        QTest::addColumn<QString>("kUhrade");
        QTest::addColumn<QStringList>("rekap"); // base and VAT of the CELKOM line
        // 23 % of 10,50 = 2,415 rounds half to even to 2,42; base plus VAT 10,50 + 2,42 = 12,92.
        QTest::newRow("10,50 at 23 %: VAT 2,415 to 2,42")
            << "10,50"
            << "23" << 23 << QStringList{"10,50", "10,50", "12,92"} << "12,92 €"
            << QStringList{"10,50 €", "2,42 €"};
        // The rate text "10" is taken at 10 % with dph20 at 20: 0,375 rounds to 0,38 and the total
        // is 3,75 + 0,38 = 4,13.
        QTest::newRow("3,75 at 10 %: VAT 0,375 to 0,38") << "3,75"
                                                         << "10" << 20 << QStringList{"3,75", "3,75", "4,13"}
                                                         << "4,13 €" << QStringList{"3,75 €", "0,38 €"};
        // The price cell itself shows 0,12, the base, not 0,125.
        QTest::newRow("a price of 0,125 shows as its base")
            << "0,125"
            << "20" << 20 << QStringList{"0,12", "0,12", "0,14"} << "0,14 €"
            << QStringList{"0,12 €", "0,02 €"};
    }
    void rowAddsUpToWhatItShows() {
        QFETCH(QString, cena);
        QFETCH(QString, dph);
        QFETCH(int, dph20);
        QFETCH(QStringList, bunky);
        QFETCH(QString, kUhrade);
        QFETCH(QStringList, rekap);
        UdajeStrany u = faktura({polozka("A", "1", cena, dph)});
        u.dph20 = dph20;
        const RecordingCanvas c = nakresli(u);
        QStringList shown;
        for (int x : {468, 575, 640})
            shown << c.at(x, 355).value(0).section('"', 1, 1);
        QCOMPARE(shown, bunky);
        QCOMPARE(sucty(c, 370).value(0), kUhrade);
        // mid(4) keeps the CELKOM line's base and VAT.
        QCOMPARE(rekapitulacia(c, 370).mid(4), rekap);
    }

    void amountToInvoiceSumsRoundedRowTotals() {
        // Each row: base 0,125 -> 0,12, total 0,144 -> 0,14, VAT Round(20 x 0,12) / 100 = 0,02.
        UdajeStrany u =
            faktura({polozka("A", "1", "0,125"), polozka("B", "1", "0,125"), polozka("C", "1", "0,125")});
        const RecordingCanvas c = nakresli(u);
        // Three rows end at 400. The amount due adds the rounded row totals.
        QCOMPARE(sucty(c, 400).value(0), "0,42 €"); // 3 x 0,14, not Round(3 x 0,144) = 0,43
        // The basic line sums the rounded bases 3 x 0,12 = 0,36 and the row VATs 3 x 0,02 = 0,06.
        QCOMPARE(rekapitulacia(c, 400).mid(2, 2),
                 (QStringList{"0,36 €", "0,06 €"})); // VAT 2 each: Round(2,4)
    }

    void rowsEndAtTheFirstWithoutName_data() {
        QTest::addColumn<QStringList>("nazvy");
        QTest::addColumn<int>("ciaraY");
        QTest::addColumn<QStringList>("nakreslene");
        QTest::addColumn<QString>("kUhrade");
        // Rows 1 to 3 are drawn; the empty fourth ends the list, so E is neither drawn nor summed:
        // 3 x 12,00 = 36,00, line at 355 + 3 x 15 = 400.
        QTest::newRow("gap after three rows")
            << QStringList{"A", "B", "C", "", "E"} << 400 << QStringList{"A", "B", "C"} << "36,00 €";
        // With row 1 empty a single row with an empty name is still drawn at 355, and the line
        // falls at 370.
        QTest::newRow("first two rows empty") << QStringList{"", ""} << 370 << QStringList{""} << "0,00 €";
        QStringList thirty;
        for (int i = 1; i <= 30; ++i)
            thirty << QString::number(i);
        // 30 rows end at 355 + 30 x 15 = 805; 30 x 12,00 = 360,00.
        QTest::newRow("thirty rows") << thirty << 805 << thirty << "360,00 €";
    }
    void rowsEndAtTheFirstWithoutName() {
        QFETCH(QStringList, nazvy);
        QFETCH(int, ciaraY);
        QFETCH(QStringList, nakreslene);
        QFETCH(QString, kUhrade);
        UdajeStrany u = faktura({});
        for (int i = 0; i < nazvy.size(); ++i)
            if (!nazvy[i].isEmpty()) u.polozky[i + 1] = polozka(nazvy[i], "1", "10");
        const RecordingCanvas c = nakresli(u);
        QStringList names;
        // Reads the name column of each row slot, 15 units apart, down to the expected line.
        for (int y = 355; y < ciaraY; y += 15)
            for (const QString& e : c.at(125, y))
                names << e.section('"', 1, 1);
        QCOMPARE(names, nakreslene);
        QCOMPARE(c.at(50, ciaraY).value(0), QStringLiteral("line 50,%1,700,%1 pen1").arg(ciaraY));
        // Rows not drawn are not summed.
        QCOMPARE(sucty(c, ciaraY).value(0), kUhrade);
    }

    void thirtyRowsFillThePage() {
        UdajeStrany u = faktura({});
        for (int r = 1; r <= 30; ++r)
            u.polozky[r] = polozka(QString::number(r), "1", "1");
        u.datPlnenie = QStringLiteral("15.01.2024");
        const RecordingCanvas c = nakresli(u);
        // Row 30 lies at 355 + 29 x 15 = 790.
        QCOMPARE(c.at(125, 790), QStringList{text(125, 790, "8", "30")});
        // The recapitulation box moves down with the rows: 480 for one row plus 29 x 15 = 915.
        QVERIFY(c.ofKind("rect").contains("rect 50,915,300,975 pen1"));
        QCOMPARE(c.at(-1, 980), (QStringList{text(50, 980, "8", "Dátum zdaniteľného plnenia: "),
                                             text(210, 980, "8b", "15.01.2024")}));
    }

    void codedRowsGetZerosInEmptyNumberCells() {
        UdajeStrany u = faktura({{"K1", "A", "", "ks", "5", "20", "", ""},
                                 {"", "pokračovanie názvu", "", "", "", "", "", ""},
                                 {"K2", "B", "", "", "", "", "", ""}});
        const RecordingCanvas c = nakresli(u);
        // Drawing writes "0" into the empty quantity, price, VAT and advance of rows that have a
        // code; the unit and the discount stay empty.
        QCOMPARE(u.polozky[1], (Riadok{"K1", "A", "0", "ks", "5", "20", "0", ""}));
        // A row without a code is left as entered.
        QCOMPARE(u.polozky[2], (Riadok{"", "pokračovanie názvu", "", "", "", "", "", ""}));
        QCOMPARE(u.polozky[3], (Riadok{"K2", "B", "0", "", "0", "0", "0", ""}));
        QCOMPARE(c.at(575, 355).value(0).section('"', 1, 1), "0,00");
        QCOMPARE(c.at(640, 355).value(0).section('"', 1, 1), "0,00");
        // A text row shows its name only.
        QCOMPARE(c.at(-1, 370), QStringList{text(125, 370, "8", "pokračovanie názvu")});
        // Quantity 0 and the empty unit are joined by a space, giving "0 ".
        QCOMPARE(c.at(420, 385).value(0).section('"', 1, 1), "0 ");
    }

    void nonPayerHasNoVat() {
        UdajeStrany u = faktura({polozka("A", "2", "10")});
        u.neDph = true;
        u.datPlnenie = QStringLiteral("15.01.2024");
        const RecordingCanvas c = nakresli(u);
        // A non-payer's row draws no VAT and no base cell, and its total equals its base, 20,00.
        QVERIFY(c.at(555, 355).isEmpty());
        QVERIFY(c.at(575, 355).isEmpty());
        QCOMPARE(c.at(640, 355).value(0).section('"', 1, 1), "20,00");
        QCOMPARE(sucty(c, 370).value(0), "20,00 €");
        const QStringList texts = c.texts();
        // The VAT recapitulation, the tax date line and the "Bez" text are all left out, even with
        // a date set.
        QVERIFY(!texts.contains("Rekapitulácia DPH"));
        QVERIFY(!texts.contains("Dátum zdaniteľného plnenia: "));
        QVERIFY(!texts.contains("Bez"));
        QVERIFY(c.at(559, 327).isEmpty());
        // The head cell at 559,327 is empty and the total column is captioned "K úhrade".
        QCOMPARE(c.at(650, 338), QStringList{text(650, 338, "8", "K úhrade")});
    }

    void advanceInvoiceDiffersOnlyInTitle() {
        UdajeStrany u = faktura({polozka("A", "2", "10", "20", "5")});
        const QStringList regular = nakresli(u).drawn;
        u.zalohova = true;
        const QStringList advance = nakresli(u).drawn;
        QCOMPARE(regular.first(), text(50, 20, "14b", "KELVARO - Daňový doklad"));
        QCOMPARE(advance.first(), text(50, 20, "14b", "Zálohová faktúra"));
        // Everything after the first drawn item, the title, is the same for both invoices,
        // advances included.
        QCOMPARE(advance.mid(1), regular.mid(1));
    }

    void otherCurrencyWithDualDisplay() {
        // 2 x 1275 = 2550 base, 3060 total in CZK; converted at 25,5 this gives 3060 / 25,5 =
        // 120,00 € in the second column at x 560.
        UdajeStrany u = faktura({polozka("A", "2", "1275", "20", "0")});
        u.inaMena = true;
        u.dualne = true;
        u.euro = 25.5;
        u.kodMeny = QStringLiteral("CZK");
        const RecordingCanvas c = nakresli(u);
        const int y = 370;
        QCOMPARE(sucty(c, y),
                 (QStringList{"3" + nbsp + "060,00 CZK", "0,00 CZK", "3" + nbsp + "060,00 CZK"}));
        QCOMPARE(c.at(560, y + 20), QStringList{cell(560, 390, 690, 417, 390, "11", "120,00 €")});
        QCOMPARE(sucty(c, y, 560), (QStringList{"120,00 €", "0,00 €", "120,00 €"}));
        // The conversion note shows the rate with three decimals.
        QCOMPARE(c.at(543, y + 93), QStringList{text(543, 463, "7", "*Konverzný kurz: 1,00 € = 25,500 CZK")});
        // The other currency's recapitulation texts sit at the tops of their rectangles.
        QCOMPARE(c.at(105, y + 143),
                 QStringList{cell(105, 513, 195, 523, 513, "7", "2" + nbsp + "550,00 CZK")});
        // Here the recapitulation texts start at the tops of their rectangles (513), unlike the
        // euro page.
        QCOMPARE(c.at(55, y + 158), QStringList{text(55, 528, "7", "CELKOM")});
        QCOMPARE(c.at(60, y + 143), QStringList{text(60, 513, "7", "20%")});
        // With dual display a thin box for the second column follows the bold one, and the advance
        // box widens to 700.
        QCOMPARE(c.ofKind("rect").mid(4, 3),
                 (QStringList{"rect 410,385,560,414 pen3", "rect 561,385,700,414 pen1",
                              "rect 410,438,700,460 pen1"}));
    }

    void euroInvoiceWithDualDisplay() {
        UdajeStrany u = faktura({polozka("A", "2", "10")});
        u.dualne = true;
        u.euro = 1.1;
        u.kodMeny = QStringLiteral("USD");
        const RecordingCanvas c = nakresli(u);
        // A euro invoice converts the other way: 24,00 € x 1,1 = 26,40 USD.
        QCOMPARE(sucty(c, 370, 560), (QStringList{"26,40 USD", "0,00 USD", "26,40 USD"}));
        QCOMPARE(c.at(543, 463).value(0).section('"', 1, 1), "*Konverzný kurz: 1,00 € = 1,100 USD");
    }

    void zeroExchangeRateLeavesDualAmountsEmpty_data() {
        QTest::addColumn<bool>("inaMena");
        QTest::newRow("other currency") << true;
        QTest::newRow("euro") << false;
    }
    void zeroExchangeRateLeavesDualAmountsEmpty() {
        QFETCH(bool, inaMena);
        UdajeStrany u = faktura({polozka("A", "2", "10")});
        u.inaMena = inaMena;
        u.dualne = true;
        u.euro = 0;
        u.kodMeny = QStringLiteral("CZK");
        const RecordingCanvas c = nakresli(u);
        // With a rate of 0 no amounts are drawn in the second column, whichever way it converts,
        // but the main column and the note (0,000) remain.
        QCOMPARE(sucty(c, 370, 560), QStringList());
        QCOMPARE(sucty(c, 370).value(0), inaMena ? "24,00 CZK" : "24,00 €");
        QCOMPARE(c.at(543, 463).value(0).section('"', 1, 1), "*Konverzný kurz: 1,00 € = 0,000 CZK");
    }

    void equalRatesCountOnce() {
        UdajeStrany u = faktura({polozka("A", "2", "10")});
        u.dph10 = 20;
        u.dph20 = 20;
        const RecordingCanvas c = nakresli(u);
        // With both rates at 20 the row is counted once, in the basic line; the reduced line stays
        // at zero.
        QCOMPARE(rekapitulacia(c, 370),
                 (QStringList{"0,00 €", "0,00 €", "20,00 €", "4,00 €", "20,00 €", "4,00 €"}));
    }

    void rateTextDecidesTheAmountWithoutVat_data() {
        QTest::addColumn<QString>("dph");
        QTest::addColumn<int>("dph10");
        QTest::addColumn<bool>("zakladVidno");
        QTest::addColumn<QStringList>("rekap");
        const QString zero = QStringLiteral("0,00 €");
        // The text "0" hides the row's base and leaves the whole recapitulation at zero.
        QTest::newRow("0") << "0" << 10 << false << QStringList{zero, zero, zero, zero, zero, zero};
        // "00" is not the text "0", so the base is shown. With the reduced rate at 10 the row
        // still reaches no recapitulation line.
        QTest::newRow("00 is not 0") << "00" << 10 << true << QStringList{zero, zero, zero, zero, zero, zero};
        // With the reduced rate at 0 the same "00" row falls into the reduced line: base 20,00,
        // VAT 0,00.
        QTest::newRow("00 with a reduced rate of 0")
            << "00" << 0 << true << QStringList{"20,00 €", zero, zero, zero, "20,00 €", zero};
        // A rate text equal to the reduced rate puts 20,00 base and 2,00 VAT into the reduced line
        // and into the total.
        QTest::newRow("reduced rate")
            << "10" << 10 << true << QStringList{"20,00 €", "2,00 €", zero, zero, "20,00 €", "2,00 €"};
    }
    void rateTextDecidesTheAmountWithoutVat() {
        QFETCH(QString, dph);
        QFETCH(int, dph10);
        QFETCH(bool, zakladVidno);
        QFETCH(QStringList, rekap);
        UdajeStrany u = faktura({polozka("A", "2", "10", dph)});
        u.dph10 = dph10;
        const RecordingCanvas c = nakresli(u);
        QCOMPARE(!c.at(575, 355).isEmpty(), zakladVidno);
        QCOMPARE(rekapitulacia(c, 370), rekap);
    }

    void advancesAreSummedAsEntered() {
        UdajeStrany u =
            faktura({polozka("A", "1", "10", "20", "0,004"), polozka("B", "1", "10", "20", "0,004")});
        // The advances are added as entered before rounding: 0,004 + 0,004 = 0,008 shows as 0,01,
        // and 24 - 0,008 = 23,992 gives 23,99. Two rows end at 385.
        QCOMPARE(sucty(nakresli(u), 385), (QStringList{"24,00 €", "0,01 €", "23,99 €"}));
        u = faktura({polozka("A", "2", "10", "20", "30")});
        // An advance larger than the amount due gives a negative balance: 24 - 30 = -6,00.
        QCOMPARE(sucty(nakresli(u), 370), (QStringList{"24,00 €", "30,00 €", "-6,00 €"}));
    }

    void footerIsAlwaysThere() {
        UdajeStrany u = faktura({});
        const RecordingCanvas c = nakresli(u);
        QCOMPARE(c.at(50, 1013), QStringList{text(50, 1013, "8", "*Poznámka: ")});
        QCOMPARE(c.at(320, 1036),
                 QStringList{cell(320, 1036, 700, 1048, 1036, "7", "Spracované programom ZORVAN 2.1")});
        // A signature line of 85 dots sits above the supplier's caption.
        QCOMPARE(c.at(470, 540), QStringList{text(470, 540, "7", QString(85, '.'))});
        QCOMPARE(c.at(510, 555), QStringList{text(510, 555, "7", "podpis a pečiatka dodávateľa")});
        // The footer line at 1034 is the last thing drawn, even on a page with no rows.
        QCOMPARE(c.drawn.last(), "line 50,1034,700,1034 pen1");
    }

    void emptyFieldsKeepTheirFixedTexts() {
        UdajeStrany u = faktura({});
        u.faktura.clear();
        const RecordingCanvas c = nakresli(u);
        // The fixed prefixes and separators are drawn even when their fields are empty, such as
        // "č. " with no invoice number.
        for (const QString& e :
             {text(580, 22, "12b", "č. "), text(100, 230, "8", " / "), text(520, 243, "8", " / "),
              text(490, 128, "9b", " Dodacia adresa "), text(55, 263, "7", "")})
            QVERIFY2(c.drawn.contains(e), qPrintable(e));
    }

    void headDrawsBoxesBeforeTheirTexts() {
        UdajeStrany u = faktura({});
        const RecordingCanvas c = nakresli(u);
        // The head's four boxes come first in this order; later tests skip them with mid(4).
        QCOMPARE(c.ofKind("rect").mid(0, 4),
                 (QStringList{"rect 50,60,335,280 pen1", "rect 50,285,700,325 pen1",
                              "rect 340,60,700,280 pen3", "rect 480,135,690,198 pen1"}));
        // The delivery box covers the customer's identifiers and lies under its own caption.
        const auto index = [&](const QString& e) { return c.drawn.indexOf(e); };
        // The delivery box is drawn after the IČDPH text and before its own caption, so the
        // caption stays on top of it.
        QVERIFY(index("rect 480,135,690,198 pen1") > index(text(350, 178, "9", "IČDPH:")));
        QVERIFY(index("rect 480,135,690,198 pen1") < index(text(490, 128, "9b", " Dodacia adresa ")));
        // The bold supplier box comes before the supplier caption.
        QVERIFY(index("rect 340,60,700,280 pen3") < index(text(55, 52, "9", " Dodávateľ ")));
        QCOMPARE(c.at(50, 353), QStringList{"line 50,353,700,353 pen1"});
    }

    void webLineOnlyWithAWebText_data() {
        QTest::addColumn<QString>("web");
        QTest::addColumn<QStringList>("drawn");
        QTest::newRow("empty") << "" << QStringList();
        // An empty web text draws neither label nor value, while a single blank draws both.
        QTest::newRow("a blank is a text")
            << " " << QStringList{text(197, 180, "8", "Web:"), text(232, 180, "8", " ")};
    }
    void webLineOnlyWithAWebText() {
        QFETCH(QString, web);
        QFETCH(QStringList, drawn);
        UdajeStrany u = faktura({});
        u.webDod = web;
        const RecordingCanvas c = nakresli(u);
        QCOMPARE(c.at(197, 180) + c.at(232, 180), drawn);
    }
};

QTEST_GUILESS_MAIN(TestPage)
#include "test_page.moc"
