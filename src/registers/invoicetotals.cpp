#include "registers/invoicetotals.h"

#include "output/pagemoney.h"
#include "platform/errors.h"
#include "platform/numbers.h"

Uhrada vypocitajUhradu(const QList<RiadokUhrady>& riadky, bool neplatca, bool inaMena, double kurz) {
    double spolu = 0, dph = 0, zalohy = 0;
    for (const RiadokUhrady& r : riadky) {
        if (r.pokracovanie) continue;
        // Each row as the page shows it: its base to cents, its VAT to cents, their sum.
        const double sadzba = neplatca ? 0 : r.dph;
        const double zaklad = zakladRiadku(r.pocet, r.cena, r.zlava);
        dph += dphRiadku(sadzba, zaklad);
        spolu += spoluRiadku(zaklad, sadzba);
        zalohy += r.zaloha;
    }
    if (!inaMena) return {spolu - zalohy, dph};
    if (kurz == 0) throw ConversionError(QStringLiteral("Výmenný kurz musí byť väčší ako 0!"));
    return {num::roundHalfEven((spolu - zalohy) * 100 / kurz) / 100,
            num::roundHalfEven(dph * 100 / kurz) / 100};
}
