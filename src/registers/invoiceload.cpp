// Loading a stored invoice into the editor, after offering to save the one it holds. The stored
// invoice is read and checked whole before any control changes: a value the program never writes
// refuses the load and leaves the editor as it was.
#include <QComboBox>
#include <QLineEdit>

#include "editor/invoicefile.h"
#include "editor/uFaktura.h"
#include "platform/dataset.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "registers/invoicecolumns.h"
#include "registers/registerwindow.h"
#include "registers/uDoklady.h"

namespace {

// The stored invoice as the editor takes it, or the column that holds a value it cannot take.
struct UlozenaFaktura {
    QString nadpis;
    QList<faktura::Krok> kroky;
    std::array<quint8, pocetRiadkov + 1> typy{};
    int platba = 0;
    quint8 stav = 0;
    int riadkov = 0; // stored item rows, also those beyond the grid's 30
    QString neplatnyStlpec;
};

// A number cell of the grid: the general number format, "0" for no value.
QString bunka(const db::Field& f) {
    return f.isNull() ? QStringLiteral("0") : f.text();
}

bool mimo(double v, double najmenej, double najviac) {
    return v < najmenej || v > najviac;
}

UlozenaFaktura citaj(db::Dataset& faktury, db::Dataset& polozky) {
    using doklady::Druh;
    UlozenaFaktura u;
    for (const doklady::Stlpec& s : doklady::stlpceHlavicky()) {
        const db::Field f = faktury.field(QLatin1String(s.stlpec));
        const double v = f.number();
        if (f.isUnreadable() || ((s.druh == Druh::Index || s.druh == Druh::Kurz || s.druh == Druh::Sadzba) &&
                                 mimo(v, s.najmenej, s.najviac))) {
            u.neplatnyStlpec = f.name();
            return u;
        }
        switch (s.druh) {
        case Druh::Text:
        case Druh::Datum:
        case Druh::Symbol: // no value stays empty: an empty symbol is no symbol, not 0
            u.kroky << faktura::krokText(QLatin1String(s.ovladac), f.text());
            break;
        case Druh::Zaskrtnutie:
            u.kroky << faktura::krokZaskrtni(QLatin1String(s.ovladac), f.integer() == 1);
            break;
        case Druh::Index:
            u.kroky << faktura::krokCislo(faktura::Krok::Druh::Index, QLatin1String(s.ovladac), v);
            if (f.name() == QLatin1String("Platba")) u.platba = int(v);
            break;
        case Druh::Kurz:
        case Druh::Sadzba:
            u.kroky << faktura::krokCislo(faktura::Krok::Druh::Cislo, QLatin1String(s.ovladac), v);
            break;
        case Druh::Poznamka:
            u.kroky << faktura::krokBunka(QLatin1String(s.ovladac), 0, s.riadok, f.text());
            break;
        }
    }
    // The rates just set offer themselves in the pick list, without the question about the rows.
    u.kroky << faktura::Krok{faktura::Krok::Druh::ZoznamDph};
    const db::Field vystavena = faktury.field(QStringLiteral("Vystavena"));
    if (vystavena.isUnreadable() || mimo(vystavena.integer(), 0, 3)) {
        u.neplatnyStlpec = vystavena.name();
        return u;
    }
    u.stav = quint8(vystavena.integer());
    u.nadpis = QStringLiteral("K E L V A R O  č.") + faktury.field(QStringLiteral("Doklad")).text() +
               QStringLiteral(" - ") + faktury.field(QStringLiteral("Meno_odb")).text();

    u.riadkov = polozky.recordCount();
    int r = 1;
    for (polozky.first(); !polozky.eof() && r <= pocetRiadkov; polozky.next(), ++r) {
        for (int c = 0; c < int(doklady::stlpcePolozky.size()); ++c) {
            const db::Field f = polozky.field(QLatin1String(doklady::stlpcePolozky[c]));
            if (f.isUnreadable()) {
                u.neplatnyStlpec = f.name();
                return u;
            }
            const bool text = c == stKod || c == stNazov || c == stMJ;
            u.kroky << faktura::krokBunka(QStringLiteral("sgPolozky"), c, r, text ? f.text() : bunka(f));
        }
        const db::Field typ = polozky.field(QStringLiteral("Typ"));
        if (typ.isUnreadable() || mimo(typ.integer(), 0, 2)) {
            u.neplatnyStlpec = typ.name();
            return u;
        }
        u.typy[r] = quint8(typ.integer());
    }
    // Row 1 is there also for an invoice without rows.
    if (r == 1)
        for (int c : {stPocet, stCena, stDph, stZaloha, stZlava})
            u.kroky << faktura::krokBunka(QStringLiteral("sgPolozky"), c, 1, QStringLiteral("0"));
    return u;
}

} // namespace

bool TfFaktury::ulozPredNacitanim() {
    TfUdaje& f = *fUdaje;
    if (f.suborPriradeny) {
        f.uloz();
        f.suborPriradeny = false;
        return true;
    }
    return f.ulozDoRegistraAleboSuboru(QStringLiteral("ZORVAN - potvrdenie"));
}

void TfFaktury::btVyberClick() {
    if (!registers::registerBound(*m_databaza)) return;
    m_databaza->postEdits();
    if (sqlFaktury->isEmpty()) return;
    TfUdaje& f = *fUdaje;
    const qint64 id = sqlFaktury->field(QStringLiteral("ID_Faktury")).integer();
    if (f.dataZmenene) {
        const dialogs::Button odpoved = dialogs::message(
            QStringLiteral("ZORVAN - potvrdenie"),
            QStringLiteral("Chystáte sa prepísať vytvorené dáta faktúry. Uložiť vytvorenú faktúru?"),
            dialogs::Kind::Warning, dialogs::Yes | dialogs::No | dialogs::Cancel);
        if (odpoved != dialogs::Yes && odpoved != dialogs::No) return;
        // A save that does not complete keeps the editor's invoice and its changes.
        if (odpoved == dialogs::Yes && !ulozPredNacitanim()) return;
        // Storing moved the register's cursor: back to the chosen invoice, unless it is gone.
        bool najdena = false;
        {
            const db::ControlsSuspended suspended(*sqlFaktury);
            najdena = sqlFaktury->locate(QStringLiteral("ID_Faktury"), id);
        }
        if (!najdena) return;
    }

    const UlozenaFaktura u = citaj(*sqlFaktury, *sqlPolozky);
    if (!u.neplatnyStlpec.isEmpty()) {
        dialogs::message(QStringLiteral("ZORVAN - chyba"),
                         QStringLiteral("Faktúru nie je možné načítať: neplatný údaj v stĺpci ") +
                             u.neplatnyStlpec,
                         dialogs::Kind::Error, dialogs::Ok);
        return;
    }
    // The bound file keeps what was last written into it.
    f.suborPriradeny = false;
    f.sgPolozky->clearCells();
    f.typPolozky.fill(PolozkaRucne);
    f.setWindowTitle(u.nadpis);
    faktura::vykonaj(f, u.kroky);
    // A payment typed by hand was stored as no entry.
    if (u.platba < 0) f.cbPlatba->setCurrentIndex(-1);
    f.typPolozky = u.typy;
    f.stavFaktury = u.stav;
    f.fakturaVDb = 1;
    f.idFakturyVDb = id;
    f.novaFaktura = false;
    f.dataZmenene = false;
    close();
    if (u.riadkov > pocetRiadkov)
        registers::warn(QStringLiteral("Faktúra má v zozname %1 položiek, načítalo sa prvých %2. Pri ďalšom "
                                       "uložení sa ostatné položky zo zoznamu odstránia.")
                            .arg(u.riadkov)
                            .arg(pocetRiadkov));
}
