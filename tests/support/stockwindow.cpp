/*
 * Seeds the program folder's default stock database with SQL statements and opens the stock window
 * through the main window's button, after which its buttons can be clicked by object name.
 */
#include "support/stockwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>

#include "editor/uFaktura.h"
#include "registers/uPolozky.h"
#include "support/environment.h"
#include "support/registerfiles.h"

QString stockFile(const TestFolders& folders) {
    return folders.inProgram(QStringLiteral("DB/polozky.db"));
}

void fillStock(const TestFolders& folders, const QStringList& statements) {
    // One SqlFile serves the whole list, and the statements run in list order.
    SqlFile file(stockFile(folders));
    for (const QString& s : statements)
        file.exec(s);
}

void openStock() {
    fUdaje->btPolozky->trigger();
    QApplication::setActiveWindow(fPolozky);
    // A window that never becomes active only warns, so the test goes on and fails on whatever it
    // next expects of the window.
    if (!QTest::qWaitForWindowActive(fPolozky)) qWarning("the stock window did not become active");
}

void clickButton(QWidget* window, const char* name) {
    auto* b = window->findChild<QAbstractButton*>(QLatin1String(name));
    // With no such button the whole run ends with qFatal, not just the current test.
    if (!b) qFatal("no button %s", name);
    QTest::mouseClick(b, Qt::LeftButton);
}
