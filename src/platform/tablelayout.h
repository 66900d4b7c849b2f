#pragma once
// Grids (table views) laid out once when first shown.
#include <functional>

class QTableView;

// Runs a change of a grid's rows, columns or their sizes. Before the grid's first resize its
// titles do not tell it of each change: it lays itself out once, at that resize, instead of at once
// and again at the next pass of the event loop, shown or not. Later changes are told as usual.
void changeBeforeFirstResize(QTableView* grid, const std::function<void()>& change);
