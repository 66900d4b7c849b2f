#include "platform/typinglimit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

TypingLimit::TypingLimit(QLineEdit* edit, int maxLength) : QObject(edit), m_edit(edit), m_max(maxLength) {
    edit->installEventFilter(this);
}

bool TypingLimit::exceeds(qsizetype inserted, qsizetype replaced) const {
    const qsizetype length = m_edit->text().size();
    const qsizetype after = length - replaced + inserted;
    return after > m_max && after > length;
}

void TypingLimit::showContextMenu(const QContextMenuEvent* event) {
    QMenu* menu = m_edit->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste is the one entry bound to the edit's paste: it is found by unbinding it, and
    // bound again to a paste that keeps to the limit. Qt binds it by name (6.4) or by pointer.
    for (QAction* action : menu->actions()) {
        const bool paste = QObject::disconnect(action, SIGNAL(triggered()), m_edit, SLOT(paste())) ||
                           QObject::disconnect(action, &QAction::triggered, m_edit, &QLineEdit::paste);
        if (!paste) continue;
        connect(action, &QAction::triggered, m_edit, [this] {
            if (!exceeds(QApplication::clipboard()->text().size(), m_edit->selectedText().size()))
                m_edit->paste();
        });
    }
    menu->popup(event->globalPos());
}

bool TypingLimit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_edit || m_edit->isReadOnly()) return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        qsizetype inserted = 0;
        if (key->matches(QKeySequence::Paste))
            inserted = QApplication::clipboard()->text().size();
        else if (!key->text().isEmpty() && key->text().at(0).isPrint())
            inserted = key->text().size();
        return inserted > 0 && exceeds(inserted, m_edit->selectedText().size());
    }
    case QEvent::ContextMenu:
        showContextMenu(static_cast<QContextMenuEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease: {
        // Where the system has a selection, the middle button pastes it at the cursor.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QClipboard* clipboard = QApplication::clipboard();
        return mouse->button() == Qt::MiddleButton && clipboard->supportsSelection() &&
               exceeds(clipboard->text(QClipboard::Selection).size(), 0);
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData()->hasText()) return false;
        // Text moved within the edit leaves its old place: the length stays.
        const qsizetype inserted = drop->mimeData()->text().size();
        const bool moved = drop->source() == m_edit && drop->dropAction() == Qt::MoveAction;
        if (!exceeds(inserted, moved ? inserted : 0)) return false;
        drop->ignore();
        return true;
    }
    default:
        return false;
    }
}
