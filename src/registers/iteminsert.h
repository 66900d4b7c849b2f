#pragma once
// Putting a stock item into the invoice's item grid: the quantity the user types and the name
// spread over the item's row and the row below it. Free functions over plain values.
#include <QString>
#include <optional>

namespace stock {

// The text without the characters of code 32 or less at either end (control characters too, unlike
// QString::trimmed, and nothing beyond them, so a no-break space stays).
QString trimControl(const QString& text);

// What the row below the item's row can take of a long name.
enum class NextRow {
    Free,     // its name and code are empty: it takes the rest of the name
    Occupied, // it holds an item or a code: the whole name stays in the item's row
    None,     // the item's row is the last one: the rest of the name is dropped
};

// The name cells of the item's row and, when it gets one, of the row below. A name of at most 52
// bytes in UTF-8 goes in as stored; a longer one is cut at the last blank of bytes 36 to 53 (the
// blank dropped), else after byte 50 (moved back before a character that would be split).
struct NameCells {
    QString row;
    std::optional<QString> next;
};
NameCells nameCells(const QString& name, NextRow next);

// The answer of the quantity box as a number and as the cell's text: Cancel answers the preset
// "1"; nothing when the answer is no number.
struct Quantity {
    double value = 0;
    QString text;
};
std::optional<Quantity> readQuantity(const std::optional<QString>& answer);

} // namespace stock
