#pragma once
// The check of an invoice before it leaves the editor (save prompt, register, preview, print, PDF).
#include <QList>
#include <QString>
#include <array>

class StringGrid;

// The cells of the item grid's rows 1..30 (index 0 unused), columns as in the grid.
using BunkyPoloziek = std::array<std::array<QString, 8>, 31>;
BunkyPoloziek bunkyPoloziek(const StringGrid& grid);

// The item rows of an invoice, the ones the check looks at: row 1 when it has a name, then rows
// 2, 3, ... up to the first without a name. Storing, overwriting and the stock write-off take
// these rows, so none of them handles a row that was never checked.
QList<int> riadkyFaktury(const BunkyPoloziek& polozky);

// What the check reads of the invoice, and the item cells it fills with "0".
struct KontrolaVstup {
    QString faktura; // invoice number
    QString variab;  // variable symbol
    QString konst;   // constant symbol
    int dph10 = 10;  // reduced rate
    int dph20 = 20;  // basic rate
    bool inaMena = false;
    bool dualne = false;
    double euro = 0; // exchange rate
    BunkyPoloziek polozky;
};

// Checks the invoice, reporting every problem through the dialog seam in order; the user may go on
// (OK) or stop (Cancel). Empty numeric cells of the rows it reaches become "0". True when no
// problem was found.
bool skontrolujFakturu(KontrolaVstup& v);
