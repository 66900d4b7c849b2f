// The steps before printing and the PDF export: storing, recording the number, the write-off, and
// the messages of each command.
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "editor/uFaktura.h"
#include "output/outputsteps.h"
#include "platform/errors.h"
#include "support/environment.h"

namespace {

// How the test double's store answers: Ok stores the invoice and updates its state, Odmietnute
// makes uloz return false and touches nothing.
enum class Ulozenie { Ok, Odmietnute };
// How the test double's write-off answers: Vykonany sets state 0 and reports success, Odmietnuty
// reports success and leaves the state as it was, Zlyhal reports failure and leaves the state as
// it was.
enum class Odpis { Vykonany, Odmietnuty, Zlyhal };

// The main window's invoice with a register and a stock that answer as the test says. The store
// leaves the invoice in the register, a new entry in state 1, one stored over in state 3 unless it
// was 1; a completed write-off leaves state 0, a declined one changes nothing.
class SkusobnyDoklad : public DokladEditora {
public:
    // The record f goes to the base class; uloz and odpis below read and change its fakturaVDb and
    // stavFaktury through m_f.
    SkusobnyDoklad(TfUdaje& f, Ulozenie u, Odpis o) : DokladEditora(f), m_ulozenie(u), m_odpis(o) {}
    // Names of the overridden calls in the order they ran, joined by spaces and compared with the
    // row's volania column, for example "uloz odpis".
    QStringList volania;

    bool uloz() override {
        volania << "uloz";
        if (m_ulozenie == Ulozenie::Odmietnute) return false;
        // The old fakturaVDb picks the new state. A new entry from state 0 becomes 1. A stored one
        // in state 2 becomes 3. A stored one in state 1 stays 1. So fakturaVDb must only be set
        // after this check.
        if (m_f.fakturaVDb == 0)
            m_f.stavFaktury = 1;
        else if (m_f.stavFaktury != 1)
            m_f.stavFaktury = 3;
        m_f.fakturaVDb = 1;
        return true;
    }
    bool odpis() override {
        volania << "odpis";
        // Odmietnuty falls through, so a declined write-off changes no state and still returns
        // true; only Zlyhal returns false.
        if (m_odpis == Odpis::Vykonany) m_f.stavFaktury = 0;
        return m_odpis != Odpis::Zlyhal;
    }

private:
    Ulozenie m_ulozenie;
    Odpis m_odpis;
};

// The exact message texts the dialog script expects, shared by the print and PDF commands; only
// their captions and kinds differ.
const QString neulozena = QStringLiteral("Faktúra nebola uložená. Odpis skladových položiek sa nevykoná.");
const QString chybaOdpisu = QStringLiteral("Chyba pri odpise skladových položiek! Vykonavanie zastavené.");

} // namespace

class TestOutputSteps : public QObject {
    Q_OBJECT
    std::unique_ptr<StartedProgram> program;

private slots:
    // Every test starts a fresh program whose oldcislo.ini holds 2023999, and sets the invoice
    // number 2024001 that a successful store is expected to record.
    void init() {
        program = std::make_unique<StartedProgram>([](TestFolders& f, DialogScript&) {
            TestFolders::write(f.inProgram("oldcislo.ini"), "2023999\r\n");
        });
        fUdaje->edFaktura->setText("2024001");
    }
    // Dropping the program between tests keeps files and dialog scripts of one test out of the
    // next.
    void cleanup() { program.reset(); }

    void steps_data() {
        QTest::addColumn<bool>("vRegistri");
        QTest::addColumn<bool>("zmeneny");
        QTest::addColumn<bool>("zalohovy");
        QTest::addColumn<int>("stav");
        QTest::addColumn<Ulozenie>("ulozenie");
        QTest::addColumn<Odpis>("odpis");
        QTest::addColumn<QString>("volania");
        QTest::addColumn<QString>("sprava"); // "neulozena", "odpis" or empty
        // What krokyPredVystupom is expected to return, meaning whether the print or export goes
        // on.
        QTest::addColumn<bool>("vystup");
        // stavFaktury expected after the steps, compared as an int.
        QTest::addColumn<int>("stavPo");

        const auto ok = Ulozenie::Ok;
        const auto odmietnute = Ulozenie::Odmietnute;
        const auto vykonany = Odpis::Vykonany;
        const auto odmietnuty = Odpis::Odmietnuty;
        // Rows that expect no write-off give Zlyhal, so a stray odpis call would show in volania
        // and turn the result false.
        const auto zlyhal = Odpis::Zlyhal;
        // clang-format off
        QTest::newRow("new: stored, written off")
            << false << true << false << 0 << ok << vykonany << "uloz odpis" << "" << true << 0;
        QTest::newRow("new: stored, write-off declined")
            << false << true << false << 0 << ok << odmietnuty << "uloz odpis" << "" << true << 1;
        QTest::newRow("new: stored, write-off fails")
            << false << true << false << 0 << ok << zlyhal << "uloz odpis" << "odpis" << false << 1;
        QTest::newRow("new: store refused, output without write-off")
            << false << true << false << 0 << odmietnute << vykonany << "uloz" << "neulozena" << true << 0;
        // An invoice not yet in the register is stored even when unchanged.
        QTest::newRow("new and unchanged is stored all the same")
            << false << false << false << 0 << ok << vykonany << "uloz odpis" << "" << true << 0;
        // A refused store skips the write-off and leaves state 2; the output still goes ahead
        // after the message.
        QTest::newRow("new and unchanged, store refused")
            << false << false << false << 2 << odmietnute << zlyhal << "uloz" << "neulozena" << true << 2;
        // uloz moves the advance invoice from 0 to 1; odpis is never called, even though it would
        // fail.
        QTest::newRow("new advance invoice: stored, never written off")
            << false << true << true << 0 << ok << zlyhal << "uloz" << "" << true << 1;
        QTest::newRow("stored, unchanged, issued: output only")
            << true << false << false << 0 << ok << zlyhal << "" << "" << true << 0;
        QTest::newRow("stored, unchanged, not issued: written off")
            << true << false << false << 1 << ok << vykonany << "odpis" << "" << true << 0;
        QTest::newRow("stored, unchanged, not issued: write-off declined")
            << true << false << false << 1 << ok << odmietnuty << "odpis" << "" << true << 1;
        QTest::newRow("stored, unchanged, cancelled: output only")
            << true << false << false << 2 << ok << zlyhal << "" << "" << true << 2;
        QTest::newRow("stored, unchanged, changed state: write-off fails")
            << true << false << false << 3 << ok << zlyhal << "odpis" << "odpis" << false << 3;
        QTest::newRow("stored, unchanged advance in state 1: output only")
            << true << false << true << 1 << ok << zlyhal << "" << "" << true << 1;
        // uloz sets state 3 because the state was not 1; the completed write-off then brings it to
        // 0.
        QTest::newRow("stored, changed after issue: stored over, written off again")
            << true << true << false << 0 << ok << vykonany << "uloz odpis" << "" << true << 0;
        QTest::newRow("stored, changed, not issued: state 1 kept")
            << true << true << false << 1 << ok << odmietnuty << "uloz odpis" << "" << true << 1;
        QTest::newRow("stored, changed, cancelled: stored over, written off")
            << true << true << false << 2 << ok << vykonany << "uloz odpis" << "" << true << 0;
        QTest::newRow("stored, changed, write-off fails")
            << true << true << false << 3 << ok << zlyhal << "uloz odpis" << "odpis" << false << 3;
        QTest::newRow("stored, changed, store refused")
            << true << true << false << 3 << odmietnute << vykonany << "uloz" << "neulozena" << true << 3;
        // uloz sets state 3 for the advance invoice and, with no write-off, it stays 3.
        QTest::newRow("stored, changed advance: stored over, not written off")
            << true << true << true << 0 << ok << vykonany << "uloz" << "" << true << 3;
        // clang-format on
    }
    void steps() {
        QFETCH(bool, vRegistri);
        QFETCH(bool, zmeneny);
        QFETCH(bool, zalohovy);
        QFETCH(int, stav);
        QFETCH(Ulozenie, ulozenie);
        QFETCH(Odpis, odpis);
        QFETCH(QString, volania);
        QFETCH(QString, sprava);
        QFETCH(bool, vystup);
        QFETCH(int, stavPo);
        const QString oldCislo = program->folders.inProgram("oldcislo.ini");

        // Each command with its messages' own captions and kinds.
        const struct {
            // The print and PDF commands run the same steps; only the captions and dialog kinds of
            // their two messages differ, and these are what the script checks.
            SpravyVystupu spravy;
            QString nadpisNeulozenej;
            dialogs::Kind druhNeulozenej;
            QString nadpisOdpisu;
            dialogs::Kind druhOdpisu;
        } prikazy[] = {
            {spravyTlace(), "ZORVAN", dialogs::Kind::Information, "ZORVAN", dialogs::Kind::Warning},
            {spravyPdf(), "ZORVAN - informácia", dialogs::Kind::Information, "ZORVAN - chyba",
             dialogs::Kind::Error},
        };
        // Each row runs once per command. The first pass changes the record, the number file and
        // the label, so every pass first resets them to the row's starting values.
        for (const auto& p : prikazy) {
            // Restores the 2023999 baseline that a pass which recorded the number has overwritten.
            TestFolders::write(oldCislo, "2023999\r\n");
            fUdaje->lnaposledy->setText("2023999");
            fUdaje->chbZalohova->setChecked(zalohovy);
            fUdaje->fakturaVDb = vRegistri;
            fUdaje->dataZmenene = zmeneny;
            fUdaje->stavFaktury = quint8(stav);
            DialogScript& dlg = *program->dlg;
            // A message is scripted only when the row expects one; VERIFY_DIALOGS after the call
            // checks the run against that script.
            if (sprava == "neulozena")
                dlg.message(p.nadpisNeulozenej, neulozena, p.druhNeulozenej, dialogs::Ok, dialogs::Ok);
            if (sprava == "odpis")
                dlg.message(p.nadpisOdpisu, chybaOdpisu, p.druhOdpisu, dialogs::Ok, dialogs::Ok);

            SkusobnyDoklad d(*fUdaje, ulozenie, odpis);
            QCOMPARE(krokyPredVystupom(d, p.spravy), vystup);
            VERIFY_DIALOGS(dlg);
            QCOMPARE(d.volania.join(' '), volania);
            QCOMPARE(int(fUdaje->stavFaktury), stavPo);
            // The number is recorded only when uloz was called and accepted. "uloz odpis" with Ok
            // records it, "uloz" with Odmietnute does not, and "odpis" alone does not.
            const bool zaznamenane = volania.startsWith("uloz") && ulozenie == Ulozenie::Ok;
            QCOMPARE(TestFolders::read(oldCislo), QByteArray(zaznamenane ? "2024001\r\n" : "2023999\r\n"));
            QCOMPARE(fUdaje->lnaposledy->text(), zaznamenane ? "2024001" : "2023999");
            // Recording the number also clears dataZmenene; otherwise the flag keeps the value the
            // row gave it.
            QCOMPARE(fUdaje->dataZmenene, zaznamenane ? false : zmeneny);
        }
    }

    void numberThatCannotBeRecordedStopsTheOutput() {
        const QString oldCislo = program->folders.inProgram("oldcislo.ini");
        // Putting a directory in the place of oldcislo.ini makes writing the number fail;
        // errorReport scripts the error report expected for that path.
        QVERIFY(QFile::remove(oldCislo));
        QVERIFY(QDir().mkdir(oldCislo));
        fUdaje->fakturaVDb = 0;
        fUdaje->dataZmenene = true;
        program->dlg->errorReport(oldCislo);
        SkusobnyDoklad d(*fUdaje, Ulozenie::Ok, Odpis::Vykonany);
        bool vystup = true;
        // The steps end with the error inside errors::run, so the assignment never happens and
        // vystup keeps its true.
        errors::run([&] { vystup = krokyPredVystupom(d, spravyTlace()); });
        VERIFY_DIALOGS(*program->dlg);
        QVERIFY(vystup); // not changed: the steps ended with the error
        // The store ran and set fakturaVDb to 1, but the failed recording stopped the steps before
        // the write-off, the label update and the clearing of the changed flag.
        QCOMPARE(d.volania, QStringList{"uloz"});
        QCOMPARE(fUdaje->fakturaVDb, quint8(1));
        QCOMPARE(fUdaje->lnaposledy->text(), "2023999");
        QVERIFY(fUdaje->dataZmenene);
    }

    void writeOffWithoutStockRegister_data() {
        // Row origins go into typPolozky. Rows typed by hand (0) pass the check; any row with
        // origin 1 or 2 makes it fail.
        QTest::addColumn<QList<int>>("povody"); // origins of rows 1, 2, ...
        QTest::addColumn<bool>("vysledok");
        QTest::newRow("typed by hand") << QList<int>{0, 0, 0} << true;
        QTest::newRow("goods from the stock") << QList<int>{0, 1} << false;
        QTest::newRow("a service from the stock") << QList<int>{2} << false;
        QTest::newRow("no rows") << QList<int>{} << true;
    }
    void writeOffWithoutStockRegister() {
        QFETCH(QList<int>, povody);
        QFETCH(bool, vysledok);
        // The program is restarted with the bezRegistraSkladu setup in place of the one init used.
        program.reset();
        program = std::make_unique<StartedProgram>(bezRegistraSkladu);
        // Item rows are numbered from 1, so povody[0] goes to typPolozky[1].
        for (int r = 0; r < povody.size(); ++r)
            fUdaje->typPolozky[r + 1] = quint8(povody[r]);
        fUdaje->stavFaktury = 1;
        QCOMPARE(fUdaje->kontrolaOdpisu(), vysledok);
        // The check leaves state 1 unchanged whatever its result, and no dialog was scripted on
        // the fresh program.
        QCOMPARE(fUdaje->stavFaktury, quint8(1));
        VERIFY_DIALOGS(*program->dlg);
    }
};

QTEST_MAIN(TestOutputSteps)
#include "test_outputsteps.moc"
