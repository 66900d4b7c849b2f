#pragma once
// A font of its own for a control of a window that is not shown at the start. A control lays its
// text out again in every new font, and a font of another size costs its glyph tables the first
// time: both wait until the control is first polished (as its window is first shown, before any
// layout or paint), so the hidden windows cost nothing for their fonts at the start.
class QFont;
class QWidget;

void setFontWhenPolished(QWidget* control, const QFont& font);
