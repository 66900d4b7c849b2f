#include "platform/typinglimit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

TypingLimit::TypingLimit(QLineEdit* edit, int maxLength) : QObject(edit), m_edit(edit), m_max(maxLength) {
    edit->installEventFilter(this);
}

bool TypingLimit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_edit || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    qsizetype inserted = 0;
    if (key->matches(QKeySequence::Paste))
        inserted = QApplication::clipboard()->text().size();
    else if (!key->text().isEmpty() && key->text().at(0).isPrint())
        inserted = key->text().size();
    if (inserted == 0) return false;
    const qsizetype length = m_edit->text().size();
    const qsizetype after = length - m_edit->selectedText().size() + inserted;
    // Shortening a longer text stays possible; only growth beyond the limit is refused.
    return after > m_max && after > length;
}
