#pragma once
// The user's keyboard, wherever the focus is.
#include <Qt>

class QString;
class QWidget;

// Types text as key events carrying it, into whatever has the focus (the fallback when nothing
// has it). Letters beyond ASCII go as key events with their text, as a keyboard sends them; a grid
// opens a cell editor on the first key and the rest goes into the editor.
void type(QWidget* fallback, const QString& text);

// A key pressed where the focus is; the events it queues (a grid commits its cell editor through a
// queued call) are processed before it returns.
void press(QWidget* fallback, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
