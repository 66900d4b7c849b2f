#pragma once
// Tab and Shift+Tab in a grid. A grid is one stop of its window's Tab order unless it lets the keys
// walk its cells; then they leave it past its last cell (Shift+Tab before its first).
class QAbstractItemDelegate;
class QAbstractItemView;
class QEvent;
class QWidget;

// For a delegate's event filter: Tab or Shift+Tab in an open cell editor ends the editing, keeping
// the text, and goes on to the grid as if pressed there, so the grid alone decides where the focus
// goes. True when the event was such a key.
bool tabFromEditor(QAbstractItemDelegate* delegate, QWidget* editor, QEvent* event, QAbstractItemView* grid);
