// The invoice register window driven as the user drives it: loading an invoice into the editor
// with the offer to save the one it holds, the sorts, the income total, deleting, and the overview
// of the current header edited through the navigator.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

#include "editor/uFaktura.h"
#include "platform/dataset.h"
#include "platform/dbwidgets.h"
#include "platform/radiogroup.h"
#include "platform/statusbar.h"
#include "registers/uDoklady.h"
#include "support/document.h"
#include "support/invoiceregister.h"
#include "support/registerfiles.h"

namespace {

// Exact text of the yes/no/cancel warning that loadOffersToSaveFirst scripts for the answers
// "yes", "no" and a lone "cancel". The scripted dialog must match what the window shows.
const QString chystate =
    QStringLiteral("Chystáte sa prepísať vytvorené dáta faktúry. Uložiť vytvorenú faktúru?");
// Ok/cancel question that follows a "yes" when the held invoice is neither bound to a file nor in
// the register. In the data rows, "ok" leads on to the register and "cancel" leads on to the file
// dialog, as in the "nova.fak" row.
const QString doDatabazy = QStringLiteral("Chcete uložiť vytvorenú faktúru do databázy faktúr?");

// Builds the eight cells of one item row: the given code and name, then six fixed values that are
// the same for every row this file builds.
QStringList riadok(const QString& kod, const QString& nazov) {
    return {kod, nazov, "2", "ks", "10", "20", "0", "0"};
}

// Four invoices for the sorts and the total: number, issued, due, customer, town, amount.
void styriFaktury(TestFolders& f, DialogScript&) {
    // The rows are chosen so that every sort meets a tie or an edge. Invoices 2 and 11 share an
    // issue date, 9 and 11 share a due date, and 10 and 11 share the amount 234.5. Invoice 2 has
    // no amount, and the names and towns start with C, Č, H and Ch. The total of the amounts is
    // 1000 + 234.5 + 234.5 = 1469.
    SqlFile(f.inProgram("DB/doklady.db"))
        .exec("INSERT INTO Faktury (Doklad, Dat_vznik, Dat_splatnost, Meno_odb, Mesto_odb, Uhrada) VALUES "
              "('9', '2024-01-03', '2024-02-01', 'Cyril', 'Žilina', 1000), "
              "('10', '2024-01-01', '2024-02-03', 'Čaba', 'Bratislava', 234.5), "
              "('2', '2024-01-02', '2024-02-02', 'Chrapko', 'Čadca', NULL), "
              "('11', '2024-01-02', '2024-02-01', 'Hron', 'Zvolen', 234.5)");
}

} // namespace

// Each test function builds its own program, and cleanup destroys it. The register window fFaktury
// and the editor fUdaje are reached as shared forms, so nothing carries over from one test to the
// next.
class TestInvoiceWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<StartedProgram> program;
    DialogScript& dlg() { return *program->dlg; }
    TfUdaje& w() { return *fUdaje; }
    db::DbGrid& grid() { return *fFaktury->dbgFaktury; }

    // Opens the register through the editor's database action, the way a user does. The enabled
    // check comes first, so a disabled action fails here rather than at the later visibility
    // check.
    void zobraz() {
        QVERIFY(w().btDatabaza->isEnabled());
        w().btDatabaza->trigger();
        QVERIFY(fFaktury->isVisible());
    }
    // Centre of the first cell of a grid row, in viewport coordinates, used as the mouse target
    // for clicks on that row.
    QPoint bunka(int row) { return grid().visualRect(grid().model()->index(row, 0)).center(); }
    // The grid row showing the invoice number.
    int riadokCisla(const QString& cislo) {
        for (int r = 0; r < grid().model()->rowCount(); ++r)
            if (grid().model()->index(r, 0).data().toString() == cislo) return r;
        return -1;
    }
    // Clicks the invoice's row, then checks that the dataset's current record followed the click.
    // A grid selection that did not move sqlFaktury fails here.
    void vyber(const QString& cislo) {
        const int r = riadokCisla(cislo);
        QVERIFY(r >= 0);
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, bunka(r));
        QCOMPARE(fFaktury->sqlFaktury->field("Doklad").text(), cislo);
    }
    // Invoice numbers in the order the grid shows them, top to bottom, used to check the sorts.
    QStringList cislaVMriezke() {
        QStringList c;
        for (int r = 0; r < grid().model()->rowCount(); ++r)
            c << grid().model()->index(r, 0).data().toString();
        return c;
    }
    void navigator(db::DbNavigator::Button b) {
        QTest::mouseClick(fFaktury->dbnFaktury->button(b), Qt::LeftButton);
    }

private slots:
    // Qt Test runs this after every test function and after every data row, so each case starts
    // with a fresh program and fresh files.
    void cleanup() { program.reset(); }

    void layout() {
        program = programSRegistrami();
        zobraz();
        QCOMPARE(fFaktury->windowTitle(), "FAKTÚRY - databáza vystavených faktúr");
        QCOMPARE(fFaktury->width(), 1160);
        QCOMPARE(fFaktury->height(), 500);
        QCOMPARE(fFaktury->btVyber->text(), "  Vybrať faktúru");
        QCOMPARE(fFaktury->btExit->text(), "  Exit");
        QCOMPARE(fFaktury->chbPrehlad->text(), " Prehľad");
        QStringList hinty, titulky;
        // Visits nine navigator buttons and collects their tooltips in the order of the list. The
        // expected list below must follow that same order.
        for (int b : {0, 1, 2, 3, 5, 6, 7, 8, 9}) {
            QVERIFY(!fFaktury->dbnFaktury->button(db::DbNavigator::Button(b))->isHidden());
            hinty << fFaktury->dbnFaktury->button(db::DbNavigator::Button(b))->toolTip();
        }
        QVERIFY(fFaktury->dbnFaktury->button(db::DbNavigator::Insert)->isHidden());
        QCOMPARE(hinty, (QStringList{"Prvý", "Pred", "Ďalší", "Posledný", "Vymazať", "Upraviť", "Uložiť",
                                     "Zrušiť", "Obnoviť"}));
        for (int c = 0; c < grid().model()->columnCount(); ++c)
            titulky << grid().model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titulky, (QStringList{"Číslo faktúry", "Zálohová", "Vystavená", "Splatnosť", "Hotovosť",
                                       "Odberateľ", "Sídlo odberateľa", "Úhrada [€]", "DPH [€]"}));
        QCOMPARE(fFaktury->stbFaktury->panelText(1), "Celkový príjem");
        QCOMPARE(fFaktury->rgZorad->title(), " Zoradiť faktúry podľa ");
        QVERIFY(fFaktury->rgZorad->item(0)->isChecked());
        QVERIFY(!fFaktury->rgStav->isEnabled());
        // The overview follows its box.
        QVERIFY(fFaktury->pPrehlad->isHidden());
        // Each click on the check box toggles the overview panel, so two clicks must bring it back
        // to hidden.
        QTest::mouseClick(fFaktury->chbPrehlad, Qt::LeftButton);
        QVERIFY(!fFaktury->pPrehlad->isHidden());
        QTest::mouseClick(fFaktury->chbPrehlad, Qt::LeftButton);
        QVERIFY(fFaktury->pPrehlad->isHidden());
        QTest::mouseClick(fFaktury->btExit, Qt::LeftButton);
        QVERIFY(!fFaktury->isVisible());
    }

    // The register window is shown for the first time after a store moved its current record: the
    // grid opens on that record.
    void firstOpeningShowsTheCurrentInvoice() {
        // Storing with the save button moves the register's current record to X7 while the window
        // is still hidden. Opening the window afterwards must put the grid's current, selected row
        // on that same record.
        program = programSRegistrami(styriFaktury);
        faktura(w(), "X7", {{riadok("", "Práca"), 0}});
        ulozTlacidlom(dlg());
        VERIFY_DIALOGS(dlg());
        QCOMPARE(fFaktury->sqlFaktury->field("Doklad").text(), "X7");
        QVERIFY(!fFaktury->isVisible());
        zobraz();
        QVERIFY(grid().currentIndex().isValid());
        QCOMPARE(grid().currentIndex().row(), riadokCisla("X7"));
        QVERIFY(grid().selectionModel()->isSelected(grid().currentIndex()));
    }

    void storeThenLoadRestoresEveryControl() {
        program = programSRegistrami();
        // The price cells take a decimal comma, and the row type of row 3 is set by hand so that
        // the round trip must carry the type as well.
        vyplnFakturu(w(), 3);
        w().edKonst->setText("308");
        w().sgPolozky->setCell(stCena, 1, "1,2");
        w().sgPolozky->setCell(stCena, 3, "3,25");
        w().typPolozky[3] = 2;
        ulozTlacidlom(dlg());
        VERIFY_DIALOGS(dlg());
        const auto pred = dokument(w());
        const QString meno = w().edMenoOdb->text();

        // A new invoice must change the document, otherwise the equality after loading would prove
        // nothing.
        w().btNova->trigger();
        QVERIFY(dokument(w()) != pred);
        zobraz();
        // The single click selects the only row and the double click loads it. Loading clears the
        // changed flag, marks the invoice as in the register and hides the register window.
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, bunka(0));
        QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, bunka(0));
        VERIFY_DIALOGS(dlg());
        QCOMPARE(dokument(w()), pred);
        QCOMPARE(w().windowTitle(), "K E L V A R O  č.2024015 - " + meno);
        QCOMPARE(w().sgPolozky->pickList(stDph), (QStringList{"0", "5", "23"}));
        QVERIFY(!w().chbDualne->isEnabled());
        QCOMPARE(w().typPolozky[3], quint8(2));
        QCOMPARE(w().fakturaVDb, quint8(1));
        QCOMPARE(w().stavFaktury, quint8(1));
        QVERIFY(!w().dataZmenene);
        QVERIFY(!fFaktury->isVisible());
        // Stored again unchanged: written over in place, no question.
        QVERIFY(fFaktury->uloz_DB());
        VERIFY_DIALOGS(dlg());
        QCOMPARE(faktury("SELECT count(*) FROM Faktury"), QStringList{"1"});
    }

    void rowsAndSymbolsOfTheLoadedInvoice() {
        // Invoice B has both symbols NULL. The editor holds invoice A with eight rows and a
        // constant symbol, so loading B must clear everything A left behind.
        program = programSRegistrami([](TestFolders& f, DialogScript&) {
            SqlFile(f.inProgram("DB/doklady.db"))
                .exec("INSERT INTO Faktury (Doklad, Meno_odb, Konstantny_s, Variabilny_s) VALUES ('B', 'b', "
                      "NULL, NULL)");
        });
        faktura(w(), "A");
        for (int r = 1; r <= 8; ++r)
            polozka(w(), r, riadok("7", QStringLiteral("Tovar %1").arg(r)), 1);
        w().edKonst->setText("1");
        ulozTlacidlom(dlg());
        zobraz();
        vyber("B");
        QTest::mouseClick(fFaktury->btVyber, Qt::LeftButton);
        VERIFY_DIALOGS(dlg());
        // Row 1 is there without any stored row; the rows of the invoice before are gone.
        QCOMPARE(w().sgPolozky->cell(stNazov, 1), QString());
        // A loaded invoice with no stored rows still gets row 1, with an empty name and 0 in each
        // number column.
        for (int c : {stPocet, stCena, stDph, stZaloha, stZlava})
            QCOMPARE(w().sgPolozky->cell(c, 1), "0");
        for (int r = 2; r <= 8; ++r)
            QCOMPARE(w().sgPolozky->cell(stNazov, r), QString());
        // The eight entries set by polozka must be reset. Exactly 31 entries must read 0 after the
        // load.
        QCOMPARE(int(std::count(w().typPolozky.begin(), w().typPolozky.end(), 0)), 31);
        QCOMPARE(w().edKonst->text(), QString());
        QCOMPARE(w().edVariab->text(), QString());
    }

    // One row per way the editor can answer the offer to save before a register invoice is loaded
    // over it.
    void loadOffersToSaveFirst_data() {
        QTest::addColumn<QString>("editor");       // the invoice held: "file", "register", "free"
        QTest::addColumn<QString>("cislo");        // its number
        QTest::addColumn<QStringList>("odpovede"); // yes/no/cancel, ok/cancel, a file name or "none"
        QTest::addColumn<bool>("nacitana");
        QTest::addColumn<QStringList>("vRegistri"); // Doklad|Meno_odb afterwards
        QTest::addColumn<QString>("subor");         // the invoice number in the file written, if any
        // len is the register holding only the first invoice, and oba is the register after the
        // second invoice was added as a new row.
        const QStringList len = {"100|Prvý"};
        const QStringList oba = {"100|Prvý", "200|Druhý"};
        QTest::newRow("no changes: no question") << "free"
                                                 << "200" << QStringList{} << true << len << "";
        QTest::newRow("No: the changes are dropped") << "file"
                                                     << "200" << QStringList{"no"} << true << len << "";
        QTest::newRow("Cancel: nothing") << "free"
                                         << "200" << QStringList{"cancel"} << false << len << "";
        QTest::newRow("Yes, bound file: written there")
            << "file"
            << "200" << QStringList{"yes"} << true << len << "200";
        // In the register case, the stored row's name has been changed in the file to 'starý'. It
        // only reads 'Druhý' afterwards if "yes" really stored the editor's invoice again.
        QTest::newRow("Yes, a register invoice: stored")
            << "register"
            << "200" << QStringList{"yes"} << true << QStringList{"100|Prvý", "200|Druhý"} << "";
        QTest::newRow("Yes, into the register") << "free"
                                                << "200" << QStringList{"yes", "ok"} << true << oba << "";
        // An empty number fails validation before anything is stored. The load is then dropped,
        // and the editor keeps its data.
        QTest::newRow("Yes, into the register, validation fails")
            << "free"
            << "" << QStringList{"yes", "ok"} << false << len << "";
        // Number 100 is already in the register, so storing asks whether to overwrite it. "keep"
        // declines, and the load is abandoned.
        QTest::newRow("Yes, into the register, the overwrite declined")
            << "free"
            << "100" << QStringList{"yes", "ok", "keep"} << false << len << "";
        QTest::newRow("Yes, into a file")
            << "free"
            << "200" << QStringList{"yes", "cancel", "nova.fak"} << true << len << "200";
        QTest::newRow("Yes, into a file, the dialog cancelled")
            << "free"
            << "200" << QStringList{"yes", "cancel", "none"} << false << len << "";
    }
    void loadOffersToSaveFirst() {
        QFETCH(QString, editor);
        QFETCH(QString, cislo);
        QFETCH(QStringList, odpovede);
        QFETCH(bool, nacitana);
        QFETCH(QStringList, vRegistri);
        QFETCH(QString, subor);
        program = programSRegistrami();
        // Invoice 100 is stored into the register first; it is the one loaded at the end of every
        // row.
        faktura(w(), "100", {{riadok("K", "Prvá"), 0}});
        w().edMenoOdb->setText("Prvý");
        ulozTlacidlom(dlg());
        // The invoice the editor holds now.
        w().btNova->trigger();
        faktura(w(), cislo, {{riadok("K", "Druhá"), 0}});
        w().edMenoOdb->setText("Druhý");
        const QString suborFaktury = program->folders.inWork("viazana.fak");
        // Makes invoice 200 a register invoice. It is stored, and then its customer name is
        // changed in the file behind the window's back. The refresh makes the dataset read that
        // change.
        if (editor == "register") {
            ulozTlacidlom(dlg());
            w().edMenoOdb->setText("Druhý");
            SqlFile(suborFaktur()).exec("UPDATE Faktury SET Meno_odb = 'starý' WHERE Doklad = '200'");
            fFaktury->sqlFaktury->refresh();
        }
        // Binds the editor to viazana.fak, so that "yes" writes there instead of asking where to
        // store.
        if (editor == "file") {
            w().suborFaktury = suborFaktury;
            w().suborPriradeny = true;
            w().nazovSuboru = suborFaktury;
        }
        // The changed flag is forced: it is set only when answers are scripted. The "no changes"
        // row, with no answers, must then see no question at all.
        w().dataZmenene = !odpovede.isEmpty();
        const auto pred = dokument(w());

        // Turns each answer into the dialog it answers, in order. A "cancel" that stands alone
        // answers the first warning. A "cancel" inside a longer list answers the register question
        // and leads on to the file dialog. Any other word is a file name, and "none" closes that
        // dialog without a name.
        for (const QString& a : odpovede) {
            if (a == "yes" || a == "no" || (a == "cancel" && odpovede.size() == 1))
                dlg().message("ZORVAN - potvrdenie", chystate, dialogs::Kind::Warning,
                              dialogs::Yes | dialogs::No | dialogs::Cancel,
                              a == "yes"  ? dialogs::Yes
                              : a == "no" ? dialogs::No
                                          : dialogs::Cancel);
            else if (a == "ok" || a == "cancel")
                dlg().message("ZORVAN - potvrdenie", doDatabazy, dialogs::Kind::Confirmation,
                              dialogs::Ok | dialogs::Cancel, a == "ok" ? dialogs::Ok : dialogs::Cancel);
            else if (a == "keep")
                dlg().message("ZORVAN", "Faktúra číslo 100 sa v zozname už nachádza. Chcete ju prepísať?",
                              dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Cancel);
            else
                dlg().file(a == "none" ? std::nullopt : std::optional<QString>(program->folders.inWork(a)));
        }
        // The validation warning for an empty number is scripted after the answers, because it
        // appears only once "yes" and "ok" try to store.
        if (cislo.isEmpty())
            dlg().message("ZORVAN", "Nie je zadané číslo faktúry!", dialogs::Kind::Warning, dialogs::Ok,
                          dialogs::Ok);
        zobraz();
        vyber("100");
        // The double click on invoice 100 is what triggers the offer to save.
        QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, bunka(riadokCisla("100")));
        VERIFY_DIALOGS(dlg());

        // Register contents in key order, as "Doklad|Meno_odb", show what was stored, added or
        // left alone.
        QCOMPARE(faktury("SELECT Doklad || '|' || Meno_odb FROM Faktury ORDER BY ID_Faktury"), vRegistri);
        // A successful load must show invoice 100, clear the changed flag, unbind any file and
        // take the register key of invoice 100. A refused load leaves the editor exactly as it was
        // and keeps the register open.
        if (nacitana) {
            QCOMPARE(w().edFaktura->text(), "100");
            QCOMPARE(w().edMenoOdb->text(), "Prvý");
            QVERIFY(!w().dataZmenene);
            QVERIFY(!w().suborPriradeny);
            QCOMPARE(w().idFakturyVDb,
                     faktury("SELECT ID_Faktury FROM Faktury WHERE Doklad = '100'").value(0).toLongLong());
            QVERIFY(!fFaktury->isVisible());
        } else {
            QCOMPARE(dokument(w()), pred);
            QVERIFY(w().dataZmenene);
            QVERIFY(fFaktury->isVisible());
        }
        // The file that a "yes" could have written: the bound file in the "file" rows, nova.fak
        // otherwise. Its second line must hold the invoice number, and the expectation is empty in
        // rows that write no file.
        const QString zapisany = editor == "file" ? suborFaktury : program->folders.inWork("nova.fak");
        QCOMPARE(TestFolders::read(zapisany).split('\n').value(1).trimmed(), subor.toUtf8());
    }

    void loadsThirtyOfMoreRows() {
        program = programSRegistrami();
        faktura(w(), "1", {{riadok("K", "R1"), 0}});
        ulozTlacidlom(dlg());
        // Rows R2 to R35 are added straight into the file for the stored invoice with key 1, with
        // Pocet equal to the row number, which gives 35 rows in all.
        SqlFile s(suborFaktur());
        for (int r = 2; r <= 35; ++r)
            s.exec("INSERT INTO Polozky (ID_Faktury, Kod, Nazov, Pocet, Typ) VALUES (1, 'K', ?, ?, 0)",
                   {QStringLiteral("R%1").arg(r), r});
        zobraz();
        // Refresh makes the window read the file again. The warning about 35 rows, of which only
        // 30 load, is scripted before the load that raises it.
        QTest::mouseClick(fFaktury->dbnFaktury->button(db::DbNavigator::Refresh), Qt::LeftButton);
        dlg().message(
            "ZORVAN",
            "Faktúra má v zozname 35 položiek, načítalo sa prvých 30. Pri ďalšom uložení sa ostatné položky "
            "zo zoznamu odstránia.",
            dialogs::Kind::Warning, dialogs::Ok, dialogs::Ok);
        QTest::mouseClick(fFaktury->btVyber, Qt::LeftButton);
        VERIFY_DIALOGS(dlg());
        // Row 30 is the last one loaded. It is R30, with Pocet 30 taken from the insert loop.
        QCOMPARE(w().sgPolozky->cell(stNazov, 30), "R30");
        QCOMPARE(w().sgPolozky->cell(stPocet, 30), "30");
    }

    // Each row writes into the file a value that the program itself never stores, and names the
    // column that the error message must report.
    void refusesValuesTheProgramNeverWrites_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("stlpec");
        QTest::newRow("text in a number") << "UPDATE Polozky SET Pocet = 'dva'"
                                          << "Pocet";
        QTest::newRow("a date not in ISO form") << "UPDATE Faktury SET Dat_vznik = '15.03.2024'"
                                                << "Dat_vznik";
        QTest::newRow("text in a symbol") << "UPDATE Faktury SET Konstantny_s = 'x'"
                                          << "Konstantny_s";
        QTest::newRow("no such currency") << "UPDATE Faktury SET Mena_2 = 6"
                                          << "Mena_2";
        QTest::newRow("no such payment") << "UPDATE Faktury SET Platba = 2"
                                         << "Platba";
        QTest::newRow("no such state") << "UPDATE Faktury SET Vystavena = 4"
                                       << "Vystavena";
        QTest::newRow("no such origin") << "UPDATE Polozky SET Typ = 3"
                                        << "Typ";
        QTest::newRow("a rate over 100") << "UPDATE Faktury SET Dph_1 = 101"
                                         << "Dph_1";
        QTest::newRow("an exchange rate too large") << "UPDATE Faktury SET Kurz = 10000"
                                                    << "Kurz";
        QTest::newRow("a fraction as a flag") << "UPDATE Faktury SET Zalohova = 0.6"
                                              << "Zalohova";
        QTest::newRow("a fraction as a symbol") << "UPDATE Faktury SET Konstantny_s = 1.5"
                                                << "Konstantny_s";
        QTest::newRow("a symbol beyond 64 bits") << "UPDATE Faktury SET Variabilny_s = 1e300"
                                                 << "Variabilny_s";
        QTest::newRow("a fraction as a row's rate") << "UPDATE Polozky SET DPH = 20.4"
                                                    << "DPH";
        QTest::newRow("a fraction as a discount") << "UPDATE Polozky SET Zlava = 0.5"
                                                  << "Zlava";
    }
    void refusesValuesTheProgramNeverWrites() {
        QFETCH(QString, sql);
        QFETCH(QString, stlpec);
        program = programSRegistrami();
        faktura(w(), "1", {{riadok("K", "R1"), 0}});
        ulozTlacidlom(dlg());
        // A new invoice, so that the editor differs from the stored one. A refused load must leave
        // this new invoice in place and keep fakturaVDb at 0.
        w().btNova->trigger();
        const auto pred = dokument(w());
        SqlFile(suborFaktur()).exec(sql);
        zobraz();
        QTest::mouseClick(fFaktury->dbnFaktury->button(db::DbNavigator::Refresh), Qt::LeftButton);
        dlg().message("ZORVAN - chyba", "Faktúru nie je možné načítať: neplatný údaj v stĺpci " + stlpec,
                      dialogs::Kind::Error, dialogs::Ok, dialogs::Ok);
        QTest::mouseClick(fFaktury->btVyber, Qt::LeftButton);
        VERIFY_DIALOGS(dlg());
        QCOMPARE(dokument(w()), pred);
        QCOMPARE(w().fakturaVDb, quint8(0));
    }

    // Choosing with an empty register shows no dialog. It leaves the editor and the open window as
    // they were.
    void emptyRegisterLoadsNothing() {
        program = programSRegistrami();
        const auto pred = dokument(w());
        zobraz();
        QTest::mouseClick(fFaktury->btVyber, Qt::LeftButton);
        VERIFY_DIALOGS(dlg());
        QCOMPARE(dokument(w()), pred);
        QVERIFY(fFaktury->isVisible());
    }

    // polozka is the index of the sort button. With the four invoices, sorting by customer gives
    // Cyril, Čaba, Hron, Chrapko, that is 9, 10, 11, 2. Sorting by amount puts NULL first, then 10
    // and 11 tied at 234.5, then 9 at 1000.
    void sorts_data() {
        QTest::addColumn<int>("polozka");
        QTest::addColumn<QStringList>("cisla");
        QTest::newRow("issue date, ties by key") << 0 << QStringList{"10", "2", "11", "9"};
        QTest::newRow("number as text") << 1 << QStringList{"10", "11", "2", "9"};
        QTest::newRow("due date") << 2 << QStringList{"9", "11", "2", "10"};
        QTest::newRow("customer: C, Č, H, Ch") << 3 << QStringList{"9", "10", "11", "2"};
        QTest::newRow("town") << 4 << QStringList{"10", "2", "11", "9"};
        QTest::newRow("amount: no value first") << 5 << QStringList{"2", "10", "11", "9"};
    }
    void sorts() {
        QFETCH(int, polozka);
        QFETCH(QStringList, cisla);
        program = programSRegistrami(styriFaktury);
        zobraz();
        // Invoice 2 is selected before sorting, so the test can check that the current record
        // survives the reordering.
        vyber("2");
        QTest::mouseClick(fFaktury->rgZorad->item(polozka), Qt::LeftButton);
        QCOMPARE(cislaVMriezke(), cisla);
        // The same invoice stays selected.
        QCOMPARE(fFaktury->sqlFaktury->field("Doklad").text(), "2");
        QCOMPARE(grid().currentIndex().row(), cisla.indexOf("2"));
    }

    // A stored invoice takes its place in the order the register shows at once, the register on it.
    void storedInvoiceTakesItsPlace() {
        program = programSRegistrami(styriFaktury);
        zobraz();
        QTest::mouseClick(fFaktury->rgZorad->item(1), Qt::LeftButton); // the number as text
        // Invoice 500 sorts between "2" and "9" as text, and appears at once without a refresh.
        faktura(w(), "500", {{riadokZaEuro("K", "Tovar K", "1"), 0}});
        ulozTlacidlom(dlg());
        QCOMPARE(cislaVMriezke(), (QStringList{"10", "11", "2", "500", "9"}));
        // The changed number is stored as a sixth invoice, not a rename. "0001" sorts first as
        // text, and the grid moves to it.
        w().edFaktura->setText("0001");
        ulozTlacidlom(dlg());
        VERIFY_DIALOGS(dlg());
        QCOMPARE(cislaVMriezke(), (QStringList{"0001", "10", "11", "2", "500", "9"}));
        QCOMPARE(fFaktury->sqlFaktury->field("Doklad").text(), "0001");
        QCOMPARE(grid().currentIndex().row(), 0);
    }

    void incomeTotal() {
        program = programSRegistrami();
        zobraz();
        // With an empty register, the button leaves the panel text as it was.
        fFaktury->stbFaktury->setPanelText(2, "pred");
        QTest::mouseClick(fFaktury->btPrijem, Qt::LeftButton);
        QCOMPARE(fFaktury->stbFaktury->panelText(2), "pred");
        program.reset();

        program = programSRegistrami(styriFaktury);
        zobraz();
        // Read again from the file: a change made elsewhere counts.
        SqlFile(suborFaktur()).exec("UPDATE Faktury SET Uhrada = NULL WHERE Doklad = '11'");
        vyber("10");
        QTest::mouseClick(fFaktury->btPrijem, Qt::LeftButton);
        QCOMPARE(fFaktury->stbFaktury->panelText(2), QStringLiteral("1\u00a0234,50 €"));
        // After summing, the dataset stands on the fourth of four records and the grid on row 3,
        // not on invoice 10 picked just before.
        QCOMPARE(fFaktury->sqlFaktury->recNo(), 4);
        QCOMPARE(grid().currentIndex().row(), 3);
    }

    // An amount the program cannot read would make the total a lie: 0 for a word, "inf" for a
    // number beyond any double.
    void incomeTotalRefusesUnreadableAmounts_data() {
        QTest::addColumn<QString>("uhrada");
        QTest::newRow("a word") << "'sto'";
        QTest::newRow("beyond any double") << "9e999";
    }
    void incomeTotalRefusesUnreadableAmounts() {
        QFETCH(QString, uhrada);
        program = programSRegistrami(styriFaktury);
        zobraz();
        fFaktury->stbFaktury->setPanelText(2, "pred");
        SqlFile(suborFaktur()).exec("UPDATE Faktury SET Uhrada = " + uhrada + " WHERE Doklad = '11'");
        // The error is scripted before the click that raises it. The panel must keep its old text,
        // not show a total.
        dlg().message("ZORVAN - chyba", "Príjem nie je možné spočítať: neplatný údaj v stĺpci Uhrada faktúry 11.",
                      dialogs::Kind::Error, dialogs::Ok, dialogs::Ok);
        QTest::mouseClick(fFaktury->btPrijem, Qt::LeftButton);
        VERIFY_DIALOGS(dlg());
        QCOMPARE(fFaktury->stbFaktury->panelText(2), "pred");
    }

    void deleteWarnsThenAsks_data() {
        QTest::addColumn<dialogs::Button>("odpoved");
        QTest::newRow("deleted with its rows and its pending movement") << dialogs::Ok;
        QTest::newRow("kept") << dialogs::Cancel;
    }
    void deleteWarnsThenAsks() {
        QFETCH(dialogs::Button, odpoved);
        program = programSRegistrami();
        // One row has a last argument of 1 and one of 0. Only the row with 1 leaves an entry in
        // the warehouse's TOVAR table, which is the one count the checks below expect.
        faktura(w(), "1", {{riadok("7", "Skrutka"), 1}, {riadok("K", "Iná"), 0}});
        ulozTlacidlom(dlg());
        zobraz();
        // The warning and the question are scripted before the Delete click. Ok removes the
        // invoice, its two rows and the TOVAR entry, and empties both grids; Cancel keeps all of
        // them.
        otazkyZmazania(dlg(), odpoved);
        navigator(db::DbNavigator::Delete);
        VERIFY_DIALOGS(dlg());
        const bool zmazana = odpoved == dialogs::Ok;
        QCOMPARE(faktury("SELECT count(*) FROM Faktury"), QStringList{zmazana ? "0" : "1"});
        QCOMPARE(faktury("SELECT count(*) FROM Polozky"), QStringList{zmazana ? "0" : "2"});
        QCOMPARE(sklad("SELECT count(*) FROM TOVAR"), QStringList{zmazana ? "0" : "1"});
        QCOMPARE(grid().model()->rowCount(), zmazana ? 0 : 1);
        QCOMPARE(fFaktury->dbgPolozky->model()->rowCount(), zmazana ? 0 : 2);
    }

    // The overview panel takes height from the list: the chosen invoice stays in sight.
    void overviewKeepsTheChosenInvoiceInSight() {
        // Eight invoices dated 2024-01-01 to 2024-01-08. %1 appears twice, and a single arg fills
        // both places.
        program = std::make_unique<StartedProgram>([](TestFolders& f, DialogScript&) {
            SqlFile subor(f.inProgram("DB/doklady.db"));
            for (int i = 1; i <= 8; ++i)
                subor.exec(
                    QStringLiteral("INSERT INTO Faktury (Doklad, Dat_vznik) VALUES ('%1', '2024-01-0%1')")
                        .arg(i));
        });
        zobraz();
        navigator(db::DbNavigator::Last);
        const auto naOciach = [this] {
            return grid().viewport()->rect().contains(grid().visualRect(grid().currentIndex()));
        };
        QVERIFY(naOciach());
        QTest::mouseClick(fFaktury->chbPrehlad, Qt::LeftButton);
        // Opening the overview shrinks the list, and the scroll may only settle later in the event
        // loop, so the check polls until the current row is visible.
        QTRY_VERIFY(naOciach());
        QCOMPARE(fFaktury->sqlFaktury->field("Doklad").text(), "8");
    }

    void overviewEditsOnlyAfterEdit() {
        program = programSRegistrami();
        faktura(w(), "1", {{riadok("K", "R1"), 0}});
        ulozTlacidlom(dlg());
        // State 3 is set in the file, and the refresh makes the overview show it in rgStav.
        SqlFile(suborFaktur()).exec("UPDATE Faktury SET Vystavena = 3");
        zobraz();
        QTest::mouseClick(fFaktury->dbnFaktury->button(db::DbNavigator::Refresh), Qt::LeftButton);
        QTest::mouseClick(fFaktury->chbPrehlad, Qt::LeftButton);
        auto* doklad = fFaktury->pPrehlad->findChild<QLineEdit*>("dbeDoklad");
        auto* variabilny = fFaktury->pPrehlad->findChild<QLineEdit*>("dbeVariabilny_s");
        QVERIFY(doklad && variabilny);
        QCOMPARE(doklad->text(), "1");
        QVERIFY(doklad->isReadOnly());
        QVERIFY(!fFaktury->rgPlatba->isEnabled());
        QVERIFY(fFaktury->rgStav->item(3)->isChecked());

        // Fields stay read-only, and rgPlatba stays disabled, until the navigator's Edit. Typing
        // over the selected "1" gives "1A".
        navigator(db::DbNavigator::Edit);
        QVERIFY(!doklad->isReadOnly());
        doklad->setFocus();
        doklad->selectAll();
        QTest::keyClicks(doklad, "1A");
        QTest::mouseClick(fFaktury->rgPlatba->item(1), Qt::LeftButton);
        navigator(db::DbNavigator::Post);
        // Only Doklad and Platba change. The amounts and the state keep their stored values, and
        // the grid shows the new number.
        QCOMPARE(faktury("SELECT Doklad, Platba, Uhrada, DPH, Vystavena FROM Faktury"),
                 QStringList{"1A|1|24|4|3"});
        QCOMPARE(grid().model()->index(0, 0).data().toString(), "1A");

        // A symbol that is no number is refused; the file keeps its value.
        navigator(db::DbNavigator::Edit);
        variabilny->setFocus();
        QTest::keyClicks(variabilny, "abc");
        dlg().errorReport("nie je celé číslo");
        navigator(db::DbNavigator::Post);
        VERIFY_DIALOGS(dlg());
        QCOMPARE(faktury("SELECT Variabilny_s FROM Faktury"), QStringList{"NULL"});
        navigator(db::DbNavigator::Cancel);
    }
};

QTEST_MAIN(TestInvoiceWindow)
#include "test_invoicewindow.moc"
