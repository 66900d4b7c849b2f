/*
 * Paints the toolbar pictures as vector shapes with QPainter and serves them through a QIcon
 * engine. icon() wraps a PaintedIcon. When Qt asks for a pixmap, the engine scales a painter so
 * draw() can work in a 24 x 24 square, draws the chosen picture and keeps the result keyed by size
 * and mode. Each helper shape sets its own pen and brush, and later shapes cover earlier ones, so
 * the order of calls in draw() decides what shows on top.
 */
#include "platform/toolicons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace toolicons {

namespace {

// Shared palette; lighter and darker shades are derived from these with QColor::lighter and darker
// rather than stored.
const QColor ink(0x4b, 0x55, 0x63);
const QColor paper(0xff, 0xff, 0xff);
const QColor blue(0x2f, 0x6f, 0xb3);
const QColor green(0x2e, 0x9d, 0x46);
const QColor red(0xc8, 0x37, 0x2d);
const QColor folderBack(0xd9, 0xa0, 0x3a);
const QColor folderFront(0xf2, 0xc4, 0x5a);
const QColor cardboard(0xc9, 0x93, 0x55);
const QColor cardboardDark(0x9c, 0x6b, 0x36);

QPen line(const QColor& c, qreal width) {
    // Round caps and joins keep the short strokes of these small pictures from ending in square
    // corners.
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet with its top right corner folded.
void sheet(QPainter& p, const QRectF& r) {
    // The fold is 35% of the sheet's width, e.g. 4.9 units for a 14-wide sheet; the outline cuts
    // that corner off, and the second path draws the fold's two inner edges unfilled.
    const qreal fold = r.width() * 0.35;
    QPainterPath outline;
    outline.moveTo(r.topLeft());
    outline.lineTo(r.right() - fold, r.top());
    outline.lineTo(r.right(), r.top() + fold);
    outline.lineTo(r.bottomRight());
    outline.lineTo(r.bottomLeft());
    outline.closeSubpath();
    p.setPen(line(ink, 1));
    p.setBrush(paper);
    p.drawPath(outline);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(Qt::NoBrush);
    p.drawPath(corner);
}

// Lines of text on a sheet.
void textLines(QPainter& p, const QRectF& r, int count) {
    // Lines start 8 units below the sheet's top, 3 units apart and inset 2.5 at each side: four
    // lines on a sheet with its top at 5 lie at y 13, 16, 19 and 22.
    p.setPen(line(ink.lighter(170), 1.2));
    for (int i = 0; i < count; ++i) {
        const qreal y = r.top() + 8 + i * 3;
        p.drawLine(QPointF(r.left() + 2.5, y), QPointF(r.right() - 2.5, y));
    }
}

void magnifier(QPainter& p, QPointF centre, qreal radius) {
    p.setPen(line(ink, 2.5));
    // The handle is drawn first so the filled lens covers its inner end; it starts 0.72 radius
    // along each axis, just past the ring, and runs 0.8 radius further on each.
    const QPointF handle = centre + QPointF(radius * 0.72, radius * 0.72);
    p.drawLine(handle, handle + QPointF(radius * 0.8, radius * 0.8));
    p.setPen(line(ink, 1.6));
    p.setBrush(QColor(0xdd, 0xee, 0xff));
    p.drawEllipse(centre, radius, radius);
}

// half is the distance from the centre to each bar's end, so a bar spans twice half.
void plus(QPainter& p, QPointF c, qreal half, const QColor& colour, qreal width) {
    p.setPen(line(colour, width));
    p.drawLine(c - QPointF(half, 0), c + QPointF(half, 0));
    p.drawLine(c - QPointF(0, half), c + QPointF(0, half));
}

void minus(QPainter& p, QPointF c, qreal half, const QColor& colour, qreal width) {
    p.setPen(line(colour, width));
    p.drawLine(c - QPointF(half, 0), c + QPointF(half, 0));
}

void cross(QPainter& p, QPointF c, qreal half, const QColor& colour, qreal width) {
    p.setPen(line(colour, width));
    // The diagonals reach half along both axes, e.g. half 4 at (12, 12) spans (8, 8) to (16, 16).
    p.drawLine(c + QPointF(-half, -half), c + QPointF(half, half));
    p.drawLine(c + QPointF(-half, half), c + QPointF(half, -half));
}

// A green plus in a white ring, the mark of adding something.
void addBadge(QPainter& p, QPointF c) {
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    // The white disc's radius is one unit larger than the green one's, leaving a ring that parts
    // the badge from the picture beneath it.
    p.drawEllipse(c, 5, 5);
    p.setBrush(green);
    p.drawEllipse(c, 4, 4);
    plus(p, c, 2.2, paper, 1.6);
}

// A head and shoulders.
void person(QPainter& p, QPointF head, qreal scale, const QColor& colour) {
    p.setPen(line(colour.darker(140), 1));
    p.setBrush(colour);
    QPainterPath body;
    // The shoulders start 4.5 × scale below the head's centre; the closed curve spans 11 × scale
    // across and 7.5 × scale down, and the head is drawn after it so it overlaps the body.
    const QPointF base = head + QPointF(0, 4.5 * scale);
    body.moveTo(base + QPointF(-5.5 * scale, 7.5 * scale));
    body.cubicTo(base + QPointF(-5.5 * scale, 0), base + QPointF(5.5 * scale, 0),
                 base + QPointF(5.5 * scale, 7.5 * scale));
    body.closeSubpath();
    p.drawPath(body);
    p.drawEllipse(head, 3.2 * scale, 3.2 * scale);
}

void arrowRight(QPainter& p, QPointF from, qreal length, const QColor& colour) {
    p.setPen(line(colour, 2.2));
    const QPointF tip = from + QPointF(length, 0);
    p.drawLine(from, tip);
    p.drawLine(tip, tip + QPointF(-3.5, -3.5));
    p.drawLine(tip, tip + QPointF(-3.5, 3.5));
}

void printer(QPainter& p) {
    // Drawn back to front: the paper going in, the body over its lower part, the paper coming out,
    // then a green light.
    p.setPen(line(ink, 1));
    p.setBrush(paper);
    p.drawRect(QRectF(7, 3, 10, 8));
    p.setBrush(QColor(0x9c, 0xa3, 0xaf));
    p.drawRoundedRect(QRectF(3, 9, 18, 9), 2, 2);
    p.setBrush(paper);
    p.drawRect(QRectF(7, 15, 10, 6));
    p.setPen(line(ink.lighter(170), 1));
    p.drawLine(QPointF(9, 17.5), QPointF(15, 17.5));
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawEllipse(QPointF(18, 12), 1, 1);
}

// Draws one picture in a 24 x 24 square.
void draw(QPainter& p, Icon which) {
    // Within a case, each step sets the pen and brush it needs, since the helper before it leaves
    // its own on the painter.
    switch (which) {
    case Icon::New:
        sheet(p, QRectF(5, 2, 14, 20));
        addBadge(p, QPointF(17, 17));
        break;
    case Icon::Open: {
        p.setPen(line(folderBack.darker(130), 1));
        p.setBrush(folderBack);
        QPainterPath back;
        back.moveTo(2, 20);
        back.lineTo(2, 5);
        back.lineTo(8, 5);
        back.lineTo(10, 7);
        back.lineTo(19, 7);
        back.lineTo(19, 20);
        back.closeSubpath();
        p.drawPath(back);
        p.setBrush(folderFront);
        QPainterPath front;
        front.moveTo(2, 20);
        front.lineTo(6, 11);
        front.lineTo(23, 11);
        front.lineTo(19, 20);
        front.closeSubpath();
        p.drawPath(front);
        break;
    }
    case Icon::Export:
        sheet(p, QRectF(3, 2, 13, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawRect(QRectF(5, 15, 9, 4));
        arrowRight(p, QPointF(11, 10), 11, red);
        break;
    case Icon::Invoices:
        // The back sheet is drawn first; the front one, with its text lines, covers it.
        sheet(p, QRectF(8, 1, 13, 17));
        sheet(p, QRectF(3, 5, 14, 18));
        textLines(p, QRectF(3, 5, 14, 18), 4);
        break;
    case Icon::StoreInvoice:
        p.setPen(line(blue.darker(140), 1));
        p.setBrush(blue);
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
        p.setBrush(paper);
        p.drawRect(QRectF(6.5, 3, 11, 7));
        p.setBrush(QColor(0xd1, 0xd5, 0xdb));
        p.drawRect(QRectF(6, 13, 12, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(blue.darker(140));
        p.drawRect(QRectF(14, 4, 2, 5));
        break;
    case Icon::Customers:
        // The smaller, lighter figure is drawn first so the front figure overlaps it.
        person(p, QPointF(15.5, 6), 0.9, QColor(0x6b, 0x8e, 0xc9));
        person(p, QPointF(9, 8), 1.05, blue);
        break;
    case Icon::StoreCustomer:
        person(p, QPointF(10, 7), 1.1, blue);
        addBadge(p, QPointF(17.5, 17));
        break;
    case Icon::Stock: {
        p.setPen(line(cardboardDark, 1));
        p.setBrush(cardboard);
        p.drawRect(QRectF(3, 8, 18, 13));
        p.setBrush(cardboard.lighter(115));
        QPainterPath lid;
        lid.moveTo(3, 8);
        lid.lineTo(6, 3);
        lid.lineTo(18, 3);
        lid.lineTo(21, 8);
        lid.closeSubpath();
        p.drawPath(lid);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe8, 0xd3, 0xa8));
        p.drawRect(QRectF(10.5, 8, 3, 6));
        break;
    }
    case Icon::DeleteItem:
        p.setPen(line(ink, 1));
        p.setBrush(QColor(0xd1, 0xd5, 0xdb));
        p.drawRect(QRectF(6, 7, 12, 15));
        p.drawRect(QRectF(4, 4, 16, 3));
        p.drawRect(QRectF(9.5, 2, 5, 2));
        p.setPen(line(ink, 1.2));
        for (qreal x : {9.0, 12.0, 15.0})
            p.drawLine(QPointF(x, 10), QPointF(x, 19));
        break;
    case Icon::ClearTable:
        p.setPen(line(ink, 1));
        p.setBrush(paper);
        p.drawRect(QRectF(2.5, 3.5, 19, 16));
        p.setBrush(QColor(0xd1, 0xd5, 0xdb));
        p.drawRect(QRectF(2.5, 3.5, 19, 4));
        for (qreal y : {11.5, 15.5})
            p.drawLine(QPointF(2.5, y), QPointF(21.5, y));
        p.drawLine(QPointF(9, 3.5), QPointF(9, 19.5));
        cross(p, QPointF(16, 16), 4.5, red, 2.6);
        break;
    case Icon::Preview:
        sheet(p, QRectF(3, 2, 14, 19));
        textLines(p, QRectF(3, 2, 14, 19), 2);
        magnifier(p, QPointF(14, 14), 4.5);
        break;
    case Icon::Print:
        printer(p);
        break;
    case Icon::Exit:
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        cross(p, QPointF(12, 12), 4, paper, 2.6);
        break;
    case Icon::ZoomIn:
        magnifier(p, QPointF(10, 10), 6.5);
        plus(p, QPointF(10, 10), 3.2, ink, 1.8);
        break;
    case Icon::ZoomOut:
        magnifier(p, QPointF(10, 10), 6.5);
        minus(p, QPointF(10, 10), 3.2, ink, 1.8);
        break;
    case Icon::Fit:
        p.setPen(line(ink, 1));
        p.setBrush(paper);
        p.drawRect(QRectF(7, 7, 10, 10));
        p.setPen(line(blue, 1.8));
        for (QPointF corner : {QPointF(3, 3), QPointF(21, 3), QPointF(21, 21), QPointF(3, 21)}) {
            // Each bracket points toward the centre (12, 12): the corner (21, 3) gets inward (-5,
            // 5), so its arms run left and down.
            const QPointF inward((corner.x() < 12 ? 1 : -1) * 5, (corner.y() < 12 ? 1 : -1) * 5);
            p.drawLine(corner, corner + QPointF(inward.x(), 0));
            p.drawLine(corner, corner + QPointF(0, inward.y()));
        }
        break;
    }
}

// Draws the picture when it is first asked for, at the size asked, and keeps it.
class PaintedIcon : public QIconEngine {
public:
    explicit PaintedIcon(Icon which) : m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // The pixmap is asked for in device pixels, e.g. a 24 x 24 rect at ratio 2 gets a 48 x 48
        // picture, which is then drawn into rect, so scaled screens stay sharp.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // Width sits from bit 32, height from bit 8 and mode in the low byte; e.g. 24 x 24 Normal
        // gives (24 << 32) | (24 << 8). The state is not in the key, since both states draw the
        // same picture.
        const quint64 key = (quint64(size.width()) << 32) | (quint64(size.height()) << 8) | quint64(mode);
        const auto found = m_drawn.constFind(key);
        if (found != m_drawn.cend()) return *found;
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        {
            // The painter lives in its own block so it has finished with the pixmap before the
            // style reworks it or the cache keeps it.
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing);
            // Scales the 24-unit drawing to the pixmap, e.g. 48 pixels gives factor 2; a
            // non-square size stretches the picture.
            p.scale(size.width() / 24.0, size.height() / 24.0);
            draw(p, m_which);
        }
        // The style derives Disabled and Selected pictures from the drawn one, using the
        // application's palette; Normal and Active are returned as drawn.
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        m_drawn.insert(key, picture);
        return picture;
    }

    QIconEngine* clone() const override { return new PaintedIcon(m_which); }
    QString key() const override { return QStringLiteral("zorvan.toolicons"); }

private:
    Icon m_which;
    QHash<quint64, QPixmap> m_drawn;
};

} // namespace

QIcon icon(Icon which) {
    // The QIcon takes ownership of the engine, so each call gets its own cache.
    return QIcon(new PaintedIcon(which));
}

} // namespace toolicons
