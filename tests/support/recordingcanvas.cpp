/*
 * Implements PageCanvas by appending one formatted string per drawing call to `drawn`. Text, lines
 * and rectangles carry the font or pen set by setFont and setPen. Those setters record nothing
 * themselves; they only affect later elements. The queries parse the stored strings back by
 * position.
 */
#include "support/recordingcanvas.h"

#include <QImage>

namespace {
QString corners(int a, int b, int c, int d) {
    return QStringLiteral("%1,%2,%3,%4").arg(a).arg(b).arg(c).arg(d);
}
} // namespace

QStringList RecordingCanvas::at(int x, int y) const {
    QStringList found;
    for (const QString& e : drawn) {
        // The second space-separated field holds the coordinates, and anything after @ is cut. For
        // "cell 640,355,700,370@355 ..." this gives x 640 and y 355.
        const QStringList coords =
            e.section(QLatin1Char(' '), 1, 1).section(QLatin1Char('@'), 0, 0).split(QLatin1Char(','));
        if (coords.size() < 2) continue;
        // Any negative x matches every x, not only -1.
        if ((x < 0 || coords[0].toInt() == x) && coords[1].toInt() == y) found << e;
    }
    return found;
}

QStringList RecordingCanvas::ofKind(const QString& kind) const {
    QStringList found;
    for (const QString& e : drawn)
        if (e.section(QLatin1Char(' '), 0, 0) == kind) found << e;
    return found;
}

QStringList RecordingCanvas::texts() const {
    QStringList found;
    for (const QString& e : drawn) {
        if (!e.startsWith(QLatin1String("text ")) && !e.startsWith(QLatin1String("cell "))) continue;
        const qsizetype quote = e.indexOf(QLatin1Char('"'));
        // The text runs from the first quote to the character before the last, which is always the
        // closing quote, so quotes inside the text are kept.
        found << e.mid(quote + 1, e.size() - quote - 2);
    }
    return found;
}

QString RecordingCanvas::font() const {
    // Font 14 bold gives "14b"; font 8 regular gives "8".
    return QString::number(m_points) + (m_bold ? QStringLiteral("b") : QString());
}

void RecordingCanvas::setFont(int points, bool bold) {
    m_points = points;
    m_bold = bold;
}

void RecordingCanvas::setPen(int width) {
    m_pen = width;
}

void RecordingCanvas::text(int x, int y, const QString& text) {
    drawn << QStringLiteral("text %1,%2 %3 \"%4\"").arg(x).arg(y).arg(font(), text);
}

void RecordingCanvas::cellText(int left, int top, int right, int bottom, int textTop, const QString& text) {
    drawn << QStringLiteral("cell %1@%2 %3 \"%4\"")
                 .arg(corners(left, top, right, bottom))
                 .arg(textTop)
                 .arg(font(), text);
}

void RecordingCanvas::line(int x1, int y1, int x2, int y2) {
    drawn << QStringLiteral("line %1 pen%2").arg(corners(x1, y1, x2, y2)).arg(m_pen);
}

void RecordingCanvas::rectangle(int left, int top, int right, int bottom) {
    drawn << QStringLiteral("rect %1 pen%2").arg(corners(left, top, right, bottom)).arg(m_pen);
}

void RecordingCanvas::fillRect(int left, int top, int right, int bottom) {
    // A fill records no pen, because none is used.
    drawn << QStringLiteral("fill %1").arg(corners(left, top, right, bottom));
}

void RecordingCanvas::picture(int left, int top, int right, int bottom, const QImage& image) {
    // The image's own pixel size is recorded, not the rectangle it is drawn into.
    drawn << QStringLiteral("picture %1 %2x%3")
                 .arg(corners(left, top, right, bottom))
                 .arg(image.width())
                 .arg(image.height());
}
