#pragma once
// The invoice file (.fak): one value per line. Version 2.1 is written and read; the older versions
// 1.5, 1.2 and the headerless 1.1a are read only (olderinvoicefiles.h). Everything here works on
// plain values (the lines of a file), so it runs without a window: the main window only moves the
// values in and out of its controls, in the order given here.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "platform/textfiles.h"

class TfUdaje;

namespace faktura {

inline const QByteArray hlavicka21 = QByteArrayLiteral("*KELVARO 2.1*");
constexpr int pocetPoloziek = 30;
constexpr int maxRiadkov = 56 + pocetPoloziek * 8; // the longest file of any version: 2.1 with 30 rows
// A line edit holds at most 32767 characters, four bytes each at the most: a longer line of an
// invoice file is no value the program wrote, and is cut.
constexpr qsizetype maxDlzkaRiadku = 32767 * 4;

using Polozka = std::array<QString, 8>;

// One line of a layout's fixed part and the control it belongs to (by the control's name).
struct Pole {
    enum class Druh {
        Text,      // the text of a line edit or date field
        Poznamka,  // a cell of sgPoznamky (column 0, row `riadok`)
        Index,     // a whole number, the item index of a combo box
        Slovo,     // a check box: checked exactly when the line is `ano`; written as `ano` or `nie`
        Mena,      // chbInaMena: unchecked exactly when the line is "€"; written as "€" or cbMena's text
        Kurz,      // edEuro: a decimal number, its first dot read as a comma
        Sadzba,    // a VAT rate field: a whole number
        Nepouzity, // a line read past
        ZoznamDph, // no line: the VAT pick list is rebuilt from the rates set so far
    };
    Druh druh;
    const char* ovladac = nullptr;
    int riadok = 0;
    const char* ano = nullptr;
    const char* nie = nullptr;
};

// One line of an item row: its grid column, and whether the first dot of a number becomes a comma.
struct StlpecPolozky {
    int stlpec;
    bool bodka;
};

// One value for the main window: what the reader puts into which control, in file order.
struct Krok {
    enum class Druh {
        Text,      // text of a line edit or date field
        Zaskrtni,  // check state of a check box
        Index,     // item index of a combo box; an index that names no item leaves the box
        Cislo,     // value of a number field (edEuro, the VAT rates); the field keeps it in its range
        Bunka,     // cell (stlpec, riadok) of a grid
        ZoznamDph, // rebuild the VAT pick list, without the question and without marking a change
    };
    Druh druh;
    QString ovladac{};
    QString text{};
    bool zaskrtnute = false;
    double cislo = 0;
    int stlpec = 0;
    int riadok = 0;
};
// The values a layout sets by itself, whatever the file holds.
Krok krokText(const QString& ovladac, const QString& text);
Krok krokZaskrtni(const QString& ovladac, bool zaskrtnute);
Krok krokCislo(Krok::Druh druh, const QString& ovladac, double cislo); // Index or Cislo
Krok krokBunka(const QString& ovladac, int stlpec, int riadok, const QString& text);

// A layout of the file: its fixed part line by line, then item rows of a few lines each.
struct Rozlozenie {
    textfiles::Encoding kodovanie;
    int prvyRiadok;              // line number of the first fixed value (2 after a header, else 1)
    QList<Krok> pred;            // values set before the first line is used
    QList<Pole> polia;           // the fixed part, one line each (ZoznamDph takes none)
    QList<StlpecPolozky> stlpce; // the lines of one item row
    QList<Krok> po;              // values set after the item rows

    int riadkovPevnych() const; // lines of the fixed part
    int prvyRiadokPoloziek() const;
    // The lines the layout reads at most: the fixed part and 30 full item rows.
    int maxRiadkov() const;
};

// The current layout, version 2.1: header, lines 2..56, eight lines per item row.
const Rozlozenie& rozlozenie21();

// Runs of lines that the versions hold in the same order: the invoice's number, dates, payment and
// symbols; the customer up to the IČ DPH; the supplier up to the bank code; the two supplementary
// lines and the note.
QList<Pole> poliaZaciatku();
QList<Pole> poliaOdberatela();
QList<Pole> poliaDodavatela();
QList<Pole> poliaPoznamok();

// Puts the values into the main window's controls in order, each running the control's change
// handler as a user's edit does (a file read, an invoice loaded from the register).
void vykonaj(TfUdaje& w, const QList<Krok>& kroky);

// The result of reading a file: the values in file order, and when a line that should be a number
// is none, the error that ends the reading there (the values before it are in `kroky`).
struct Citanie {
    QList<Krok> kroky;
    std::optional<QString> chyba;
};

// The file as the reader takes it: at most maxRiadkov lines of raw bytes (the first line decides
// their encoding). Throws FileError when it cannot be opened or read.
QList<QByteArray> nacitaj(const QString& cesta);

// What the first line says of the file, position by position: "*KELVARO x.y*" and anything after it.
enum class Hlavicka {
    Platna,    // a header of a version this program reads (up to 2.1)
    Ziadna,    // no header: perhaps a file of version 1.1a
    Poskodena, // the header's version is no number
    Novsia,    // a newer version than this program
};
Hlavicka overHlavicku(const QByteArray& prvyRiadok);

// The layout the first line chooses once the header check let the file in: exactly the header of
// 2.1, 1.5 or 1.2, and 1.1a for any other first line.
const Rozlozenie& rozlozenie(const QByteArray& prvyRiadok);

// Reads the lines by the layout the first line chooses.
Citanie citaj(const QList<QByteArray>& riadky);
// Reads the lines by one layout.
Citanie citaj(const Rozlozenie& rozlozenie, const QList<QByteArray>& riadky);

// The whole file of version 2.1: the values of lines 2..56 (55 texts, in file order) and the item
// rows 1..30. Row 1 is written in every case; from row 2 on, the first row without a name ends the
// list. A line break inside a value would shift every later line, so it is written as a blank.
QStringList zostav(const QStringList& hodnoty, const std::array<Polozka, 31>& polozky);

// The first "." of a text turned into "," (numbers of files written with a dot).
QString bodkaNaCiarku(const QString& text);

} // namespace faktura
