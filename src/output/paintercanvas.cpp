#include "output/paintercanvas.h"

#include <algorithm>

#include "platform/numbers.h"

namespace {

// A face that every installation has (fonts-dejavu-core), so the page looks the same everywhere.
const QString pageFont = QStringLiteral("DejaVu Sans");
// The layout places labels and values at fixed x for a face of ordinary width; DejaVu Sans is
// wider, and at its own width labels run into their values. Narrowed to 88 % it fits.
constexpr int pageFontStretch = 88;

// The float scale times a whole number is exact in double precision; only the rounding remains.
int scaled(float scale, int value) {
    return static_cast<int>(num::roundHalfEven(double(scale) * value));
}

} // namespace

int PageScale::mapX(int units) const {
    return scaled(x, units);
}
int PageScale::mapY(int units) const {
    return scaled(y, units);
}
int PageScale::penWidth(int units) const {
    return scaled(y, units);
}
int PageScale::fontPoints(int points) const {
    return scaled(font, points);
}

PainterCanvas::PainterCanvas(QPainter& painter, PageScale scale) : m_painter(painter), m_scale(scale) {
    m_painter.setBrush(Qt::white);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    setPen(1);
    setFont(8, false);
}

void PainterCanvas::setFont(int points, bool bold) {
    QFont f(pageFont);
    f.setStyleHint(QFont::SansSerif);
    const int body = m_scale.fontPoints(points);
    f.setPointSize(body);
    f.setBold(bold);
    // Round(scale x points) runs ahead of the positions at some scales (9 points at 1.178 become
    // 11, not 10.6), and a label then reaches under its value's white cell. The face is narrowed
    // or widened by what the rounding added or took, so each text keeps the width the positions
    // around it expect.
    const double exact = double(m_scale.font) * points;
    f.setStretch(int(num::roundHalfEven(pageFontStretch * exact / std::max(body, 1))));
    // The program's windows draw unhinted for a quicker start; the page is a document and keeps
    // its face's own hinting, or its small texts blur in the preview and the PDF picture.
    f.setHintingPreference(QFont::PreferDefaultHinting);
    m_painter.setFont(f);
}

void PainterCanvas::setPen(int width) {
    // Width 0 (a thin line at a small scale) is Qt's cosmetic pen: one pixel, the thinnest there is.
    QPen pen(Qt::black, m_scale.penWidth(width), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    m_painter.setPen(pen);
}

QRect PainterCanvas::map(int left, int top, int right, int bottom) const {
    const QPoint topLeft(m_scale.mapX(left), m_scale.mapY(top));
    return QRect(topLeft, QPoint(m_scale.mapX(right) - 1, m_scale.mapY(bottom) - 1));
}

void PainterCanvas::text(int x, int y, const QString& text) {
    const QFontMetrics fm = m_painter.fontMetrics();
    const QPoint at(m_scale.mapX(x), m_scale.mapY(y));
    m_painter.fillRect(QRect(at, QSize(fm.horizontalAdvance(text), fm.height())), Qt::white);
    m_painter.drawText(at.x(), at.y() + fm.ascent(), text);
}

void PainterCanvas::cellText(int left, int top, int right, int bottom, int textTop, const QString& text) {
    const QRect cell = map(left, top, right, bottom);
    const QFontMetrics fm = m_painter.fontMetrics();
    m_painter.save();
    m_painter.setClipRect(cell);
    // A body rounded up may push the baseline out of a low cell; it stays on the cell's last row.
    const int baseline = std::min(m_scale.mapY(textTop) + fm.ascent(), cell.bottom());
    m_painter.drawText(cell.x() + cell.width() - fm.horizontalAdvance(text), baseline, text);
    m_painter.restore();
}

void PainterCanvas::line(int x1, int y1, int x2, int y2) {
    m_painter.drawLine(m_scale.mapX(x1), m_scale.mapY(y1), m_scale.mapX(x2), m_scale.mapY(y2));
}

void PainterCanvas::rectangle(int left, int top, int right, int bottom) {
    // QPainter outlines a rectangle one pixel wider and higher than it is; one less keeps the
    // right and bottom edges inside the corners given.
    m_painter.drawRect(map(left, top, right, bottom).adjusted(0, 0, -1, -1));
}

void PainterCanvas::fillRect(int left, int top, int right, int bottom) {
    m_painter.fillRect(map(left, top, right, bottom), Qt::white);
}

void PainterCanvas::picture(int left, int top, int right, int bottom, const QImage& image) {
    m_painter.drawImage(map(left, top, right, bottom), image);
}
