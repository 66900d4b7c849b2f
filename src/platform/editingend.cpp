#include "platform/editingend.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

EditingEnd::EditingEnd(QWidget* field) : QObject(field), m_field(field) {
    field->installEventFilter(this);
}

namespace {

bool endsWithEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The focus went on to another control of the field's window by the user's own move.
bool endsWithFocusMove(const QEvent* event, const QWidget* field) {
    if (event->type() != QEvent::FocusOut) return false;
    switch (static_cast<const QFocusEvent*>(event)->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        break;
    default:
        return false;
    }
    // While the focus moves, the application already names the widget that receives it.
    const QWidget* next = QApplication::focusWidget();
    return next && next != field && next->window() == field->window();
}

} // namespace

bool EditingEnd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field && (endsWithEnter(event) || endsWithFocusMove(event, m_field))) {
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(m_field)) spin->interpretText();
        emit ended();
    }
    return false;
}
