// Printing: the printed edition of the page, its mapping onto the printer, and the print command
// with its dialogs and steps, into a PDF-format printer.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <memory>

#include "editor/uFaktura.h"
#include "output/pagelayout.h"
#include "output/printing.h"
#include "output/uNahlad.h"
#include "platform/potranslator.h"
#include "settings/uNastavene.h"
#include "support/document.h"
#include "support/environment.h"
#include "support/invoiceregister.h"
#include "support/pdftools.h"
#include "support/recordingcanvas.h"

using PrintKind = dialogs::Handler::PrintKind;

namespace {

using Riadok = std::array<QString, 8>; // code, name, quantity, unit, price, VAT, advance, discount

UdajeStrany faktura(bool inaMena, std::initializer_list<Riadok> riadky) {
    UdajeStrany u;
    u.faktura = QStringLiteral("2024001");
    u.ucetDod = QStringLiteral("2612345678");
    u.kodDod = QStringLiteral("1100");
    u.bankaDod = QStringLiteral("Tatra banka");
    u.ibanDod = QStringLiteral("SK31");
    u.dualne = true;
    u.inaMena = inaMena;
    u.euro = 30.126;
    u.kodMeny = QStringLiteral("SKK");
    int r = 1;
    for (const Riadok& riadok : riadky)
        u.polozky[r++] = riadok;
    return u;
}

// Takes the page data by value, so setting the edition here leaves the caller's copy alone and the
// same data can be drawn once as a picture and once for print.
RecordingCanvas nakresli(UdajeStrany u, Vydanie v) {
    u.vydanie = v;
    RecordingCanvas c;
    kresliStranu(c, u);
    return c;
}

// The elements of the first row of items on the printed page.
QStringList prvyRiadok(const RecordingCanvas& c) {
    // Row y 355 is where the first item row is drawn, as the expected elements "@355" show; the
    // order of the returned elements is what the tests index into.
    return c.at(-1, 355);
}

// Looks the action up by its object name among the main window's children; QObject::findChild
// returns null when no child has that name.
QAction* akcia(const char* name) {
    return fUdaje->findChild<QAction*>(QLatin1String(name));
}

// Every text a dialog shows: its title, captions, buttons and the entries of its lists, but for
// the lists of printers and paper sizes, which are names.
QStringList textyDialogu(QDialog& d) {
    // The dialog is shown so that clicking its options button takes effect and the expanded part
    // counts as visible when the widgets are read below.
    d.show();
    // The print dialog's options are shown too.
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->objectName().isEmpty() && b->text().contains(QLatin1String(">>"))) b->click();
    // Lets the expansion and layout settle before visibility is checked.
    QCoreApplication::processEvents();
    QStringList texty{d.windowTitle()};
    for (QWidget* w : d.findChildren<QWidget*>()) {
        // Hidden widgets are skipped, so texts the user never sees, such as those of collapsed
        // parts, are not gathered.
        if (!w->isVisibleTo(&d)) continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            texty << l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            texty << b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            texty << g->title();
        else if (auto* c = qobject_cast<QComboBox*>(w); c && c->objectName() != QLatin1String("printers") &&
                                                        c->objectName() != QLatin1String("pageSizeCombo"))
            for (int i = 0; i < c->count(); ++i)
                texty << c->itemText(i);
    }
    // Hidden again; the caller owns the dialog and may build another one for the next language.
    d.hide();
    return texty;
}

} // namespace

// Each test either draws pages straight onto a recording canvas or starts its own program and
// drives it through scripted dialogs; cleanup drops the program after every test so no state
// carries over.
class TestPrinting : public QObject {
    Q_OBJECT
    std::unique_ptr<StartedProgram> program;

    // A started program with a valid one-row invoice, new and not yet stored.
    void spusti(bool sklad = true) {
        // The last issued number is written as 2023999, so later checks on oldcislo.ini and on the
        // shown number can tell whether printing recorded a new one.
        program = std::make_unique<StartedProgram>([sklad](TestFolders& f, DialogScript& d) {
            TestFolders::write(f.inProgram("oldcislo.ini"), "2023999\r\n");
            if (!sklad) bezRegistraSkladu(f, d);
        });
        // One valid item row and a logo path inside the program folder, so only what a test
        // changes afterwards differs between tests.
        vyplnJednuPolozku(*fUdaje);
        fUdaje->cestaLogo = program->folders.inProgram("logo.png");
    }
    DialogScript& dlg() { return *program->dlg; }
    QString subor(const QString& name) { return program->folders.inWork(name); }
    // The user prints into a PDF file from the print dialog.
    std::function<void(QPrinter&)> doSuboru(const QString& name) {
        // The path is worked out when doSuboru is called and captured by value; the scripted print
        // dialog later hands its printer to this lambda, which turns the printer into a PDF file
        // writer.
        return [path = subor(name)](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(path);
        };
    }
    // The new invoice's store, refused: its number is in the register and the user keeps that one.
    void neulozena() {
        // The invoice is stored and forgotten first, so its number is already in the register. The
        // two messages are queued in the order the program shows them: the overwrite question is
        // answered with Cancel, which keeps the registered invoice, and the second message only
        // acknowledges that no stock is written off.
        ulozenaAZabudnuta(*fUdaje);
        dlg()
            .message("ZORVAN", "Faktúra číslo 2024001 sa v zozname už nachádza. Chcete ju prepísať?",
                     dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Cancel)
            .message("ZORVAN", "Faktúra nebola uložená. Odpis skladových položiek sa nevykoná.",
                     dialogs::Kind::Information, dialogs::Ok, dialogs::Ok);
    }

private slots:
    // QtTest calls cleanup after every test function; destroying the program here keeps one test's
    // folders and registers out of the next.
    void cleanup() { program.reset(); }

    void mapsTheLayoutOntoThePrintableArea() {
        // These scales map x 50 to 317 and 700 to 4443, y 20 to 124 and 1034 to 6405, the pens to
        // 6 and 19 pixels, and keep the title's 14 points (the page mapping's own test).
        const PageScale m = mierkaTlace(QSize(4760, 6814));
        // The x scale equals 4760 / 750 and the y scale 6814 / 1100, so a layout 750 units wide
        // and 1100 high fills the printable area exactly.
        QCOMPARE(m.x, 6.3466668f);
        QCOMPARE(m.y, 6.1945453f);
        QCOMPARE(m.font, 1.0f);
    }

    // Both rows share the header and footer differences; they differ only in the recapitulation,
    // where the other-currency invoice also draws a CELKOM line and its values start from y 513
    // instead of 512.
    void printedEditionDiffersOnlyWhereItsPositionsDo_data() {
        QTest::addColumn<bool>("inaMena");
        QTest::addColumn<QStringList>("rozdiely"); // picture ==> printed page, in drawing order
        const QStringList hlava = {
            R"(text 100,230 8 "2612345678 / 1100" ==> text 95,230 8 "2612345678 / 1100")",
            R"(text 100,199 9b "Tatra banka" ==> text 95,199 9b "Tatra banka")",
            R"(text 100,214 9 "SK31" ==> text 95,214 9 "SK31")",
            R"(text 490,128 9b " Dodacia adresa " ==> text 490,127 9b " Dodacia adresa ")",
            R"(text 50,327 8 "Kód" ==> text 50,326 8 "Kód")",
            R"(text 125,327 8 "Názov  položky" ==> text 125,326 8 "Názov  položky")",
            R"(text 430,327 8 "Počet" ==> text 430,326 8 "Počet")",
            R"(text 490,327 8 "Cena" ==> text 490,326 8 "Cena")",
            R"(text 490,338 8 "za MJ" ==> text 489,338 8 "za MJ")",
            R"(text 527,327 8 "Zľava" ==> text 527,326 8 "Zľava")",
            R"(text 559,327 8 "DPH" ==> text 557,326 8 "DPH")",
            R"(text 560,338 8 "[%]" ==> text 561,338 8 "[%]")",
            R"(text 605,327 8 "Bez" ==> text 605,326 8 "Bez")",
            R"(line 50,353,700,353 pen1 ==> line 50,354,700,354 pen1)",
            R"(cell 468,355,527,370@355 8 "10,00" ==> text 501,355 8 "10,00")",
            R"(cell 533,355,549,370@355 8 "5" ==> cell 533,355,548,370@355 8 "5")",
            R"(cell 555,355,572,370@355 8 "20" ==> text 562,355 8 "20")",
            R"(cell 575,355,635,370@355 8 "19,00" ==> text 608,355 8 "19,00")",
            R"(cell 640,355,700,370@355 8 "22,80" ==> text 673,355 8 "22,80")",
            R"(cell 468,370,527,385@370 8 "1234,00" ==> text 488,370 8 "1234,00")",
            R"(cell 533,370,549,385@370 8 "" ==> cell 533,370,548,385@370 8 "")",
            R"(cell 555,370,572,385@370 8 "5" ==> text 567,370 8 "5")",
            R"(cell 575,370,635,385@370 8 "1234,00" ==> text 595,370 8 "1234,00")",
            R"(cell 640,370,700,385@370 8 "1295,70" ==> text 660,370 8 "1295,70")",
            R"(text 55,498 7 "Sadzba" ==> text 55,496 7 "Sadzba")",
            R"(text 120,498 7 "Základ DPH" ==> text 120,496 7 "Základ DPH")",
            R"(text 240,498 7 "DPH" ==> text 240,496 7 "DPH")",
            R"(text 60,513 7 "5%" ==> text 60,511 7 "5%")",
        };
        const QStringList paticka = {
            R"(text 543,478 7 "*Konverzný kurz: 1,00 € = 30,126 SKK" ==> text 415,478 7 "*Konverzný kurz: 1,00 € = 30,126 SKK")",
            R"(cell 320,1036,700,1048@1036 7 "Spracované programom ZORVAN 2.1" ==> cell 330,1036,700,1048@1036 7 "Spracované programom ZORVAN 2.1")",
        };
        // The picture lifts the recapitulation's values of a euro invoice; the print does not.
        QTest::newRow("euro")
            << false
            << hlava +
                   QStringList{
                       R"(cell 105,513,195,523@512 7 "1 234,00 €" ==> cell 105,511,195,523@511 7 "1 234,00 €")",
                       R"(cell 205,513,295,523@512 7 "61,70 €" ==> cell 205,511,295,523@511 7 "61,70 €")",
                       R"(text 60,527 7 "20%" ==> text 60,526 7 "20%")",
                       R"(cell 105,528,195,538@527 7 "19,00 €" ==> cell 105,526,195,537@526 7 "19,00 €")",
                       R"(cell 205,528,295,538@527 7 "3,80 €" ==> cell 205,526,295,537@526 7 "3,80 €")",
                   } +
                   paticka;
        QTest::newRow("other currency")
            << true
            << hlava +
                   QStringList{
                       R"(cell 105,513,195,523@513 7 "1 234,00 SKK" ==> cell 105,511,195,523@511 7 "1 234,00 SKK")",
                       R"(cell 205,513,295,523@513 7 "61,70 SKK" ==> cell 205,511,295,523@511 7 "61,70 SKK")",
                       R"(text 60,528 7 "20%" ==> text 60,526 7 "20%")",
                       R"(cell 105,528,195,538@528 7 "19,00 SKK" ==> cell 105,526,195,537@526 7 "19,00 SKK")",
                       R"(cell 205,528,295,538@528 7 "3,80 SKK" ==> cell 205,526,295,537@526 7 "3,80 SKK")",
                       R"(text 55,543 7 "CELKOM" ==> text 55,541 7 "CELKOM")",
                       R"(cell 105,543,195,553@543 7 "1 253,00 SKK" ==> cell 105,543,195,553@541 7 "1 253,00 SKK")",
                       R"(cell 205,543,295,553@543 7 "65,50 SKK" ==> cell 205,543,295,553@541 7 "65,50 SKK")",
                   } +
                   paticka;
    }
    void printedEditionDiffersOnlyWhereItsPositionsDo() {
        QFETCH(bool, inaMena);
        QFETCH(QStringList, rozdiely);
        // Worked row one: 2 × 10 = 20, less the 5 % discount gives 19,00 without VAT and 22,80
        // with 20 % VAT. Row two: 1234 at 5 % gives 1295,70, matching the expected cells.
        UdajeStrany u = faktura(inaMena, {{"K1", "A", "2", "ks", "10", "20", "0", "5"},
                                          {"K2", "B", "1", "ks", "1234", "5", "0", ""}});
        // The expected recapitulation then lists the reduced rate as "5%".
        u.dph10 = 5;
        const RecordingCanvas obrazok = nakresli(u, Vydanie::Obrazok);
        const RecordingCanvas tlac = nakresli(u, Vydanie::Tlac);
        // The same elements in the same order: everything not listed is drawn alike.
        QCOMPARE(tlac.drawn.size(), obrazok.drawn.size());
        QStringList zistene;
        for (qsizetype i = 0; i < obrazok.drawn.size(); ++i)
            if (obrazok.drawn[i] != tlac.drawn[i]) zistene << obrazok.drawn[i] + " ==> " + tlac.drawn[i];
        // Thousands are grouped with a no-break space; the table writes a blank.
        zistene.replaceInStrings(QStringLiteral("\u00A0"), QStringLiteral(" "));
        QCOMPARE(zistene, rozdiely);
    }

    // The x of the unit price steps with the amount's size: 9,99 sits at 506, 10,00 at 501, 99
    // 999,99 at 483, up to 999 999,99 at 478 and a million at 470. The rounded amount decides, so
    // 9,999 prints as 10,00 at 501, and a negative amount sits at 506 with the amounts under 10.
    void amountsArePlacedByTheirSize_data() {
        QTest::addColumn<QString>("cena");
        QTest::addColumn<QString>("prvok");
        QTest::newRow("9,99") << "9,99"
                              << R"(text 506,355 8 "9,99")";
        QTest::newRow("10,00") << "10"
                               << R"(text 501,355 8 "10,00")";
        QTest::newRow("99 999,99") << "99999,99"
                                   << R"(text 483,355 8 "99999,99")";
        QTest::newRow("131 072,01 keeps its cent") << "131072,01"
                                                   << R"(text 478,355 8 "131072,01")";
        QTest::newRow("999 999,50") << "999999,5"
                                    << R"(text 478,355 8 "999999,50")";
        QTest::newRow("999 999,99 keeps its cent") << "999999,99"
                                                   << R"(text 478,355 8 "999999,99")";
        QTest::newRow("1 000 000,00") << "1000000"
                                      << R"(text 470,355 8 "1000000,00")";
        QTest::newRow("rounding up to the next size") << "9,999"
                                                      << R"(text 501,355 8 "10,00")";
        QTest::newRow("negative") << "-250"
                                  << R"(text 506,355 8 "-250,00")";
    }
    void amountsArePlacedByTheirSize() {
        QFETCH(QString, cena);
        QFETCH(QString, prvok);
        const RecordingCanvas c =
            nakresli(faktura(false, {{"K1", "A", "1", "ks", cena, "0", "0", ""}}), Vydanie::Tlac);
        // Index 3 is the first element after code, name and quantity, the unit price.
        QCOMPARE(prvyRiadok(c).at(3), prvok);
    }

    // Worked amounts for a price of 10: at 10 % the total is 11,00 and at 20 % it is 12,00. At
    // rate 0 the without-VAT amount is left out and the single digit "0" sits at 567, like the "5"
    // of the other test. A non-payer shows neither rate nor without-VAT amount.
    void vatRateAndWhatFollowsIt_data() {
        QTest::addColumn<bool>("neDph");
        QTest::addColumn<QString>("dph");
        QTest::addColumn<QStringList>("riadok"); // after the code, name and quantity
        QTest::newRow("rate 0: no amount without VAT")
            << false << "0"
            << QStringList{R"(text 501,355 8 "10,00")", R"(cell 533,355,548,370@355 8 "")",
                           R"(text 567,355 8 "0")", R"(text 673,355 8 "10,00")"};
        QTest::newRow("reduced rate")
            << false << "10"
            << QStringList{R"(text 501,355 8 "10,00")", R"(cell 533,355,548,370@355 8 "")",
                           R"(text 562,355 8 "10")", R"(text 608,355 8 "10,00")",
                           R"(text 673,355 8 "11,00")"};
        QTest::newRow("basic rate") << false << "20"
                                    << QStringList{R"(text 501,355 8 "10,00")",
                                                   R"(cell 533,355,548,370@355 8 "")",
                                                   R"(text 562,355 8 "20")", R"(text 608,355 8 "10,00")",
                                                   R"(text 673,355 8 "12,00")"};
        QTest::newRow("not a VAT payer")
            << true << "20"
            << QStringList{R"(text 501,355 8 "10,00")", R"(cell 533,355,548,370@355 8 "")",
                           R"(text 673,355 8 "10,00")"};
    }
    void vatRateAndWhatFollowsIt() {
        QFETCH(bool, neDph);
        QFETCH(QString, dph);
        QFETCH(QStringList, riadok);
        UdajeStrany u = faktura(false, {{"K1", "A", "1", "ks", "10", dph, "0", ""}});
        u.neDph = neDph;
        const RecordingCanvas c = nakresli(u, Vydanie::Tlac);
        QCOMPARE(prvyRiadok(c).mid(3), riadok);
        // The VAT recapitulation heading is drawn only for a VAT payer.
        QCOMPARE(c.texts().contains("Rekapitulácia DPH"), !neDph);
    }

    void printsOnePageThroughTheDialog_data() {
        QTest::addColumn<QString>("odkial");
        QTest::newRow("toolbar") << "btTlac";
        QTest::newRow("menu") << "mnTlac";
        QTest::newRow("preview") << "tbtnTlac";
    }
    void printsOnePageThroughTheDialog() {
        QFETCH(QString, odkial);
        spusti();
        akoVystavena(*fUdaje);
        dlg().print(PrintKind::Print, true, doSuboru("faktúra č. 1.pdf"));
        // The preview route first creates the preview through dtVytvor and checks that the
        // preview's print button is enabled before clicking it; the other two routes trigger the
        // toolbar or menu action directly.
        if (odkial == "tbtnTlac") {
            akcia("dtVytvor")->trigger();
            QVERIFY(fNahlad->tbtnTlac->isEnabled());
            QTest::mouseClick(fNahlad->tbtnTlac, Qt::LeftButton);
        } else {
            QVERIFY(akcia(qPrintable(odkial))->isEnabled());
            akcia(qPrintable(odkial))->trigger();
        }
        VERIFY_DIALOGS(dlg());
        // The file name holds spaces and accented letters, so the PDF must come out under exactly
        // that name.
        const QString pdf = subor("faktúra č. 1.pdf");
        QString err;
        // pdfInfo must report one page and no error text.
        QCOMPARE(pdfInfo(pdf, &err).value("Pages"), "1");
        QCOMPARE(err, QString());
        const QString text = pdfText(pdf).simplified();
        for (const char* t : {"KELVARO - Daňový doklad", "č. 2024001", "Celkom k úhrade: 24,00 €",
                              "Uhradené zálohou: 0,00 €", "Uhradiť: 24,00 €"})
            QVERIFY2(text.contains(t), qPrintable(QString(t) + " not in: " + text));
    }

    // Row one: a new invoice whose store is refused is still printed, with no write-off. Row two:
    // a registered invoice whose row comes from stock, with no stock register, raises the
    // write-off warning and is not printed. Row three: the same invoice with a hand-typed row is
    // written off and printed.
    void stepsDecideWhetherToPrint_data() {
        QTest::addColumn<bool>("vRegistri");
        QTest::addColumn<int>("stav");
        QTest::addColumn<int>("povod"); // origin of the item row
        QTest::addColumn<QString>("sprava");
        QTest::addColumn<bool>("vytlacene");
        QTest::newRow("new: store refused, printed without write-off")
            << false << 0 << 0 << "neulozena" << true;
        QTest::newRow("stock rows cannot be written off: not printed") << true << 1 << 1 << "odpis" << false;
        QTest::newRow("rows typed by hand: written off, printed") << true << 1 << 0 << "" << true;
    }
    void stepsDecideWhetherToPrint() {
        QFETCH(bool, vRegistri);
        QFETCH(int, stav);
        QFETCH(int, povod);
        QFETCH(QString, sprava);
        QFETCH(bool, vytlacene);
        // Without a stock register: the write-off cannot run for rows taken from the stock.
        spusti(false);
        fUdaje->fakturaVDb = vRegistri;
        fUdaje->stavFaktury = quint8(stav);
        // An invoice not yet in the register counts as changed, which makes the command try to
        // store it first.
        fUdaje->dataZmenene = !vRegistri;
        fUdaje->typPolozky[1] = quint8(povod);
        // The print dialog is scripted and accepted in every row, so whether f.pdf exists depends
        // only on the steps that follow it.
        dlg().print(PrintKind::Print, true, doSuboru("f.pdf"));
        if (sprava == "neulozena") neulozena();
        if (sprava == "odpis")
            dlg().message("ZORVAN", "Chyba pri odpise skladových položiek! Vykonavanie zastavené.",
                          dialogs::Kind::Warning, dialogs::Ok, dialogs::Ok);
        akcia("btTlac")->trigger();
        VERIFY_DIALOGS(dlg());
        QCOMPARE(QFile::exists(subor("f.pdf")), vytlacene);
    }

    // Through the real registers: the first print issues the invoice, the second only prints it.
    void printingIssuesTheInvoiceOnce() {
        program = programSRegistrami();
        // One stock row: 4 pieces at 0,5 with 20 % VAT, so the register records 2,4 to pay, a
        // movement of -4 and the stock falling from 100 to 96.
        faktura(*fUdaje, "2024001", {{{"7", "Skrutka", "4", "ks", "0,5", "20", "0", "0"}, 1}});
        const QString oldCislo = program->folders.inProgram("oldcislo.ini");
        dlg().print(PrintKind::Print, true, doSuboru("prva.pdf"));
        // The write-off check question is answered with Ok; it is scripted only for the first
        // print.
        dlg().message("ZORVAN", "Chcete vykonať kontrolu odpisu skladových položiek?",
                      dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        akcia("btTlac")->trigger();
        VERIFY_DIALOGS(dlg());
        QVERIFY(pdfText(subor("prva.pdf")).contains("2024001"));
        QCOMPARE(faktury("SELECT Doklad, Uhrada, Vystavena FROM Faktury"), QStringList{"2024001|2.4|0"});
        QCOMPARE(sklad("SELECT Pohyb, Objem FROM TOVAR"), QStringList{"1|-4"});
        QCOMPARE(sklad("SELECT Stav FROM SKLAD WHERE ID_Sklad = 1"), QStringList{"96"});
        // After the first print the issued number is recorded in oldcislo.ini and shown, and the
        // invoice is no longer marked as changed.
        QCOMPARE(TestFolders::read(oldCislo), "2024001\r\n");
        QCOMPARE(fUdaje->lnaposledy->text(), "2024001");
        QVERIFY(!fUdaje->dataZmenene);
        QCOMPARE(fUdaje->stavFaktury, quint8(0));

        // The file is set back to the old number so the second print can show it does not record
        // the number again: afterwards the file still holds 2023999, the register still has one
        // invoice and the stock still one movement and 96 pieces.
        TestFolders::write(oldCislo, "2023999\r\n");
        dlg().print(PrintKind::Print, true, doSuboru("druha.pdf"));
        akcia("mnTlac")->trigger();
        VERIFY_DIALOGS(dlg());
        QVERIFY(pdfText(subor("druha.pdf")).contains("2024001"));
        QCOMPARE(faktury("SELECT count(*) FROM Faktury"), QStringList{"1"});
        QCOMPARE(sklad("SELECT Pohyb, Objem FROM TOVAR"), QStringList{"1|-4"});
        QCOMPARE(sklad("SELECT Stav FROM SKLAD WHERE ID_Sklad = 1"), QStringList{"96"});
        QCOMPARE(TestFolders::read(oldCislo), "2023999\r\n");
    }

    void cancelledPrintDialogDoesNothing() {
        spusti();
        // A new, changed invoice would be stored on an accepted print; with the dialog refused,
        // the file, the recorded number, the changed flag and the register state all stay as they
        // were.
        fUdaje->fakturaVDb = 0;
        fUdaje->dataZmenene = true;
        dlg().print(PrintKind::Print, false, doSuboru("f.pdf"));
        akcia("mnTlac")->trigger();
        VERIFY_DIALOGS(dlg());
        QVERIFY(!QFile::exists(subor("f.pdf")));
        QCOMPARE(TestFolders::read(program->folders.inProgram("oldcislo.ini")), "2023999\r\n");
        QCOMPARE(fUdaje->lnaposledy->text(), "2023999");
        QVERIFY(fUdaje->dataZmenene);
        QCOMPARE(fUdaje->fakturaVDb, quint8(0));
    }

    void jobThatCannotBeginIsReported() {
        spusti();
        akoVystavena(*fUdaje);
        // The folder "chýba" is never made, so the PDF cannot be opened and the job cannot begin;
        // the error report is the only dialog expected besides the print dialog.
        dlg()
            .print(PrintKind::Print, true, doSuboru("chýba/f.pdf"))
            .errorReport("Tlač faktúry sa nedá začať.");
        // The painter's own warning for the failed begin is expected, so it does not count as an
        // unexpected message.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QPainter::begin"));
        akcia("btTlac")->trigger();
        VERIFY_DIALOGS(dlg());
    }

    // A page that cannot be drawn stops the command before the print dialog and before the steps:
    // the new invoice is neither stored, nor its number recorded, nor its goods written off.
    void pageThatCannotBeDrawnIssuesNothing() {
        program = programSRegistrami();
        faktura(*fUdaje, "2024001", {{{"7", "Skrutka", "4", "ks", "0,5", "20", "0", "0"}, 1}});
        // With the logo enabled for print and the logo file holding text instead of a picture, the
        // page cannot be drawn; no print dialog is scripted, only the error report.
        fNastavene->chbLogoTlac->setChecked(true);
        fUdaje->cestaLogo = program->folders.inProgram("logo.png");
        TestFolders::write(fUdaje->cestaLogo, "no picture");
        dlg().errorReport("Obrázok \"" + fUdaje->cestaLogo + "\" sa nedá načítať.");
        akcia("btTlac")->trigger();
        VERIFY_DIALOGS(dlg());
        // The printer stays idle: no job was begun. The checks below show nothing was stored, the
        // number was not recorded, no stock moved, the stock is still 100 and the invoice is still
        // marked as changed.
        QCOMPARE(fUdaje->tlaciaren().printerState(), QPrinter::Idle);
        QCOMPARE(faktury("SELECT count(*) FROM Faktury"), QStringList{"0"});
        QCOMPARE(TestFolders::read(program->folders.inProgram("oldcislo.ini")), "2023999\r\n");
        QCOMPARE(sklad("SELECT count(*) FROM TOVAR"), QStringList{"0"});
        QCOMPARE(sklad("SELECT Stav FROM SKLAD WHERE ID_Sklad = 1"), QStringList{"100"});
        QVERIFY(fUdaje->dataZmenene);
    }

    // A5 portrait gives 420 x 595 pts; A4 landscape gives 842 x 595 pts.
    void setUpDialogsChangeTheNextJob_data() {
        QTest::addColumn<QString>("prikaz");
        QTest::addColumn<int>("druh");
        QTest::addColumn<bool>("odpoved");
        QTest::addColumn<QString>("strana");
        QTest::newRow("page set-up") << "mnStrana" << int(PrintKind::PageSetup) << true << "420 x 595 pts";
        QTest::newRow("printer set-up, its answer not looked at")
            << "mnNastavTlac" << int(PrintKind::PrinterSetup) << false << "842 x 595 pts";
    }
    void setUpDialogsChangeTheNextJob() {
        QFETCH(QString, prikaz);
        QFETCH(int, druh);
        QFETCH(bool, odpoved);
        QFETCH(QString, strana);
        spusti();
        akoVystavena(*fUdaje);
        const bool nastavenieStrany = prikaz == "mnStrana";
        dlg()
            .print(PrintKind(druh), odpoved,
                   [nastavenieStrany](QPrinter& p) {
                       if (nastavenieStrany) {
                           p.setPageSize(QPageSize(QPageSize::A5));
                       } else {
                           p.setPageSize(QPageSize(QPageSize::A4));
                           p.setPageOrientation(QPageLayout::Landscape);
                       }
                   })
            .print(PrintKind::Print, true, doSuboru("f.pdf"));
        // The set-up command runs first, then the print, so its changes must carry over to the
        // next job on the same printer.
        akcia(qPrintable(prikaz))->trigger();
        akcia("btTlac")->trigger();
        VERIFY_DIALOGS(dlg());
        // Only the start is compared, so any paper name pdfinfo appends after the size does not
        // matter.
        QVERIFY2(pdfInfo(subor("f.pdf")).value("Page size").startsWith(strana),
                 qPrintable(pdfInfo(subor("f.pdf")).value("Page size")));
    }

    // The real dialog behind "Nastaviť tlačiareň": the print dialog in set-up mode, whose button
    // only confirms the printer chosen.
    void printerSetUpConfirmsWithOk() {
        spusti();
        // The scripted handler is removed so the real dialog appears; the returned handler is put
        // back once the command returns.
        auto skript = dialogs::setHandler(nullptr);
        QString nadpis;
        QStringList tlacidla;
        QTimer zavri;
        // The command's dialog blocks inside trigger, so a timer polls every 10 ms for the modal
        // print dialog, records its title and the texts of its accept-role buttons, then cancels
        // it and stops polling.
        connect(&zavri, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            zavri.stop();
            nadpis = d->windowTitle();
            auto* box = d->findChild<QDialogButtonBox*>();
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) tlacidla << b->text();
            QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        zavri.start(10);
        akcia("mnNastavTlac")->trigger();
        dialogs::setHandler(std::move(skript));
        QCOMPARE(nadpis, "Nastavenie tlačiarne");
        QCOMPARE(tlacidla, QStringList{"OK"});
    }

    // The print, printer set-up and page set-up dialogs are the toolkit's own: the program's
    // catalogue puts every text they show into Slovak.
    void printDialogsSpeakSlovak_data() {
        QTest::addColumn<bool>("nastavenieStrany");
        QTest::newRow("print dialog") << false;
        QTest::newRow("page set-up") << true;
    }
    void printDialogsSpeakSlovak() {
        QFETCH(bool, nastavenieStrany);
        // A high-resolution PDF printer needs no installed printer, so both dialogs can be built
        // anywhere.
        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        // A new dialog is built for each language, so the texts gathered are those made with or
        // without the catalogue installed.
        auto texty = [&] {
            std::unique_ptr<QDialog> d;
            if (nastavenieStrany)
                d = std::make_unique<QPageSetupDialog>(&p);
            else
                d = std::make_unique<QPrintDialog>(&p);
            return textyDialogu(*d);
        };
        const QStringList anglicke = texty();
        PoTranslator sk;
        QVERIFY(sk.load(QStringLiteral(ZORVAN_SHARE_DIR "/lclstrconsts.sk.po")));
        // The translator is installed application-wide only for the second gathering and removed
        // right after, so no other dialog is translated by it.
        QCoreApplication::installTranslator(&sk);
        const QStringList slovenske = texty();
        QCoreApplication::removeTranslator(&sk);

        // A few words and the names of units are the same in both languages, and so are digits.
        const QStringList mena = {"OK", "Pica (P̸)", "Didot (DD)", "Cicero (CC)"};
        // A text counts as a word only if it holds two letters in a row, so digits and
        // single-letter entries are never reported as untranslated.
        const QRegularExpression slovo(QStringLiteral("\\p{L}{2}"));
        QStringList neprelozene;
        for (const QString& t : slovenske)
            if (anglicke.contains(t) && t.contains(slovo) && !mena.contains(t)) neprelozene << t;
        QVERIFY2(neprelozene.isEmpty(), qPrintable(neprelozene.join(QStringLiteral(" | "))));
        // More than ten texts must have been gathered, so the check above cannot pass on an almost
        // empty dialog.
        QVERIFY(slovenske.size() > 10);
    }
};

// Creates the application and runs every private slot as a test; the moc include supplies the
// Q_OBJECT code for a class declared in this source file.
QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
