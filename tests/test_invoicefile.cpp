// The invoice file as plain lines: the layouts of every version, the header check, the writer's
// row rules and the reader's limits on what it takes from a file.
#include <QtTest>

#include <QRandomGenerator>

#include "editor/invoicefile.h"
#include "editor/olderinvoicefiles.h"
#include "editor/uFaktura.h"
#include "platform/errors.h"
#include "support/environment.h"

using faktura::Krok;

namespace {

// A version 2.1 file of n lines (n >= 1): lines 2..56 hold a valid invoice (numbers where numbers
// belong), every later line names its item row and column, "r<row>c<column>".
QList<QByteArray> subor21(int n) {
    QList<QByteArray> lines{faktura::hlavicka21};
    for (int line = 2; line <= n; ++line) {
        if (line <= 56) {
            // These are the lines the reader parses as numbers; any other text on them ends the
            // reading, as stopsAtALineThatIsNoNumber shows.
            const QMap<int, QByteArray> numbers = {
                {4, "1"}, {52, "30,126"}, {53, "1"}, {54, "23"}, {55, "5"}};
            lines << numbers.value(line, "line" + QByteArray::number(line));
        } else {
            const int k = line - 57;
            lines << "r" + QByteArray::number(k / 8 + 1) + "c" + QByteArray::number(k % 8);
        }
    }
    return lines;
}

// The item rows a reading fills: row -> its cells.
QMap<int, faktura::Polozka> polozky(const faktura::Citanie& c) {
    // Only cell steps aimed at sgPolozky count. A later step for the same cell overwrites an
    // earlier one, and a row with no such step is absent, so size() counts the rows touched.
    QMap<int, faktura::Polozka> rows;
    for (const Krok& k : c.kroky)
        if (k.druh == Krok::Druh::Bunka && k.ovladac == QLatin1String("sgPolozky"))
            rows[k.riadok][k.stlpec] = k.text;
    return rows;
}

// The names of the controls a reading reaches, in order.
QStringList ovladace(const faktura::Citanie& c) {
    // Every step is listed, including one whose control name is empty.
    QStringList names;
    for (const Krok& k : c.kroky)
        names << k.ovladac;
    return names;
}

// Returns the first step for the control, or nullptr when none reaches it.
const Krok* krok(const faktura::Citanie& c, const QString& ovladac) {
    for (const Krok& k : c.kroky)
        if (k.ovladac == ovladac) return &k;
    return nullptr;
}

// Indexed by row number, so rows must lie in 0..30. Unlisted rows stay default-constructed, and
// each listed row gets the same cells apart from its name.
std::array<faktura::Polozka, 31> pomenovane(const QList<int>& rows) {
    std::array<faktura::Polozka, 31> p;
    for (int r : rows)
        p[r] = {"K", QStringLiteral("Položka %1").arg(r), "1", "ks", "2,5", "23", "0", "0"};
    return p;
}

} // namespace

class TestInvoiceFile : public QObject {
    Q_OBJECT
private slots:
    // Only the first dot is replaced; later dots and text without a dot pass through unchanged.
    void turnsTheFirstDotIntoAComma_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("quantity") << "2.5"
                                  << "2,5";
        QTest::newRow("only the first dot") << "1.000.5"
                                            << "1,000.5";
        QTest::newRow("comma stays") << "12,50"
                                     << "12,50";
        QTest::newRow("no number") << "abc"
                                   << "abc";
        QTest::newRow("empty") << ""
                               << "";
    }
    void turnsTheFirstDotIntoAComma() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(faktura::bodkaNaCiarku(text), expected);
    }

    // Header plus 55 fixed values make 56 lines, and each written row adds 8. No items gives 64,
    // because row 1 is always written. Rows 1, 2, 4 give 72, because row 4 follows the gap at row
    // 3. Row 2 alone also gives 72. Thirty rows give 56 + 240 = 296.
    void writesRowOneAndTheNamedRowsUpToTheFirstGap_data() {
        QTest::addColumn<QList<int>>("named");
        QTest::addColumn<int>("lines");
        QTest::newRow("no items: row 1 all the same") << QList<int>{} << 64;
        QTest::newRow("rows 1, 2 and 4: row 4 lies after the gap") << QList<int>{1, 2, 4} << 72;
        QTest::newRow("row 1 unnamed, row 2 named") << QList<int>{2} << 72;
        QList<int> all;
        for (int r = 1; r <= 30; ++r)
            all << r;
        QTest::newRow("thirty rows") << all << 296;
    }
    void writesRowOneAndTheNamedRowsUpToTheFirstGap() {
        QFETCH(QList<int>, named);
        QFETCH(int, lines);
        QStringList values;
        for (int i = 2; i <= 56; ++i)
            values << QStringLiteral("v%1").arg(i);
        const QStringList file = faktura::zostav(values, pomenovane(named));
        QCOMPARE(file.size(), lines);
        QCOMPARE(file.first(), QStringLiteral("*KELVARO 2.1*"));
        QCOMPARE(file[55], QStringLiteral("v56"));
        if (named.contains(1)) {
            const faktura::Polozka row1 = pomenovane({1})[1];
            QCOMPARE(file.mid(56, 8), QStringList(row1.begin(), row1.end()));
        }
    }

    void writesALineBreakInsideAValueAsABlank() {
        QStringList values(55);
        values[0] = QStringLiteral("12\r\n34");
        auto rows = pomenovane({1});
        rows[1][stNazov] = QStringLiteral("dva\nriadky\r");
        const QStringList file = faktura::zostav(values, rows);
        QCOMPARE(file.size(), 64);
        QCOMPARE(file[1], QStringLiteral("12  34"));
        QCOMPARE(file[57], QStringLiteral("dva riadky "));
    }

    // The writer's layout: each value of the table lands on its line.
    void theLayoutOfVersion21HasItsFixedLines() {
        const faktura::Rozlozenie& r = faktura::rozlozenie21();
        // Header and 55 fixed lines put the first item line at 57; 56 + 30 × 8 = 296.
        QCOMPARE(r.riadkovPevnych(), 55);
        QCOMPARE(r.prvyRiadokPoloziek(), 57);
        QCOMPARE(r.maxRiadkov(), 296);
        // The indices count steps, not lines. The tail below is not in file order, and one of its
        // steps has no control name.
        const QStringList names = ovladace(faktura::citaj(r, subor21(56)));
        QCOMPARE(names.indexOf("edFaktura"), 0);
        QCOMPARE(names.indexOf("edIbanOdb"), 21);
        QCOMPARE(names.indexOf("edWebDod"), 42);
        QCOMPARE(names.indexOf("edDatPlnenie"), 46);
        // Check boxes in file order, the pick list after both rates, the advance box last.
        QCOMPARE(names.mid(47, 9), QStringList({"chbNeDph", "chbInaMena", "chbDualne", "edEuro", "cbMena",
                                                "seDph20", "seDph10", QString(), "chbZalohova"}));
    }

    void readsItemRowsWhileTheFileReachesTheirFirstLine_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("rows");
        QTest::newRow("56 lines: row 1 empty") << 56 << 1;
        QTest::newRow("64 lines") << 64 << 1;
        QTest::newRow("65 lines: row 2 only begun") << 65 << 1;
        QTest::newRow("66 lines: row 2 with code and name") << 66 << 2;
        QTest::newRow("296 lines") << 296 << 30;
        QTest::newRow("297 lines: the last ignored") << 297 << 30;
    }
    void readsItemRowsWhileTheFileReachesTheirFirstLine() {
        QFETCH(int, lines);
        QFETCH(int, rows);
        const faktura::Citanie c = faktura::citaj(subor21(lines));
        QVERIFY(!c.chyba);
        const auto read = polozky(c);
        QCOMPARE(read.size(), rows);
        QCOMPARE(read.lastKey(), rows);
        if (lines == 66) {
            QCOMPARE(read[2][stKod], QStringLiteral("r2c0"));
            QCOMPARE(read[2][stNazov], QStringLiteral("r2c1"));
            QCOMPARE(read[2][stPocet], QString());
        }
        if (lines >= 296) QCOMPARE(read[30][stZlava], QStringLiteral("r30c7"));
    }

    void readsNumbersOfItemRowsWithTheFirstDotAsComma() {
        QList<QByteArray> lines = subor21(56);
        lines << "K1"
              << "Tovar 1.5 m"
              << "2.5"
              << "m."
              << "1.000.5"
              << "23.0"
              << "0.5"
              << "1.0";
        const auto row = polozky(faktura::citaj(lines))[1];
        // Only the cells at positions 2, 4, 6 and 7 get the first dot turned into a comma. The
        // name, the unit and "23.0" at position 5 stay as read.
        QCOMPARE(row, (faktura::Polozka{"K1", "Tovar 1.5 m", "2,5", "m.", "1,000.5", "23.0", "0,5", "1,0"}));
    }

    void readsTheRateWithADotOrAComma_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<double>("rate");
        QTest::newRow("dot") << QByteArray("30.126") << 30.126;
        QTest::newRow("comma") << QByteArray("30,126") << 30.126;
        QTest::newRow("whole") << QByteArray("25") << 25.0;
    }
    void readsTheRateWithADotOrAComma() {
        QFETCH(QByteArray, line);
        QFETCH(double, rate);
        QList<QByteArray> lines = subor21(64);
        lines[51] = line;
        const faktura::Citanie c = faktura::citaj(lines);
        QVERIFY(!c.chyba);
        QCOMPARE(krok(c, "edEuro")->cislo, rate);
    }

    // A line that should be a number and is none ends the reading there: what came before is
    // read, the line's control and every later one are not.
    void stopsAtALineThatIsNoNumber_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("lastControl");
        QTest::newRow("payment") << 4 << QByteArray("x") << "edDatVyst";
        QTest::newRow("rate with two dots") << 52 << QByteArray("1.000.5") << "chbDualne";
        QTest::newRow("currency index with a comma") << 53 << QByteArray("1,0") << "edEuro";
        QTest::newRow("basic VAT rate empty") << 54 << QByteArray("") << "cbMena";
        QTest::newRow("reduced VAT rate with a sign after") << 55 << QByteArray("5%") << "seDph20";
        QTest::newRow("index beyond 64 bits") << 4 << QByteArray("99999999999999999999") << "edDatVyst";
    }
    void stopsAtALineThatIsNoNumber() {
        QFETCH(int, line);
        QFETCH(QByteArray, text);
        QFETCH(QString, lastControl);
        QList<QByteArray> lines = subor21(80);
        // Line n sits at index n − 1.
        lines[line - 1] = text;
        const faktura::Citanie c = faktura::citaj(lines);
        QVERIFY(c.chyba);
        QVERIFY2(c.chyba->contains(QString::fromLatin1(text)), qPrintable(*c.chyba));
        QCOMPARE(c.kroky.last().ovladac, lastControl);
        // The reading stops before any item line, although the file has 80 lines.
        QVERIFY(polozky(c).isEmpty());
    }

    void aFileShorterThanItsNumbersStopsAtTheFirstMissingNumber() {
        const faktura::Citanie c = faktura::citaj(subor21(3));
        QVERIFY(c.chyba);
        QCOMPARE(ovladace(c), QStringList({"edFaktura", "edDatVyst"}));
    }

    void checksTheHeaderPositionByPosition_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("verdict");
        // Rows: the upper-case marker, a digit, a dot, a digit and a closing asterisk are needed.
        // Text after the header is accepted. A version above 2.1 is Novsia, and a non-digit major
        // is Poskodena. A missing asterisk, lower case, a comma, a byte-order mark or plain data
        // is Ziadna.
        const int platna = int(faktura::Hlavicka::Platna), ziadna = int(faktura::Hlavicka::Ziadna),
                  poskodena = int(faktura::Hlavicka::Poskodena), novsia = int(faktura::Hlavicka::Novsia);
        QTest::newRow("2.1") << QByteArray("*KELVARO 2.1*") << platna;
        QTest::newRow("1.5") << QByteArray("*KELVARO 1.5*") << platna;
        QTest::newRow("2.0, an old version never made") << QByteArray("*KELVARO 2.0*") << platna;
        QTest::newRow("text after the header") << QByteArray("*KELVARO 2.1* navyše") << platna;
        QTest::newRow("2.2") << QByteArray("*KELVARO 2.2*") << novsia;
        QTest::newRow("9.9") << QByteArray("*KELVARO 9.9*") << novsia;
        QTest::newRow("letter for the major digit") << QByteArray("*KELVARO X.1*") << poskodena;
        QTest::newRow("negative version") << QByteArray("*KELVARO -.1*") << poskodena;
        QTest::newRow("no closing asterisk") << QByteArray("*KELVARO 2.1") << ziadna;
        QTest::newRow("empty") << QByteArray() << ziadna;
        QTest::newRow("byte-order mark first") << QByteArray("\xEF\xBB\xBF*KELVARO 2.1*") << ziadna;
        QTest::newRow("small letters") << QByteArray("*kelvaro 2.1*") << ziadna;
        QTest::newRow("comma for the dot") << QByteArray("*KELVARO 2,1*") << ziadna;
        QTest::newRow("an invoice number") << QByteArray("2008007") << ziadna;
    }
    void checksTheHeaderPositionByPosition() {
        QFETCH(QByteArray, line);
        QFETCH(int, verdict);
        QCOMPARE(int(faktura::overHlavicku(line)), verdict);
    }

    void choosesTheLayoutByTheExactFirstLine_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("layout");
        QTest::newRow("2.1") << QByteArray("*KELVARO 2.1*") << "2.1";
        QTest::newRow("1.5") << QByteArray("*KELVARO 1.5*") << "1.5";
        QTest::newRow("1.2") << QByteArray("*KELVARO 1.2*") << "1.2";
        // Only an exact first line picks 1.5, 1.2 or 2.1. Anything else, including 2.0, trailing
        // text or a leading byte-order mark, falls back to 1.1a, the layout whose first line is an
        // invoice number.
        QTest::newRow("2.1 with text after it") << QByteArray("*KELVARO 2.1* ") << "1.1a";
        QTest::newRow("2.0") << QByteArray("*KELVARO 2.0*") << "1.1a";
        QTest::newRow("2.1 after a byte-order mark") << QByteArray("\xEF\xBB\xBF*KELVARO 2.1*") << "1.1a";
    }
    void choosesTheLayoutByTheExactFirstLine() {
        QFETCH(QByteArray, line);
        QFETCH(QString, layout);
        // Layouts are single objects returned by reference, so comparing addresses checks which
        // one was chosen.
        const QMap<QString, const faktura::Rozlozenie*> layouts = {{"2.1", &faktura::rozlozenie21()},
                                                                   {"1.5", &faktura::rozlozenie15()},
                                                                   {"1.2", &faktura::rozlozenie12()},
                                                                   {"1.1a", &faktura::rozlozenie11a()}};
        QCOMPARE(&faktura::rozlozenie(line), layouts[layout]);
    }

    void readsAHeaderWithTextAfterItAsTheInvoiceNumber() {
        // The header check accepts this line, but the exact-match layout choice falls to 1.1a. The
        // whole line therefore becomes the invoice number.
        const faktura::Citanie c = faktura::citaj({"*KELVARO 2.1*x", "01.02.2024", "0"});
        QCOMPARE(krok(c, "edFaktura")->text, QStringLiteral("*KELVARO 2.1*x"));
    }

    // The earlier versions end their fixed part on different lines; 30 full rows need one line more
    // than the readers of 1.5 and 1.2 once took: the thirtieth row's advance.
    void readsThirtyFullRowsOfEveryVersion_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("lines");
        QTest::newRow("2.1") << QByteArray("*KELVARO 2.1*") << 296;
        QTest::newRow("1.5") << QByteArray("*KELVARO 1.5*") << 225;
        QTest::newRow("1.2") << QByteArray("*KELVARO 1.2*") << 221;
        QTest::newRow("1.1a") << QByteArray("2008007") << 217;
    }
    void readsThirtyFullRowsOfEveryVersion() {
        QFETCH(QByteArray, header);
        QFETCH(int, lines);
        const faktura::Rozlozenie& r = faktura::rozlozenie(header);
        QCOMPARE(r.maxRiadkov(), lines);
        QList<QByteArray> file{header};
        // Every fixed line is "0" and every item line "7", and the file runs 5 lines past the
        // layout's end.
        for (int line = 2; line <= lines + 5; ++line)
            file << (line < r.prvyRiadokPoloziek() ? "0" : "7");
        // Index lines − 1 is the last line the layout reads and should land in row 30's final
        // column. Index lines is the first line past it, and "beyond" must not land there.
        file[lines - 1] = "last";
        file[lines] = "beyond";
        const faktura::Citanie c = faktura::citaj(file);
        QVERIFY(!c.chyba);
        const auto rows = polozky(c);
        QCOMPARE(rows.size(), 30);
        // The layout's last column entry names the final cell of an item row.
        QCOMPARE(rows[30][r.stlpce.last().stlpec], QStringLiteral("last"));
    }

    // A file of any kind costs at most the lines a layout takes, each cut to a length a control can
    // hold, and reading it ends.
    void readsAtMostTheLinesItNeeds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("lines");
        // An empty file gives no lines. A 3 MiB line without a line end gives one cut line. Random
        // bytes and bare line ends are both capped at faktura::maxRiadkov.
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("one endless line") << QByteArray(3 << 20, 'a') << 1;
        QByteArray junk(10 << 20, '\0');
        // A fixed seed makes the junk repeat from run to run. size / 4 words fill the whole 10 MiB
        // buffer.
        QRandomGenerator gen(4);
        gen.fillRange(reinterpret_cast<quint32*>(junk.data()), junk.size() / 4);
        QTest::newRow("10 MB of junk") << junk << faktura::maxRiadkov;
        QTest::newRow("only line ends") << QByteArray(100000, '\n') << faktura::maxRiadkov;
    }
    void readsAtMostTheLinesItNeeds() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, lines);
        TestFolders folders;
        const QString path = folders.inWork("junk.fak");
        TestFolders::write(path, bytes);
        const QList<QByteArray> read = faktura::nacitaj(path);
        QCOMPARE(read.size(), lines);
        for (const QByteArray& l : read)
            QVERIFY(l.size() <= faktura::maxDlzkaRiadku);
        const faktura::Citanie c = faktura::citaj(read);
        // However malformed the file, every step's row stays within 0..30.
        for (const Krok& k : c.kroky)
            QVERIFY(k.riadok >= 0 && k.riadok <= 30);
    }

    void stopsReadingASourceThatNeverEnds() {
        QElapsedTimer t;
        t.start();
        // /dev/zero never ends and has no line end. The result must be a single line cut to
        // maxDlzkaRiadku, within 30 seconds.
        const QList<QByteArray> read = faktura::nacitaj(QStringLiteral("/dev/zero"));
        QCOMPARE(read.size(), 1);
        QCOMPARE(read[0].size(), faktura::maxDlzkaRiadku);
        QVERIFY(t.elapsed() < 30000);
    }

    void aFileThatCannotBeOpenedIsAFileError() {
        TestFolders folders;
        // An unopenable path throws FileError rather than returning an empty list.
        QVERIFY_THROWS_EXCEPTION(FileError, faktura::nacitaj(folders.inWork("chýba.fak")));
    }
};

QTEST_GUILESS_MAIN(TestInvoiceFile)
#include "test_invoicefile.moc"
