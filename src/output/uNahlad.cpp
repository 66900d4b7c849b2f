#include "output/uNahlad.h"

TfNahlad* fNahlad = nullptr;

TfNahlad::TfNahlad(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("fNahlad"));
    fNahlad = this;
}

TfNahlad::~TfNahlad() {
    if (fNahlad == this) fNahlad = nullptr;
}
