#include "editor/validation.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <limits>

#include "editor/uFaktura.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"

namespace {

// A warning with OK and Cancel: true when the user wants the check to go on.
bool varuj(const QString& text) {
    return dialogs::message(QStringLiteral("ZORVAN - kontrola údajov"), text, dialogs::Kind::Warning,
                            dialogs::Ok | dialogs::Cancel) == dialogs::Ok;
}

bool fitsInt32(const QString& text) {
    const auto v = num::parseWhole(text);
    return v && *v >= std::numeric_limits<qint32>::min() && *v <= std::numeric_limits<qint32>::max();
}

} // namespace

BunkyPoloziek bunkyPoloziek(const StringGrid& grid) {
    BunkyPoloziek p;
    for (int r = 1; r <= pocetRiadkov; ++r)
        for (int c = 0; c < 8; ++c)
            p[r][c] = grid.cell(c, r);
    return p;
}

QList<int> riadkyFaktury(const BunkyPoloziek& polozky) {
    QList<int> riadky;
    // Row 1 is drawn even without a name: a coded one is billed. A row 1 without a code or a name
    // shows nothing and keeps nothing, but before named rows it holds their places.
    const auto& prvy = polozky[1];
    if (!prvy[stKod].isEmpty() || !prvy[stNazov].isEmpty() || !polozky[2][stNazov].isEmpty()) riadky << 1;
    for (int r = 2; r <= pocetRiadkov && !polozky[r][stNazov].isEmpty(); ++r)
        riadky << r;
    return riadky;
}

bool skontrolujFakturu(KontrolaVstup& v) {
    if (v.faktura.isEmpty()) {
        dialogs::message(QStringLiteral("ZORVAN"), QStringLiteral("Nie je zadané číslo faktúry!"),
                         dialogs::Kind::Warning, dialogs::Ok);
        return false;
    }
    bool result = true;
    // Reports a problem; false when the user stopped the check.
    auto problem = [&result](const QString& text) {
        result = false;
        return varuj(text);
    };

    if (!v.variab.isEmpty() && !num::parseWhole(v.variab) &&
        !problem(QStringLiteral("Variabilný symbol obsahuje nepovolený znak! Zadaj celé číslo.")))
        return false;
    if (!v.konst.isEmpty() && !fitsInt32(v.konst) &&
        !problem(QStringLiteral("Konštantný symbol obsahuje nepovolený znak! Zadajte celé číslo.")))
        return false;
    // A rate of 0 would divide by zero when the amounts are converted.
    if ((v.inaMena || v.dualne) && v.euro == 0 &&
        !problem(QStringLiteral("Výmenný kurz musí byť väčší ako 0!")))
        return false;

    for (int r : riadkyFaktury(v.polozky)) {
        auto& row = v.polozky[r];
        for (int c : {stPocet, stCena, stDph, stZaloha, stZlava})
            if (row[c].isEmpty()) row[c] = QStringLiteral("0");
        const QString& name = row[stNazov];

        if (!num::parseDecimal(row[stCena]) &&
            !problem(
                QStringLiteral("V stĺpci \"Cena za M.J.\" položky *%1* nieje číslo. Zadaj číselný údaj!!!")
                    .arg(name)))
            return false;
        if (!num::isWholeNumber(row[stDph])) {
            if (!problem(
                    QStringLiteral("V stĺpci \"DPH\" položky *%1* nieje celé číslo. Zadaj číselný údaj!!!")
                        .arg(name)))
                return false;
        } else {
            const auto rate = num::parseWhole(row[stDph]);
            const bool valid = rate && (*rate == 0 || *rate == v.dph10 || *rate == v.dph20);
            if (!valid &&
                !problem(QStringLiteral("V položke *%1* je uvedená neplatná sadzba DPH. Platné sadzby sú "
                                        "0%,%2% alebo %3%!")
                             .arg(name, QString::number(v.dph10), QString::number(v.dph20))))
                return false;
        }
        // The register keeps the discount in a 16-bit column.
        const auto discount = num::parseWhole(row[stZlava]);
        if ((!discount || *discount < std::numeric_limits<qint16>::min() ||
             *discount > std::numeric_limits<qint16>::max()) &&
            !problem(QStringLiteral("V stĺpci \"Zľava\" položky *%1* nieje celé číslo. Zadaj číselný údaj!!!")
                         .arg(name)))
            return false;
        if (!num::parseDecimal(row[stZaloha]) &&
            !problem(QStringLiteral("V stĺpci \"Záloha\" položky *%1* nieje číslo. Zadaj číselný údaj!!!")
                         .arg(name)))
            return false;
        if (!num::parseDecimal(row[stPocet]) &&
            !problem(QStringLiteral("V stĺpci \"Počet\" položky *%1* nieje číslo. Zadaj číselný údaj!!!")
                         .arg(name)))
            return false;
    }
    return result;
}

bool TfUdaje::kontrola() {
    KontrolaVstup v;
    v.faktura = edFaktura->text();
    v.variab = edVariab->text();
    v.konst = edKonst->text();
    v.dph10 = seDph10->value();
    v.dph20 = seDph20->value();
    v.inaMena = chbInaMena->isChecked();
    v.dualne = chbDualne->isChecked();
    v.euro = edEuro->value();
    v.polozky = bunkyPoloziek(*sgPolozky);
    const bool ok = skontrolujFakturu(v);
    // The "0" fill is the check's only lasting effect; cells written here are no user edits.
    for (int r = 1; r <= pocetRiadkov; ++r)
        for (int c = 0; c < 8; ++c)
            if (v.polozky[r][c] != sgPolozky->cell(c, r)) sgPolozky->setCell(c, r, v.polozky[r][c]);
    return ok;
}
