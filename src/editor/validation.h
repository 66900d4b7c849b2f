#pragma once
// The check of an invoice before it leaves the editor (save prompt, register, preview, print, PDF).
#include <QString>
#include <array>

// What the check reads of the invoice, and the item cells it fills with "0".
struct KontrolaVstup {
    QString faktura; // invoice number
    QString variab;  // variable symbol
    QString konst;   // constant symbol
    int dph10 = 10;  // reduced rate
    int dph20 = 20;  // basic rate
    bool inaMena = false;
    bool dualne = false;
    double euro = 0;                                // exchange rate
    std::array<std::array<QString, 8>, 31> polozky; // rows 1..30, columns as in the item grid
};

// Checks the invoice, reporting every problem through the dialog seam in order; the user may go on
// (OK) or stop (Cancel). Empty numeric cells of the rows it reaches become "0". True when no
// problem was found.
bool skontrolujFakturu(KontrolaVstup& v);
