/*
 * Builds the manual window: a read-only, black-on-white view of textManualu above a flat Exit
 * button. It is a separate top-level window even when it has a parent. It publishes itself through
 * fManual and is centred on its screen at 905 × 679.
 */
#include "settings/uManual.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "editor/uFaktura.h"
#include "platform/deferredfont.h"
#include "platform/named.h"
#include "platform/toplevel.h"

TfManual* fManual = nullptr;

TfManual::TfManual(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("fManual"));
    setWindowTitle(QStringLiteral("M a n u á l"));
    fManual = this;

    mManual = named(new QPlainTextEdit(this), "mManual");
    mManual->setReadOnly(true);
    mManual->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mManual->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keyboard users scroll and select the read-only text as in any text box.
    mManual->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(13);
    setFontWhenPolished(mManual, f);
    // Black text on white paper whatever the desktop's colours: a dark desktop's background under
    // the black text would leave it unreadable.
    QPalette p = mManual->palette();
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    mManual->setPalette(p);
    mManual->setPlainText(textManualu());

    btExit = named(new QPushButton(QStringLiteral("  Exit"), this), "btExit");
    btExit->setFlat(true);
    btExit->setToolTip(QStringLiteral("Zavrieť manuál"));
    btExit->setFixedSize(97, 30);
    connect(btExit, &QPushButton::clicked, this, &TfManual::btExitClick);

    auto* riadok = new QHBoxLayout;
    riadok->addStretch(1);
    riadok->addWidget(btExit);
    auto* okno = new QVBoxLayout(this);
    // Stretch 1 gives the text all the height the button row does not need.
    okno->addWidget(mManual, 1);
    okno->addLayout(riadok);

    resize(905, 679);
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

TfManual::~TfManual() {
    // Cleared only while it still points at this window.
    if (fManual == this) fManual = nullptr;
}

void TfManual::btExitClick() {
    hide();
}

void TfManual::showEvent(QShowEvent* e) {
    // Focus goes to the text each time the window shows, so the arrow and page keys scroll at
    // once.
    QWidget::showEvent(e);
    mManual->setFocus();
}

void TfUdaje::mnManualClick() {
    toplevel::show(fManual);
}
