#pragma once
// The check of an invoice before it leaves the editor (save prompt, register, preview, print, PDF).
#include <QList>
#include <QString>
#include <array>

class StringGrid;

// The cells of the item grid's rows 1..30 (index 0 unused), columns as in the grid.
using BunkyPoloziek = std::array<std::array<QString, 8>, 31>;
BunkyPoloziek bunkyPoloziek(const StringGrid& grid);
// The origins of the rows 1..30 (index 0 unused), as typPolozky of the main window.
using PovodyPoloziek = std::array<quint8, 31>;

// The item rows of an invoice, the rows the page draws: row 1 whenever it holds a code or a name,
// or named rows follow it, then rows 2, 3, ... up to the first without a name. The check, the
// store, the overwrite, the totals and the stock write-off all take these rows, so the register
// bills what the page prints and a stored row loads back into the grid row it came from.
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
