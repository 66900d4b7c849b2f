#include "platform/programstyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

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

void useProgramLook() {
    QApplication::setStyle(new ProgramStyle);
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}
