#include "platform/programstyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace {

// A standard picture of a style, taken from the style when something first draws it or asks
// about it.
class DeferredIcon : public QIconEngine {
public:
    DeferredIcon(QStyle* style, QStyle::StandardPixmap which) : m_style(style), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    const QIcon& icon() {
        if (!m_taken && m_style) m_icon = m_style->standardIcon(m_which);
        m_taken = true;
        return m_icon;
    }
    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_taken = false;
};

} // namespace

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element != PE_FrameGroupBox ||
        baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Where Fusion puts its frame: below the title line, or 3 pixels down in a box without a title.
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    int top = 3;
    if (!box || box->isCheckable() || !box->title().isEmpty())
        top += qMax(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
    const QRect f = option->rect.adjusted(0, top, 0, 0);
    // Fusion's frame: a one-pixel line of grey at a fifth of full strength over the window, one
    // pixel inside the box at the top and left, its corners left out. Drawn opaque, as thin
    // rectangles, it is a plain fill.
    const QColor window = option->palette.color(QPalette::Window);
    const auto mix = [](int under, int over) { return under + (over - under) * 0x32 / 0xff; };
    const QColor grey(mix(window.red(), 0x75), mix(window.green(), 0x75), mix(window.blue(), 0x75));
    painter->fillRect(QRect(f.left() + 2, f.top() + 1, f.width() - 3, 1), grey);
    painter->fillRect(QRect(f.left() + 2, f.bottom(), f.width() - 3, 1), grey);
    painter->fillRect(QRect(f.left() + 1, f.top() + 2, 1, f.height() - 3), grey);
    painter->fillRect(QRect(f.right(), f.top() + 2, 1, f.height() - 3), grey);
}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
        standardIcon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredIcon(baseStyle(), standardIcon));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void useProgramLook() {
    QApplication::setStyle(new ProgramStyle);
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}
