#include "registers/uDoklady.h"

#include "editor/uFaktura.h"
#include "platform/errors.h"

TfFaktury* fFaktury = nullptr;

TfFaktury::TfFaktury(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("fFaktury"));
    fFaktury = this;
    // The editor's invoice is not in the register until it is stored or loaded.
    fUdaje->fakturaVDb = 0;
    fUdaje->stavFaktury = 0;
}

TfFaktury::~TfFaktury() {
    if (fFaktury == this) fFaktury = nullptr;
}

bool TfFaktury::uloz_DB() {
    errors::report(QStringLiteral("Databáza faktúr nie je pripojená."));
    return false;
}
