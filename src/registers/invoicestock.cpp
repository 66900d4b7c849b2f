#include "registers/invoicestock.h"

#include <QDate>

#include "editor/uFaktura.h"
#include "platform/dataset.h"
#include "registers/binding.h"
#include "registers/invoicecolumns.h"
#include "registers/uPolozky.h"

namespace doklady {

namespace {

const QString aliasSkladu = QStringLiteral("sklad");

QList<db::Dataset*> datasetyOkna() {
    if (!fPolozky) return {};
    return {fPolozky->sqlSklad, fPolozky->sqlTovar, fPolozky->sqlSluzby, fPolozky->sqlPraca};
}

} // namespace

bool zoSkladu(const PovodyPoloziek& typy, const BunkyPoloziek& bunky, const QList<int>& riadky,
              bool ajSluzby) {
    for (int r : riadky)
        if (!bunky[r][stKod].isEmpty() && (typy[r] == PolozkaTovar || (ajSluzby && typy[r] == PolozkaSluzba)))
            return true;
    return false;
}

QStringList kodyTovaru(const PovodyPoloziek& typy, const BunkyPoloziek& bunky, const QList<int>& riadky) {
    QStringList kody;
    for (int r : riadky)
        if (typy[r] == PolozkaTovar) kody << bunky[r][stKod];
    return kody;
}

bool zmazCakajuci(db::Dataset& pohyby) {
    if (pohyby.field(QStringLiteral("Pohyb")).boolean()) return false;
    pohyby.deleteRecord();
    return true;
}

void zapisPohyb(db::Dataset& pohyby, bool pohyb, double objem, const QDate& den, const QString& doklad) {
    pohyby.field(QStringLiteral("Pohyb")).setBoolean(pohyb);
    pohyby.field(QStringLiteral("Objem")).setNumber(objem);
    pohyby.field(QStringLiteral("Zmena")).setDate(den);
    pohyby.field(QStringLiteral("Doklad")).setText(doklad);
    pohyby.field(QStringLiteral("Subjekt")).setText(subjektFakturacie);
    pohyby.post();
}

Sklad::Sklad(db::Connection& faktury, Potreba potreba) : m_faktury(faktury) {
    if (potreba == Potreba::Nie || !fPolozky || !fPolozky->conPolozky.isOpen()) return;
    try {
        // A record the user is still editing is written first: written after this operation, its
        // old stock level would undo the write-off.
        for (db::Dataset* d : datasetyOkna())
            d->checkBrowseMode();
        const QString cesta = fPolozky->conPolozky.path();
        // One file serving both registers is already reachable: attaching it again would make it
        // wait for its own lock.
        if (registers::sameFile(cesta, faktury.path())) {
            m_alias = QStringLiteral("main");
            return;
        }
        faktury.attach(cesta, aliasSkladu);
        m_pripojeny = true;
        m_alias = aliasSkladu;
    } catch (const db::Error&) {
        if (potreba == Potreba::Ano) throw;
    }
}

Sklad::~Sklad() {
    m_dodavky.reset();
    m_sluzby.reset();
    m_nove.reset();
    m_pohyby.reset();
    m_tovar.reset();
    m_cisla.reset();
    if (!m_pripojeny) return;
    try {
        m_faktury.detach(aliasSkladu);
    } catch (const std::exception&) {
        // The next attach would fail on the name; closing the connection ends it in any case.
    }
}

std::unique_ptr<db::Dataset> Sklad::otvor(const db::Table& table, bool* zmena) {
    if (!existuje()) throw db::Error(QStringLiteral("Databáza skladu nie je pripojená."));
    auto d = std::make_unique<db::Dataset>(m_faktury, table, *m_alias);
    if (zmena) d->hooks.afterPost = [zmena](db::Dataset&) { *zmena = true; };
    return d;
}

// In key order, so the first item of a number is the one with the lowest key.
// Movements remember whose they are: the stock window reads again the movements it shows only
// when they changed.
std::unique_ptr<db::Dataset> Sklad::otvorPohyby() {
    std::unique_ptr<db::Dataset> d = otvor(doklady::tovar());
    const auto zmena = [this](db::Dataset& p) {
        m_zmenenePohyby.insert(p.field(QStringLiteral("ID_Sklad")).integer());
    };
    d->hooks.afterPost = zmena;
    d->hooks.beforeDelete = zmena;
    return d;
}

void Sklad::otvorTovar() {
    if (m_tovar) return;
    m_tovar = otvor(doklady::sklad(), &m_zmenaTovaru);
    m_tovar->open();
}

void Sklad::otvorSluzby() {
    if (m_sluzby) return;
    m_sluzby = otvor(doklady::sluzby(), &m_zmenaSluzieb);
    m_dodavky = otvor(doklady::praca(), &m_zmenaSluzieb);
    m_dodavky->setMaster(m_sluzby.get(), QStringLiteral("ID_SLUZBY"), QStringLiteral("ID_Sluzby"));
    m_sluzby->open();
    m_dodavky->open();
}

bool Sklad::cislo(const QString& kod, qint64& n) {
    // Only a number written the way the register writes numbers is one: "007" and "+7" are no 7.
    bool ok = false;
    n = kod.toLongLong(&ok);
    return ok && QString::number(n) == kod;
}

bool Sklad::najdi(db::Dataset& d, QHash<qint64, int>& riadky, const QString& kod) {
    qint64 n = 0;
    if (!cislo(kod, n)) return false;
    // The records' positions by number, the first of each number kept: an invoice looks up many.
    if (riadky.isEmpty()) {
        const int stlpec = d.fieldIndex(QStringLiteral("Cislo"));
        for (int r = d.recordCount(); r >= 1; --r)
            riadky.insert(d.valueAt(r - 1, stlpec).toLongLong(), r);
    }
    const int r = riadky.value(n);
    if (r == 0) return false;
    d.moveTo(r);
    return true;
}

bool Sklad::najdiTovar(const QString& kod) {
    if (!existuje()) return false;
    qint64 n = 0;
    if (!cislo(kod, n)) return false;
    if (!m_cisla) {
        m_cisla = otvor(cislaTovaru());
        m_cisla->open();
        // In key order: the first item of each number is kept.
        const int kluc = m_cisla->fieldIndex(cislaTovaru().key);
        const int stlpec = m_cisla->fieldIndex(QStringLiteral("Cislo"));
        for (int r = m_cisla->recordCount(); r >= 1; --r)
            m_kluceTovaru.insert(m_cisla->valueAt(r - 1, stlpec).toLongLong(),
                                 m_cisla->valueAt(r - 1, kluc).toLongLong());
    }
    const auto it = m_kluceTovaru.constFind(n);
    if (it == m_kluceTovaru.cend()) return false;
    m_klucTovaru = *it;
    if (m_tovar) ukazTovar();
    return true;
}

// The goods dataset, and with it the movements that follow it, on the current item.
void Sklad::ukazTovar() {
    if (!m_klucTovaru || m_tovar->field(QStringLiteral("ID_Sklad")).integer() == *m_klucTovaru) return;
    const int r = m_tovar->find(QStringLiteral("ID_Sklad"), *m_klucTovaru);
    if (r > 0) m_tovar->moveTo(r);
}

bool Sklad::najdiSluzbu(const QString& kod) {
    if (!existuje()) return false;
    otvorSluzby();
    return najdi(*m_sluzby, m_riadkySluzieb, kod);
}

bool Sklad::jePohybDokladu(db::Dataset& p, const QString& doklad) {
    return p.field(QStringLiteral("Doklad")).text() == doklad &&
           p.field(QStringLiteral("Subjekt")).text() == subjektFakturacie;
}

bool Sklad::najdiPohyb(const QString& doklad, int n) {
    db::Dataset& p = pohyby();
    for (p.first(); !p.eof(); p.next())
        if (jePohybDokladu(p, doklad) && --n == 0) return true;
    return false;
}

// Every movement's number is read once: the movements of one invoice may be of any item.
QList<qint64> Sklad::tovaryDokladu(const QString& doklad) {
    const std::unique_ptr<db::Dataset> d = otvor(pohybyDokladov());
    d->open();
    const int sklad = d->fieldIndex(QStringLiteral("ID_Sklad"));
    const int cislo = d->fieldIndex(QStringLiteral("Doklad"));
    const int subjekt = d->fieldIndex(QStringLiteral("Subjekt"));
    QList<qint64> tovary;
    for (int r = 0; r < d->recordCount(); ++r) {
        if (d->valueAt(r, cislo).toString() != doklad ||
            d->valueAt(r, subjekt).toString() != subjektFakturacie)
            continue;
        const qint64 k = d->valueAt(r, sklad).toLongLong();
        if (!tovary.contains(k)) tovary << k;
    }
    return tovary;
}

void Sklad::nepriradenePohyby(const QString& doklad, const QStringList& kody,
                              const std::function<void(db::Dataset&)>& urob) {
    if (!existuje()) return;
    QHash<qint64, int> riadkov;
    for (const QString& kod : kody)
        if (najdiTovar(kod)) ++riadkov[*m_klucTovaru];
    for (qint64 kluc : tovaryDokladu(doklad)) {
        m_klucTovaru = kluc;
        db::Dataset& p = pohyby();
        if (p.field(QStringLiteral("ID_Sklad")).integer() != kluc) continue; // the item is gone
        QList<qint64> navyse;
        int n = 0;
        for (p.first(); !p.eof(); p.next())
            if (jePohybDokladu(p, doklad) && ++n > riadkov.value(kluc))
                navyse << p.field(QStringLiteral("ID_Tovar")).integer();
        for (qint64 pohyb : navyse)
            if (p.locate(QStringLiteral("ID_Tovar"), pohyb)) urob(p);
    }
}

bool Sklad::najdiDodavku(const QString& doklad, int n) {
    db::Dataset& d = dodavky();
    for (d.first(); !d.eof(); d.next())
        if (d.field(QStringLiteral("DOKLAD")).text() == doklad && --n == 0) return true;
    return false;
}

db::Dataset& Sklad::tovar() {
    otvorTovar();
    ukazTovar();
    return *m_tovar;
}

db::Dataset& Sklad::pohyby() {
    tovar();
    if (!m_pohyby) {
        m_pohyby = otvorPohyby();
        m_pohyby->setMaster(m_tovar.get(), QStringLiteral("ID_Sklad"), QStringLiteral("ID_Sklad"));
        m_pohyby->open();
    }
    return *m_pohyby;
}

db::Dataset& Sklad::novyPohyb() {
    if (m_pohyby) {
        // Movements are searched: the new one joins them, so a later search finds it.
        tovar();
        m_pohyby->append();
        return *m_pohyby;
    }
    if (!m_nove) {
        m_nove = otvorPohyby();
        m_nove->openForAppending();
    }
    const QVariant kluc =
        m_klucTovaru ? QVariant(*m_klucTovaru) : tovar().field(QStringLiteral("ID_Sklad")).value();
    m_nove->append();
    m_nove->field(QStringLiteral("ID_Sklad")).setValue(kluc);
    return *m_nove;
}

db::Dataset& Sklad::dodavky() {
    otvorSluzby();
    return *m_dodavky;
}

void Sklad::ukazVOkneSkladu() {
    if (!fPolozky || !fPolozky->conPolozky.isOpen()) return;
    // A goods item read again reads its movements too.
    if (m_zmenaTovaru)
        fPolozky->sqlSklad->refresh();
    else if (m_zmenenePohyby.contains(fPolozky->sqlSklad->field(QStringLiteral("ID_Sklad")).integer()))
        fPolozky->sqlTovar->refresh();
    if (m_zmenaSluzieb) fPolozky->sqlSluzby->refresh();
}

} // namespace doklady
