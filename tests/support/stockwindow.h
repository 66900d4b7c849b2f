#pragma once
// The stock register window of a started program, shown the way the user opens it.
#include <QString>
#include <QStringList>

class TestFolders;
class QWidget;

// The default stock database of the program folder, which the start binds.
QString stockFile(const TestFolders& folders);

// Runs SQL statements on the default stock database (before the start, so the window reads them).
void fillStock(const TestFolders& folders, const QStringList& statements);

// Opens the stock window with the main window's "Sklad" button and makes it the active window.
void openStock();

// Clicks a button of a window (any QAbstractButton) by its objectName.
void clickButton(QWidget* window, const char* name);
