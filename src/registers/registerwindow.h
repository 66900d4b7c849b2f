#pragma once
// What the three register windows share around their data: flat buttons in a tool row along the
// top, a status bar whose first panel shows the database path, their warnings, and taking over a
// table of the earlier program.
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "platform/dbf.h"

class QBoxLayout;
class QToolButton;
class QWidget;
class RadioGroup;
class StatusBar;

namespace db {
class Dataset;
}

namespace registers {

// A flat button of a tool row. Like every tool button it takes no focus, so an open cell editor
// keeps it until the command commits it.
QToolButton* toolButton(QWidget* parent, const char* name, const QString& text);

// The status bar, its first panel reading "Adresa databázy" until a database is bound.
StatusBar* pathStatusBar(QWidget* parent, const char* name, int width);

// The window's layout: the tool row on top (returned, for the buttons), `status` at the bottom,
// the window's content between them, taking the room left.
QBoxLayout* frame(QWidget* window, StatusBar* status, QWidget* content = nullptr);

// A sort group: `command` sorts `dataset` as the entry the user chose says. No sort runs while the
// record in editing cannot be posted; the group then shows the order in force again.
void connectSortGroup(RadioGroup* group, const db::Dataset* dataset, const std::function<void()>& command);

// A warning under the program's caption, with an OK button.
void warn(const QString& text);

// Asks for the earlier program's folder and reads its table `fileName` (found whatever the letter
// case) whole, checked against `columns` and ordered by column `key`. Nothing when the user
// cancels, or, after the warning `missing`, when the folder holds no such table; a damaged table
// throws the reader's error, so nothing of it is imported.
std::optional<dbf::Table> readOldTable(const QString& fileName, const QList<dbf::Column>& columns, int key,
                                       const QString& missing);

} // namespace registers
