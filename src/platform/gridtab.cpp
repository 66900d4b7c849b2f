/*
 * Forwards Tab and Shift+Tab from a cell editor to its grid after committing and closing the
 * editor.
 */
#include "platform/gridtab.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>

bool tabFromEditor(QAbstractItemDelegate* delegate, QWidget* editor, QEvent* event, QAbstractItemView* grid) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift+Tab may arrive as Backtab or as Tab with Shift held; both go backwards.
    const bool back = key->key() == Qt::Key_Backtab ||
                      (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (!back && key->key() != Qt::Key_Tab) return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    // Committing first lets the typed text reach the model before the editor closes.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    QKeyEvent onGrid(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab, key->modifiers());
    QCoreApplication::sendEvent(grid, &onGrid);
    return true;
}
