// Storing the editor's invoice in the invoice register: a new invoice is appended, one whose
// number is stored already is written over in place. Each store runs in one transaction with the
// pending stock movements of its goods, so a failure leaves both files as they were.
#include <QCheckBox>
#include <QDate>
#include <QHash>
#include <QLineEdit>
#include <optional>

#include "editor/uFaktura.h"
#include "platform/dataset.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "registers/invoicecolumns.h"
#include "registers/invoicestock.h"
#include "registers/invoicetotals.h"
#include "registers/uDoklady.h"

namespace {

// The pending movement of a goods row, the n-th row of its item: what leaves the stock when the
// invoice is issued. An overwrite rewrites the row's movement still pending and leaves an applied
// one to the write-off.
void pohybTovaru(doklady::Sklad& sklad, const QString& kod, const QString& pocet, const QString& cislo,
                 const QDate& dnes, bool prepis, int n) {
    if (!sklad.najdiTovar(kod)) return;
    db::Dataset* pohyby = nullptr;
    if (prepis && sklad.najdiPohyb(cislo, n)) {
        pohyby = &sklad.pohyby();
        if (pohyby->field(QStringLiteral("Pohyb")).boolean()) return;
        pohyby->edit();
    } else {
        pohyby = &sklad.novyPohyb();
    }
    doklady::zapisPohyb(*pohyby, false, 0.0 - num::toDecimal(pocet), dnes, cislo);
}

} // namespace

bool TfFaktury::uloz_DB() {
    if (!registers::registerBound(*m_databaza)) return false;
    TfUdaje& f = *fUdaje;
    if (!f.kontrola()) return false;
    m_databaza->postEdits();
    const QString cislo = f.edFaktura->text();
    bool prepisat = false;
    if (!najdiNaPrepis(cislo, prepisat)) return false;

    // Validation has filled the empty numbers of the rows it checked; these rows are stored.
    const BunkyPoloziek bunky = bunkyPoloziek(*f.sgPolozky);
    const QList<int> riadky = riadkyFaktury(bunky);
    const PovodyPoloziek typy = povodyNaZapis(bunky, riadky, prepisat);
    // Goods rows write movements; an overwrite also clears away those of stored goods rows.
    const bool zoSkladu = doklady::zoSkladu(typy, bunky, riadky, false) || (prepisat && ulozeneZoSkladu());
    quint8 stav = 0;
    qint64 id = 0;
    std::optional<doklady::Sklad> sklad;
    const bool ulozena = errors::run([&] {
        // Only goods rows write movements.
        sklad.emplace(conDoklady, zoSkladu ? doklady::Potreba::Ano : doklady::Potreba::Nie);
        db::Transaction t(conDoklady);
        const db::ControlsSuspended suspended(*sqlFaktury);
        stav = prepisat ? prepisFakturu(*sklad, bunky, riadky, typy)
                        : pridajFakturu(*sklad, bunky, riadky, typy);
        vypocitajUhradu();
        id = sqlFaktury->field(QStringLiteral("ID_Faktury")).integer();
        t.commit();
    });
    // Rolled back: the register, the stock and the editor's values are as they were.
    if (!ulozena) return false;
    f.stavFaktury = stav;
    f.typPolozky = typy;
    f.fakturaVDb = 1;
    f.idFakturyVDb = id;
    errors::run([&sklad] { sklad->ukazVOkneSkladu(); });
    return true;
}

bool TfFaktury::najdiNaPrepis(const QString& cislo, bool& prepisat) {
    TfUdaje& f = *fUdaje;
    // Another running copy may have stored this number since the register was read.
    sqlFaktury->readIfChanged();
    // The invoice the editor holds is overwritten without a question, but only its own row: keys
    // are unique, numbers need not be.
    if (f.fakturaVDb && f.idFakturyVDb != 0) {
        // Most often the register still stands on it since it was stored or loaded.
        const bool tu = sqlFaktury->field(QStringLiteral("ID_Faktury")).integer() == f.idFakturyVDb;
        const int r =
            tu ? sqlFaktury->recNo() : sqlFaktury->find(QStringLiteral("ID_Faktury"), f.idFakturyVDb);
        if (r > 0 && sqlFaktury->valueAt(r - 1, sqlFaktury->fieldIndex(QStringLiteral("Doklad"))) == cislo) {
            sqlFaktury->moveTo(r);
            prepisat = true;
            return true;
        }
    }
    // The number as typed: letter case, blanks and leading zeros count.
    if (!sqlFaktury->locate(QStringLiteral("Doklad"), cislo)) return true;
    if (dialogs::message(QStringLiteral("ZORVAN"),
                         QStringLiteral("Faktúra číslo ") + cislo +
                             QStringLiteral(" sa v zozname už nachádza. Chcete ju prepísať?"),
                         dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel) != dialogs::Ok)
        return false;
    prepisat = true;
    return true;
}

bool TfFaktury::ulozeneZoSkladu() {
    const int kod = sqlPolozky->fieldIndex(QStringLiteral("Kod"));
    const int typ = sqlPolozky->fieldIndex(QStringLiteral("Typ"));
    for (int i = 0; i < sqlPolozky->recordCount(); ++i)
        if (sqlPolozky->valueAt(i, typ).toLongLong() == PolozkaTovar &&
            !sqlPolozky->valueAt(i, kod).toString().isEmpty())
            return true;
    return false;
}

// The editor's origins, but for the rows whose origin it does not know (read from an invoice file):
// an overwrite keeps the origin of the stored row in the same position when its code is unchanged,
// so a reprint from the file still has its goods written off; any other such row is typed.
PovodyPoloziek TfFaktury::povodyNaZapis(const BunkyPoloziek& bunky, const QList<int>& riadky, bool prepisat) {
    PovodyPoloziek typy = fUdaje->typPolozky;
    const int kod = sqlPolozky->fieldIndex(QStringLiteral("Kod"));
    const int typ = sqlPolozky->fieldIndex(QStringLiteral("Typ"));
    const int ulozenych = prepisat ? sqlPolozky->recordCount() : 0;
    for (int i = 0; i < riadky.size(); ++i) {
        const int r = riadky[i];
        if (typy[r] != PolozkaNeznama) continue;
        typy[r] = PolozkaRucne;
        if (i >= ulozenych || bunky[r][stKod].isEmpty() ||
            sqlPolozky->valueAt(i, kod).toString() != bunky[r][stKod])
            continue;
        const qint64 ulozeny = sqlPolozky->valueAt(i, typ).toLongLong();
        if (ulozeny == PolozkaTovar || ulozeny == PolozkaSluzba) typy[r] = quint8(ulozeny);
    }
    return typy;
}

quint8 TfFaktury::pridajFakturu(doklady::Sklad& sklad, const BunkyPoloziek& bunky, const QList<int>& riadky,
                                const PovodyPoloziek& typy) {
    TfUdaje& f = *fUdaje;
    const QString cislo = f.edFaktura->text();
    const QDate dnes = QDate::currentDate(); // one day for all movements of the invoice
    sqlFaktury->append();
    doklady::zapisHlavicku(*sqlFaktury, f);
    sqlFaktury->field(QStringLiteral("Vystavena")).setInteger(1);
    sqlFaktury->post();
    for (int r : riadky) {
        sqlPolozky->append();
        doklady::zapisPolozku(*sqlPolozky, bunky[r], typy[r]);
        sqlPolozky->post();
        if (typy[r] == PolozkaTovar)
            pohybTovaru(sklad, bunky[r][stKod], bunky[r][stPocet], cislo, dnes, false, 0);
    }
    return 1;
}

quint8 TfFaktury::prepisFakturu(doklady::Sklad& sklad, const BunkyPoloziek& bunky, const QList<int>& riadky,
                                const PovodyPoloziek& typy) {
    TfUdaje& f = *fUdaje;
    const QString cislo = f.edFaktura->text();
    const QDate dnes = QDate::currentDate(); // one day for all movements of the invoice
    sqlFaktury->edit();
    doklady::zapisHlavicku(*sqlFaktury, f);
    // The editor's state decides, not the stored one: a changed issued invoice must be written off
    // again.
    quint8 stav = f.stavFaktury;
    if (stav != 1) {
        stav = 3;
        sqlFaktury->field(QStringLiteral("Vystavena")).setInteger(3);
    }
    sqlFaktury->post();

    // The stored rows are rewritten by position, keeping their keys; rows beyond are appended,
    // surplus ones deleted from the highest key.
    const int ulozenych = sqlPolozky->recordCount();
    int i = 0;
    QHash<QString, int> radTovaru; // goods rows so far by code
    for (int r : riadky) {
        ++i;
        if (i > ulozenych) {
            sqlPolozky->append();
        } else {
            sqlPolozky->moveTo(i);
            sqlPolozky->edit();
        }
        doklady::zapisPolozku(*sqlPolozky, bunky[r], typy[r]);
        sqlPolozky->post();
        if (typy[r] == PolozkaTovar)
            pohybTovaru(sklad, bunky[r][stKod], bunky[r][stPocet], cislo, dnes, true,
                        ++radTovaru[bunky[r][stKod]]);
    }
    for (; i < ulozenych; ++i) {
        sqlPolozky->last();
        sqlPolozky->deleteRecord();
    }
    // An applied movement whose row is gone is left to the write-off, which gives the goods back.
    sklad.nepriradenePohyby(cislo, doklady::kodyTovaru(typy, bunky, riadky), doklady::zmazCakajuci);
    return stav;
}

void TfFaktury::vypocitajUhradu() {
    auto index = [this](int bunka) {
        return sqlPolozky->fieldIndex(QLatin1String(doklady::stlpcePolozky[bunka]));
    };
    const int kod = index(stKod);
    const int pocet = index(stPocet);
    const int cena = index(stCena);
    const int dph = index(stDph);
    const int zlava = index(stZlava);
    const int zaloha = index(stZaloha);
    QList<RiadokUhrady> riadky;
    for (int r = 0; r < sqlPolozky->recordCount(); ++r) {
        auto v = [&](int stlpec) { return sqlPolozky->valueAt(r, stlpec).toDouble(); };
        riadky.append({sqlPolozky->valueAt(r, kod).toString().isEmpty(), v(pocet), v(cena), v(dph), v(zlava),
                       v(zaloha)});
    }
    // The supplier's VAT status and the currency as stored with the invoice.
    const Uhrada u = ::vypocitajUhradu(riadky, sqlFaktury->field(QStringLiteral("Platca_dph")).boolean(),
                                       sqlFaktury->field(QStringLiteral("Ina_mena")).boolean(),
                                       sqlFaktury->field(QStringLiteral("Kurz")).number());
    sqlFaktury->edit();
    sqlFaktury->field(QStringLiteral("Uhrada")).setNumber(u.uhrada);
    sqlFaktury->field(QStringLiteral("DPH")).setNumber(u.dph);
    sqlFaktury->post();
}
