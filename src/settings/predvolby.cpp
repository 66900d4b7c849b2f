/*
 * Converts the preferences between predvolby.dat and an array of 15 signed 32-bit values, each
 * kept as 4 little-endian bytes at offset 4 × index, and turns an exchange rate into the scaled
 * integer the file holds.
 */
#include "settings/predvolby.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <limits>

#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/textfiles.h"

namespace predvolby {

Hodnoty citaj(const QString& path) {
    QFile f;
    textfiles::openRegular(f, path);
    // At most 60 bytes are read, so anything after them in the file is ignored.
    const QByteArray bytes = f.read(pocet * 4);
    if (bytes.size() < pocet * 4)
        throw FileError(textfiles::openError(path, QStringLiteral("súbor je kratší ako 60 bajtov")));
    Hodnoty h{};
    for (int i = 0; i < pocet; ++i)
        h[i] = qFromLittleEndian<std::int32_t>(bytes.constData() + 4 * i);
    return h;
}

void zapis(const QString& path, const Hodnoty& h) {
    QByteArray bytes(pocet * 4, '\0');
    for (int i = 0; i < pocet; ++i)
        qToLittleEndian<std::int32_t>(h[i], bytes.data() + 4 * i);
    textfiles::writeBytes(path, bytes);
}

std::int32_t kurzNaCele(double kurz) {
    // Example: 25.0625 gives 25062.5, which rounds to the even 25062, while 25.1875 gives 25187.5
    // and rounds to 25188.
    const double v = num::roundHalfEven(kurz * 1000.0);
    if (!(v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()))
        throw AppError(QStringLiteral("Kurz %1 je príliš veľký.").arg(num::shortest(kurz)));
    return static_cast<std::int32_t>(v);
}

} // namespace predvolby
