#pragma once
// predvolby.dat: the preferences as 15 little-endian signed 32-bit integers.
#include <QString>
#include <array>
#include <cstdint>

namespace predvolby {

constexpr int pocet = 15;
using Hodnoty = std::array<std::int32_t, pocet>;

// Positions in the file (0-based).
enum : int {
    kurzPrvy = 0, // six exchange rates x 1000, in the order of the currency list
    dph20 = 6,
    dph10 = 7,
    podpisTlac = 8,
    podpisPdf = 9,
    logoTlac = 10,
    logoPdf = 11,
    inaMena = 12,
    dualne = 13,
    mena = 14,
};

// Reads the first 60 bytes. Throws FileError when the file cannot be read, is shorter, or is no
// regular file.
Hodnoty citaj(const QString& path);
// Replaces the file with the 15 values. Throws FileError on failure.
void zapis(const QString& path, const Hodnoty& h);

// A rate as the file keeps it: x 1000, rounded half to even. Throws AppError when it does not fit.
std::int32_t kurzNaCele(double kurz);

} // namespace predvolby
