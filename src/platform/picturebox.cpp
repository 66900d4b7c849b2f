/*
 * Shows an owner-drawn image scaled to fit and passes mouse and wheel input on as signals.
 */
#include "platform/picturebox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

QImage& PictureBox::newPicture(QSize size, qreal pixelRatio) {
    // The image holds device pixels and the widget the logical size: 200×100 at ratio 2 gives a
    // 400×200 image.
    m_picture = QImage((QSizeF(size) * pixelRatio).toSize(), QImage::Format_RGB32);
    m_picture.setDevicePixelRatio(pixelRatio);
    resize(size);
    update();
    return m_picture;
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (m_picture.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize logical = m_picture.deviceIndependentSize().toSize();
    // Scaled to the largest size that fits the widget with its shape kept, anchored top-left.
    p.drawImage(QRect(QPoint(0, 0), logical.scaled(size(), Qt::KeepAspectRatio)), m_picture);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    emit mousePressed(e->button(), e->position().toPoint());
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved(e->buttons(), e->position().toPoint());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    emit mouseReleased(e->button(), e->position().toPoint());
}

void PictureBox::wheelEvent(QWheelEvent* e) {
    emit wheelTurned(e->angleDelta().y());
    // Ignored so the event also propagates to the parent widget.
    e->ignore();
}
