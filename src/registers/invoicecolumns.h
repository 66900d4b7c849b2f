#pragma once
// Which control of the main window each column of the invoice register holds, in the order a
// loaded invoice fills the controls, and the register's tables as the invoice register uses them.
#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "platform/columns.h"

class TfUdaje;
namespace db {
class Dataset;
}

namespace doklady {

enum class Druh {
    Text,        // a line edit's text
    Datum,       // a date field's text
    Zaskrtnutie, // a check box, checked for 1
    Index,       // a combo box's item index
    Symbol,      // a line edit holding a whole number; empty is no value
    Kurz,        // the exchange rate field
    Sadzba,      // a VAT rate field
    Poznamka,    // a cell of sgPoznamky (column 0, row `riadok`)
};

struct Stlpec {
    const char* stlpec;
    const char* ovladac;
    Druh druh;
    int riadok = 0;
    // Index, Kurz, Sadzba: the values the control takes; a loaded value outside is refused.
    double najmenej = 0;
    double najviac = 0;
};

// Every column the store writes and the load reads, but the register state Vystavena.
const QList<Stlpec>& stlpceHlavicky();

// The item table's column of each column of the item grid, in grid order (stKod .. stZlava).
inline constexpr std::array<const char*, 8> stlpcePolozky = {"Kod",     "Nazov", "Pocet",  "MJ",
                                                             "Cena_MJ", "DPH",   "Zaloha", "Zlava"};

// The invoice register keeps every text whole, however long: the editor limits few of its fields,
// and a cut customer or supplier would print differently from the stored invoice. The tables of
// the schema with their texts unbounded; of the goods and services, the columns the register's
// operations use.
const db::Table& faktury();
const db::Table& polozky();
const db::Table& sklad();
const db::Table& cislaTovaru(); // the goods' keys and numbers alone
const db::Table& tovar();
const db::Table& pohybyDokladov(); // the movements' keys, items, numbers and descriptions alone
const db::Table& sluzby();
const db::Table& praca();

// Writes the editor's invoice into the header record being edited or inserted: every column of
// stlpceHlavicky(); the key, Web_odb, the totals and the state are left alone.
void zapisHlavicku(db::Dataset& faktury, TfUdaje& f);

// Writes one item row of the grid into the item record being edited or inserted: a row with a
// code whole, with its origin; a row without one continues a name and keeps nothing but it.
void zapisPolozku(db::Dataset& polozky, const std::array<QString, 8>& bunky, int typ);

} // namespace doklady
