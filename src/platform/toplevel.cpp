#include "platform/toplevel.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace toplevel {

namespace {

QPointer<QWidget>& mainSlot() {
    static QPointer<QWidget> w;
    return w;
}

} // namespace

void setMainWindow(QWidget* window) {
    mainSlot() = window;
}

QWidget* mainWindow() {
    return mainSlot();
}

void show(QWidget* window) {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

QRect fitted(const QRect& wanted, const QRect& available, bool heightMayChange, int minimumHeight) {
    if (wanted.width() <= available.width() && wanted.height() <= available.height()) return wanted;
    QRect r = wanted;
    if (heightMayChange && r.height() > available.height())
        r.setHeight(std::max(available.height(), minimumHeight));
    // As far towards the wanted place as the area lets the window show, never above or left of it.
    const auto inside = [](int wantedAt, int start, int room, int length) {
        return std::max(start, std::min(wantedAt, start + room - length));
    };
    r.moveTo(inside(r.x(), available.x(), available.width(), r.width()),
             inside(r.y(), available.y(), available.height(), r.height()));
    return r;
}

namespace {

// Fits a window again once the window manager has framed it: before the first show its frame is
// unknown, and a title bar would push the bottom of a window cut to the screen's height off it.
class FitWhenFramed : public QObject {
public:
    FitWhenFramed(QWidget* window, const QScreen* screen) : QObject(window), m_window(window), m_screen(screen) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (t != QEvent::Move && t != QEvent::Resize && t != QEvent::Paint && t != QEvent::WindowActivate)
            return false;
        if (!m_window->isVisible() || m_window->frameGeometry().size() == m_window->size()) return false;
        m_window->removeEventFilter(this);
        deleteLater();
        const QRect frame = m_window->frameGeometry();
        const QRect area = m_screen ? m_screen->availableGeometry() : QRect();
        if (m_screen && !area.contains(frame)) place(m_window, frame.topLeft(), m_screen);
        return false;
    }

private:
    QWidget* m_window;
    QPointer<const QScreen> m_screen;
};

} // namespace

void place(QWidget* window, QPoint topLeft, const QScreen* screen) {
    const QSize frame = window->frameGeometry().size() - window->size(); // nothing before the first show
    const QRect wanted(topLeft, window->size() + frame);
    const QRect r = screen ? fitted(wanted, screen->availableGeometry(),
                                    window->minimumHeight() != window->maximumHeight(),
                                    window->minimumHeight() + frame.height())
                           : wanted;
    if (r.size() != wanted.size()) window->resize(r.size() - frame);
    window->move(r.topLeft());
    if (r != wanted && frame.isEmpty() && !window->isVisible()) new FitWhenFramed(window, screen);
}

} // namespace toplevel
