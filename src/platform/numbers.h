#pragma once
// Numbers as the program writes and reads them: Slovak conventions on every machine
// (decimal comma, no-break space between thousands), strict parsing, half-to-even rounding.
#include <QString>
#include <cstdint>
#include <optional>

namespace num {

// Nearest integer, exact halves to the even neighbour (22.5 -> 22, 67.5 -> 68).
double roundHalfEven(double v);
// Round to cents the way every amount of the program is rounded: Round(v * 100) / 100.
double roundCents(double v);

// The text without the blanks (spaces, tabs) the number readers ignore around a number.
QStringView trimmedBlanks(QStringView text);

// A decimal number: optional sign, digits, at most one decimal comma, blanks around ignored.
// A dot, a thousands separator or an exponent makes the text no number.
std::optional<double> parseDecimal(const QString& text);
// A whole number: optional sign followed by digits, nothing else. Any length.
bool isWholeNumber(const QString& text);
// A whole number that fits a signed 64-bit integer.
std::optional<std::int64_t> parseWhole(const QString& text);

// Conversions that raise a ConversionError (the general error report) when the text is no number.
double toDecimal(const QString& text);
std::int64_t toWhole(const QString& text);

// Shortest decimal text with up to 15 significant digits and a decimal comma (30,126; 25; 0,062).
QString shortest(double v);
// Fixed form, no grouping: 1234,50 and -3,00. The value is first rounded to the decimals the way
// Round does (halves to even: 0,125 shows 0,12), so every amount text agrees with the sums.
QString fixed(double v, int decimals = 2);
// Grouped by thousands with a no-break space: 1 234,50. Rounded as fixed() rounds.
QString grouped(double v, int decimals = 2);

// The texts dialogs and files show for a conversion that failed.
QString notANumberMessage(const QString& text);

} // namespace num
