// The page head, drawn in its fixed order: boxes first, then the texts that lie on their edges.
#include "output/pagecanvas.h"
#include "output/pageedition.h"
#include "output/pagelayout.h"

namespace {

// A label and its value on one line.
void pair(PageCanvas& c, int y, int labelX, const QString& label, int valueX, const QString& value) {
    // The value is drawn second. On a canvas that paints a white box behind each text, as
    // PainterCanvas does, a label running into its value is covered there, not the value.
    c.text(labelX, y, label);
    c.text(valueX, y, value);
}

void kresliDodavatela(PageCanvas& c, const UdajeStrany& u) {
    // The printed page starts these three values at x 95, the picture at 100.
    const int hodnotaBankyX = polohyStrany(u.vydanie, u.inaMena).hodnotaBankyX;
    c.setFont(9, false);
    c.text(55, 52, QStringLiteral(" Dodávateľ "));
    c.setFont(11, true);
    c.text(55, 70, u.dodavatel);
    c.setFont(10, false);
    c.text(55, 90, u.ulicaDod);
    c.text(55, 108, u.pscDod);
    c.text(110, 108, u.mestoDod);
    c.setFont(8, false);
    pair(c, 135, 197, QStringLiteral("Tel.:"), 232, u.telDod);
    pair(c, 135, 55, QStringLiteral("IČO:"), 95, u.icoDod);
    pair(c, 150, 197, QStringLiteral("Mobil:"), 232, u.mobilDod);
    pair(c, 150, 55, QStringLiteral("DIČ:"), 95, u.dicDod);
    pair(c, 165, 197, QStringLiteral("Fax:"), 232, u.faxDod);
    pair(c, 165, 55, QStringLiteral("IČDPH:"), 95, u.icdphDod);
    pair(c, 180, 55, QStringLiteral("E-mail:"), 95, u.mailDod);
    // Only the web line is left out when empty; every other pair keeps its label beside an empty
    // value.
    if (!u.webDod.isEmpty()) pair(c, 180, 197, QStringLiteral("Web:"), 232, u.webDod);
    pair(c, 230, 55, QStringLiteral("Č.účtu:"), hodnotaBankyX, u.ucetDod + QStringLiteral(" / ") + u.kodDod);
    pair(c, 230, 235, QStringLiteral("BIC:"), 260, u.swiftDod);
    c.setFont(7, false);
    c.text(55, 250, u.doplnujuce[0]);
    c.text(55, 263, u.doplnujuce[1]);
    c.setFont(9, true);
    // The bank name alone is bold, and the font goes back to regular for the IBAN.
    pair(c, 199, 55, QStringLiteral("Banka:"), hodnotaBankyX, u.bankaDod);
    c.setFont(9, false);
    pair(c, 214, 55, QStringLiteral("IBAN:"), hodnotaBankyX, u.ibanDod);
}

void kresliOdberatela(PageCanvas& c, const UdajeStrany& u) {
    c.setFont(9, true);
    c.text(350, 52, QStringLiteral(" Odberateľ "));
    c.setFont(12, true);
    c.text(350, 70, u.menoOdb);
    c.setFont(10, false);
    c.text(350, 90, u.ulicaOdb);
    c.text(350, 108, u.pscOdb);
    c.text(405, 108, u.mestoOdb);
    c.setFont(9, false);
    pair(c, 143, 350, QStringLiteral("IČO:"), 390, u.icoOdb);
    pair(c, 160, 350, QStringLiteral("DIČ:"), 390, u.dicOdb);
    pair(c, 178, 350, QStringLiteral("IČDPH:"), 390, u.icdphOdb);

    // The delivery box's white fill covers whatever of the customer block reaches into it.
    c.setPen(1);
    c.rectangle(480, 135, 690, 198);
    c.setFont(9, true);
    // Drawn after the box, so the caption's white background, padded by its spaces, breaks the
    // box's top edge at 135; the picture places it at 128, the printed page at 127.
    c.text(490, polohyStrany(u.vydanie, u.inaMena).dodaciaAdresaY, QStringLiteral(" Dodacia adresa "));
    c.setFont(9, false);
    c.text(487, 143, u.odbDodat);
    c.text(487, 160, u.ulicaOdbDodat);
    c.text(487, 178, u.pscOdbDodat);
    c.text(535, 178, u.mestoOdbDodat);

    // These lines come after the delivery box, so its white fill cannot hide them; the bank pairs
    // at x 480 sit below it.
    c.setFont(8, false);
    pair(c, 209, 350, QStringLiteral("Tel.:"), 388, u.telefonOdb);
    pair(c, 226, 350, QStringLiteral("Mobil:"), 388, u.mobilOdb);
    pair(c, 243, 350, QStringLiteral("Fax:"), 388, u.faxOdb);
    pair(c, 260, 350, QStringLiteral("E-mail:"), 388, u.mailOdb);
    pair(c, 243, 480, QStringLiteral("Č.účtu:"), 520, u.ucetOdb + QStringLiteral(" / ") + u.kodOdb);
    pair(c, 208, 480, QStringLiteral("Banka:"), 520, u.bankaOdb);
    pair(c, 226, 480, QStringLiteral("IBAN:"), 520, u.ibanOdb);
}

void kresliPlatbu(PageCanvas& c, const UdajeStrany& u) {
    c.setFont(9, false);
    c.text(55, 288, QStringLiteral("Dátum vystavenia:"));
    c.text(55, 305, QStringLiteral("Dátum splatnosti:"));
    c.text(280, 288, QStringLiteral("Spôsob platby:"));
    c.text(280, 305, QStringLiteral("Variabilný symbol:"));
    c.text(500, 288, QStringLiteral("Konštantný symbol:"));
    c.text(500, 305, QStringLiteral("Špecifický symbol:"));
    c.setFont(9, true);
    c.text(160, 288, u.datVyst);
    c.text(160, 305, u.datSplat);
    c.text(385, 288, u.platba);
    c.text(385, 305, u.variab);
    c.text(610, 288, u.konst);
    c.text(610, 305, u.specif);
}

void kresliHlavuTabulky(PageCanvas& c, const UdajeStrany& u) {
    const PolohyStrany& p = polohyStrany(u.vydanie, u.inaMena);
    // The head's first line follows the edition (327 on the picture, 326 printed); its second line
    // stays at 338 in both.
    const int y = p.hlavaTabulkyY;
    c.setFont(8, false);
    c.text(50, y, QStringLiteral("Kód"));
    c.text(50, 338, QStringLiteral("položky"));
    c.text(125, y, QStringLiteral("Názov  položky"));
    c.text(125, 338, QStringLiteral("(popis)"));
    c.text(430, y, QStringLiteral("Počet"));
    c.text(437, 338, QStringLiteral("MJ"));
    c.text(490, y, QStringLiteral("Cena"));
    c.text(p.zaMjX, 338, QStringLiteral("za MJ"));
    c.text(527, y, QStringLiteral("Zľava"));
    c.text(534, 338, QStringLiteral("[%]"));
    // A supplier who is no VAT payer gets neither the rate nor the base column, and kresliPolozku
    // then draws neither value.
    if (!u.neDph) {
        c.text(p.dphHlavyX, y, QStringLiteral("DPH"));
        c.text(p.percentoDphX, 338, QStringLiteral("[%]"));
        c.text(605, y, QStringLiteral("Bez"));
        c.text(604, 338, QStringLiteral("DPH"));
    }
    c.text(650, 338, QStringLiteral("K úhrade"));
    c.setPen(1);
    // The line sits at 353 or 354, just above the first item row at 355.
    c.line(50, p.ciaraHlavyY, 700, p.ciaraHlavyY);
}

} // namespace

void kresliHlavicku(PageCanvas& c, const UdajeStrany& u) {
    c.setFont(14, true);
    // An advance invoice gets its own title; any other invoice is titled as the tax document.
    c.text(50, 20,
           u.zalohova ? QStringLiteral("Zálohová faktúra") : QStringLiteral("KELVARO - Daňový doklad"));
    c.setFont(12, true);
    c.text(580, 22, QStringLiteral("č. ") + u.faktura);
    c.setPen(1);
    c.line(50, 45, 700, 45);
    // The supplier box, the payment strip and, with a 3-unit pen, the customer box come before any
    // text, so texts laid over their edges stay visible.
    c.rectangle(50, 60, 335, 280);
    c.rectangle(50, 285, 700, 325);
    c.setPen(3);
    c.rectangle(340, 60, 700, 280);

    // kresliOdberatela resets the pen to 1 for the delivery box, and kresliHlavuTabulky runs last,
    // leaving the 8-point regular font and 1-unit pen the header promises; reordering these calls
    // would change what the caller inherits.
    kresliDodavatela(c, u);
    kresliOdberatela(c, u);
    kresliPlatbu(c, u);
    kresliHlavuTabulky(c, u);
}
