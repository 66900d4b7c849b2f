/*
 * Builds the about box: a black, fixed-size window whose children are placed by pixel coordinates,
 * and its emblem. The constructor positions two silver labels, the emblem picture and an OK
 * button, publishes itself through fInfo, and centres itself on its screen. kresliEmblem paints a
 * leaning stack of silver coins, with a euro sign on the top face, into a transparent square
 * image; the constructor asks for it at 130 pixels.
 */
#include "settings/uInfo.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "editor/uFaktura.h"
#include "platform/dialogs.h"
#include "platform/named.h"

TfInfo* fInfo = nullptr;

namespace {

const QColor strieborna(192, 192, 192);

// With no layout, calling adjustSize after the font is set is what sizes the label to fit its text
// at the given point.
QLabel* napis(QWidget* parent, const char* name, const QString& text, QPoint at, QFont font) {
    auto* l = named(new QLabel(text, parent), name);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, strieborna);
    l->setPalette(p);
    l->move(at);
    l->adjustSize();
    return l;
}

} // namespace

TfInfo::TfInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("fInfo"));
    setWindowTitle(QStringLiteral("O aplikácii..."));
    fInfo = this;
    setFixedSize(412, 194);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    // Without autoFillBackground the black Window colour would not be painted behind the children.
    setAutoFillBackground(true);

    QFont nazov;
    nazov.setPixelSize(32);
    nazov.setBold(true);
    Label1 = napis(this, "Label1", QStringLiteral("Z O R V A N"), {50, 3}, nazov);
    QFont verzia(QStringLiteral("DejaVu Sans"));
    verzia.setPixelSize(16);
    Label44 = napis(this, "Label44", QStringLiteral("Verzia aplikácie:  2.1"), {65, 53}, verzia);

    Image3 = named(new QLabel(this), "Image3");
    Image3->setGeometry(268, 8, 130, 130);
    Image3->setPixmap(QPixmap::fromImage(kresliEmblem(130)));

    btExit = named(new QPushButton(QStringLiteral("OK"), this), "btExit");
    btExit->setGeometry(305, 156, 93, 30);
    // As the default button, OK also answers Enter.
    btExit->setDefault(true);
    connect(btExit, &QPushButton::clicked, this, &TfInfo::btExitClick);

    // Centres the box on the available area of its screen, if it has one.
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

TfInfo::~TfInfo() {
    if (fInfo == this) fInfo = nullptr;
}

void TfInfo::btExitClick() {
    accept();
}

void TfUdaje::mnAplikaciaClick() {
    TfInfo info(this);
    dialogs::showModal(info);
}

QImage kresliEmblem(int strana) {
    QImage img(strana, strana, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    // All drawing below uses a 128-unit square. For strana 130 the scale is 130 / 128 ≈ 1.016.
    g.scale(strana / 128.0, strana / 128.0);

    // Coins seen from a little above: an ellipse for each face, a band for the rim; the stack leans
    // a little, as stacked coins do.
    constexpr double sirka = 96, vyska = 34, hrubka = 9;
    constexpr int pocet = 6;
    const auto lavo = [](int k) { return 16 + (k % 2 ? 2.5 : 0) - (k == pocet - 1 ? 1.5 : 0); };
    // The bottom coin, k = 0, starts at y = 112 - 34 - 9 = 69, and each higher coin is 9 units up,
    // so the top one, k = 5, is at 24. Odd coins shift 2.5 right and the top one 1.5 left, so k =
    // 5 has x = 17.
    const auto hore = [](int k) { return 112 - vyska - hrubka - k * hrubka; };
    // Coins are drawn bottom-up so each one covers the rim of the coin below.
    for (int k = 0; k < pocet; ++k) {
        const double x = lavo(k), y = hore(k);
        QLinearGradient bok(x, 0, x + sirka, 0);
        bok.setColorAt(0, QColor(110, 110, 116));
        bok.setColorAt(0.35, QColor(225, 225, 230));
        bok.setColorAt(0.6, QColor(160, 160, 168));
        bok.setColorAt(1, QColor(95, 95, 102));
        QPainterPath hrana;
        // The outline runs along the lower half of the face ellipse moved down by the thickness,
        // then back along the lower half of the face itself, enclosing the visible band of the
        // rim.
        hrana.moveTo(x, y + vyska / 2);
        hrana.arcTo(x, y + hrubka, sirka, vyska, 180, 180);
        hrana.lineTo(x + sirka, y + vyska / 2);
        hrana.arcTo(x, y, sirka, vyska, 0, -180);
        hrana.closeSubpath();
        g.setPen(QPen(QColor(70, 70, 76), 0.8));
        g.setBrush(bok);
        g.drawPath(hrana);
        // The ribbed edge of the rim.
        g.setPen(QPen(QColor(120, 120, 128, 160), 0.6));
        for (int r = 1; r < 24; ++r) {
            const double u = x + sirka * r / 24.0;
            // t runs from -1 to 1 across the coin. The max keeps sqrt from a slightly negative
            // argument. Each rib spans the band below the face's lower edge at u, stopping 1 unit
            // short at both ends.
            const double t = (u - x - sirka / 2) / (sirka / 2);
            const double dno = y + vyska / 2 + (vyska / 2) * std::sqrt(std::max(0.0, 1 - t * t));
            g.drawLine(QPointF(u, dno + 1), QPointF(u, dno + hrubka - 1));
        }
        QRadialGradient tvar(x + sirka * 0.35, y + vyska * 0.3, sirka * 0.7);
        tvar.setColorAt(0, QColor(245, 245, 248));
        tvar.setColorAt(0.6, QColor(192, 192, 198));
        tvar.setColorAt(1, QColor(128, 128, 136));
        g.setPen(QPen(QColor(90, 90, 96), 0.8));
        g.setBrush(tvar);
        g.drawEllipse(QRectF(x, y, sirka, vyska));
        g.setPen(QPen(QColor(150, 150, 158), 1.2));
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(QRectF(x + 6, y + 2.5, sirka - 12, vyska - 5));
    }

    // The euro sign lies on the top coin, foreshortened like its face.
    g.save();
    // Moves the origin to the centre of the top face. The vertical scale 34 / 96 × 1.25 ≈ 0.44
    // flattens the sign onto that face.
    g.translate(lavo(pocet - 1) + sirka / 2, hore(pocet - 1) + vyska / 2);
    g.scale(1.0, vyska / sirka * 1.25);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(66);
    f.setBold(true);
    QPainterPath euro;
    euro.addText(0, 0, f, QString(QChar(0x20AC)));
    const QRectF r = euro.boundingRect();
    // Centres the glyph outline on the origin, whatever the font's metrics.
    euro.translate(-r.center());
    g.setPen(QPen(QColor(235, 235, 240), 1.5));
    g.setBrush(QColor(96, 96, 104));
    g.translate(0, 1.2);
    g.drawPath(euro);
    g.restore();
    return img;
}
