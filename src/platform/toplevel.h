#pragma once
// The program's main window, and the windows that live for the whole run beside it (the
// registers, the manual, the preview) and are shown without blocking it, and where the program's
// windows open.
#include <QRect>

class QPoint;
class QScreen;
class QWidget;

namespace toplevel {

// The main window once it exists (nullptr before and after).
void setMainWindow(QWidget* window);
QWidget* mainWindow();

// A minimised window is restored first; then it is shown, raised and activated.
void show(QWidget* window);

// Where a window opens whose frame would stand at `wanted`. One that fits the `available` area
// stays there. One that does not has its top-left corner moved into the area as far as the
// window can then show, and, when `heightMayChange`, its height cut to the area but never below
// `minimumHeight` (heights of the frame).
QRect fitted(const QRect& wanted, const QRect& available, bool heightMayChange, int minimumHeight);

// Places a window with its frame's top-left corner at `topLeft`, by that rule on the available
// area of `screen` (none: as wanted). Its height may change when its minimum and maximum differ.
void place(QWidget* window, QPoint topLeft, const QScreen* screen);

} // namespace toplevel
