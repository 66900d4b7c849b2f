/*
 * Draws a fixed caption from a QStaticText that is laid out only when needed: prepare() lays it
 * out once for the current font, and both the size hint and painting use that layout. A font
 * change marks the layout stale and asks the parent layout for a new size. The text sits right,
 * centred or left by the alignment's flags, and always centred vertically.
 */
#include "platform/caption.h"

#include <QEvent>
#include <QPainter>

Caption::Caption(const QString& text, QWidget* parent, Qt::Alignment alignment)
    : QWidget(parent), m_text(text), m_alignment(alignment) {
    m_text.setTextFormat(Qt::PlainText);
    m_text.setPerformanceHint(QStaticText::AggressiveCaching);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void Caption::prepare() const {
    if (m_prepared) return;
    m_text.prepare(QTransform(), font());
    m_prepared = true;
}

QSize Caption::sizeHint() const {
    prepare();
    const QSizeF s = m_text.size();
    // The height is at least one font line, so a caption never gets shorter than a line of text.
    return QSize(qCeil(s.width()), qMax(qCeil(s.height()), fontMetrics().height()));
}

void Caption::paintEvent(QPaintEvent*) {
    prepare();
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QSizeF s = m_text.size();
    qreal x = 0;
    if (m_alignment & Qt::AlignRight)
        x = width() - s.width();
    else if (m_alignment & Qt::AlignHCenter)
        x = (width() - s.width()) / 2;
    const qreal y = (height() - s.height()) / 2;
    // Rounded to whole pixels so the text does not land between pixels.
    p.drawStaticText(QPointF(qRound(x), qRound(y)), m_text);
}

void Caption::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) {
        m_prepared = false;
        updateGeometry();
    }
    QWidget::changeEvent(e);
}
