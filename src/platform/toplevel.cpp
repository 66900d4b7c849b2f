#include "platform/toplevel.h"

#include <QWidget>

namespace toplevel {

void show(QWidget* window) {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace toplevel
