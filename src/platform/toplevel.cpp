#include "platform/toplevel.h"

#include <QPointer>
#include <QWidget>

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

} // namespace toplevel
