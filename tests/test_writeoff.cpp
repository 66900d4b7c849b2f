// The stock write-off of an issued invoice, and what every register operation leaves behind when
// the files refuse a write half-way: both files and the editor's values as they were.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QToolButton>

#include "editor/uFaktura.h"
#include "platform/dataset.h"
#include "platform/dbwidgets.h"
#include "platform/errors.h"
#include "registers/uDoklady.h"
#include "registers/uPolozky.h"
#include "support/invoiceregister.h"
#include "support/registerfiles.h"

namespace {

const QString kontrola = QStringLiteral("Chcete vykonať kontrolu odpisu skladových položiek?");
const QString f = QStringLiteral("Fakturácia položky");

QStringList riadok(const QString& kod, const QString& pocet) {
    return riadokZaEuro(kod, QStringLiteral("Položka ") + kod, pocet);
}

// Every row of every table of a register file: nothing may change when an operation fails.
QStringList obsah(const QString& subor) {
    SqlFile s(subor);
    QStringList all;
    for (const QString& t :
         s.rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"))
        all << s.rows("SELECT '" + t + "', * FROM " + t + " ORDER BY 2");
    return all;
}

bool nemenny(const QString& subor, bool zapnut) {
    return QProcess::execute("chattr", {zapnut ? "+i" : "-i", subor}) == 0;
}

// Another program holding a register file's write lock (sqlite3 in a transaction) until it ends.
class Zamok {
public:
    // True once the lock is held.
    bool zamkni(const QString& subor) {
        m_sqlite.start("sqlite3", {subor});
        m_sqlite.write("BEGIN EXCLUSIVE;\nSELECT 'zamknute';\n");
        while (!m_sqlite.canReadLine())
            if (!m_sqlite.waitForReadyRead(10000)) return false;
        return m_sqlite.readLine() == "zamknute\n";
    }
    ~Zamok() {
        if (m_sqlite.state() == QProcess::NotRunning) return;
        m_sqlite.write("ROLLBACK;\n");
        m_sqlite.closeWriteChannel();
        m_sqlite.waitForFinished();
    }

private:
    QProcess m_sqlite;
};

} // namespace

class TestWriteOff : public QObject {
    Q_OBJECT
    std::unique_ptr<StartedProgram> program;
    DialogScript& dlg() { return *program->dlg; }
    TfUdaje& w() { return *fUdaje; }

    // Another invoice first, then the one under test, stored in the register and so in state 1.
    void dveFaktury(const QList<std::pair<QStringList, int>>& riadky) {
        faktura(w(), "X1", {{riadok("K", "1"), 0}});
        QVERIFY(fFaktury->uloz_DB());
        w().sgPolozky->clearCells();
        w().typPolozky.fill(0);
        faktura(w(), "2024001", riadky);
        QVERIFY(fFaktury->uloz_DB());
        VERIFY_DIALOGS(dlg());
    }
    void prvaOtazka(dialogs::Button odpoved) {
        dlg().message("ZORVAN", kontrola, dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel,
                      odpoved);
    }

    // The issued invoice's row r changed to `pocet`, stored and issued again: the one question is the
    // correction of goods 7, agreed to.
    void opravene(int r, const QString& pocet) {
        w().sgPolozky->setCell(stPocet, r, pocet);
        QVERIFY(fFaktury->uloz_DB());
        prvaOtazka(dialogs::Ok);
        oprava("7", dialogs::Ok);
        QVERIFY(w().kontrolaOdpisu());
        VERIFY_DIALOGS(dlg());
    }
    void oprava(const QString& kod, dialogs::Button odpoved) {
        dlg().message(
            "ZORVAN",
            QStringLiteral("Fakturované možstvo položky \"%1\" nezodpovedá odpisu! Má sa vykonať oprava?")
                .arg(kod),
            dialogs::Kind::Warning, dialogs::Ok | dialogs::Cancel, odpoved);
    }

    // The register window's Delete on the current invoice, agreed to; `chyba`: the error report
    // expected then.
    void zmazVOkne(const QString& chyba = {}) {
        otazkyZmazania(dlg(), dialogs::Ok);
        if (!chyba.isEmpty()) dlg().errorReport(chyba);
        QTest::mouseClick(fFaktury->dbnFaktury->button(db::DbNavigator::Delete), Qt::LeftButton);
    }

private slots:
    void init() { program = programSRegistrami(); }
    void cleanup() { program.reset(); }

    void goods_data() {
        QTest::addColumn<QString>(
            "pred"); // the invoice's movement of goods 7 before: pending, applied, none, user
        QTest::addColumn<QString>("pocet");        // the quantity in the editor now
        QTest::addColumn<int>("typ");              // the row's origin
        QTest::addColumn<QStringList>("odpovede"); // ok / cancel to the first question, then to the item's
        QTest::addColumn<QStringList>("pohyby");   // Pohyb|Objem|Subjekt of goods 7
        QTest::addColumn<int>("stav");             // Stav of goods 7, 100 before the invoice
        QTest::addColumn<int>("stavFaktury");
        // clang-format off
        QTest::newRow("pending -5, invoiced 5: applied")
            << "pending" << "5" << 1 << QStringList{"ok"} << QStringList{"1|-5|" + f} << 95 << 0;
        QTest::newRow("pending -5, invoiced 7: applied as -7")
            << "pending" << "7" << 1 << QStringList{"ok"} << QStringList{"1|-7|" + f} << 93 << 0;
        QTest::newRow("pending -5, invoiced 5,005: within the tolerance")
            << "pending" << "5,005" << 1 << QStringList{"ok"} << QStringList{"1|-5|" + f} << 95 << 0;
        QTest::newRow("applied -5, invoiced 7: corrected by the difference")
            << "applied" << "7" << 1 << QStringList{"ok", "ok"} << QStringList{"1|-7|" + f} << 93 << 0;
        QTest::newRow("applied -5, invoiced 7: correction declined")
            << "applied" << "7" << 1 << QStringList{"ok", "cancel"} << QStringList{"1|-5|" + f} << 95 << 0;
        QTest::newRow("applied -5, invoiced 5: nothing")
            << "applied" << "5" << 1 << QStringList{"ok"} << QStringList{"1|-5|" + f} << 95 << 0;
        QTest::newRow("no movement: written off on OK")
            << "none" << "5" << 1 << QStringList{"ok", "ok"} << QStringList{"1|-5|" + f} << 95 << 0;
        QTest::newRow("no movement: declined, the invoice is issued all the same")
            << "none" << "5" << 1 << QStringList{"ok", "cancel"} << QStringList{} << 100 << 0;
        QTest::newRow("a user's movement with the number is no movement of the invoice")
            << "user" << "5" << 1 << QStringList{"ok", "ok"} << QStringList{"1|-5|oprava", "1|-5|" + f} << 90 << 0;
        QTest::newRow("typed by hand: not touched")
            << "none" << "5" << 0 << QStringList{"ok"} << QStringList{} << 100 << 0;
        QTest::newRow("the check declined: nothing, the state kept")
            << "pending" << "5" << 1 << QStringList{"cancel"} << QStringList{"0|-5|" + f} << 100 << 1;
        // clang-format on
    }
    void goods() {
        QFETCH(QString, pred);
        QFETCH(QString, pocet);
        QFETCH(int, typ);
        QFETCH(QStringList, odpovede);
        QFETCH(QStringList, pohyby);
        QFETCH(int, stav);
        QFETCH(int, stavFaktury);
        dveFaktury({{riadok("7", "5"), typ}});
        SqlFile s(suborSkladu());
        if (pred == "applied") s.exec("UPDATE TOVAR SET Pohyb = 1");
        if (pred == "applied") s.exec("UPDATE SKLAD SET Stav = 95 WHERE ID_Sklad = 1");
        if (pred == "none") s.exec("DELETE FROM TOVAR");
        if (pred == "user") s.exec("UPDATE TOVAR SET Pohyb = 1, Subjekt = 'oprava'");
        if (pred == "user") s.exec("UPDATE SKLAD SET Stav = 95 WHERE ID_Sklad = 1");
        fPolozky->sqlSklad->refresh(); // the window shows the stock as set here
        w().sgPolozky->setCell(stPocet, 1, pocet);

        // The register's cursor stands on the other invoice: the write-off marks the editor's.
        fFaktury->sqlFaktury->first();
        QCOMPARE(fFaktury->sqlFaktury->field("Doklad").text(), "X1");
        const dialogs::Button prva = odpovede[0] == "ok" ? dialogs::Ok : dialogs::Cancel;
        prvaOtazka(prva);
        if (odpovede.size() > 1) {
            const QString otazka =
                pred == "applied"
                    ? QStringLiteral(
                          "Fakturované možstvo položky \"7\" nezodpovedá odpisu! Má sa vykonať oprava?")
                    : QStringLiteral("Položka \"7\" nemá záznam o pohybe! Má sa vykonať odpis zo skladu?");
            dlg().message("ZORVAN", otazka, dialogs::Kind::Warning, dialogs::Ok | dialogs::Cancel,
                          odpovede[1] == "ok" ? dialogs::Ok : dialogs::Cancel);
        }
        QVERIFY(w().kontrolaOdpisu());
        VERIFY_DIALOGS(dlg());
        QCOMPARE(sklad("SELECT Pohyb, Objem, Subjekt FROM TOVAR WHERE ID_Sklad = 1 ORDER BY ID_Tovar"),
                 pohyby);
        QCOMPARE(sklad("SELECT Stav FROM SKLAD WHERE ID_Sklad = 1"), QStringList{QString::number(stav)});
        QCOMPARE(int(w().stavFaktury), stavFaktury);
        QCOMPARE(faktury("SELECT Doklad, Vystavena FROM Faktury ORDER BY ID_Faktury"),
                 (QStringList{"X1|1", QStringLiteral("2024001|%1").arg(stavFaktury)}));
        QCOMPARE(fFaktury->sqlFaktury->field("Doklad").text(), "X1");
        // The stock window shows the new level, and nothing of the write-off as a user's change.
        fPolozky->sqlSklad->locate("ID_Sklad", 1);
        QCOMPARE(fPolozky->sqlSklad->field("Stav").number(), double(stav));
    }

    void writtenOffGoodsAreDatedToday() {
        dveFaktury({{riadok("7", "5"), 1}});
        prvaOtazka(dialogs::Ok);
        QVERIFY(w().kontrolaOdpisu());
        QCOMPARE(sklad("SELECT Zmena = date('now', 'localtime') FROM SKLAD WHERE ID_Sklad = 1"),
                 QStringList{"1"});
    }

    void services() {
        dveFaktury({{riadok("5", "3"), 2}});
        prvaOtazka(dialogs::Ok);
        QVERIFY(w().kontrolaOdpisu());
        // Issued again under the same number: one delivery, rewritten; another number adds one.
        w().sgPolozky->setCell(stPocet, 1, "4");
        prvaOtazka(dialogs::Ok);
        QVERIFY(w().kontrolaOdpisu());
        w().edFaktura->setText("2024002");
        prvaOtazka(dialogs::Ok);
        QVERIFY(w().kontrolaOdpisu());
        VERIFY_DIALOGS(dlg());
        QCOMPARE(sklad("SELECT ID_SLUZBY, OBJEM, DOKLAD, DATUM = date('now', 'localtime') FROM Praca ORDER "
                       "BY ID_PRACA"),
                 (QStringList{"1|4|2024001|1", "1|4|2024002|1"}));
    }

    // Each row of an item goes with its own movement: the first with the first, in key order.
    void sameGoodsOnTwoRows() {
        dveFaktury({{riadok("7", "2"), 1}, {riadok("7", "3"), 1}});
        prvaOtazka(dialogs::Ok);
        QVERIFY(w().kontrolaOdpisu());
        VERIFY_DIALOGS(dlg());
        const QString pohyby = "SELECT Pohyb, Objem FROM TOVAR WHERE ID_Sklad = 1 ORDER BY ID_Tovar";
        QCOMPARE(sklad(pohyby), (QStringList{"1|-2", "1|-3"}));
        QCOMPARE(sklad("SELECT Stav FROM SKLAD WHERE ID_Sklad = 1"), QStringList{"95"});

        opravene(2, "4");
        QCOMPARE(sklad(pohyby), (QStringList{"1|-2", "1|-4"}));
        QCOMPARE(sklad("SELECT Stav FROM SKLAD WHERE ID_Sklad = 1"), QStringList{"94"});
    }

    // An invoice file keeps no origin: written over from its file, the stored rows keep theirs, and a
    // later change of the quantity is still corrected in the stock.
    void reprintFromFileKeepsOrigins() {
        dveFaktury({{riadok("7", "2"), 1}, {riadok("K", "1"), 0}});
        prvaOtazka(dialogs::Ok);
        QVERIFY(w().kontrolaOdpisu());
        const QString subor = program->folders.inWork("fa2024001.fak");
        dlg().file(subor);
        w().sbUlozFak->trigger();
        dlg().file(subor);
        w().btOtvor->trigger();
        VERIFY_DIALOGS(dlg());
        QCOMPARE(w().sgPolozky->cell(stKod, 1), "7");

        dlg().message("ZORVAN", "Faktúra číslo 2024001 sa v zozname už nachádza. Chcete ju prepísať?",
                      dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        QVERIFY(fFaktury->uloz_DB());
        prvaOtazka(dialogs::Ok);
        QVERIFY(w().kontrolaOdpisu());
        VERIFY_DIALOGS(dlg());
        const QString typy = "SELECT p.Typ FROM Polozky p JOIN Faktury f USING (ID_Faktury) WHERE f.Doklad = "
                             "'2024001' ORDER BY p.ID_Polozky";
        QCOMPARE(faktury(typy), (QStringList{"1", "0"}));

        opravene(1, "3");
        QCOMPARE(faktury(typy), (QStringList{"1", "0"}));
        QCOMPARE(sklad("SELECT Stav FROM SKLAD WHERE ID_Sklad = 1"), QStringList{"97"});
    }

    // Goods written off for a row that is gone come back as for a row of quantity 0, when the user
    // agrees; so do those of an invoice left without goods rows.
    void goodsOfRowsGoneComeBack_data() {
        QTest::addColumn<int>("zostava");        // goods rows left of the two
        QTest::addColumn<QStringList>("otazky"); // codes asked about, in order
        QTest::addColumn<dialogs::Button>("odpoved");
        QTest::addColumn<QStringList>("pohyby"); // ID_Sklad|Pohyb|Objem
        QTest::addColumn<QStringList>("stav");   // Stav of goods 7 and the first 8
        QTest::newRow("one gone, agreed") << 1 << QStringList{"8"} << dialogs::Ok
                                          << QStringList{"1|1|-2", "2|1|0"} << QStringList{"98", "50"};
        QTest::newRow("one gone, declined") << 1 << QStringList{"8"} << dialogs::Cancel
                                            << QStringList{"1|1|-2", "2|1|-3"} << QStringList{"98", "47"};
        QTest::newRow("both gone") << 0 << QStringList{"7", "8"} << dialogs::Ok
                                   << QStringList{"1|1|0", "2|1|0"} << QStringList{"100", "50"};
    }
    void goodsOfRowsGoneComeBack() {
        QFETCH(int, zostava);
        QFETCH(QStringList, otazky);
        QFETCH(dialogs::Button, odpoved);
        QFETCH(QStringList, pohyby);
        QFETCH(QStringList, stav);
        dveFaktury({{riadok("7", "2"), 1}, {riadok("8", "3"), 1}});
        prvaOtazka(dialogs::Ok);
        QVERIFY(w().kontrolaOdpisu());
        for (int r = zostava + 1; r <= 2; ++r)
            polozka(w(), r, {});
        if (zostava == 0) polozka(w(), 1, riadok("K", "1"));
        QVERIFY(fFaktury->uloz_DB());
        QCOMPARE(int(w().stavFaktury), 3);
        prvaOtazka(dialogs::Ok);
        for (const QString& kod : otazky)
            oprava(kod, odpoved);
        QVERIFY(w().kontrolaOdpisu());
        VERIFY_DIALOGS(dlg());
        QCOMPARE(sklad("SELECT ID_Sklad, Pohyb, Objem FROM TOVAR ORDER BY ID_Tovar"), pohyby);
        QCOMPARE(sklad("SELECT Stav FROM SKLAD WHERE ID_Sklad < 3 ORDER BY ID_Sklad"), stav);
        w().stavFaktury = 3;
        prvaOtazka(dialogs::Ok);
        // Issued again unchanged: only a declined correction is asked again.
        if (odpoved == dialogs::Cancel)
            for (const QString& kod : otazky)
                oprava(kod, odpoved);
        QVERIFY(w().kontrolaOdpisu());
        VERIFY_DIALOGS(dlg());
    }

    // A deleted invoice's pending movements go with it; applied ones stay, as goods that left the
    // stock, and so do the movements of another stored invoice of the same number.
    void deletedInvoiceLeavesNoPendingMovements_data() {
        QTest::addColumn<bool>("dvojnik"); // another stored invoice has the number
        QTest::addColumn<QStringList>("pohyby");
        QTest::newRow("alone") << false << QStringList{"2|1|-3"};
        QTest::newRow("its number twice in the register") << true << QStringList{"1|0|-2", "2|1|-3"};
    }
    void deletedInvoiceLeavesNoPendingMovements() {
        QFETCH(bool, dvojnik);
        QFETCH(QStringList, pohyby);
        dveFaktury({{riadok("7", "2"), 1}, {riadok("8", "3"), 1}});
        SqlFile(suborSkladu()).exec("UPDATE TOVAR SET Pohyb = 1 WHERE ID_Sklad = 2");
        if (dvojnik) SqlFile(suborFaktur()).exec("INSERT INTO Faktury (Doklad) VALUES ('2024001')");
        w().btDatabaza->trigger();
        QTest::mouseClick(fFaktury->dbnFaktury->button(db::DbNavigator::Refresh), Qt::LeftButton);
        QVERIFY(fFaktury->sqlFaktury->locate("ID_Faktury", w().idFakturyVDb));
        zmazVOkne();
        VERIFY_DIALOGS(dlg());
        QCOMPARE(faktury("SELECT count(*) FROM Faktury WHERE Doklad = '2024001'"),
                 QStringList{dvojnik ? "1" : "0"});
        QCOMPARE(sklad("SELECT ID_Sklad, Pohyb, Objem FROM TOVAR ORDER BY ID_Tovar"), pohyby);
    }

    void sameServiceOnTwoRows() {
        dveFaktury({{riadok("5", "3"), 2}, {riadok("5", "4"), 2}});
        for (int i = 0; i < 2; ++i) {
            prvaOtazka(dialogs::Ok);
            QVERIFY(w().kontrolaOdpisu());
        }
        VERIFY_DIALOGS(dlg());
        QCOMPARE(sklad("SELECT ID_SLUZBY, OBJEM, DOKLAD FROM Praca ORDER BY ID_PRACA"),
                 (QStringList{"1|3|2024001", "1|4|2024001"}));
    }

    // Rows continuing a name are passed by; a row after a gap is no part of the invoice.
    void onlyTheInvoicesRows() {
        dveFaktury({{riadok("7", "1"), 1}, {{QString(), "pokračovanie"}, 0}});
        polozka(w(), 4, riadok("8", "2"), 1);
        prvaOtazka(dialogs::Ok);
        QVERIFY(w().kontrolaOdpisu());
        VERIFY_DIALOGS(dlg());
        QCOMPARE(sklad("SELECT ID_Sklad, Stav FROM SKLAD ORDER BY ID_Sklad"),
                 (QStringList{"1|99", "2|50", "3|60"}));
    }

    // Rows typed by hand need no stock: a missing or locked stock file stops no store, overwrite or
    // write-off of them.
    void handTypedRowsNeedNoStockFile_data() {
        QTest::addColumn<bool>("zamknuty"); // locked by another program, else missing
        QTest::newRow("missing") << false;
        QTest::newRow("locked") << true;
    }
    void handTypedRowsNeedNoStockFile() {
        QFETCH(bool, zamknuty);
        faktura(w(), "2024001", {{riadok("7", "2"), 0}});
        Zamok zamok;
        if (zamknuty)
            QVERIFY(zamok.zamkni(suborSkladu()));
        else
            QVERIFY(QFile::remove(suborSkladu()));
        ulozTlacidlom(dlg());
        VERIFY_DIALOGS(dlg());
        w().sgPolozky->setCell(stPocet, 1, "3");
        QVERIFY(fFaktury->uloz_DB());
        prvaOtazka(dialogs::Ok);
        QVERIFY(w().kontrolaOdpisu());
        VERIFY_DIALOGS(dlg());
        QCOMPARE(faktury("SELECT Doklad, Vystavena FROM Faktury"), QStringList{"2024001|0"});
        QCOMPARE(faktury("SELECT Kod, Pocet FROM Polozky"), QStringList{"7|3"});
    }

    void failureLeavesBothFilesAsTheyWere_data() {
        QTest::addColumn<QString>("operacia"); // store, overwrite, delete, writeoff
        QTest::addColumn<QString>("subor");    // the file that fails: invoices or stock
        QTest::addColumn<QString>("zlyhanie"); // an SQL trigger, or "readonly"
        const QString vypadok = QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'výpadok'); END");
        QTest::newRow("store: the second item row")
            << "store"
            << "invoices"
            << "CREATE TRIGGER t BEFORE INSERT ON Polozky WHEN (SELECT count(*) FROM Polozky) >= 1" + vypadok;
        QTest::newRow("store: the second movement")
            << "store"
            << "stock"
            << "CREATE TRIGGER t BEFORE INSERT ON TOVAR WHEN (SELECT count(*) FROM TOVAR) >= 1" + vypadok;
        QTest::newRow("store: the totals") << "store"
                                           << "invoices"
                                           << "CREATE TRIGGER t BEFORE UPDATE OF Uhrada ON Faktury" + vypadok;
        QTest::newRow("store: read-only register") << "store"
                                                   << "invoices"
                                                   << "readonly";
        QTest::newRow("store: read-only stock") << "store"
                                                << "stock"
                                                << "readonly";
        QTest::newRow("overwrite: an added row") << "overwrite"
                                                 << "invoices"
                                                 << "CREATE TRIGGER t BEFORE INSERT ON Polozky" + vypadok;
        QTest::newRow("overwrite: a movement") << "overwrite"
                                               << "stock"
                                               << "CREATE TRIGGER t BEFORE UPDATE ON TOVAR" + vypadok;
        QTest::newRow("delete: the header after its rows")
            << "delete"
            << "invoices"
            << "CREATE TRIGGER t BEFORE DELETE ON Faktury" + vypadok;
        QTest::newRow("write-off: the stock level")
            << "writeoff"
            << "stock"
            << "CREATE TRIGGER t BEFORE UPDATE OF Stav ON SKLAD" + vypadok;
        QTest::newRow("write-off: the invoice's state")
            << "writeoff"
            << "invoices"
            << "CREATE TRIGGER t BEFORE UPDATE OF Vystavena ON Faktury" + vypadok;
        QTest::newRow("write-off: read-only stock") << "writeoff"
                                                    << "stock"
                                                    << "readonly";
    }
    void failureLeavesBothFilesAsTheyWere() {
        QFETCH(QString, operacia);
        QFETCH(QString, subor);
        QFETCH(QString, zlyhanie);
        dveFaktury({{riadok("7", "2"), 1}, {riadok("8", "3"), 1}});
        if (operacia == "overwrite") {
            w().sgPolozky->setCell(stPocet, 1, "4");
            polozka(w(), 3, riadok("K", "1"));
        }
        w().dataZmenene = true;
        const QString cesta = subor == "stock" ? suborSkladu() : suborFaktur();
        bool nemenne = false;
        if (zlyhanie == "readonly") {
            nemenne = nemenny(cesta, true);
            if (!nemenne) QSKIP("the file cannot be made read-only here");
        } else {
            SqlFile(cesta).exec(zlyhanie);
        }
        const auto spat = qScopeGuard([&] {
            if (nemenne) nemenny(cesta, false);
        });
        const QStringList faktur = obsah(suborFaktur()), skladu = obsah(suborSkladu());
        const quint8 stav = w().stavFaktury;
        const qint64 id = w().idFakturyVDb;

        if (operacia == "store" || operacia == "overwrite") {
            if (operacia == "store") w().fakturaVDb = 0;
            if (operacia == "store") w().edFaktura->setText("2024002");
            dlg().message("ZORVAN - potvrdenie", "Chcete uložiť \"faktúru\" do zoznamu?",
                          dialogs::Kind::Confirmation, dialogs::Yes | dialogs::No, dialogs::Yes);
            dlg().errorReport(zlyhanie == "readonly" ? "" : "výpadok");
            w().btUlozFakDB->trigger();
        } else if (operacia == "delete") {
            w().btDatabaza->trigger();
            zmazVOkne("výpadok");
        } else {
            prvaOtazka(dialogs::Ok);
            dlg().errorReport(zlyhanie == "readonly" ? "" : "výpadok");
            errors::run([this] { w().kontrolaOdpisu(); });
        }
        VERIFY_DIALOGS(dlg());
        if (nemenne) nemenny(cesta, false);
        QCOMPARE(obsah(suborFaktur()), faktur);
        QCOMPARE(obsah(suborSkladu()), skladu);
        QCOMPARE(w().stavFaktury, stav);
        QCOMPARE(w().idFakturyVDb, id);
        QCOMPARE(w().fakturaVDb, quint8(operacia != "store"));
        QVERIFY(w().dataZmenene);
        // The register window shows what the file holds, at the latest once read again.
        w().btDatabaza->trigger();
        QTest::mouseClick(fFaktury->dbnFaktury->button(db::DbNavigator::Refresh), Qt::LeftButton);
        QCOMPARE(fFaktury->sqlFaktury->recordCount(), 2);
    }
};

QTEST_MAIN(TestWriteOff)
#include "test_writeoff.moc"
