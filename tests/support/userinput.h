#pragma once
// The user's keys and clicks, sent where a real user's would arrive. Texts go as key events
// carrying them, a character at a time (a pair of surrogates is one character), since
// QTest::keyClicks stops at letters outside ASCII.
#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>

class QLineEdit;
class QTableView;
class QWidget;

// Types text into whatever has the focus at each key (the fallback when nothing has it): a grid
// opens a cell editor on the first key and the rest goes into the editor.
void type(QWidget* fallback, const QString& text);

// Types text into one widget; with none, into whatever has the focus at each key.
void typeInto(QWidget* target, const QString& text);

// Replaces an edit's text: a click into it, everything selected with Ctrl+A and deleted, then
// the text typed.
void retype(QLineEdit* edit, const QString& text);

// A key pressed where the focus is; the events it posts (a view commits a cell editor through a
// queued call) are processed.
void press(QWidget* fallback, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Plays `user` on the next modal dialog once it is shown and has the focus; polled, so it also
// reaches a real dialog that runs its own event loop.
void whenShown(const std::function<void(QWidget*)>& user);

// A click on a cell of a grid (row and column of its model).
void clickCell(QTableView* grid, int row, int column);

// Presses Tab (Shift+Tab when not `forward`) where the focus is, from `start`, until the focus is
// back on it or `limit` keys have gone: the name of the control the focus reached at each key (a
// named control stands for its unnamed parts, a grid for its cell editors).
QStringList tabRound(QWidget* start, bool forward, int limit = 600);

// The rows "Tab" and "Shift+Tab" of a test's table, in a bool column "forward".
void addTabDirections();
