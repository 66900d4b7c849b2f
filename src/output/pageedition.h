#pragma once
// Where the printed page differs from the picture of the preview and the PDF: a few elements sit a
// unit or a few off, and the amounts of the item rows stand at a place chosen by their size
// instead of ending at their cells' right edges.
#include <QString>
#include <array>

#include "output/pagelayout.h"

class PageCanvas;

// One line of the VAT recapitulation, below the running y: its label, its value rectangles' top
// and bottom, and the top of the value texts.
struct RiadokRekapitulacie {
    int popisY, hore, dole, textY;
};

struct PolohyStrany {
    int hodnotaBankyX;                                // the supplier's account, bank and IBAN values
    int dodaciaAdresaY;                               // caption " Dodacia adresa "
    int hlavaTabulkyY;                                // first line of the item table's head
    int zaMjX;                                        // "za MJ"
    int dphHlavyX;                                    // "DPH" of the head's first line
    int percentoDphX;                                 // "[%]" under it
    int ciaraHlavyY;                                  // line under the head
    int zlavaVpravo;                                  // right edge of an item row's discount cell
    int hlavyRekapitulacieY;                          // "Sadzba", "Základ DPH", "DPH"
    std::array<RiadokRekapitulacie, 3> rekapitulacia; // reduced rate, basic rate, total
    int kurzX;                                        // the conversion-rate note
    int patickaVlavo;                                 // left edge of the footer's product line
};

// The picture places the recapitulation's values of a euro invoice a unit or two higher.
const PolohyStrany& polohyStrany(Vydanie v, bool inaMena);

// A money column of the item rows: its cell on the picture, and on the printed page the x for
// amounts below 10, 100, ... 1 000 000 and above.
struct StlpecSumy {
    int vlavo, vpravo;
    std::array<int, 7> tlac;
};
constexpr StlpecSumy stlpecCeny{468, 527, {506, 501, 496, 488, 483, 478, 470}};
constexpr StlpecSumy stlpecZakladu{575, 635, {613, 608, 603, 595, 590, 585, 577}};
constexpr StlpecSumy stlpecSpolu{640, 700, {678, 673, 668, 660, 655, 650, 642}};

// Which of the seven printed places an amount takes, by its text: the count of its whole digits;
// a negative amount takes the first.
int miestoPodlaVelkosti(const QString& suma);

// An amount of an item row at y.
void sumaPolozky(PageCanvas& c, Vydanie v, const StlpecSumy& s, int y, const QString& suma);
// The VAT rate of an item row at y, as typed; printed further left from a rate of 10 up.
void sadzbaPolozky(PageCanvas& c, Vydanie v, double sadzba, int y, const QString& text);
