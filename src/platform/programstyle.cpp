#include "platform/programstyle.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleOption>
#include <functional>
#include <qdrawutil.h>

#include "platform/deferredicon.h"

namespace {

bool isFusion(const QStyle* style) {
    return style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// Fusion's frame of a group box: a one-pixel line of grey at a fifth of full strength over the
// window, one pixel inside the box at the top and left, its corners left out, below the title line
// (or 3 pixels down in a box without a title). Drawn opaque, as thin rectangles, it is a plain fill.
void drawGroupBoxFrame(const QStyle* style, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) {
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    int top = 3;
    if (!box || box->isCheckable() || !box->title().isEmpty())
        top += qMax(style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, option, widget),
                    option->fontMetrics.height());
    const QRect f = option->rect.adjusted(0, top, 0, 0);
    const QColor window = option->palette.color(QPalette::Window);
    const auto mix = [](int under, int over) { return under + (over - under) * 0x32 / 0xff; };
    const QColor grey(mix(window.red(), 0x75), mix(window.green(), 0x75), mix(window.blue(), 0x75));
    painter->fillRect(QRect(f.left() + 2, f.top() + 1, f.width() - 3, 1), grey);
    painter->fillRect(QRect(f.left() + 2, f.bottom(), f.width() - 3, 1), grey);
    painter->fillRect(QRect(f.left() + 1, f.top() + 2, 1, f.height() - 3), grey);
    painter->fillRect(QRect(f.right(), f.top() + 2, 1, f.height() - 3), grey);
}

// Whether what the painter draws lands pixel for pixel on its device (no scaling, no rotation).
bool drawsPixelForPixel(const QPainter* painter) {
    return painter->deviceTransform().type() <= QTransform::TxTranslate &&
           painter->device()->devicePixelRatio() == 1;
}

// What `draw` puts into a transparent picture of the given size, drawn once for each key and kept.
QPixmap sample(const QString& key, QSize size, const std::function<void(QPainter*, const QRect&)>& draw) {
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        draw(&p, image.rect());
        p.end();
        picture = QPixmap::fromImage(image);
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

// The panel of a line edit, as the base style draws it at a small size for the same look (state,
// colours, frame), stretched over the edit: corners as they are, sides and middle from their middle
// pixels. The style draws the panel as a rounded outline with smoothed corners, which cost more
// than all the rest of painting a line edit. False where the panel is not a plain line edit's.
bool drawStretchedPanel(const QStyle* base, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) {
    constexpr int corner = 5;
    constexpr int size = 2 * corner + 1;
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    const QWidget* holder = edit ? edit->parentWidget() : nullptr;
    if (!frame || frame->lineWidth <= 0 || !holder || qobject_cast<const QAbstractSpinBox*>(holder) ||
        qobject_cast<const QComboBox*>(holder) || option->rect.width() < size ||
        option->rect.height() < size || !drawsPixelForPixel(painter))
        return false;
    const QString key = QStringLiteral("zorvan-lineedit-%1-%2-%3-%4-%5")
                            .arg(quint32(option->state))
                            .arg(option->palette.cacheKey())
                            .arg(frame->lineWidth)
                            .arg(quint32(frame->features))
                            .arg(int(option->direction));
    const QPixmap picture = sample(key, QSize(size, size), [&](QPainter* p, const QRect& r) {
        QStyleOptionFrame small(*frame);
        small.rect = r;
        base->drawPrimitive(QStyle::PE_PanelLineEdit, &small, p, widget);
    });
    qDrawBorderPixmap(painter, option->rect, QMargins(corner, corner, corner, corner), picture);
    return true;
}

// The section of a horizontal header (a grid's column title) as the base style draws it narrow
// for the same look and height, stretched over the section's width: its edges as they are, the
// columns between them from the middle one. The style shades a section from top to bottom only,
// so every column between the edges is the same; drawn at its own width, a section wider than 95
// pixels has its lines handed to other threads, whose waking cost more than all the rest of
// painting the grid's titles.
bool drawStretchedHeaderSection(const QStyle* base, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) {
    constexpr int edge = 3;
    constexpr int width = 2 * edge + 1;
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (!header || header->orientation != Qt::Horizontal || option->rect.width() <= width ||
        option->rect.height() <= 0 || !drawsPixelForPixel(painter))
        return false;
    const auto* header2 = qstyleoption_cast<const QStyleOptionHeaderV2*>(option);
    const QString key = QStringLiteral("zorvan-headersection-%1-%2-%3-%4-%5-%6")
                            .arg(quint32(option->state))
                            .arg(option->palette.cacheKey())
                            .arg(int(header->position))
                            .arg(header2 && header2->isSectionDragTarget)
                            .arg(option->rect.height())
                            .arg(int(option->direction));
    const QPixmap picture =
        sample(key, QSize(width, option->rect.height()), [&](QPainter* p, const QRect& r) {
            if (header2) {
                QStyleOptionHeaderV2 narrow(*header2);
                narrow.rect = r;
                base->drawControl(QStyle::CE_HeaderSection, &narrow, p, widget);
            } else {
                QStyleOptionHeader narrow(*header);
                narrow.rect = r;
                base->drawControl(QStyle::CE_HeaderSection, &narrow, p, widget);
            }
        });
    qDrawBorderPixmap(painter, option->rect, QMargins(edge, 0, edge, 0), picture);
    return true;
}

// Draws what covers the rectangle in tiles of at most 95 x 95 pixels, each into a picture of its own
// that is then put in place: the same pixels as drawing it at once. The toolkit splits a fill of
// more than 95 rows, or a line of more than 95 pixels in a colour that is not opaque, into pieces
// for other threads; for a scroll bar or the toolbar's background, waking them costs far more than
// the drawing, and it made up most of the waiting at the first paint. False (nothing drawn) where
// the painter does not draw pixel for pixel.
bool drawInTiles(const QRect& rect, QPainter* painter, const std::function<void(QPainter*)>& draw) {
    constexpr int tile = 95;
    if ((rect.width() <= tile && rect.height() <= tile) || !drawsPixelForPixel(painter)) return false;
    for (int y = 0; y < rect.height(); y += tile) {
        for (int x = 0; x < rect.width(); x += tile) {
            QImage piece(std::min(tile, rect.width() - x), std::min(tile, rect.height() - y),
                         QImage::Format_ARGB32_Premultiplied);
            piece.fill(Qt::transparent);
            QPainter p(&piece);
            p.translate(-rect.left() - x, -rect.top() - y);
            p.setFont(painter->font());
            p.setPen(painter->pen());
            p.setBrush(painter->brush());
            draw(&p);
            p.end();
            painter->drawImage(rect.topLeft() + QPoint(x, y), piece);
        }
    }
    return true;
}

} // namespace

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element == PE_FrameGroupBox && isFusion(baseStyle())) {
        drawGroupBoxFrame(this, option, painter, widget);
        return;
    }
    if (element == PE_PanelLineEdit && isFusion(baseStyle()) &&
        drawStretchedPanel(baseStyle(), option, painter, widget))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const auto draw = [&](QPainter* p) { QProxyStyle::drawComplexControl(control, option, p, widget); };
    if (control != CC_ScrollBar || !isFusion(baseStyle()) || !drawInTiles(option->rect, painter, draw))
        draw(painter);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == CE_HeaderSection && isFusion(baseStyle()) &&
        drawStretchedHeaderSection(baseStyle(), option, painter, widget))
        return;
    const auto draw = [&](QPainter* p) { QProxyStyle::drawControl(element, option, p, widget); };
    if (element != CE_ToolBar || !isFusion(baseStyle()) || !drawInTiles(option->rect, painter, draw))
        draw(painter);
}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
        standardIcon == SP_ToolBarVerticalExtensionButton)
        return deferredIcon([style = QPointer<QStyle>(baseStyle()), standardIcon] {
            return style ? style->standardIcon(standardIcon) : QIcon();
        });
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void useProgramLook() {
    QApplication::setStyle(new ProgramStyle);
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}
