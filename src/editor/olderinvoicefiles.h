#pragma once
// Invoice files of the earlier versions, read only: 1.5 and 1.2 with a header line, and the
// headerless files of version 1.1a. Their text is Windows-1250; six lines per item row.
#include "editor/invoicefile.h"

namespace faktura {

inline const QByteArray hlavicka15 = QByteArrayLiteral("*KELVARO 1.5*");
inline const QByteArray hlavicka12 = QByteArrayLiteral("*KELVARO 1.2*");

const Rozlozenie& rozlozenie15();
const Rozlozenie& rozlozenie12();
const Rozlozenie& rozlozenie11a();

} // namespace faktura
