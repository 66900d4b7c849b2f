// The page below the head: item rows, totals, dual-currency column, VAT recapitulation, footer
// and pictures. Positions under the rows are the running y after the last row plus a fixed step.
#include "output/pagelayout.h"

#include <QFileInfo>
#include <QImage>

#include "editor/uFaktura.h"
#include "output/pagecanvas.h"
#include "output/pageedition.h"
#include "output/pagemoney.h"
#include "platform/errors.h"
#include "platform/numbers.h"

namespace {

constexpr int prvyRiadokY = 355;
constexpr int vyskaRiadku = 15;

// Draws one coded item row at y and adds it to the sums. Numbers are read in the order the row is
// drawn, so a cell that is no number stops the row where it is needed.
void kresliPolozku(PageCanvas& c, std::array<QString, 8>& p, int y, const UdajeStrany& u, SumyStrany& sumy) {
    for (int stlpec : {stPocet, stCena, stDph, stZaloha})
        if (p[stlpec].isEmpty()) p[stlpec] = QStringLiteral("0");
    c.text(50, y, p[stKod]);
    c.text(125, y, p[stNazov]);

    const double cena = num::toDecimal(p[stCena]);
    c.cellText(420, y, 465, y + 15, y, p[stPocet] + QLatin1Char(' ') + p[stMJ]);
    sumaPolozky(c, u.vydanie, stlpecCeny, y, sumaRiadku(cena));
    c.cellText(533, y, polohyStrany(u.vydanie, u.inaMena).zlavaVpravo, y + 15, y, p[stZlava]);
    double sadzba = 0;
    if (!u.neDph) {
        sadzba = num::toDecimal(p[stDph]);
        sadzbaPolozky(c, u.vydanie, sadzba, y, p[stDph]);
    }
    const double pocet = num::toDecimal(p[stPocet]);
    const double zlava = p[stZlava].isEmpty() ? 0 : num::toDecimal(p[stZlava]);
    const double zaklad = zakladRiadku(pocet, cena, zlava);
    // The rate is compared as typed: "0" shows no amount without VAT, "00" does.
    if (p[stDph] != QLatin1String("0") && !u.neDph) {
        sumaPolozky(c, u.vydanie, stlpecZakladu, y, sumaRiadku(zaklad));
        sumy.pridajSadzbu(sadzba, zaklad, u.dph10, u.dph20);
    }
    const double spolu = spoluRiadku(zaklad, sadzba);
    sumaPolozky(c, u.vydanie, stlpecSpolu, y, sumaRiadku(spolu));
    sumy.kUhrade += spolu;
    sumy.zalohy += num::toDecimal(p[stZaloha]);
}

// The rows from row 1 while they have a name (row 1 always); returns the y below the last one.
int kresliPolozky(PageCanvas& c, UdajeStrany& u, SumyStrany& sumy) {
    int y = prvyRiadokY;
    for (int r = 1; r <= pocetRiadkov; ++r) {
        auto& p = u.polozky[r];
        if (r > 1 && p[stNazov].isEmpty()) break;
        if (p[stKod].isEmpty())
            c.text(125, y, p[stNazov]); // a text row continues the name above
        else
            kresliPolozku(c, p, y, u, sumy);
        y += vyskaRiadku;
    }
    return y;
}

void kresliSucty(PageCanvas& c, int y, const UdajeStrany& u, const SumyStrany& sumy, const QString& pripona) {
    c.line(50, y, 700, y);
    c.setPen(3);
    c.rectangle(410, y + 15, 560, y + 44);
    c.setPen(1);
    c.line(410, y + 44, 410, y + 68);
    if (u.dualne) {
        c.rectangle(561, y + 15, 700, y + 44);
        c.rectangle(410, y + 68, 700, y + 90);
        c.line(560, y + 44, 560, y + 90);
        c.line(699, y + 44, 699, y + 68);
    } else {
        c.rectangle(410, y + 68, 560, y + 90);
        c.line(559, y + 44, 559, y + 68);
    }

    struct Riadok {
        QString nazov;
        int hore, dole;
        double hodnota;
    };
    const Riadok riadky[] = {
        {QStringLiteral("Celkom k úhrade:"), 20, 47, sumy.kUhrade},
        {QStringLiteral("Uhradené zálohou:"), 48, 70, sumy.zalohy},
        {QStringLiteral("Uhradiť:"), 70, 95, sumy.kUhrade - sumy.zalohy},
    };
    c.setFont(11, true);
    for (const Riadok& r : riadky) {
        c.cellText(200, y + r.hore, 400, y + r.dole, y + r.hore, r.nazov);
        c.cellText(420, y + r.hore, 550, y + r.dole, y + r.hore, suma(r.hodnota, pripona));
    }
    if (!u.dualne) return;
    c.setFont(11, false);
    const QString druhaPripona = u.inaMena ? QStringLiteral(" €") : QLatin1Char(' ') + u.kodMeny;
    for (const Riadok& r : riadky)
        if (const auto v = dualnaSuma(r.hodnota, u.euro, u.inaMena))
            c.cellText(560, y + r.hore, 690, y + r.dole, y + r.hore, suma(*v, druhaPripona));
}

void kresliRekapitulaciu(PageCanvas& c, int y, const UdajeStrany& u, const SumyStrany& sumy,
                         const QString& pripona) {
    c.setFont(9, true);
    c.text(50, y + 95, QStringLiteral("Rekapitulácia DPH"));
    c.rectangle(50, y + 110, 300, y + 170);
    for (int k : {125, 140, 155})
        c.line(50, y + k, 300, y + k);
    c.line(100, y + 110, 100, y + 170);
    c.line(200, y + 110, 200, y + 170);

    const PolohyStrany& p = polohyStrany(u.vydanie, u.inaMena);
    c.setFont(7, false);
    c.text(55, y + p.hlavyRekapitulacieY, QStringLiteral("Sadzba"));
    c.text(120, y + p.hlavyRekapitulacieY, QStringLiteral("Základ DPH"));
    c.text(240, y + p.hlavyRekapitulacieY, QStringLiteral("DPH"));
    // A value text that starts above its rectangle loses its top to the clipping.
    auto hodnoty = [&](const RiadokRekapitulacie& r, double zaklad, double dph) {
        c.cellText(105, y + r.hore, 195, y + r.dole, y + r.textY, suma(zaklad, pripona));
        c.cellText(205, y + r.hore, 295, y + r.dole, y + r.textY, suma(dph, pripona));
    };
    const auto& [znizena, zakladna, celkom] = p.rekapitulacia;
    c.text(60, y + znizena.popisY, QString::number(u.dph10) + QLatin1Char('%'));
    hodnoty(znizena, sumy.zakladZnizena, sumy.dphZnizena);
    c.text(60, y + zakladna.popisY, QString::number(u.dph20) + QLatin1Char('%'));
    hodnoty(zakladna, sumy.zakladZakladna, sumy.dphZakladna);
    c.text(55, y + celkom.popisY, QStringLiteral("CELKOM"));
    hodnoty(celkom, sumy.zakladZakladna + sumy.zakladZnizena, sumy.dphZakladna + sumy.dphZnizena);

    if (u.datPlnenie.isEmpty()) return;
    c.setFont(8, false);
    c.text(50, y + 175, QStringLiteral("Dátum zdaniteľného plnenia: "));
    c.setFont(8, true);
    c.text(210, y + 175, u.datPlnenie);
}

// A picture file named and present is drawn; one that is not there is left out without a word.
void kresliObrazok(PageCanvas& c, const QString& cesta, int left, int top, int right, int bottom) {
    if (!QFileInfo(cesta).isFile()) return;
    QImage obrazok;
    if (!obrazok.load(cesta)) throw FileError(QStringLiteral("Obrázok \"%1\" sa nedá načítať.").arg(cesta));
    c.picture(left, top, right, bottom, obrazok);
}

void kresliPaticku(PageCanvas& c, int y, const UdajeStrany& u) {
    const PolohyStrany& p = polohyStrany(u.vydanie, u.inaMena);
    c.setFont(7, false);
    if (u.dualne)
        c.text(p.kurzX, y + 93,
               QStringLiteral("*Konverzný kurz: 1,00 € = ") + num::grouped(u.euro, 3) + QLatin1Char(' ') +
                   u.kodMeny);
    c.text(470, y + 170, QString(85, QLatin1Char('.')));
    c.text(510, y + 185, QStringLiteral("podpis a pečiatka dodávateľa"));
    c.setFont(8, false);
    c.text(50, 1013, QStringLiteral("*Poznámka: ") + u.poznamka);
    c.setFont(7, false);
    c.cellText(p.patickaVlavo, 1036, 700, 1048, 1036, QStringLiteral("Spracované programom ZORVAN 2.1"));
    c.line(50, 1034, 700, 1034);
    kresliObrazok(c, u.logo, 50, y + 10, 250, y + 90);
    kresliObrazok(c, u.podpis, 485, y + 105, 655, y + 175);
}

} // namespace

void kresliStranu(PageCanvas& c, UdajeStrany& u) {
    kresliHlavicku(c, u);
    SumyStrany sumy;
    const int y = kresliPolozky(c, u, sumy);
    const QString pripona = u.inaMena ? QLatin1Char(' ') + u.kodMeny : QStringLiteral(" €");
    kresliSucty(c, y, u, sumy, pripona);
    if (!u.neDph) kresliRekapitulaciu(c, y, u, sumy, pripona);
    kresliPaticku(c, y, u);
}
