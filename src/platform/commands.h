#pragma once
// The one wrapper every command of every window runs through (menu entries, toolbar and window
// buttons). Tool buttons take no focus and a command may run before the main window loses
// activation, so a cell editor can still be open when one is clicked: the open cells of the main
// window and of the window that asks are committed first, then the command runs under the
// general error report.
#include <QObject>
#include <functional>

class QWidget;

namespace commands {

// Commits the open cells, then runs `command`. Returns false when it ended with an error.
bool run(QWidget* window, const std::function<void()>& command);

// Runs `window`'s `method` as a command whenever `sender` gives `signal`.
template <class Sender, class Signal, class Window>
void connect(Sender* sender, Signal signal, Window* window, void (Window::*method)()) {
    QObject::connect(sender, signal, window, [window, method] { run(window, [window, method] { (window->*method)(); }); });
}

} // namespace commands
