#pragma once
// The program's main window, and the windows that live for the whole run beside it (the
// registers, the manual, the preview) and are shown without blocking it.
class QWidget;

namespace toplevel {

// The main window once it exists (nullptr before and after).
void setMainWindow(QWidget* window);
QWidget* mainWindow();

// A minimised window is restored first; then it is shown, raised and activated.
void show(QWidget* window);

} // namespace toplevel
