#pragma once
// The user's keys and clicks, sent where a real user's would arrive.
#include <QString>
#include <Qt>

class QTableView;
class QWidget;

// Types text as key events carrying it, into whatever has the focus (a grid opens a cell editor on
// the first key; the rest goes into the editor). Works for letters beyond ASCII too.
void type(QWidget* fallback, const QString& text);

// A key pressed where the focus is; the events it posts (a view commits a cell editor through a
// queued call) are processed.
void press(QWidget* fallback, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A click on a cell of a grid (row and column of its model).
void clickCell(QTableView* grid, int row, int column);
