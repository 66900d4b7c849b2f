// The invoice file and the main window: what the writer takes from the controls, what the reader
// puts back and in which order, the header check's messages, and the files of earlier versions.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <memory>

#include "editor/uFaktura.h"
#include "platform/errors.h"
#include "support/dialogscript.h"
#include "support/document.h"
#include "support/environment.h"

namespace {

const QString bezHlavicky = QStringLiteral(
    "Vybraný súbor je z verzie \"KELVARO 1.1a\" alebo je neplatný! Chcete tento súbor otvoriť?");
const QString novsia =
    QStringLiteral("Verzia vybraného súboru je vyššia ako verzia programu vo vašom počítači! "
                   "Aktuálnu verziu programu nájdete na stránke www.zorvan.example");

// The question on a file without a header: it has no caption of its own.
void otazkaBezHlavicky(DialogScript& d, dialogs::Button answer) {
    d.message(QString(), bezHlavicky, dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel, answer);
}

QList<QByteArray> lines(const QByteArray& bytes) {
    QList<QByteArray> l = bytes.split('\n');
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

} // namespace

class TestInvoiceFileWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<StartedProgram> program;

    TfUdaje& w() { return *fUdaje; }
    DialogScript& script() { return *program->dlg; }
    TestFolders& folders() { return program->folders; }

    // Reads a file into the window as Open does once it has bound it.
    void read(const QString& path) {
        w().suborFaktury = path;
        w().suborPriradeny = true;
        w().citaj();
    }

    void write(const QString& path) {
        w().suborFaktury = path;
        w().uloz();
    }

private slots:
    void init() { program = std::make_unique<StartedProgram>(); }
    void cleanup() { program.reset(); }

    // Every control the file keeps comes back as it was, and the file is written as the program's
    // own: header, CR LF after every line, no byte-order mark.
    void readsBackWhatItWrote_data() {
        QTest::addColumn<bool>("otherCurrency");
        QTest::addColumn<bool>("nonPayer");
        QTest::addColumn<int>("rows");
        QTest::newRow("advance invoice in CZK, both currencies") << true << false << 3;
        QTest::newRow("euro invoice of a non-payer, thirty rows") << false << true << 30;
        QTest::newRow("no items") << true << false << 0;
    }
    void readsBackWhatItWrote() {
        QFETCH(bool, otherCurrency);
        QFETCH(bool, nonPayer);
        QFETCH(int, rows);
        vyplnFakturu(w(), rows);
        w().chbInaMena->setChecked(otherCurrency);
        w().chbDualne->setChecked(otherCurrency);
        w().chbNeDph->setChecked(nonPayer);
        w().chbZalohova->setChecked(!nonPayer);
        const QMap<QString, QString> before = dokument(w());
        const QString path = folders().inWork("faktura.fak");
        write(path);
        QVERIFY(!w().dataZmenene);

        const QByteArray bytes = TestFolders::read(path);
        QVERIFY(bytes.startsWith("*KELVARO 2.1*\r\n"));
        QVERIFY(bytes.endsWith("\r\n"));
        const QList<QByteArray> file = lines(bytes);
        QCOMPARE(file.size(), 56 + 8 * std::max(rows, 1));
        for (const QByteArray& l : file)
            QVERIFY(l.endsWith('\r') && !l.chopped(1).contains('\r'));
        QCOMPARE(file[48], nonPayer ? QByteArray("Neplatca_DPH\r") : QByteArray("Platca_DPH\r"));
        QCOMPARE(file[49], otherCurrency ? QByteArray("CZK - Česká koruna\r") : QByteArray("€\r"));
        QCOMPARE(file[50], otherCurrency ? QByteArray("Dualne\r") : QByteArray(" \r"));
        QCOMPARE(file[51], QByteArray("25,5\r"));
        QCOMPARE(file[52], QByteArray("1\r"));

        // Another invoice in the window, then the file again.
        w().typPolozky.fill(PolozkaTovar);
        w().MenuItem20Click();
        w().edIbanDod->setText(QStringLiteral("iný"));
        w().edMenoOdb->setText(QStringLiteral("iný odberateľ"));
        read(path);
        QCOMPARE(dokument(w()), before);
        // The file keeps no origin.
        for (int r = 1; r <= pocetRiadkov; ++r)
            QCOMPARE(w().typPolozky[r], PolozkaNeznama);
        QVERIFY(w().suborPriradeny);
        VERIFY_DIALOGS(script());
    }

    // A date the file holds goes into its field whole, also one longer than the calendar writes,
    // and the next save keeps it.
    void keepsADateTextWhole() {
        QByteArray bytes = TestFolders::read(fixture("faktura21.fak"));
        bytes.replace("\r\n02.04.2024\r\n", "\r\n15. 12. 2008\r\n");
        const QString path = folders().inWork("datum.fak");
        TestFolders::write(path, bytes);
        read(path);
        QCOMPARE(w().edDatVyst->text(), QStringLiteral("15. 12. 2008"));
        write(path);
        QCOMPARE(TestFolders::read(path), bytes);
        VERIFY_DIALOGS(script());
    }

    // A file of today's format reads into the controls and is written again byte for byte.
    void rewritesAFileOfItsOwnUnchanged() {
        read(fixture("faktura21.fak"));
        QCOMPARE(w().edFaktura->text(), QStringLiteral("2024007"));
        QCOMPARE(w().cbMena->currentText(), QStringLiteral("CZK - Česká koruna"));
        QVERIFY(w().chbInaMena->isChecked());
        QVERIFY(w().chbDualne->isChecked());
        QVERIFY(!w().chbDualne->isEnabled());
        QCOMPARE(w().edEuro->value(), 25.5);
        QCOMPARE(w().sgPolozky->cell(stNazov, 2), QStringLiteral("dĺžka 4 m"));
        const QString copy = folders().inWork("kópia.fak");
        write(copy);
        QCOMPARE(TestFolders::read(copy), TestFolders::read(fixture("faktura21.fak")));
        VERIFY_DIALOGS(script());
    }

    // The reader sets the controls in file order, and their handlers run as for the user's changes:
    // the other currency checks and disables the dual display before its own line sets it; the combo
    // boxes and the rates change without a question; the pick list follows the rates.
    void runsTheHandlersInFileOrder() {
        QByteArray bytes = TestFolders::read(fixture("faktura21.fak"));
        bytes.replace("Dualne\r\n", " \r\n");
        bytes.replace("\r\n0\r\n16.04.2024", "\r\n7\r\n16.04.2024"); // a payment index naming no item
        const QString path = folders().inWork("f.fak");
        TestFolders::write(path, bytes);
        w().cbPlatba->setCurrentIndex(1);
        w().chbNeDph->setChecked(true);
        w().dataZmenene = false;
        read(path);
        QVERIFY(w().chbInaMena->isChecked());
        QVERIFY(!w().chbDualne->isChecked());
        QVERIFY(!w().chbDualne->isEnabled());
        QVERIFY(w().pDPH->isEnabled()); // the non-payer's handler ran
        QCOMPARE(w().cbPlatba->currentIndex(), 1);
        QCOMPARE(w().edEuro->value(), 25.5); // no currency handler replaced the rate
        QCOMPARE(w().sgPolozky->pickList(stDph), QStringList({"0", "5", "23"}));
        QVERIFY(w().dataZmenene);
        VERIFY_DIALOGS(script());
    }

    void asksOrRejectsByTheHeader_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        const int confirmation = int(dialogs::Kind::Confirmation);
        QTest::newRow("no header, opened")
            << QByteArray("2008007") << QString() << bezHlavicky << confirmation
            << (dialogs::Ok | dialogs::Cancel) << int(dialogs::Ok) << true;
        QTest::newRow("no header, declined")
            << QByteArray("") << QString() << bezHlavicky << confirmation << (dialogs::Ok | dialogs::Cancel)
            << int(dialogs::Cancel) << false;
        QTest::newRow("damaged") << QByteArray("*KELVARO X.1*") << "ZORVAN"
                                 << "Vybraný súbor je poškodený alebo neplatný!!!"
                                 << int(dialogs::Kind::Warning) << int(dialogs::Ok) << int(dialogs::Ok)
                                 << false;
        QTest::newRow("newer") << QByteArray("*KELVARO 2.2*") << "ZORVAN" << novsia
                               << int(dialogs::Kind::Information) << int(dialogs::Ok) << int(dialogs::Ok)
                               << false;
    }
    void asksOrRejectsByTheHeader() {
        QFETCH(QByteArray, line);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(int, buttons);
        QFETCH(int, answer);
        QFETCH(bool, opened);
        script().message(caption, text, dialogs::Kind(kind), buttons, dialogs::Button(answer));
        QCOMPARE(w().kontrolaVerzie(line), opened);
        VERIFY_DIALOGS(script());
    }

    // A rejected file leaves a new invoice and no file bound.
    void aRejectedFileStartsANewInvoice() {
        const QString path = folders().inWork("novsia.fak");
        TestFolders::write(path, "*KELVARO 3.0*\r\n2024001\r\n");
        vyplnFakturu(w());
        script().message("ZORVAN", novsia, dialogs::Kind::Information, dialogs::Ok, dialogs::Ok);
        w().nazovSuboru = path;
        read(path);
        QVERIFY(!w().suborPriradeny);
        QVERIFY(w().nazovSuboru.isEmpty());
        QVERIFY(!w().dataZmenene);
        QCOMPARE(w().windowTitle(), QStringLiteral("Z O R V A N - Nová faktúra"));
        QVERIFY(w().edFaktura->text().isEmpty());
        QVERIFY(w().sgPolozky->cell(stNazov, 1).isEmpty());
        VERIFY_DIALOGS(script());
    }

    // Files of the earlier versions, in Windows-1250, over a previous invoice in CZK: what they hold
    // comes in, what they lack stays as the previous invoice had it, and the other currency is
    // always the Slovak crown at its conversion rate.
    void readsTheEarlierVersions_data() {
        QTest::addColumn<QString>("file");
        // Lines of the file replaced before it is read, as "line number=text".
        QTest::addColumn<QStringList>("changes");
        // Whether the previous invoice was in the other currency.
        QTest::addColumn<bool>("inaMenaPred");
        // "name=value", or a bare name for a control that keeps the previous invoice's value.
        QTest::addColumn<QStringList>("expected");
        const QStringList vsetky = {
            "edMenoOdb=Stavebniny Žilina s.r.o.", "edUlicaOdb=Ľudová 7", "edIcdphOdb=SK2021234567",
            "edDodavatel=Tesárstvo Čierny", "edKodDod=1100", "edIcdphDod=SK1020304050",
            "edWebDod=www.tesar.example", "sgPolozky[1,2]=dĺžka 4 m",
            "sgPolozky[3,1]=", "sgPolozky[7,1]=", "sgPolozky[0,4]=", "sgPolozky[5,3]=19",
            // Not in these versions: the delivery address, the supplier's IBAN and BIC, the VAT rates
            // and the advance box keep the previous invoice's values.
            "edOdbDodat", "edPscOdbDodat", "edIbanDod", "edSwiftDod", "seDph20", "seDph10", "chbZalohova",
            "cbMena=0 SKK - Slovenská koruna", "edEuro=30,126"};
        const QStringList verzia15 = {"edFaktura=2009015", "cbPlatba=1 V hotovosti",
                                      // the customer's IBAN line is not taken over
                                      "edIbanOdb", "sgPoznamky[0,0]=Zapísaný v ŽR OÚ Bratislava",
                                      "edPoznamka=Ďakujeme za nákup", "edDatPlnenie=15.03.2009",
                                      "chbNeDph=unchecked", "sgPolozky[2,1]=12,5", "sgPolozky[4,1]=12,50",
                                      "sgPolozky[6,3]=100,50"};
        QTest::newRow("1.5 in crowns")
            << "faktura15.fak" << QStringList() << false
            << vsetky + verzia15 +
                   // "Sk" checked the dual display before its line cleared it
                   QStringList{"chbInaMena=checked", "chbDualne=unchecked", "chbDualne.enabled=false"};
        QTest::newRow("1.5 in euro, shown in both currencies")
            << "faktura15.fak" << QStringList{"44= ", "45=Dualne"} << true
            << vsetky + verzia15 +
                   QStringList{"chbInaMena=unchecked", "chbDualne=checked", "chbDualne.enabled=true"};
        const QStringList staraMena = {"edIbanOdb=SK8909000000000012345678",
                                       "edDatPlnenie=",
                                       "chbNeDph=unchecked",
                                       "chbInaMena=checked",
                                       "chbDualne=checked",
                                       "chbDualne.enabled=false",
                                       "sgPolozky[2,1]=12.5",
                                       "sgPolozky[4,1]=12.50",
                                       "sgPolozky[6,3]=100.50"};
        QTest::newRow("1.2") << "faktura12.fak" << QStringList() << false
                             << vsetky + staraMena +
                                    QStringList{"edFaktura=2009015", "sgPoznamky[0,1]=č. 123-4567",
                                                "edPoznamka=Ďakujeme za nákup"};
        QTest::newRow("1.1a") << "faktura11a.fak" << QStringList() << false
                              << vsetky + staraMena +
                                     QStringList{"edFaktura=2008č7", "cbPlatba=0 Prevodom",
                                                 "sgPoznamky[0,0]=", "sgPoznamky[0,1]=", "edPoznamka="};
    }
    void readsTheEarlierVersions() {
        QFETCH(QString, file);
        QFETCH(QStringList, changes);
        QFETCH(bool, inaMenaPred);
        QFETCH(QStringList, expected);
        QList<QByteArray> lines = TestFolders::read(fixture(file)).split('\n');
        for (const QString& c : changes)
            lines[c.section('=', 0, 0).toInt() - 1] = c.section('=', 1).toLatin1() + '\r';
        const QString path = folders().inWork(file);
        TestFolders::write(path, lines.join('\n'));
        vyplnFakturu(w());
        w().chbInaMena->setChecked(inaMenaPred);
        w().chbNeDph->setChecked(true);
        w().sgPolozky->setCell(stKod, 4, QStringLiteral("K4"));
        const QMap<QString, QString> before = dokument(w());
        if (file == QLatin1String("faktura11a.fak")) otazkaBezHlavicky(script(), dialogs::Ok);
        read(path);
        QMap<QString, QString> d = dokument(w());
        d["chbDualne.enabled"] = w().chbDualne->isEnabled() ? "true" : "false";
        for (const QString& e : expected) {
            const QString name = e.section(QLatin1Char('='), 0, 0);
            QVERIFY2(d.contains(name), qPrintable(name));
            QCOMPARE(d[name], e.contains(QLatin1Char('=')) ? e.section(QLatin1Char('='), 1) : before[name]);
        }
        QVERIFY(w().suborPriradeny);
        VERIFY_DIALOGS(script());
    }

    // An empty file opened as 1.1a has no payment method on its third line: the reading ends there
    // with the conversion error, after emptying the notes and filling the first two fields.
    void anEmptyFileOpenedAsOldEndsAtThePaymentMethod() {
        const QString path = folders().inWork("prázdny.fak");
        TestFolders::write(path, "");
        vyplnFakturu(w());
        otazkaBezHlavicky(script(), dialogs::Ok);
        QVERIFY_THROWS_EXCEPTION(ConversionError, read(path));
        QVERIFY(w().edFaktura->text().isEmpty());
        QVERIFY(w().edPoznamka->text().isEmpty());
        QCOMPARE(w().edDatSplat->text(), QStringLiteral("29.03.2024"));
        QVERIFY(w().sgPolozky->cell(stNazov, 1).isEmpty());
        QVERIFY(!w().suborPriradeny);
        VERIFY_DIALOGS(script());
    }
};

QTEST_MAIN(TestInvoiceFileWindow)
#include "test_invoicefilewindow.moc"
