#include "registers/invoicestock.h"

#include <QFileInfo>

#include "platform/dataset.h"
#include "registers/invoicecolumns.h"
#include "registers/uPolozky.h"

namespace doklady {

namespace {

const QString aliasSkladu = QStringLiteral("sklad");

bool rovnakySubor(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

QList<db::Dataset*> datasetyOkna() {
    if (!fPolozky) return {};
    return {fPolozky->sqlSklad, fPolozky->sqlTovar, fPolozky->sqlSluzby, fPolozky->sqlPraca};
}

} // namespace

Sklad::Sklad(db::Connection& faktury) : m_faktury(faktury) {
    if (!fPolozky || !fPolozky->conPolozky.isOpen()) return;
    // A record the user is still editing is written first: written after this operation, its old
    // stock level would undo the write-off.
    for (db::Dataset* d : datasetyOkna())
        d->checkBrowseMode();
    const QString cesta = fPolozky->conPolozky.path();
    // One file serving both registers is already reachable: attaching it again would make it
    // wait for its own lock.
    if (rovnakySubor(cesta, faktury.path())) {
        m_alias = QStringLiteral("main");
        return;
    }
    faktury.attach(cesta, aliasSkladu);
    m_pripojeny = true;
    m_alias = aliasSkladu;
}

Sklad::~Sklad() {
    m_dodavky.reset();
    m_sluzby.reset();
    m_pohyby.reset();
    m_tovar.reset();
    if (!m_pripojeny) return;
    try {
        m_faktury.detach(aliasSkladu);
    } catch (const std::exception&) {
        // The next attach would fail on the name; closing the connection ends it in any case.
    }
}

void Sklad::otvorTovar() {
    if (m_tovar) return;
    if (!existuje()) throw db::Error(QStringLiteral("Databáza skladu nie je pripojená."));
    // In key order, so the first item of a number is the one with the lowest key.
    m_tovar = std::make_unique<db::Dataset>(m_faktury, doklady::sklad(), *m_alias);
    m_pohyby = std::make_unique<db::Dataset>(m_faktury, doklady::tovar(), *m_alias);
    m_pohyby->setMaster(m_tovar.get(), QStringLiteral("ID_Sklad"), QStringLiteral("ID_Sklad"));
    m_pohyby->setSort({{QStringLiteral("ID_Tovar"), true}});
    m_tovar->open();
    m_pohyby->open();
}

void Sklad::otvorSluzby() {
    if (m_sluzby) return;
    if (!existuje()) throw db::Error(QStringLiteral("Databáza skladu nie je pripojená."));
    m_sluzby = std::make_unique<db::Dataset>(m_faktury, doklady::sluzby(), *m_alias);
    m_dodavky = std::make_unique<db::Dataset>(m_faktury, doklady::praca(), *m_alias);
    m_dodavky->setMaster(m_sluzby.get(), QStringLiteral("ID_SLUZBY"), QStringLiteral("ID_Sluzby"));
    m_dodavky->setSort({{QStringLiteral("DATUM"), true}});
    m_sluzby->open();
    m_dodavky->open();
}

bool Sklad::najdiTovar(const QString& kod) {
    if (!existuje() || kod.isEmpty()) return false;
    otvorTovar();
    return m_tovar->locateText(QStringLiteral("Cislo"), kod);
}

bool Sklad::najdiSluzbu(const QString& kod) {
    if (!existuje() || kod.isEmpty()) return false;
    otvorSluzby();
    return m_sluzby->locateText(QStringLiteral("Cislo"), kod);
}

bool Sklad::najdiPohyb(const QString& doklad) {
    db::Dataset& p = pohyby();
    for (p.first(); !p.eof(); p.next())
        if (p.field(QStringLiteral("Doklad")).text() == doklad &&
            p.field(QStringLiteral("Subjekt")).text() == subjektFakturacie)
            return true;
    return false;
}

bool Sklad::najdiDodavku(const QString& doklad) {
    db::Dataset& d = dodavky();
    for (d.first(); !d.eof(); d.next())
        if (d.field(QStringLiteral("DOKLAD")).text() == doklad) return true;
    return false;
}

db::Dataset& Sklad::tovar() {
    otvorTovar();
    return *m_tovar;
}

db::Dataset& Sklad::pohyby() {
    otvorTovar();
    return *m_pohyby;
}

db::Dataset& Sklad::sluzby() {
    otvorSluzby();
    return *m_sluzby;
}

db::Dataset& Sklad::dodavky() {
    otvorSluzby();
    return *m_dodavky;
}

void Sklad::ukazVOkneSkladu() {
    if (!fPolozky || !fPolozky->conPolozky.isOpen()) return;
    fPolozky->sqlSklad->refresh();
    fPolozky->sqlSluzby->refresh();
}

} // namespace doklady
