/*
 * Builds the preview window: a toolbar of zoom, fit, print and exit buttons above a grey frame
 * that holds the page picture, with two scroll bars that move the picture inside that frame. Zoom
 * and fit get a scale from the picture's current height or the frame's size, have the main window
 * redraw the invoice at that scale, show the new percentage, then recompute the scroll ranges. The
 * picture's place follows only the bar values: dragging and the wheel change the bars, and their
 * valueChanged handlers move the picture. fNahlad points to the last window constructed and is
 * cleared only when that same window is destroyed.
 */
#include "output/uNahlad.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

#include "editor/uFaktura.h"
#include "output/zoomsteps.h"
#include "platform/commands.h"
#include "platform/deferredfont.h"
#include "platform/named.h"
#include "platform/picturebox.h"
#include "platform/toolicons.h"
#include "platform/toplevel.h"

TfNahlad* fNahlad = nullptr;

namespace {

QFrame* separator(QWidget* parent, const char* name, int x) {
    auto* f = named(new QFrame(parent), name);
    f->setFrameShape(QFrame::VLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(x, 3, 2, 34);
    return f;
}

// The page picture's corner lies this far inside the page area when the bars are at 0.
constexpr int okraj = 10;

} // namespace

TfNahlad::TfNahlad(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("fNahlad"));
    setWindowTitle(QStringLiteral("Náhľad faktúry"));
    fNahlad = this;

    Panel1 = named(new QWidget(this), "Panel1");
    Panel1->setFixedHeight(40);
    edZoom = named(new QLineEdit(Panel1), "edZoom");
    edZoom->setGeometry(10, 6, 80, 29);
    edZoom->setReadOnly(true);
    edZoom->setAlignment(Qt::AlignCenter);
    edZoom->setFocusPolicy(Qt::NoFocus);
    QFont zoomFont = edZoom->font();
    zoomFont.setPixelSize(16);
    setFontWhenPolished(edZoom, zoomFont);
    edZoom->setText(QStringLiteral("100%"));

    // The buttons take no focus, so a click leaves any open cell editor focused; commands::connect
    // commits it before the command runs.
    auto button = [this](const char* name, const QString& text, toolicons::Icon icon, int x, int width) {
        auto* b = named(new QToolButton(Panel1), name);
        b->setText(text);
        b->setIcon(toolicons::icon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(x, 0, width, 40);
        return b;
    };
    tbtnZvacsi = button("tbtnZvacsi", QStringLiteral("  Zväčšiť"), toolicons::Icon::ZoomIn, 100, 120);
    tbtnZmensi = button("tbtnZmensi", QStringLiteral("  Zmenšiť"), toolicons::Icon::ZoomOut, 220, 120);
    tbtnCale = button("tbtnCale", QStringLiteral("  Prispôsobiť oknu"), toolicons::Icon::Fit, 340, 160);
    Bevel2 = separator(Panel1, "Bevel2", 500);
    tbtnTlac = button("tbtnTlac", QStringLiteral("  Tlačiť  faktúru"), toolicons::Icon::Print, 504, 174);
    Bevel3 = separator(Panel1, "Bevel3", 680);
    // Placed at 686 only until the first resize event moves it to the right edge.
    tbtnZavri = button("tbtnZavri", QStringLiteral("  Exit"), toolicons::Icon::Exit, 686, 113);

    pNahlad = named(new QFrame(this), "pNahlad");
    pNahlad->setFrameShape(QFrame::Box);
    pNahlad->setLineWidth(1);
    QPalette grey = pNahlad->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    pNahlad->setPalette(grey);
    pNahlad->setAutoFillBackground(true);
    Platno = named(new PictureBox(pNahlad), "Platno");
    Platno->setMinimumSize(190, 275);
    // The unscaled page size of 760 by 1100, the same size the zoom steps measure against, so the
    // first zoom text is 100%.
    Platno->setGeometry(okraj, okraj, 760, 1100);

    scbHor = named(new QScrollBar(Qt::Horizontal, this), "scbHor");
    scbHor->setFixedHeight(18);
    // No horizontal scrolling until the first FormResize sets the range from the real sizes.
    scbHor->setRange(0, 0);
    scbHor->setSingleStep(50);
    scbHor->setPageStep(500);
    scbVertic = named(new QScrollBar(Qt::Vertical, this), "scbVertic");
    scbVertic->setFixedWidth(18);
    scbVertic->setRange(0, 450);
    scbVertic->setSingleStep(100);
    scbVertic->setPageStep(400);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(Panel1, 0, 0, 1, 2);
    grid->addWidget(pNahlad, 1, 0);
    grid->addWidget(scbVertic, 1, 1);
    grid->addWidget(scbHor, 2, 0, 1, 2);
    setMinimumSize(800, 500);
    resize(800, 750);
    // Half of the 800 by 750 size is taken off the screen's centre, so the window opens centred.
    if (const QScreen* s = QApplication::primaryScreen())
        toplevel::place(this, s->availableGeometry().center() - QPoint(400, 375), s);

    // Zoom and fit draw the main window's invoice: its open cell editor is committed first.
    commands::connect(tbtnZvacsi, &QToolButton::clicked, this, &TfNahlad::tbtnZvacsiClick);
    commands::connect(tbtnZmensi, &QToolButton::clicked, this, &TfNahlad::tbtnZmensiClick);
    commands::connect(tbtnCale, &QToolButton::clicked, this, &TfNahlad::tbtnCaleClick);
    commands::connect(tbtnTlac, &QToolButton::clicked, this, &TfNahlad::tbtnTlacClick);
    connect(tbtnZavri, &QToolButton::clicked, this, &TfNahlad::tbtnZavriClick);
    connect(scbHor, &QScrollBar::valueChanged, this, &TfNahlad::scbHorChange);
    connect(scbVertic, &QScrollBar::valueChanged, this, &TfNahlad::scbVerticChange);
    connect(Platno, &PictureBox::mousePressed, this, &TfNahlad::PlatnoMouseDown);
    connect(Platno, &PictureBox::mouseMoved, this, &TfNahlad::PlatnoMouseMove);
    connect(Platno, &PictureBox::mouseReleased, this, [this](Qt::MouseButton b) { PlatnoMouseUp(b); });
    connect(Platno, &PictureBox::wheelTurned, this, &TfNahlad::PlatnoMouseWheel);
}

TfNahlad::~TfNahlad() {
    if (fNahlad == this) fNahlad = nullptr;
}

// The percentage is read from the picture's height after drawing, so it shows the rounded height
// actually drawn: scale 1.2 gives 1320 pixels and "120%".
void TfNahlad::zobrazMierku(float s) {
    fUdaje->kresliFakturu(s);
    edZoom->setText(textZoomu(Platno->height()));
    FormResize();
}

void TfNahlad::tbtnZvacsiClick() {
    // Without a further step the button is disabled; the opposite button is enabled either way,
    // since a step in one direction is always possible after one in the other.
    if (const auto s = mierkaZvacsenia(Platno->height()))
        zobrazMierku(*s);
    else
        tbtnZvacsi->setEnabled(false);
    tbtnZmensi->setEnabled(true);
}

void TfNahlad::tbtnZmensiClick() {
    if (const auto s = mierkaZmensenia(Platno->height()))
        zobrazMierku(*s);
    else
        tbtnZmensi->setEnabled(false);
    tbtnZvacsi->setEnabled(true);
}

void TfNahlad::tbtnCaleClick() {
    const float s = mierkaCelejStrany(pNahlad->height(), pNahlad->width());
    // The scroll positions stay; the resize step clamps them to the new ranges.
    Platno->move(okraj, okraj);
    zobrazMierku(s);
    tbtnZvacsi->setEnabled(true);
    tbtnZmensi->setEnabled(true);
}

void TfNahlad::tbtnTlacClick() {
    fUdaje->btTlacClick();
}

void TfNahlad::tbtnZavriClick() {
    close();
}

void TfNahlad::FormResize() {
    // A range that shrinks below a bar's position moves the bar, and with it the picture.
    auto range = [](QScrollBar* bar, int presah, int plocha) {
        if (presah >= 0) {
            bar->setMaximum(presah);
            bar->setPageStep(plocha - 50);
        } else {
            bar->setMaximum(0);
        }
    };
    // A 1320-pixel picture in a 600-pixel area gives 1320 + 50 - 600 = 770: the bar runs 0 to 770
    // with a page step of 550. A negative overflow only sets the maximum to 0 and keeps the old
    // page step.
    presahY = Platno->height() + 50 - pNahlad->height();
    range(scbVertic, presahY, pNahlad->height());
    presahX = Platno->width() + 50 - pNahlad->width();
    range(scbHor, presahX, pNahlad->width());
}

void TfNahlad::scbHorChange() {
    // Bar value 0 puts the picture's left edge at 10; value 770 puts it at -760.
    Platno->move(okraj - scbHor->value(), Platno->y());
}

void TfNahlad::scbVerticChange() {
    Platno->move(Platno->x(), okraj - scbVertic->value());
}

void TfNahlad::PlatnoMouseDown(Qt::MouseButton button, QPoint at) {
    if (button != Qt::LeftButton) return;
    Platno->setCursor(Qt::PointingHandCursor);
    tahX = at.x();
    tahY = at.y();
}

void TfNahlad::PlatnoMouseMove(Qt::MouseButtons buttons, QPoint at) {
    // The point is measured on the picture, which moves with the bars: the grabbed point stays
    // under the pointer until a bar reaches an end.
    if (!(buttons & Qt::LeftButton)) return;
    // A pointer 30 pixels below the grab point lowers the bar by 30, moving the picture down 30;
    // QScrollBar clamps the value to its range, which is where the grabbed point stops following.
    scbVertic->setValue(scbVertic->value() - (at.y() - tahY));
    scbHor->setValue(scbHor->value() - (at.x() - tahX));
}

void TfNahlad::PlatnoMouseUp(Qt::MouseButton button) {
    if (button == Qt::LeftButton) Platno->setCursor(Qt::ArrowCursor);
}

void TfNahlad::PlatnoMouseWheel(int delta) {
    // A positive delta lowers the bar value and moves the picture down.
    scbVertic->setValue(scbVertic->value() - delta);
}

void TfNahlad::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Exit stays at the right edge; the separator before it keeps its place.
    tbtnZavri->move(width() - 114, 0);
    FormResize();
}
