#pragma once
// Dense forms of captions and fields, as the program's windows lay them out.
class QGridLayout;
class QString;
class QWidget;

// A grid on `w` with narrow margins and spacing.
QGridLayout* tightGrid(QWidget* w);
// A field's caption, right-aligned beside the field.
QWidget* caption(const QString& text, QWidget* parent);
