#pragma once
// The amount due and the VAT total kept with every invoice of the register, computed from its
// stored item rows the way the invoice page sums them, so register and page agree to the cent.
#include <QList>

// One stored item row; a column without a value counts as 0.
struct RiadokUhrady {
    bool pokracovanie = false; // no code: the row continues a name and adds nothing
    double pocet = 0;
    double cena = 0;
    double dph = 0;   // rate in per cent
    double zlava = 0; // discount in per cent
    double zaloha = 0;
};

struct Uhrada {
    double uhrada = 0; // amount due in euro; negative when the advances exceed the total
    double dph = 0;    // VAT total in euro
};

// The totals of an invoice. `neplatca`: the supplier pays no VAT. `inaMena`: the amounts are in
// another currency, `kurz` units of it per euro, and the totals are converted to euro and rounded
// to cents. Throws ConversionError for another currency without a rate.
Uhrada vypocitajUhradu(const QList<RiadokUhrady>& riadky, bool neplatca, bool inaMena, double kurz);
