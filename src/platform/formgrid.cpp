/*
 * Helpers that build the compact grid layout and the right-aligned captions of the program's
 * forms.
 */
#include "platform/formgrid.h"

#include <QGridLayout>

#include "platform/caption.h"

QGridLayout* tightGrid(QWidget* w) {
    // Passing w makes the grid w's layout and w its owner.
    auto* g = new QGridLayout(w);
    g->setContentsMargins(4, 2, 4, 2);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(1);
    return g;
}

QWidget* caption(const QString& text, QWidget* parent) {
    return new Caption(text, parent, Qt::AlignRight | Qt::AlignVCenter);
}
