#pragma once
// Typing as the user does, for texts that QTest::keyClicks cannot send (it stops at letters
// outside ASCII): each character goes as a key press and release carrying its text.
#include <QString>

class QLineEdit;
class QWidget;

// Sends the text to the widget, a character at a time (a pair of surrogates is one character);
// with no widget, each character goes where the focus is then (a grid's first key opens its cell
// editor, which takes the rest).
void typeInto(QWidget* target, const QString& text);
// Replaces an edit's text: everything selected with Ctrl+A and deleted, then the text typed.
void retype(QLineEdit* edit, const QString& text);
