#pragma once
// The invoice file (.fak), version 2.1: one value per line, eight lines per item row.
#include <QString>
#include <QStringList>
#include <array>

namespace faktura {

inline const QString hlavicka21 = QStringLiteral("*KELVARO 2.1*");
constexpr int riadkovHlavicky = 56;  // lines 1..56: header and document fields
constexpr int riadkovNaPolozku = 8;
constexpr int maxRiadkov = riadkovHlavicky + 30 * riadkovNaPolozku; // 296

using Polozka = std::array<QString, 8>;

// The whole file: the values of lines 2..56 (55 texts, in file order) and the item rows 1..30.
// Row 1 is written in every case; from row 2 on, the first row without a name ends the list.
// A line break inside a value would shift every later line, so it is written as a blank.
QStringList zostav(const QStringList& hodnoty, const std::array<Polozka, 31>& polozky);

// The first "." of a text turned into "," (numbers of files written with a dot).
QString bodkaNaCiarku(const QString& text);

} // namespace faktura
