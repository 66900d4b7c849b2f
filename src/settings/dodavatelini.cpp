#include "settings/dodavatelini.h"

#include <QFile>

#include "platform/paths.h"
#include "platform/textfiles.h"

namespace dodavatel {

namespace {
const QString neplatca = QStringLiteral("Neplatca_DPH");
const QString platca = QStringLiteral("Platca_DPH");
} // namespace

QString subor() {
    return paths::inProgramDir(QStringLiteral("dodavatel.ini"));
}

UdajeDodavatela zRiadkov(const QStringList& riadky) {
    UdajeDodavatela u;
    int i = 0;
    for (QString& pole : u.polia)
        pole = riadky.value(i++);
    for (QString& poznamka : u.poznamky)
        poznamka = riadky.value(i++);
    u.neplatcaDph = riadky.value(i++) == neplatca;
    u.iban = riadky.value(i++);
    u.bic = riadky.value(i++);
    u.logo = riadky.value(i++);
    u.podpis = riadky.value(i++);
    return u;
}

QStringList naRiadky(const UdajeDodavatela& u) {
    QStringList riadky(u.polia.begin(), u.polia.end());
    riadky << u.poznamky[0] << u.poznamky[1] << (u.neplatcaDph ? neplatca : platca) << u.iban << u.bic
           << u.logo << u.podpis;
    for (QString& r : riadky)
        r = textfiles::oneLine(r);
    return riadky;
}

std::optional<UdajeDodavatela> citaj(const QString& cesta) {
    // Anything under the name counts as the file: a folder or a device is then reported as a file
    // that cannot be read, not taken for a missing one.
    if (!QFile::exists(cesta)) return std::nullopt;
    return zRiadkov(textfiles::readLines(cesta, pocetRiadkov));
}

void zapis(const QString& cesta, const UdajeDodavatela& u) {
    textfiles::writeLines(cesta, naRiadky(u));
}

} // namespace dodavatel
