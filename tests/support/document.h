#pragma once
// The invoice of the main window as plain values, for comparing whole documents in tests.
#include <QMap>
#include <QString>
#include <QStringList>

class TfUdaje;

// Every named control of the document: texts, check states, combo boxes (index and text), number
// fields and grid cells ("sgPolozky[column,row]"), by name.
QMap<QString, QString> dokument(const TfUdaje& w);

// Item row r of the editor: its eight cells (those left out are emptied) and its origin.
void polozka(TfUdaje& w, int r, const QStringList& bunky, int typ = 0);

// Fills every part of the invoice that the invoice file keeps with its own value, diacritics
// included: a valid advance invoice of a VAT payer in CZK shown in both currencies, with `riadkov`
// item rows, the second of them a text row continuing the first one's name.
void vyplnFakturu(TfUdaje& w, int riadkov = 3);

// A valid invoice of one item row: number 2024001, K1 "Tovar", 2 ks at 10 with VAT 20, so 24,00 €
// to pay.
void vyplnJednuPolozku(TfUdaje& w);

// The invoice as if stored in the invoice register and issued, unchanged since: output goes
// straight ahead, without storing or writing off.
void akoVystavena(TfUdaje& w);

// Stores the invoice in the invoice register as it stands, then forgets that it did: the next store
// finds its number in the register and asks before writing over it.
void ulozenaAZabudnuta(TfUdaje& w);

// A file of tests/data.
QString fixture(const QString& name);
