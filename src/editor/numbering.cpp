// Numbering: the next invoice number from the last used one, and the variable symbol from the
// invoice number.
#include <QLabel>
#include <QLineEdit>
#include <limits>
#include <optional>

#include "editor/uFaktura.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/numbers.h"

namespace {

// The number after the last used one, in decimal without leading zeros; nullopt when the text is
// no whole number or does not fit 64 bits. The largest number has no next one: that is an error of
// the command, never a number that wraps round to a negative one.
std::optional<QString> dalsieCislo(const QString& posledne) {
    const auto cislo = num::parseWhole(posledne);
    if (!cislo) return std::nullopt;
    if (*cislo == std::numeric_limits<std::int64_t>::max())
        throw AppError(
            QStringLiteral("Aritmetické pretečenie: k číslu %1 sa už nedá pripočítať 1.").arg(posledne));
    return QString::number(*cislo + 1);
}

// Whether the number comes after the last used one. Either text being no whole number leaves the
// order unknown, and an unknown order is no step forward; nothing used yet is behind every number.
bool ideVpred(const QString& posledne, const QString& cislo) {
    const auto nove = num::parseWhole(cislo);
    if (!nove) return false;
    if (posledne.isEmpty()) return true;
    const auto stare = num::parseWhole(posledne);
    return stare && *nove > *stare;
}

} // namespace

void TfUdaje::zaznamenajCislo() {
    const QString cislo = edFaktura->text();
    if (novaFaktura || ideVpred(lnaposledy->text(), cislo)) zapisOldCislo(cislo);
}

void TfUdaje::btPoradoveClick() {
    // Another running copy may have used numbers since: the next one counts from its record.
    if (const auto ine = cisloInejKopie()) prevezmiOldCislo(*ine);
    const QString posledne = lnaposledy->text();
    if (posledne.isEmpty()) return;
    const auto dalsie = dalsieCislo(posledne);
    if (!dalsie) {
        dialogs::message(QStringLiteral("ZORVAN - informácia"),
                         QStringLiteral("Naposledy nebol v \"čísle faktúry\" uvedený číselný údaj."),
                         dialogs::Kind::Information, dialogs::Ok);
        return;
    }
    edFaktura->setText(*dalsie);
}

void TfUdaje::Label30Click() {
    if (dialogs::message(QStringLiteral("ZORVAN"), QStringLiteral("Vložiť číslo faktúry?"),
                         dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel) == dialogs::Ok)
        edVariab->setText(edFaktura->text());
}
