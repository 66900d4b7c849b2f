#pragma once
// The invoice page: its layout in page units over the values the main window holds.
#include <QString>
#include <array>

class PageCanvas;

// The two editions of the page: the picture that the preview shows and the PDF carries, and the
// printed page with a few positions of its own.
enum class Vydanie { Obrazok, Tlac };

// What the page shows, each text as its control holds it.
struct UdajeStrany {
    // Title and number
    bool zalohova = false;
    QString faktura;

    // Supplier
    QString dodavatel, ulicaDod, pscDod, mestoDod, telDod, mobilDod, faxDod, mailDod, webDod, icoDod, dicDod,
        icdphDod, bankaDod, ucetDod, kodDod, swiftDod, ibanDod;
    std::array<QString, 2> doplnujuce; // the two supplementary lines
    bool neDph = false;                // the supplier is not a VAT payer

    // Customer and delivery address
    QString menoOdb, ulicaOdb, pscOdb, mestoOdb, icoOdb, dicOdb, icdphOdb, telefonOdb, mobilOdb, faxOdb,
        mailOdb, bankaOdb, ucetOdb, kodOdb, ibanOdb;
    QString odbDodat, ulicaOdbDodat, pscOdbDodat, mestoOdbDodat;

    // Dates and payment
    QString datVyst, datSplat, platba, variab, konst, specif;

    // Item rows 1..30 (row 0 unused), columns as in the item grid
    std::array<std::array<QString, 8>, 31> polozky;
    int dph10 = 10; // reduced rate
    int dph20 = 20; // basic rate

    // Currency
    bool inaMena = false;
    bool dualne = false;
    double euro = 0; // units of the other currency for one euro
    QString kodMeny; // code of the other currency chosen in the editor

    QString datPlnenie;
    QString poznamka;
    // Picture files; empty when the preferences leave the picture off the page.
    QString logo, podpis;

    Vydanie vydanie = Vydanie::Obrazok;
};

// The head: title, supplier, customer, delivery address, dates and payment, the item table's head.
// Leaves the font regular at 8 points and the pen at 1 unit.
void kresliHlavicku(PageCanvas& c, const UdajeStrany& u);

// The whole page: the head, the item rows, totals, dual-currency column, VAT recapitulation,
// footer and pictures. A coded row gets "0" in its empty quantity, price, VAT and advance cells
// before it is drawn. A cell that is no number, or a picture file that cannot be read, stops the
// drawing there with an AppError.
void kresliStranu(PageCanvas& c, UdajeStrany& u);
