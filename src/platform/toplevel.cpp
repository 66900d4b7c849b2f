#include "platform/toplevel.h"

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

void place(QWidget* window, QPoint topLeft, const QScreen* screen) {
    const QSize frame = window->frameGeometry().size() - window->size(); // nothing before the first show
    const QRect wanted(topLeft, window->size() + frame);
    const QRect r = screen ? fitted(wanted, screen->availableGeometry(),
                                    window->minimumHeight() != window->maximumHeight(),
                                    window->minimumHeight() + frame.height())
                           : wanted;
    if (r.size() != wanted.size()) window->resize(r.size() - frame);
    window->move(r.topLeft());
}

} // namespace toplevel
