#pragma once
// A picture control: shows its picture scaled into its own size, proportions kept, and reports
// the mouse over it in its own pixels.
#include <QImage>
#include <QWidget>

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }
    // Replaces the picture by a new one of this size, not yet drawn, and takes its size. The
    // picture holds pixelRatio device pixels to each of the size's pixels, and a painter on it
    // draws in the size's pixels. The caller draws into it; the box shows it at its next paint.
    QImage& newPicture(QSize size, qreal pixelRatio = 1);

signals:
    void mousePressed(Qt::MouseButton button, QPoint at);
    void mouseMoved(Qt::MouseButtons buttons, QPoint at);
    void mouseReleased(Qt::MouseButton button, QPoint at);
    // The wheel's turn (120 a notch). The event goes on to the parents as unhandled.
    void wheelTurned(int delta);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    QImage m_picture;
};
