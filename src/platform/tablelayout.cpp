/*
 * Runs a change to a grid with its headers' signals blocked until the grid's first resize;
 * afterwards the change runs unblocked.
 */
#include "platform/tablelayout.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableView>

void changeBeforeFirstResize(QTableView* grid, const std::function<void()>& change) {
    const bool later = grid->testAttribute(Qt::WA_PendingResizeEvent);
    const QSignalBlocker columns(later ? grid->horizontalHeader() : nullptr);
    const QSignalBlocker rows(later ? grid->verticalHeader() : nullptr);
    change();
}
