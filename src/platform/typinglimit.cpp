#include "platform/typinglimit.h"

#include <QLineEdit>

TypingLimit::TypingLimit(QLineEdit* edit, int maxLength) : QValidator(edit), m_max(maxLength) {
    m_current = edit->text().size();
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { m_current = t.size(); });
    edit->setValidator(this);
}

QValidator::State TypingLimit::validate(QString& input, int&) const {
    // Typing may not make a text longer than the limit; shortening a longer text stays possible.
    if (input.size() > m_max && input.size() > m_current) return Invalid;
    return Acceptable;
}
