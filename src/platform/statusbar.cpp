/*
 * Adds fixed-width, sunken label panels to a status bar without a size grip, and addresses them by
 * the order they were added.
 */
#include "platform/statusbar.h"

#include <QLabel>

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
}

int StatusBar::addPanel(int width, const QString& text, Qt::Alignment alignment) {
    auto* label = new QLabel(this);
    // A path or a number, never markup: "<" in a folder name shows as it is.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFixedWidth(width);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setText(text);
    addWidget(label);
    m_panels.append(label);
    // Panels are only ever appended, so a returned index stays valid.
    return panelCount() - 1;
}

QString StatusBar::panelText(int index) const {
    const QLabel* p = panel(index);
    // When panel gives no label, the text is empty, and setPanelText changes nothing.
    return p ? p->text() : QString();
}

void StatusBar::setPanelText(int index, const QString& text) {
    if (QLabel* p = panel(index)) p->setText(text);
}
