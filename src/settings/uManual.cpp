#include "settings/uManual.h"

TfManual* fManual = nullptr;

TfManual::TfManual(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("fManual"));
    fManual = this;
}

TfManual::~TfManual() {
    if (fManual == this) fManual = nullptr;
}
