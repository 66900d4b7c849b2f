/*
 * Picks the positions that shift with the edition and the currency, and draws the two item-row
 * cells whose placement depends on the edition. The two picture sets differ only in their
 * recapitulation rows and are built by one helper. On the picture, amounts and rates end at the
 * right edge of a clipped cell. On the printed page they start at a fixed x, chosen for amounts by
 * their count of whole digits and for rates by whether they reach 10.
 */
#include "output/pageedition.h"

#include <algorithm>

#include "output/pagecanvas.h"

namespace {

constexpr PolohyStrany obrazok(std::array<RiadokRekapitulacie, 3> rekapitulacia) {
    return {.hodnotaBankyX = 100,
            .dodaciaAdresaY = 128,
            .hlavaTabulkyY = 327,
            .zaMjX = 490,
            .dphHlavyX = 559,
            .percentoDphX = 560,
            .ciaraHlavyY = 353,
            .zlavaVpravo = 549,
            .hlavyRekapitulacieY = 113,
            .rekapitulacia = rekapitulacia,
            .kurzX = 543,
            .patickaVlavo = 320};
}

constexpr PolohyStrany obrazokInaMena =
    obrazok({{{128, 128, 138, 128}, {143, 143, 153, 143}, {158, 158, 168, 158}}});
constexpr PolohyStrany obrazokEuro =
    obrazok({{{128, 128, 138, 127}, {142, 143, 153, 142}, {156, 158, 168, 156}}});
// The printed page draws the recapitulation alike for both currencies.
constexpr PolohyStrany tlac{
    .hodnotaBankyX = 95,
    .dodaciaAdresaY = 127,
    .hlavaTabulkyY = 326,
    .zaMjX = 489,
    .dphHlavyX = 557,
    .percentoDphX = 561,
    .ciaraHlavyY = 354,
    .zlavaVpravo = 548,
    .hlavyRekapitulacieY = 111,
    .rekapitulacia = {{{126, 126, 138, 126}, {141, 141, 152, 141}, {156, 158, 168, 156}}},
    .kurzX = 415,
    .patickaVlavo = 330};

} // namespace

const PolohyStrany& polohyStrany(Vydanie v, bool inaMena) {
    if (v == Vydanie::Tlac) return tlac;
    return inaMena ? obrazokInaMena : obrazokEuro;
}

int miestoPodlaVelkosti(const QString& suma) {
    if (suma.startsWith(QLatin1Char('-'))) return 0;
    qsizetype cifry = suma.indexOf(QLatin1Char(','));
    if (cifry < 0) cifry = suma.size();
    // Example: "123,45" has its comma at index 3, giving place 2; "5,00" gives 0; seven or more
    // whole digits clamp to 6; an empty text has no comma and size 0, so it gives -1 and clamps to
    // 0.
    return int(std::clamp<qsizetype>(cifry - 1, 0, 6));
}

void sumaPolozky(PageCanvas& c, Vydanie v, const StlpecSumy& s, int y, const QString& suma) {
    if (v == Vydanie::Tlac)
        c.text(s.tlac[miestoPodlaVelkosti(suma)], y, suma);
    else
        c.cellText(s.vlavo, y, s.vpravo, y + 15, y, suma);
}

void sadzbaPolozky(PageCanvas& c, Vydanie v, double sadzba, int y, const QString& text) {
    // A two-digit rate starts 5 units further left, so that one- and two-digit rates end near the
    // same place.
    if (v == Vydanie::Tlac)
        c.text(sadzba < 10 ? 567 : 562, y, text);
    else
        c.cellText(555, y, 572, y + 15, y, text);
}
