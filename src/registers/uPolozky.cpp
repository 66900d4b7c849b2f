#include "registers/uPolozky.h"

TfPolozky* fPolozky = nullptr;

TfPolozky::TfPolozky(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("fPolozky"));
    fPolozky = this;
}

TfPolozky::~TfPolozky() {
    if (fPolozky == this) fPolozky = nullptr;
}
