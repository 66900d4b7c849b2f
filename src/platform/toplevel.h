#pragma once
// Windows that live for the whole run beside the main window (the registers, the manual, the
// preview) and are shown without blocking it.
class QWidget;

namespace toplevel {

// A minimised window is restored first; then it is shown, raised and activated.
void show(QWidget* window);

} // namespace toplevel
