#pragma once
// dodavatel.ini: the supplier's own details in 22 lines, one value a line, in the program folder.
// The start-up and the supplier-details window read it through the same rules.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

struct UdajeDodavatela {
    // Lines 1 to 15: name, street, postcode, city, phone, IČO, mobile, DIČ, fax, e-mail, bank,
    // account number, bank code, IČ DPH, web.
    std::array<QString, 15> polia;
    // Lines 16 and 17: the two supplementary lines printed in the supplier block.
    std::array<QString, 2> poznamky;
    // Line 18: "Neplatca_DPH" exactly, else "Platca_DPH".
    bool neplatcaDph = false;
    QString iban;   // line 19
    QString bic;    // line 20
    QString logo;   // line 21: path of the logo picture
    QString podpis; // line 22: path of the signature picture

    bool operator==(const UdajeDodavatela&) const = default;
};

namespace dodavatel {

constexpr int pocetRiadkov = 22;

// The file in the program folder.
QString subor();

// The details from the lines of the file: lines it lacks count as empty, lines after the 22nd are
// ignored.
UdajeDodavatela zRiadkov(const QStringList& riadky);
// The 22 lines of the file. A line break inside a value becomes a blank, so no later line shifts.
QStringList naRiadky(const UdajeDodavatela& u);

// Reads the file; nullopt when there is none. Throws FileError when it exists but cannot be read
// (a folder, no permission, no regular file).
std::optional<UdajeDodavatela> citaj(const QString& cesta);
// Replaces the file with the details, atomically. Throws FileError on failure.
void zapis(const QString& cesta, const UdajeDodavatela& u);

} // namespace dodavatel
