// The stock write-off of an invoice being issued: its goods leave the stock (the pending
// movements the store wrote are applied, corrected or made), its services' deliveries are
// recorded, and the invoice is marked as issued. One transaction over the invoice register with
// the stock file attached: a failure leaves both as they were.
#include <QDate>
#include <QHash>
#include <QLineEdit>
#include <cmath>

#include "editor/uFaktura.h"
#include "editor/validation.h"
#include "platform/dataset.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "registers/invoicestock.h"
#include "registers/uDoklady.h"
#include "registers/uPolozky.h"

namespace {

// How far an invoiced quantity may lie from its movement and still match it.
constexpr double tolerancia = 0.01;

bool otazka(const QString& text) {
    return dialogs::message(QStringLiteral("ZORVAN"), text, dialogs::Kind::Warning,
                            dialogs::Ok | dialogs::Cancel) == dialogs::Ok;
}

// The current goods item's stock level changes by `zmena`; the change is dated today.
void zmenStav(db::Dataset& tovar, double zmena) {
    tovar.edit();
    db::Field stav = tovar.field(QStringLiteral("Stav"));
    stav.setNumber(stav.number() + zmena);
    tovar.field(QStringLiteral("Zmena")).setDate(QDate::currentDate());
    tovar.post();
}

// The current goods item's current movement, applied before, against the invoiced quantity q: only
// a changed quantity is corrected, by the difference, when the user agrees.
void opravOdpis(doklady::Sklad& sklad, const QString& kod, double q) {
    db::Dataset& pohyby = sklad.pohyby();
    const double objem = pohyby.field(QStringLiteral("Objem")).number();
    if (std::abs(objem + q) <= tolerancia ||
        !otazka(QStringLiteral("Fakturované možstvo položky \"%1\" nezodpovedá odpisu! Má sa vykonať oprava?")
                    .arg(kod)))
        return;
    pohyby.edit();
    pohyby.field(QStringLiteral("Objem")).setNumber(0.0 - q);
    pohyby.field(QStringLiteral("Pohyb")).setBoolean(true);
    pohyby.post();
    zmenStav(sklad.tovar(), 0.0 - (q + objem));
}

// The goods row is its item's n-th row in the invoice, and goes with the n-th movement.
void odpisTovaru(doklady::Sklad& sklad, const QString& kod, double q, const QString& cislo, int n) {
    if (!sklad.najdiTovar(kod)) return; // a code not in the stock is passed by
    db::Dataset& pohyby = sklad.pohyby();
    if (!sklad.najdiPohyb(cislo, n)) {
        if (!otazka(QStringLiteral("Položka \"%1\" nemá záznam o pohybe! Má sa vykonať odpis zo skladu?")
                        .arg(kod)))
            return;
        doklady::zapisPohyb(sklad.novyPohyb(), true, 0.0 - q, QDate::currentDate(), cislo);
        zmenStav(sklad.tovar(), 0.0 - q);
        return;
    }
    if (!pohyby.field(QStringLiteral("Pohyb")).boolean()) {
        // Pending since the store: applied as the invoice now says.
        pohyby.edit();
        if (std::abs(pohyby.field(QStringLiteral("Objem")).number() + q) > tolerancia)
            pohyby.field(QStringLiteral("Objem")).setNumber(0.0 - q);
        pohyby.field(QStringLiteral("Pohyb")).setBoolean(true);
        pohyby.post();
        zmenStav(sklad.tovar(), pohyby.field(QStringLiteral("Objem")).number());
        return;
    }
    opravOdpis(sklad, kod, q);
}

void dodavkaSluzby(doklady::Sklad& sklad, const QString& kod, double q, const QString& cislo, int n) {
    if (!sklad.najdiSluzbu(kod)) return;
    db::Dataset& dodavky = sklad.dodavky();
    // Issued again under the same number: the row's own delivery is rewritten.
    if (sklad.najdiDodavku(cislo, n))
        dodavky.edit();
    else
        dodavky.append();
    dodavky.field(QStringLiteral("OBJEM")).setNumber(q);
    dodavky.field(QStringLiteral("DATUM")).setDate(QDate::currentDate());
    dodavky.field(QStringLiteral("DOKLAD")).setText(cislo);
    dodavky.post();
}

} // namespace

bool TfUdaje::kontrolaOdpisu() {
    if (!fPolozky || !fPolozky->conPolozky.isOpen()) {
        // No stock register is bound, so nothing can be written off. An invoice that sells goods or
        // services taken from the stock must not go out as if they had left it; any other may.
        for (int r = 1; r <= pocetRiadkov; ++r)
            if (typPolozky[r] == PolozkaTovar || typPolozky[r] == PolozkaSluzba) return false;
        return true;
    }
    if (dialogs::message(QStringLiteral("ZORVAN"),
                         QStringLiteral("Chcete vykonať kontrolu odpisu skladových položiek?"),
                         dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel) != dialogs::Ok)
        return true;
    // The rows validation checked and the store stored: rows after a gap are no part of the invoice.
    const BunkyPoloziek bunky = bunkyPoloziek(*sgPolozky);
    const QString cislo = edFaktura->text();
    const QList<int> riadky = riadkyFaktury(bunky);
    // A changed issued invoice may have lost goods rows whose goods left the stock: they come back
    // when the stock file can be had.
    doklady::Potreba potreba = doklady::Potreba::Nie;
    if (doklady::zoSkladu(typPolozky, bunky, riadky, true))
        potreba = doklady::Potreba::Ano;
    else if (stavFaktury == 3)
        potreba = doklady::Potreba::AkMozno;
    doklady::Sklad sklad(fFaktury->conDoklady, potreba);
    {
        db::Transaction t(fFaktury->conDoklady);
        QHash<QString, int> radTovaru, radSluzieb; // rows so far by code
        for (int r : riadky) {
            const QString& kod = bunky[r][stKod];
            if (kod.isEmpty()) continue; // a row continuing a name
            if (typPolozky[r] == PolozkaTovar)
                odpisTovaru(sklad, kod, num::toDecimal(bunky[r][stPocet]), cislo, ++radTovaru[kod]);
            else if (typPolozky[r] == PolozkaSluzba)
                dodavkaSluzby(sklad, kod, num::toDecimal(bunky[r][stPocet]), cislo, ++radSluzieb[kod]);
        }
        // Goods written off for a row that is gone: a row of quantity 0.
        sklad.nepriradenePohyby(
            cislo, doklady::kodyTovaru(typPolozky, bunky, riadky), [&sklad](db::Dataset& p) {
                if (!doklady::zmazCakajuci(p))
                    opravOdpis(sklad, sklad.tovar().field(QStringLiteral("Cislo")).text(), 0);
            });
        // The invoice the editor holds, wherever the register's cursor stands now.
        fFaktury->oznacVystavenu(idFakturyVDb);
        t.commit();
    }
    stavFaktury = 0;
    errors::run([&sklad] { sklad.ukazVOkneSkladu(); });
    return true;
}
