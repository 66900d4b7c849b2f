#include "registers/uZoznam.h"

TfZoznam* fZoznam = nullptr;

TfZoznam::TfZoznam(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("fZoznam"));
    fZoznam = this;
}

TfZoznam::~TfZoznam() {
    if (fZoznam == this) fZoznam = nullptr;
}
