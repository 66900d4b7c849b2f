// Storing the editor's invoice in the invoice register and writing over a stored one: the totals,
// the number search and its question, the rows, the pending stock movements and the register
// state, run from the main window's "Uložiť faktúru" and checked in the files with plain SQL.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <unistd.h>

#include "editor/uFaktura.h"
#include "platform/dataset.h"
#include "platform/dbwidgets.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "registers/invoicetotals.h"
#include "registers/schema.h"
#include "registers/uDoklady.h"
#include "registers/uPolozky.h"
#include "support/document.h"
#include "support/invoiceregister.h"
#include "support/recordingcanvas.h"
#include "support/registerfiles.h"

namespace {

// Expected text of the overwrite question, with %1 filled by the number typed in the editor; the
// data rows and scripts below compare it word for word.
const QString prepisat = QStringLiteral("Faktúra číslo %1 sa v zozname už nachádza. Chcete ju prepísať?");

// An item row with a code, at 1 € without VAT.
QStringList tovar(const QString& kod, const QString& pocet) {
    // The item name is built from the code, so stored rows can be told apart by Kod and by "Tovar
    // <code>" in Nazov; the count is passed as typed, with a decimal comma.
    return riadokZaEuro(kod, QStringLiteral("Tovar ") + kod, pocet);
}

// An empty code with only a name is the form these checks use for a continuation row: stored with
// NULL in every column but Nazov and billed as nothing.
QStringList textovy(const QString& nazov) {
    return {QString(), nazov};
}

} // namespace

// Each slot, and each data row of a data-driven slot, runs against a freshly started program,
// because init and cleanup wrap every row.
class TestInvoiceStore : public QObject {
    Q_OBJECT
    std::unique_ptr<StartedProgram> program;
    // Dialogs a command is expected to raise must be queued here before the command runs;
    // VERIFY_DIALOGS then checks the queue against what was shown.
    DialogScript& dlg() { return *program->dlg; }
    // The editor form is reached through the global fUdaje, so it can be used only between init
    // and cleanup.
    TfUdaje& w() { return *fUdaje; }

    // Stores from the toolbar.
    void uloz() {
        // Goes through the toolbar path, so any question or warning that storing raises must
        // already be scripted with dlg().
        ulozTlacidlom(dlg());
        VERIFY_DIALOGS(dlg());
    }

private slots:
    // Every row gets its own program and register files, so nothing stored by one row is seen by
    // the next.
    void init() { program = programSRegistrami(); }
    void cleanup() { program.reset(); }

    void totals_data() {
        QTest::addColumn<QList<RiadokUhrady>>("riadky");
        QTest::addColumn<bool>("neplatca");
        QTest::addColumn<bool>("inaMena");
        QTest::addColumn<double>("kurz");
        QTest::addColumn<double>("uhrada");
        QTest::addColumn<double>("dph");
        // Marked as a continuation by its first field: its count 5 × 5 at 20 % and its advance 5
        // must add nothing to either sum.
        const RiadokUhrady pokracovanie{true, 5, 5, 20, 0, 5};
        QTest::newRow("no rows") << QList<RiadokUhrady>{} << false << false << 0.0 << 0.0 << 0.0;
        // Fields run continuation, count, price, VAT %, discount %, advance. Here 3 × 10 = 30,
        // less 10 % = 27, VAT 20 % = 5,40, and the total is 32,40.
        QTest::newRow("payer, 3 x 10,00 at 20 % less 10 %")
            << QList<RiadokUhrady>{{false, 3, 10, 20, 10, 0}} << false << false << 0.0 << 32.4 << 5.4;
        // A non-payer bills no VAT even at 20 %. 0,125 rounds half to even, to 0,12, while 0,375
        // in the next row goes up to 0,38.
        QTest::newRow("non-payer 1 x 0,125: half a cent to even")
            << QList<RiadokUhrady>{{false, 1, 0.125, 20, 0, 0}} << true << false << 0.0 << 0.12 << 0.0;
        QTest::newRow("non-payer 1 x 0,375")
            << QList<RiadokUhrady>{{false, 1, 0.375, 0, 0, 0}} << true << false << 0.0 << 0.38 << 0.0;
        // Each row's base in cents first, as the page prints it: 0,12 + 0,02.
        QTest::newRow("payer 1 x 0,125 at 20 % as printed")
            << QList<RiadokUhrady>{{false, 1, 0.125, 20, 0, 0}} << false << false << 0.0 << 0.14 << 0.02;
        // In another currency the sum is divided by the rate: 301,26 / 30,126 = 10,00.
        QTest::newRow("another currency: 301,26 at 30,126")
            << QList<RiadokUhrady>{{false, 1, 301.26, 0, 0, 0}} << true << true << 30.126 << 10.0 << 0.0;
        // Row 1 is 10 + 2 VAT − 5 advance = 7. Row 3 is 1 + 0,20 − 20,50 = −19,30. The total is
        // −12,30 and the VAT is 2 + 0,20 = 2,20, with the continuation row in between adding
        // nothing.
        QTest::newRow("continuation rows add nothing, advances may exceed the total")
            << QList<RiadokUhrady>{{false, 1, 10, 20, 0, 5}, pokracovanie, {false, 1, 1, 20, 0, 20.5}}
            << false << false << 0.0 << -12.3 << 2.2;
    }
    void totals() {
        QFETCH(QList<RiadokUhrady>, riadky);
        QFETCH(bool, neplatca);
        QFETCH(bool, inaMena);
        QFETCH(double, kurz);
        QFETCH(double, uhrada);
        QFETCH(double, dph);
        // Only the calculation is run here, with no window. QCOMPARE compares doubles fuzzily, so
        // decimal results like 32,4 match.
        const Uhrada u = vypocitajUhradu(riadky, neplatca, inaMena, kurz);
        QCOMPARE(u.uhrada, uhrada);
        QCOMPARE(u.dph, dph);
    }

    void storedTotalsAgreeWithThePage() {
        // Traced per row. K1 is 0,12 + 0,02 VAT = 0,14. K2 is 30 less 10 % = 27, + 5,40 VAT − 1,50
        // advance = 30,90. K3 is 2,59 less 3 % = 2,51, + 0,25 VAT = 2,76. The total is 33,80 and
        // the VAT 5,67.
        faktura(w(), "1",
                {{{"K1", "Vec", "1", "ks", "0,125", "20", "0", "0"}, 0},
                 {{"K2", "Iná", "3", "ks", "10", "20", "1,5", "10"}, 0},
                 {{"K3", "Ďalšia", "7", "ks", "0,37", "10", "0", "3"}, 0}});
        uloz();
        RecordingCanvas strana;
        w().kresliFakturu(strana);
        const QStringList texty = strana.texts();
        // The amount is the text drawn right after the "Uhradiť:" label on the recorded page.
        const QString uhradit = texty.value(texty.indexOf("Uhradiť:") + 1);
        const double uhrada = SqlFile(suborFaktur()).value("SELECT Uhrada FROM Faktury").toDouble();
        // The stored total, formatted as the page formats it, must read the same as the drawn
        // amount, so register and print cannot drift apart by rounding.
        QCOMPARE(num::grouped(uhrada) + " €", uhradit);
        QCOMPARE(uhradit, "33,80 €");
        QCOMPARE(num::fixed(SqlFile(suborFaktur()).value("SELECT DPH FROM Faktury").toDouble()), "5,67");
    }

    // Row 1 with a code but no name is drawn and billed on the page; the register stores, bills,
    // keeps, writes off and loads back the same rows.
    void unnamedRow1IsPartOfTheInvoice_data() {
        QTest::addColumn<QStringList>("kody");
        QTest::addColumn<int>("typ");
        QTest::newRow("typed by hand") << QStringList{"55", "56"} << 0;
        QTest::newRow("goods") << QStringList{"7", "8"} << 1;
    }
    void unnamedRow1IsPartOfTheInvoice() {
        QFETCH(QStringList, kody);
        QFETCH(int, typ);
        // 2 × 10 + 1 × 5 = 25 plus 20 % VAT is 30,00, and 5 of that is VAT. Row 1 has a code but
        // no name.
        faktura(w(), "2024001",
                {{{kody[0], "", "2", "ks", "10", "20", "0", "0"}, typ},
                 {{kody[1], "Druha", "1", "ks", "5", "20", "0", "0"}, typ}});
        uloz();
        RecordingCanvas strana;
        w().kresliFakturu(strana);
        const QStringList texty = strana.texts();
        QCOMPARE(texty.value(texty.indexOf("Celkom k úhrade:") + 1), "30,00 €");
        QCOMPARE(faktury("SELECT Uhrada, DPH FROM Faktury"), QStringList{"30|5"});
        const QStringList riadky = faktury("SELECT ID_Polozky, Kod, Nazov FROM Polozky ORDER BY ID_Polozky");
        QCOMPARE(riadky.size(), 2);
        // The nameless row 1 is stored with a NULL name. Only the end of each line is matched,
        // since the key in front depends on the file.
        QVERIFY(riadky[0].endsWith("|" + kody[0] + "|NULL"));
        QVERIFY(riadky[1].endsWith("|" + kody[1] + "|Druha"));
        // For goods, each row gets a movement of minus its count on its stock record: 2 from
        // record 1 and 1 from record 2.
        if (typ == 1)
            QCOMPARE(sklad("SELECT ID_Sklad, Objem FROM TOVAR ORDER BY ID_Tovar"),
                     (QStringList{"1|-2", "2|-1"}));

        // Overwritten: the unnamed row stays in place.
        w().sgPolozky->setCell(stPocet, 2, "2");
        uloz();
        // The same keys, codes and names in the same order show that the rows were rewritten in
        // place, not deleted and added.
        QCOMPARE(faktury("SELECT ID_Polozky, Kod, Nazov FROM Polozky ORDER BY ID_Polozky"), riadky);
        QCOMPARE(faktury("SELECT Uhrada, DPH FROM Faktury"), QStringList{"36|6"});

        if (typ == 1) {
            // The write-off first asks to be confirmed. After the overwrite both movements read
            // −2, so it takes 2 from each of the first two stock records.
            dlg().message("ZORVAN", "Chcete vykonať kontrolu odpisu skladových položiek?",
                          dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
            QVERIFY(w().kontrolaOdpisu());
            VERIFY_DIALOGS(dlg());
            QCOMPARE(sklad("SELECT Stav FROM SKLAD ORDER BY ID_Sklad"), (QStringList{"98", "48", "60"}));
        }

        // Loaded back into the rows it came from.
        w().sgPolozky->clearCells();
        // The grid is emptied first, so what the checks below find can only have come from the
        // register via its select button.
        w().btDatabaza->trigger();
        QTest::mouseClick(fFaktury->btVyber, Qt::LeftButton);
        VERIFY_DIALOGS(dlg());
        QCOMPARE(w().sgPolozky->cell(stKod, 1), kody[0]);
        QCOMPARE(w().sgPolozky->cell(stNazov, 1), QString());
        QCOMPARE(w().sgPolozky->cell(stPocet, 1), "2");
        QCOMPARE(w().sgPolozky->cell(stNazov, 2), "Druha");
        // typPolozky is read at index 1 for grid row 1, and the row type must come back with the
        // row.
        QCOMPARE(int(w().typPolozky[1]), typ);
    }

    void storeCommand_data() {
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<dialogs::Button>("odpoved");
        QTest::addColumn<bool>("ulozena");
        QTest::newRow("No: nothing") << "2024001" << dialogs::No << false;
        QTest::newRow("validation fails") << "" << dialogs::Yes << false;
        QTest::newRow("stored, number recorded") << "2024001" << dialogs::Yes << true;
    }
    void storeCommand() {
        QFETCH(QString, cislo);
        QFETCH(dialogs::Button, odpoved);
        QFETCH(bool, ulozena);
        faktura(w(), cislo, {{tovar("7", "2"), 1}});
        // Filling the invoice marks it changed, which the store command needs before it asks
        // anything.
        QVERIFY(w().dataZmenene);
        dlg().message("ZORVAN - potvrdenie", "Chcete uložiť \"faktúru\" do zoznamu?",
                      dialogs::Kind::Confirmation, dialogs::Yes | dialogs::No, odpoved);
        // An empty number passes the confirmation and is then refused with a warning, so nothing
        // is stored.
        if (cislo.isEmpty())
            dlg().message("ZORVAN", "Nie je zadané číslo faktúry!", dialogs::Kind::Warning, dialogs::Ok,
                          dialogs::Ok);
        // The menu item is triggered here and the toolbar button in other slots; both must lead to
        // the same question.
        QVERIFY(w().mnUlozFakDb->isEnabled());
        w().mnUlozFakDb->trigger();
        VERIFY_DIALOGS(dlg());
        QCOMPARE(faktury("SELECT Doklad FROM Faktury"), ulozena ? QStringList{cislo} : QStringList{});
        // The program folder's oldcislo.ini starts out holding 2023999. Only a successful store
        // rewrites it with the new number and a CRLF ending.
        QCOMPARE(TestFolders::read(program->folders.inProgram("oldcislo.ini")),
                 ulozena ? QByteArray("2024001\r\n") : QByteArray("2023999\r\n"));
        QCOMPARE(w().lnaposledy->text(), ulozena ? cislo : QStringLiteral("2023999"));
        // Storing clears the changed flag and sets both the in-register flag and the invoice state
        // to 1; a refused or declined store leaves them as they were.
        QCOMPARE(w().dataZmenene, !ulozena);
        QCOMPARE(w().fakturaVDb, quint8(ulozena));
        QCOMPARE(w().stavFaktury, quint8(ulozena));
    }

    void unwritableNumberFileKeepsLabelAndFlag() {
        const QString oldCislo = program->folders.inProgram("oldcislo.ini");
        // Replacing the number file with a directory of the same name makes writing it fail, and
        // the expected error report names that path.
        QVERIFY(QFile::remove(oldCislo));
        QVERIFY(QDir().mkdir(oldCislo));
        faktura(w(), "2024001", {{tovar("7", "2"), 0}});
        dlg().message("ZORVAN - potvrdenie", "Chcete uložiť \"faktúru\" do zoznamu?",
                      dialogs::Kind::Confirmation, dialogs::Yes | dialogs::No, dialogs::Yes);
        dlg().errorReport(oldCislo);
        w().btUlozFakDB->trigger();
        VERIFY_DIALOGS(dlg());
        // The invoice itself is still stored; only the number label and the changed flag stay as
        // they were before the store.
        QCOMPARE(faktury("SELECT Doklad FROM Faktury"), QStringList{"2024001"});
        QCOMPARE(w().lnaposledy->text(), "2023999");
        QVERIFY(w().dataZmenene);
    }

    void everyHeaderColumnAndTextsWhole() {
        vyplnFakturu(w(), 3);
        // 150 multi-byte characters must come back whole, with nothing cut to a column width.
        const QString dlhe = QString(150, QChar(u'ž'));
        w().edMenoOdb->setText(dlhe);
        // An emptied constant symbol must be stored as NULL, as the fifth column of the expected
        // row shows.
        w().edKonst->clear();
        w().chbNeDph->setChecked(true);
        uloz();
        const QStringList riadok = faktury(
            "SELECT Doklad, Zalohova, Dat_vznik, Platba, Dat_splatnost, Konstantny_s, Variabilny_s, "
            "Meno_odb, "
            "Web_odb, Platca_dph, BIC_DOD, Web_dod, Poznamka1_dod, Poznamka2_dod, Ina_mena, Mena_2, Dualne, "
            "Kurz, Dph_1, Dph_2, Zdanenie, Vystavena FROM Faktury");
        // SQL gives back dates as yyyy-mm-dd and decimals with a point, for example the rate 25.5,
        // and NULL for empty fields.
        QCOMPARE(riadok, QStringList{"2024015|1|2024-03-15|1|2024-03-29|NULL|2024015|" + dlhe + "|NULL|1|" +
                                     w().edSwiftDod->text() + "|" + w().edWebDod->text() +
                                     "|Zapísaná v OR Žilina|vložka 123/L|1|1|1|25.5|23|5|2024-03-14|1"});
        // Continuation rows keep their name only.
        QCOMPARE(faktury("SELECT Kod, Nazov, Pocet, MJ, Cena_MJ, DPH, Zaloha, Zlava, Typ FROM Polozky "
                         "ORDER BY ID_Polozky"),
                 (QStringList{"K1|Položka č. 1|2.5|ks|1.2|23|1.5|10|0",
                              "NULL|pokračovanie názvu|NULL|NULL|NULL|NULL|NULL|NULL|NULL",
                              "K3|Položka č. 3|2.5|ks|3.2|23|1.5|10|0"}));
    }

    void numberSearch_data() {
        QTest::addColumn<QString>("ulozene");
        QTest::addColumn<QString>("zadane");
        // The last column is the stored number list in key order; vRegistri is what uloz_DB must
        // return.
        QTest::addColumn<dialogs::Button>("odpoved"); // to the overwrite question; NoButton: none asked
        QTest::addColumn<QStringList>("cisla");
        QTest::addColumn<bool>("vRegistri");
        // The number search is exact. A leading zero, a different letter case or a trailing blank
        // each make a new number, so no question is asked and a second row is added.
        QTest::newRow("another number") << "100"
                                        << "101" << dialogs::NoButton << QStringList{"100", "101"} << true;
        QTest::newRow("a leading zero") << "100"
                                        << "0100" << dialogs::NoButton << QStringList{"100", "0100"} << true;
        QTest::newRow("letter case") << "F100"
                                     << "f100" << dialogs::NoButton << QStringList{"F100", "f100"} << true;
        QTest::newRow("a trailing blank")
            << "100"
            << "100 " << dialogs::NoButton << QStringList{"100", "100 "} << true;
        QTest::newRow("same number, overwritten") << "100"
                                                  << "100" << dialogs::Ok << QStringList{"100"} << true;
        QTest::newRow("same number, kept") << "100"
                                           << "100" << dialogs::Cancel << QStringList{"100"} << false;
    }
    void numberSearch() {
        QFETCH(QString, ulozene);
        QFETCH(QString, zadane);
        QFETCH(dialogs::Button, odpoved);
        QFETCH(QStringList, cisla);
        QFETCH(bool, vRegistri);
        faktura(w(), ulozene, {{tovar("K", "1"), 0}});
        // Stores the first invoice and then drops the editor's link to it, so that storing the
        // same number again has to find it by number and ask.
        ulozenaAZabudnuta(w());
        w().edMenoOdb->setText("Nový");
        w().edFaktura->setText(zadane);
        if (odpoved != dialogs::NoButton)
            dlg().message("ZORVAN", prepisat.arg(zadane), dialogs::Kind::Confirmation,
                          dialogs::Ok | dialogs::Cancel, odpoved);
        // Calling the register's uloz_DB directly skips the toolbar's "save to the list?"
        // confirmation; only the overwrite question can appear.
        QCOMPARE(fFaktury->uloz_DB(), vRegistri);
        VERIFY_DIALOGS(dlg());
        QCOMPARE(faktury("SELECT Doklad FROM Faktury ORDER BY ID_Faktury"), cisla);
        // The stored row's customer name changes to "Nový" only when the overwrite question is
        // answered Ok.
        QCOMPARE(faktury("SELECT Meno_odb FROM Faktury WHERE Doklad = '" + ulozene + "'"),
                 QStringList{odpoved == dialogs::Ok ? "Nový" : "Odberateľ s.r.o."});
        QCOMPARE(w().fakturaVDb, quint8(vRegistri));
        // After a declined question the register stands on the stored invoice of that number.
        QCOMPARE(fFaktury->sqlFaktury->field("Doklad").text(), vRegistri ? zadane : ulozene);
    }

    // Only the register row the editor's invoice came from is written over without a question.
    void rememberedInvoiceOnly() {
        faktura(w(), "100", {{tovar("K", "1"), 0}});
        uloz();
        // idFakturyVDb holds the register key of the row the editor's invoice was last stored to
        // or loaded from.
        const qint64 prva = w().idFakturyVDb;
        w().edFaktura->setText("200");
        uloz();
        // A new number is stored as a new row with a new key, and the editor follows it.
        QVERIFY(w().idFakturyVDb != prva);
        // The editor's invoice, renumbered to the first one's number, asks before replacing it.
        w().edFaktura->setText("100");
        w().edMenoOdb->setText("Iný");
        dlg().message("ZORVAN", prepisat.arg("100"), dialogs::Kind::Confirmation,
                      dialogs::Ok | dialogs::Cancel, dialogs::Cancel);
        // The register row of number 100 is not the remembered one, so the question comes up, and
        // Cancel writes nothing and returns false.
        QVERIFY(!fFaktury->uloz_DB());
        VERIFY_DIALOGS(dlg());
        // Its own number again: overwritten at once, in place.
        const qint64 druha = w().idFakturyVDb;
        w().edFaktura->setText("200");
        QVERIFY(fFaktury->uloz_DB());
        VERIFY_DIALOGS(dlg());
        // Back on its own number, it is written over without a question and keeps its key.
        QCOMPARE(w().idFakturyVDb, druha);
        QCOMPARE(faktury("SELECT ID_Faktury || ' ' || Doklad || ' ' || Meno_odb FROM Faktury ORDER BY 1"),
                 (QStringList{QString::number(prva) + " 100 Odberateľ s.r.o.",
                              QString::number(druha) + " 200 Iný"}));
    }

    void storedRowsAreTheCheckedOnes_data() {
        QTest::addColumn<QList<int>>("pomenovane"); // grid rows with a name
        QTest::addColumn<QStringList>("ulozene");
        QTest::newRow("rows 1 to 3") << QList<int>{1, 2, 3} << QStringList{"R1", "R2", "R3"};
        // An empty row 1 keeps the rows below in their places.
        QTest::newRow("row 1 empty") << QList<int>{2, 3} << QStringList{"NULL", "R2", "R3"};
        // Storing stops at the first empty grid row after row 1, so R4 is never stored.
        QTest::newRow("a gap ends the list") << QList<int>{1, 2, 4} << QStringList{"R1", "R2"};
        QTest::newRow("nothing") << QList<int>{} << QStringList{};
    }
    void storedRowsAreTheCheckedOnes() {
        QFETCH(QList<int>, pomenovane);
        QFETCH(QStringList, ulozene);
        faktura(w(), "1");
        for (int r : pomenovane)
            polozka(w(), r, {"K", QStringLiteral("R%1").arg(r), "1", "ks", "1", "0", "0", "0"});
        uloz();
        QCOMPARE(faktury("SELECT Nazov FROM Polozky ORDER BY ID_Polozky"), ulozene);
        // Each named row bills 1 € at 0 % VAT, so the total is the count of non-NULL names. For
        // "row 1 empty" that is 3 − 1 = 2.
        QCOMPARE(faktury("SELECT Uhrada FROM Faktury"),
                 QStringList{QString::number(ulozene.size() - ulozene.count("NULL"))});
    }

    void pendingMovements_data() {
        QTest::addColumn<QStringList>("riadok");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QStringList>("pohyby"); // ID_Sklad|Pohyb|Objem|Doklad|Subjekt
        const QString subjekt = QStringLiteral("|Fakturácia položky");
        // Pohyb 0 marks a pending movement, and Objem is minus the count: 2,5 pieces give −2.5.
        QTest::newRow("goods") << tovar("7", "2,5") << 1 << QStringList{"1|0|-2.5|2024001" + subjekt};
        QTest::newRow("goods of a doubled number: the lower key")
            << tovar("8", "3") << 1 << QStringList{"2|0|-3|2024001" + subjekt};
        QTest::newRow("typed by hand") << tovar("7", "2") << 0 << QStringList{};
        QTest::newRow("a code not in the stock") << tovar("9", "2") << 1 << QStringList{};
        // Codes are matched as text, so 007 finds no record for 7.
        QTest::newRow("007 is not 7") << tovar("007", "2") << 1 << QStringList{};
        // Only type 1 rows make movements; type 0 (typed by hand) and type 2 make none.
        QTest::newRow("a service") << tovar("5", "2") << 2 << QStringList{};
    }
    void pendingMovements() {
        QFETCH(QStringList, riadok);
        QFETCH(int, typ);
        QFETCH(QStringList, pohyby);
        faktura(w(), "2024001", {{riadok, typ}});
        uloz();
        QCOMPARE(sklad("SELECT ID_Sklad, Pohyb, Objem, Doklad, Subjekt FROM TOVAR"), pohyby);
        // Each movement is dated with today's local date, so the count of today's rows equals the
        // number of expected movements.
        QCOMPARE(sklad("SELECT count(*) FROM TOVAR WHERE Zmena = date('now', 'localtime')"),
                 QStringList{QString::number(pohyby.size())});
        // The row type is stored with the row whatever movement it made.
        QCOMPARE(faktury("SELECT Typ FROM Polozky"), QStringList{QString::number(typ)});
    }

    void overwriteRows_data() {
        QTest::addColumn<int>("ulozenych");
        QTest::addColumn<QList<QStringList>>("nove");
        // Keys are compared as offsets from the first stored key, which keeps the expected values
        // independent of the file's key counter.
        QTest::addColumn<QStringList>("riadky"); // key offset from the first stored key | Kod | Nazov
        QTest::addColumn<QString>("sumy");
        const QList<QStringList> dva = {tovar("A", "1"), tovar("B", "1")};
        QTest::newRow("more: rewritten in place, then appended")
            << 3
            << QList<QStringList>{tovar("A", "1"), tovar("B", "1"), tovar("C", "1"), tovar("D", "1"),
                                  tovar("E", "1")}
            << QStringList{"0|A|Tovar A", "1|B|Tovar B", "2|C|Tovar C", "3|D|Tovar D", "4|E|Tovar E"}
            << "5|0";
        // With 4 rows stored and 2 new ones, offsets 0 and 1 are rewritten and offsets 2 and 3 are
        // deleted; the sums become 2 × 1 € = 2.
        QTest::newRow("fewer: the highest keys deleted")
            << 4 << dva << QStringList{"0|A|Tovar A", "1|B|Tovar B"} << "2|0";
        // With every row gone, the same invoice row stays and both totals are stored as 0.
        QTest::newRow("none: every row deleted, totals 0")
            << 2 << QList<QStringList>{} << QStringList{} << "0|0";
        // The second row becomes a continuation row in place: its key is kept, Kod becomes NULL
        // and it bills nothing, so the total is 1.
        QTest::newRow("a row turned continuation row")
            << 2 << QList<QStringList>{tovar("A", "1"), textovy("ďalej")}
            << QStringList{"0|A|Tovar A", "1|NULL|ďalej"} << "1|0";
    }
    void overwriteRows() {
        QFETCH(int, ulozenych);
        QFETCH(QList<QStringList>, nove);
        QFETCH(QStringList, riadky);
        QFETCH(QString, sumy);
        faktura(w(), "1");
        for (int r = 1; r <= ulozenych; ++r)
            polozka(w(), r, tovar(QStringLiteral("X%1").arg(r), "2"));
        uloz();
        // Read right after the first store, before any rows are rewritten or deleted.
        const int prvy = faktury("SELECT min(ID_Polozky) FROM Polozky").value(0).toInt();
        w().sgPolozky->clearCells();
        for (int r = 0; r < nove.size(); ++r)
            polozka(w(), r + 1, nove[r]);
        // Marked changed, as an edit would mark it, so the second store writes again.
        w().dataZmenene = true;
        uloz();
        QCOMPARE(faktury("SELECT ID_Polozky - " + QString::number(prvy) +
                         ", Kod, Nazov FROM Polozky ORDER BY ID_Polozky"),
                 riadky);
        QCOMPARE(faktury("SELECT Uhrada, DPH FROM Faktury"), QStringList{sumy});
        // Overwriting must never add a second invoice row.
        QCOMPARE(faktury("SELECT count(*) FROM Faktury"), QStringList{"1"});
    }

    void overwriteState_data() {
        QTest::addColumn<int>("ulozenyStav"); // Vystavena in the file before
        QTest::addColumn<int>("stavEditora");
        QTest::addColumn<int>("vystavena");
        QTest::addColumn<int>("stavPo");
        // A stored state of 0 is written back unchanged and the editor's own state is left alone.
        // Any stored state from 1 upward becomes 3, both in the file and in the editor.
        QTest::newRow("not issued: the stored state stays") << 0 << 1 << 0 << 1;
        QTest::newRow("issued: changed") << 1 << 0 << 3 << 3;
        QTest::newRow("cancelled: changed") << 2 << 2 << 3 << 3;
        QTest::newRow("changed stays changed") << 3 << 3 << 3 << 3;
    }
    void overwriteState() {
        QFETCH(int, ulozenyStav);
        QFETCH(int, stavEditora);
        QFETCH(int, vystavena);
        QFETCH(int, stavPo);
        faktura(w(), "1", {{tovar("K", "1"), 0}});
        uloz();
        // The state is changed in the file behind the register, and the refresh makes the register
        // read the new value before the overwrite.
        SqlFile(suborFaktur()).exec("UPDATE Faktury SET Vystavena = ?", {ulozenyStav});
        fFaktury->sqlFaktury->refresh();
        w().stavFaktury = quint8(stavEditora);
        w().edKonst->setText("308");
        QVERIFY(fFaktury->uloz_DB());
        QCOMPARE(faktury("SELECT Vystavena, Konstantny_s FROM Faktury"),
                 QStringList{QStringLiteral("%1|308").arg(vystavena)});
        QCOMPARE(int(w().stavFaktury), stavPo);
        // An emptied symbol is no symbol, whatever was stored.
        w().edKonst->clear();
        QVERIFY(fFaktury->uloz_DB());
        QCOMPARE(faktury("SELECT Konstantny_s FROM Faktury"), QStringList{"NULL"});
    }

    void overwriteMovements_data() {
        QTest::addColumn<QString>("pred"); // the movement of goods 7 before: pending, applied, none, user
        QTest::addColumn<QStringList>("pohyby"); // Pohyb|Objem|Subjekt, newest last
        const QString f = QStringLiteral("Fakturácia položky");
        // Only a movement still pending (Pohyb 0) is rewritten with the new count −4.
        QTest::newRow("pending: rewritten") << "pending" << QStringList{"0|-4|" + f};
        // An applied movement (Pohyb 1) is left as it was and no second one is added; the
        // write-off handles the difference.
        QTest::newRow("applied: left to the write-off") << "applied" << QStringList{"1|-2|" + f};
        QTest::newRow("none: a new pending one") << "none" << QStringList{"0|-4|" + f};
        // A movement with the invoice number but a different Subjekt belongs to the user. It is
        // kept, and a new pending one is added after it.
        QTest::newRow("a user's movement with the number is not the invoice's")
            << "user" << QStringList{"1|-2|vrátené 1", "0|-4|" + f};
    }
    void overwriteMovements() {
        QFETCH(QString, pred);
        QFETCH(QStringList, pohyby);
        faktura(w(), "1", {{tovar("7", "2"), 1}});
        uloz();
        SqlFile s(suborSkladu());
        // These updates reach the stock file directly, standing for the write-off or a user's edit
        // made after the first store.
        if (pred == "applied") s.exec("UPDATE TOVAR SET Pohyb = 1");
        if (pred == "none") s.exec("DELETE FROM TOVAR");
        if (pred == "user") s.exec("UPDATE TOVAR SET Pohyb = 1, Subjekt = 'vrátené 1'");
        w().sgPolozky->setCell(stPocet, 1, "4");
        QVERIFY(fFaktury->uloz_DB());
        QCOMPARE(sklad("SELECT Pohyb, Objem, Subjekt FROM TOVAR WHERE Doklad = '1' ORDER BY ID_Tovar"),
                 pohyby);
    }

    // Each row of an item keeps its own pending movement, the first row the first one.
    void sameGoodsOnTwoRows() {
        faktura(w(), "1", {{tovar("7", "2"), 1}, {tovar("7", "3"), 1}});
        uloz();
        const QString pohyby = "SELECT Pohyb, Objem FROM TOVAR WHERE ID_Sklad = 1 ORDER BY ID_Tovar";
        // Both rows of item 7 get their own pending movement, listed in row order.
        QCOMPARE(sklad(pohyby), (QStringList{"0|-2", "0|-3"}));
        w().sgPolozky->setCell(stPocet, 1, "5");
        QVERIFY(fFaktury->uloz_DB());
        // Only row 1's movement, the first by key, takes the new count 5; row 2's movement keeps
        // −3.
        QCOMPARE(sklad(pohyby), (QStringList{"0|-5", "0|-3"}));
    }

    // A pending movement whose row is gone never touched the stock and goes; an applied one stays
    // for the write-off.
    void movementsOfRowsGone_data() {
        QTest::addColumn<QList<QStringList>>("pred"); // goods rows stored first
        QTest::addColumn<bool>("vydane");             // their movements applied since
        QTest::addColumn<QStringList>("pohyby");      // ID_Sklad|Pohyb|Objem after the rows 2.. are gone
        const QList<QStringList> dveVeci = {tovar("7", "2"), tovar("8", "3")};
        // Removing row 2 deletes item 8's pending movement, which never reached the stock.
        QTest::newRow("another item's row, pending") << dveVeci << false << QStringList{"1|0|-2"};
        // Applied movements stay for the write-off even though their rows are gone.
        QTest::newRow("another item's row, applied") << dveVeci << true << QStringList{"1|1|-2", "2|1|-3"};
        QTest::newRow("the item's second row, pending")
            << QList<QStringList>{tovar("7", "2"), tovar("7", "3")} << false << QStringList{"1|0|-2"};
        // Row 1 is a text row and makes no movement, so clearing row 2 leaves no movement at all.
        QTest::newRow("every goods row, pending")
            << QList<QStringList>{textovy("úvod"), tovar("7", "2")} << false << QStringList{};
    }
    void movementsOfRowsGone() {
        QFETCH(QList<QStringList>, pred);
        QFETCH(bool, vydane);
        QFETCH(QStringList, pohyby);
        faktura(w(), "1");
        for (int r = 0; r < pred.size(); ++r)
            polozka(w(), r + 1, pred[r], pred[r][stKod].isEmpty() ? 0 : 1);
        uloz();
        if (vydane) SqlFile(suborSkladu()).exec("UPDATE TOVAR SET Pohyb = 1");
        for (int r = 2; r <= pred.size(); ++r)
            polozka(w(), r, {});
        QVERIFY(fFaktury->uloz_DB());
        QCOMPARE(sklad("SELECT ID_Sklad, Pohyb, Objem FROM TOVAR ORDER BY ID_Tovar"), pohyby);
    }

    // The first item's row is gone: its pending movement with it, an applied one stays.
    void codeChangedToAnotherItem_data() {
        QTest::addColumn<bool>("vydana");
        QTest::addColumn<QStringList>("pohyby");
        // Row 1 now holds code 8. Item 7's pending movement is deleted and a new −2 is written for
        // stock record 2, the lower key of code 8.
        QTest::newRow("pending") << false << QStringList{"2|0|-2"};
        // The applied movement for item 7 stays, next to the new pending one for record 2.
        QTest::newRow("applied") << true << QStringList{"1|1|-2", "2|0|-2"};
    }
    void codeChangedToAnotherItem() {
        QFETCH(bool, vydana);
        QFETCH(QStringList, pohyby);
        faktura(w(), "1", {{tovar("7", "2"), 1}});
        uloz();
        if (vydana) SqlFile(suborSkladu()).exec("UPDATE TOVAR SET Pohyb = 1");
        w().sgPolozky->setCell(stKod, 1, "8");
        QVERIFY(fFaktury->uloz_DB());
        QCOMPARE(sklad("SELECT ID_Sklad, Pohyb, Objem FROM TOVAR ORDER BY ID_Tovar"), pohyby);
    }

    void withoutRegisters_data() {
        QTest::addColumn<QString>("chyba"); // the register whose database is missing
        QTest::newRow("no invoice register: refused with a word") << "faktúr";
        QTest::newRow("no stock register: stored without movements") << "skladu";
    }
    void withoutRegisters() {
        QFETCH(QString, chyba);
        program.reset();
        // The callback runs while the program is being set up, so the missing database file is
        // never seen as present.
        program = programSRegistrami([chyba](TestFolders& f, DialogScript& d) {
            bezRegistra(f, d, chyba == "faktúr" ? "doklady.db" : "polozky.db", chyba);
        });
        faktura(w(), "1", {{tovar("7", "2"), 1}});
        if (chyba == "faktúr")
            dlg().message("ZORVAN", "Databáza faktúr nie je pripojená.", dialogs::Kind::Warning, dialogs::Ok,
                          dialogs::Ok);
        // Without the invoice register the store is refused with a warning; without the stock
        // register it still stores.
        QCOMPARE(fFaktury->uloz_DB(), chyba != "faktúr");
        VERIFY_DIALOGS(dlg());
        QCOMPARE(w().fakturaVDb, quint8(chyba != "faktúr"));
        // The row keeps type 1 even though no movement could be written.
        if (chyba == "skladu") QCOMPARE(faktury("SELECT Typ FROM Polozky"), QStringList{"1"});
    }

    // Another running copy stores an invoice after this one read the register: storing the same
    // number asks before writing over it, and the register window, shown again, lists it.
    void anotherCopysInvoiceIsFound_data() {
        QTest::addColumn<QString>("prikaz");
        QTest::newRow("store") << "store";
        QTest::newRow("the register window shown") << "window";
    }
    void anotherCopysInvoiceIsFound() {
        QFETCH(QString, prikaz);
        faktura(w(), "X1", {{tovar("K", "1"), 0}});
        uloz();
        w().btDatabaza->trigger();
        // The register window is hidden so that the next time it is shown it reads the file again.
        fFaktury->hide();
        // Written straight into the file, standing for an invoice stored by another running copy
        // after this one read the register.
        SqlFile(suborFaktur()).exec("INSERT INTO Faktury (Doklad, Meno_odb) VALUES ('20260001', 'Iná kópia')");
        if (prikaz == "store") {
            faktura(w(), "20260001", {{tovar("K", "1"), 0}});
            // Clearing the in-register flag makes the store search by number rather than overwrite
            // the remembered row.
            w().fakturaVDb = 0;
            dlg().message("ZORVAN - potvrdenie", "Chcete uložiť \"faktúru\" do zoznamu?",
                          dialogs::Kind::Confirmation, dialogs::Yes | dialogs::No, dialogs::Yes);
            dlg().message("ZORVAN", prepisat.arg("20260001"), dialogs::Kind::Confirmation,
                          dialogs::Ok | dialogs::Cancel, dialogs::Cancel);
            w().btUlozFakDB->trigger();
            VERIFY_DIALOGS(dlg());
            // Cancel leaves the other copy's row untouched.
            QCOMPARE(faktury("SELECT Meno_odb FROM Faktury WHERE Doklad = '20260001'"), QStringList{"Iná kópia"});
        } else {
            w().btDatabaza->trigger();
            // Shown again, the register lists both X1 and the other copy's 20260001.
            QCOMPARE(fFaktury->dbgFaktury->model()->rowCount(), 2);
        }
    }

    // Another program holds the invoice file while a register command runs: it waits, reports, and
    // once the file is free the register still lists every invoice, the same store writes over its
    // row after the usual question, and the write-off marks the invoice.
    void lockedFileLeavesAWorkingRegister_data() {
        QTest::addColumn<QString>("prikaz");
        QTest::newRow("store") << "store";
        QTest::newRow("overwrite") << "overwrite";
        QTest::newRow("delete") << "delete";
        QTest::newRow("write-off") << "writeoff";
    }
    void lockedFileLeavesAWorkingRegister() {
        QFETCH(QString, prikaz);
        faktura(w(), "X1", {{tovar("K", "1"), 0}});
        uloz();
        // The grid and the row types are emptied so that the second invoice holds only its own
        // goods row.
        w().sgPolozky->clearCells();
        w().typPolozky.fill(0);
        faktura(w(), "2024001", {{tovar("7", "2"), 1}});
        uloz();
        w().btDatabaza->trigger();
        QCOMPARE(fFaktury->dbgFaktury->model()->rowCount(), 2);
        {
            // The lock lasts for this block; every command inside it must end in a reported error
            // rather than a hang or a lost register.
            LockingProgram other(suborFaktur());
            if (prikaz == "store" || prikaz == "overwrite") {
                if (prikaz == "store") w().fakturaVDb = 0;
                w().dataZmenene = true;
                dlg().message("ZORVAN - potvrdenie", "Chcete uložiť \"faktúru\" do zoznamu?",
                              dialogs::Kind::Confirmation, dialogs::Yes | dialogs::No, dialogs::Yes);
                dlg().errorReport("");
                w().btUlozFakDB->trigger();
            } else if (prikaz == "delete") {
                dlg().message("ZORVAN",
                              "Chystáte sa odstrániť faktúru z databázy! Táto operácia sa neodporúča! Dáta "
                              "faktúry budú natrvalo odstránrné!",
                              dialogs::Kind::Warning, dialogs::Ok, dialogs::Ok);
                dlg().message("", "Delete record?", dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel,
                              dialogs::Ok);
                dlg().errorReport("");
                QTest::mouseClick(fFaktury->dbnFaktury->button(db::DbNavigator::Delete), Qt::LeftButton);
            } else {
                dlg().message("ZORVAN", "Chcete vykonať kontrolu odpisu skladových položiek?",
                              dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
                dlg().errorReport("");
                // errors::run routes what kontrolaOdpisu throws into the error report scripted
                // just above.
                errors::run([this] { w().kontrolaOdpisu(); });
            }
            VERIFY_DIALOGS(dlg());
        }
        // The register still lists both invoices after the failed command, both before and after a
        // manual refresh.
        QCOMPARE(fFaktury->dbgFaktury->model()->rowCount(), 2);
        QTest::mouseClick(fFaktury->dbnFaktury->button(db::DbNavigator::Refresh), Qt::LeftButton);
        QCOMPARE(fFaktury->dbgFaktury->model()->rowCount(), 2);

        // A cleared flag plus a changed invoice forces the number search, so the question appears
        // and Ok writes over the existing row.
        w().fakturaVDb = 0;
        w().dataZmenene = true;
        dlg().message("ZORVAN - potvrdenie", "Chcete uložiť \"faktúru\" do zoznamu?", dialogs::Kind::Confirmation,
                      dialogs::Yes | dialogs::No, dialogs::Yes);
        dlg().message("ZORVAN", prepisat.arg("2024001"), dialogs::Kind::Confirmation,
                      dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        w().btUlozFakDB->trigger();
        // Exactly one row of 2024001 remains and no second row was added, whatever the failed
        // command was.
        QCOMPARE(faktury("SELECT count(*) FROM Faktury WHERE Doklad = '2024001'"), QStringList{"1"});
        QCOMPARE(faktury("SELECT count(*) FROM Faktury"), QStringList{"2"});
        dlg().message("ZORVAN", "Chcete vykonať kontrolu odpisu skladových položiek?",
                      dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        // errors::run returns true here because, with the lock gone, the write-off completes.
        QVERIFY(errors::run([this] { w().kontrolaOdpisu(); }));
        VERIFY_DIALOGS(dlg());
        QCOMPARE(faktury("SELECT Vystavena FROM Faktury WHERE Doklad = '2024001'"), QStringList{"0"});
    }

    // One file serving both registers, named the same way or through a link: the store writes the
    // invoice and the movement in one transaction on it.
    void oneFileForBothRegisters_data() {
        QTest::addColumn<QString>("link");
        QTest::newRow("the same name") << "";
        QTest::newRow("a symbolic link") << "symbolic";
        QTest::newRow("a hard link") << "hard";
    }
    void oneFileForBothRegisters() {
        QFETCH(QString, link);
        program.reset();
        program = programSRegistrami([link](TestFolders& f, DialogScript&) {
            const QString all = f.inWork("all.db");
            // The stock database is copied and the invoice tables are added to it, so a single
            // file holds both registers.
            QFile::copy(f.inProgram("DB/polozky.db"), all);
            SqlFile file(all);
            for (const db::Table* t : {&schema::faktury(), &schema::polozky()})
                for (const QString& statement : schema::createStatements(*t))
                    file.exec(statement);
            QString invoices = all;
            if (!link.isEmpty()) {
                invoices = f.inWork("odkaz.db");
                const QByteArray from = QFile::encodeName(all), to = QFile::encodeName(invoices);
                // link and symlink are the POSIX calls that return 0 on success; the invoice
                // register then reaches the same file under another name.
                QVERIFY(link == "hard" ? ::link(from, to) == 0 : ::symlink(from, to) == 0);
            }
            // Each ini file holds one path followed by CRLF, pointing both registers at the same
            // file.
            TestFolders::write(f.inWork("sklad.ini"), all.toUtf8() + "\r\n");
            TestFolders::write(f.inWork("faktury.ini"), invoices.toUtf8() + "\r\n");
        });
        // Starting up on the shared file must raise no dialog that was not scripted.
        VERIFY_DIALOGS(dlg());
        faktura(w(), "2024001", {{tovar("7", "2"), 1}});
        uloz();
        QCOMPARE(faktury("SELECT Doklad FROM Faktury"), QStringList{"2024001"});
        // The invoice and its movement both land in the single file, written in one transaction.
        QCOMPARE(sklad("SELECT ID_Sklad, Objem, Doklad FROM TOVAR"), QStringList{"1|-2|2024001"});
    }

    // The stock window shows the movements at once, on the record it stood on.
    void stockWindowFollows() {
        // Record 3 is chosen so the check can see whether storing moves the stock window's cursor.
        fPolozky->sqlSklad->moveTo(3);
        faktura(w(), "1", {{tovar("8", "2"), 1}});
        uloz();
        // After the movement is written, the stock window stays on the record it was on.
        QCOMPARE(fPolozky->sqlSklad->recNo(), 3);
        fPolozky->sqlSklad->moveTo(2);
        // Record 2 is item 8, and its movement list already shows the one just written, with no
        // manual refresh.
        QCOMPARE(fPolozky->sqlTovar->recordCount(), 1);
    }
};

// QTEST_MAIN makes the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestInvoiceStore)
#include "test_invoicestore.moc"
