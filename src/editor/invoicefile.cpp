/*
 * Turns the lines of an invoice file into ordered steps for the main window, and turns the
 * window's values back into the lines of a version 2.1 file. A layout (Rozlozenie) gives one Pole
 * per fixed line, then the lines of one item row. citaj walks the layout with a running 1-based
 * line number and emits one Krok per line. It then reads up to 30 item rows and appends the
 * layout's closing steps. zostav writes the header, the fixed values and the item rows in the same
 * order that citaj reads them.
 */
#include "editor/invoicefile.h"

#include "editor/olderinvoicefiles.h"
#include "editor/uFaktura.h"
#include "platform/numbers.h"
#include "platform/textfiles.h"

namespace faktura {

namespace {

using D = Pole::Druh;

Pole text(const char* ovladac) {
    return {D::Text, ovladac};
}

// A whole number as the file keeps it. Beyond 64 bits it is as much no number as a letter is.
std::optional<double> cele(const QString& text) {
    // Converting to double lets whole numbers share Krok::cislo with decimal rates.
    const auto v = num::parseWhole(text);
    if (!v) return std::nullopt;
    return double(*v);
}

} // namespace

Krok krokText(const QString& ovladac, const QString& text) {
    Krok k{Krok::Druh::Text, ovladac};
    k.text = text;
    return k;
}

Krok krokCislo(Krok::Druh druh, const QString& ovladac, double cislo) {
    Krok k{druh, ovladac};
    k.cislo = cislo;
    return k;
}

Krok krokZaskrtni(const QString& ovladac, bool zaskrtnute) {
    Krok k{Krok::Druh::Zaskrtni, ovladac};
    k.zaskrtnute = zaskrtnute;
    return k;
}

Krok krokBunka(const QString& ovladac, int stlpec, int riadok, const QString& text) {
    Krok k{Krok::Druh::Bunka, ovladac};
    k.stlpec = stlpec;
    k.riadok = riadok;
    k.text = text;
    return k;
}

int Rozlozenie::riadkovPevnych() const {
    int n = 0;
    for (const Pole& p : polia)
        if (p.druh != D::ZoznamDph) ++n;
    return n;
}

int Rozlozenie::prvyRiadokPoloziek() const {
    return prvyRiadok + riadkovPevnych();
}

int Rozlozenie::maxRiadkov() const {
    // For 2.1 this is 57 - 1 + 30 * 8 = 296, the same as faktura::maxRiadkov.
    return prvyRiadokPoloziek() - 1 + pocetPoloziek * int(stlpce.size());
}

QList<Pole> poliaZaciatku() {
    return {text("edFaktura"), text("edDatVyst"), {D::Index, "cbPlatba"}, text("edDatSplat"),
            text("edKonst"),   text("edVariab"),  text("edSpecif")};
}

QList<Pole> poliaOdberatela() {
    return {text("edMenoOdb"),    text("edUlicaOdb"), text("edMestoOdb"), text("edPscOdb"),
            text("edTelefonOdb"), text("edMobilOdb"), text("edFaxOdb"),   text("edMailOdb"),
            text("edIcoOdb"),     text("edDicOdb"),   text("edBankaOdb"), text("edUcetOdb"),
            text("edKodOdb"),     text("edIcdphOdb")};
}

QList<Pole> poliaDodavatela() {
    return {text("edDodavatel"), text("edUlicaDod"), text("edPscDod"), text("edMestoDod"), text("edTelDod"),
            text("edIcoDod"),    text("edMobilDod"), text("edDicDod"), text("edFaxDod"),   text("edMailDod"),
            text("edBankaDod"),  text("edUcetDod"),  text("edKodDod")};
}

QList<Pole> poliaPoznamok() {
    // Two cells of sgPoznamky, rows 0 and 1 of column 0, then the note field.
    return {{D::Poznamka, "sgPoznamky", 0}, {D::Poznamka, "sgPoznamky", 1}, text("edPoznamka")};
}

const Rozlozenie& rozlozenie21() {
    // Built once, on the first call, and shared by every later call.
    static const Rozlozenie r = [] {
        QList<Pole> polia = poliaZaciatku();
        polia << poliaOdberatela() << text("edIbanOdb");
        polia << text("edOdbDodat") << text("edUlicaOdbDodat") << text("edMestoOdbDodat")
              << text("edPscOdbDodat");
        polia << poliaDodavatela() << text("edIbanDod") << text("edSwiftDod") << text("edIcdphDod")
              << text("edWebDod");
        polia << poliaPoznamok() << text("edDatPlnenie");
        polia << Pole{D::Slovo, "chbNeDph", 0, "Neplatca_DPH", "Platca_DPH"} << Pole{D::Mena, "chbInaMena"}
              << Pole{D::Slovo, "chbDualne", 0, "Dualne", " "} << Pole{D::Kurz, "edEuro"}
              << Pole{D::Index, "cbMena"} << Pole{D::Sadzba, "seDph20"} << Pole{D::Sadzba, "seDph10"};
        // Rates that a file sets offer themselves in the pick list at once, without the question
        // that belongs to the user's editing of a rate.
        polia << Pole{D::ZoznamDph} << Pole{D::Slovo, "chbZalohova", 0, "Zalohova", "Riadna"};
        // Eight lines per item row. The dot becomes a comma only in the count, price, advance and
        // discount columns.
        const QList<StlpecPolozky> stlpce = {{stKod, false},   {stNazov, false}, {stPocet, true},
                                             {stMJ, false},    {stCena, true},   {stDph, false},
                                             {stZaloha, true}, {stZlava, true}};
        return Rozlozenie{textfiles::Encoding::Utf8, 2, {}, polia, stlpce, {}};
    }();
    return r;
}

QList<QByteArray> nacitaj(const QString& cesta) {
    return textfiles::readRawLines(cesta, maxRiadkov, maxDlzkaRiadku);
}

Hlavicka overHlavicku(const QByteArray& prvyRiadok) {
    const QByteArray& h = hlavicka21;
    // A line shorter than the 13-byte header counts as no header at all.
    if (prvyRiadok.size() < h.size()) return Hlavicka::Ziadna;
    // Every position of the header except 9 and 11, the version digits, must match. Bytes past
    // position 12 are not checked.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12})
        if (prvyRiadok[i] != h[i]) return Hlavicka::Ziadna;
    // The version is the two digits around the dot; a sign or anything else there is no version.
    const char major = prvyRiadok[9], minor = prvyRiadok[11];
    if (major < '0' || major > '9' || minor < '0' || minor > '9') return Hlavicka::Poskodena;
    const int verzia = (major - '0') * 10 + (minor - '0');
    // For example, "1.5" gives 15 and is Platna, while "3.0" gives 30 and is Novsia.
    return verzia <= 21 ? Hlavicka::Platna : Hlavicka::Novsia;
}

const Rozlozenie& rozlozenie(const QByteArray& prvyRiadok) {
    if (prvyRiadok == hlavicka21) return rozlozenie21();
    if (prvyRiadok == hlavicka15) return rozlozenie15();
    if (prvyRiadok == hlavicka12) return rozlozenie12();
    return rozlozenie11a();
}

Citanie citaj(const QList<QByteArray>& riadky) {
    // An empty file has no first line, so value(0) gives an empty array, which picks the 1.1a
    // layout.
    return citaj(rozlozenie(riadky.value(0)), riadky);
}

Citanie citaj(const Rozlozenie& r, const QList<QByteArray>& riadky) {
    // Lines beyond what the layout can use are never looked at.
    const int pocet = int(std::min<qsizetype>(riadky.size(), r.maxRiadkov()));
    // A line the file does not hold is the empty text.
    auto surovy = [&](int n) { return n <= pocet ? riadky[n - 1] : QByteArray(); };
    auto riadok = [&](int n) { return textfiles::decode(surovy(n), r.kodovanie); };

    Citanie c;
    c.kroky = r.pred;
    int n = r.prvyRiadok;
    for (const Pole& p : r.polia) {
        const QString ovladac = QLatin1String(p.ovladac);
        switch (p.druh) {
        case D::Text:
            c.kroky << krokText(ovladac, riadok(n));
            break;
        case D::Poznamka:
            c.kroky << krokBunka(ovladac, 0, p.riadok, riadok(n));
            break;
        case D::Slovo:
            // The raw bytes must equal `ano` exactly. Any other line, including an empty one,
            // leaves the box unchecked.
            c.kroky << krokZaskrtni(ovladac, surovy(n) == p.ano);
            break;
        case D::Mena:
            // This compares raw bytes before decoding. Any other line, including an empty one,
            // checks chbInaMena.
            c.kroky << krokZaskrtni(ovladac, surovy(n) != QByteArrayLiteral("\xE2\x82\xAC"));
            break;
        case D::Index:
        case D::Sadzba:
        case D::Kurz: {
            const QString t = riadok(n);
            const auto cislo = p.druh == D::Kurz ? num::parseDecimal(bodkaNaCiarku(t)) : cele(t);
            if (!cislo) {
                // Reading stops here: the caller gets the steps so far, without item rows or the
                // layout's closing steps.
                c.chyba = num::notANumberMessage(t);
                return c;
            }
            c.kroky << krokCislo(p.druh == D::Index ? Krok::Druh::Index : Krok::Druh::Cislo, ovladac, *cislo);
            break;
        }
        case D::Nepouzity:
            break;
        case D::ZoznamDph:
            c.kroky << Krok{Krok::Druh::ZoznamDph};
            // continue skips the ++n below, because the pick list takes no line.
            continue;
        }
        ++n;
    }

    // Row 1 in every case; each further row only when the file reaches past its first line.
    const int sirka = int(r.stlpce.size());
    for (int polozka = 1; polozka <= pocetPoloziek; ++polozka, n += sirka) {
        if (polozka > 1 && pocet <= n) break;
        for (int i = 0; i < sirka; ++i) {
            const StlpecPolozky& s = r.stlpce[i];
            const QString hodnota = riadok(n + i);
            c.kroky << krokBunka(QStringLiteral("sgPolozky"), s.stlpec, polozka,
                                 s.bodka ? bodkaNaCiarku(hodnota) : hodnota);
        }
    }
    c.kroky << r.po;
    return c;
}

QStringList zostav(const QStringList& hodnoty, const std::array<Polozka, 31>& polozky) {
    QStringList lines;
    lines.reserve(maxRiadkov);
    // The header and every value take one line each, so the lines land where citaj expects them.
    lines << QString::fromLatin1(hlavicka21);
    for (const QString& v : hodnoty)
        lines << textfiles::oneLine(v);
    for (int r = 1; r <= pocetPoloziek; ++r) {
        // Index 0 of polozky is never written; rows run from 1 to 30.
        if (r > 1 && polozky[r][stNazov].isEmpty()) break;
        for (const QString& cell : polozky[r])
            lines << textfiles::oneLine(cell);
    }
    return lines;
}

QString bodkaNaCiarku(const QString& text) {
    QString s = text;
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    // Only the first dot is changed: "1.234.5" becomes "1,234.5".
    if (dot >= 0) s[dot] = QLatin1Char(',');
    return s;
}

} // namespace faktura
