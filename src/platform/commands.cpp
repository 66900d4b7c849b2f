#include "platform/commands.h"

#include <QWidget>

#include "platform/dbwidgets.h"
#include "platform/errors.h"
#include "platform/stringgrid.h"
#include "platform/toplevel.h"

namespace commands {

namespace {

// The grids of `window` itself, not of the windows it owns.
void commitOpenCells(QWidget* window) {
    for (StringGrid* g : window->findChildren<StringGrid*>())
        if (g->window() == window) g->commitEditor();
    // A grid's cell goes into its record, which may refuse it: that ends the command.
    for (db::DbGrid* g : window->findChildren<db::DbGrid*>())
        if (g->window() == window) g->flushEdits();
}

} // namespace

bool run(QWidget* window, const std::function<void()>& command) {
    return errors::run([&] {
        QWidget* main = toplevel::mainWindow();
        if (main) commitOpenCells(main);
        if (window && window->window() != main) commitOpenCells(window->window());
        command();
    });
}

} // namespace commands
