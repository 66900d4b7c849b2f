#pragma once
// Limits what the user types into a line edit to a number of characters, while texts that the
// program sets (from a file, a register) are kept whole even when they are longer.
#include <QValidator>

class QLineEdit;

class TypingLimit : public QValidator {
    Q_OBJECT
public:
    // Installs itself on the edit.
    TypingLimit(QLineEdit* edit, int maxLength);
    State validate(QString& input, int& pos) const override;
    int maxLength() const { return m_max; }

private:
    int m_max;
    qsizetype m_current = 0; // length of the text the edit holds now
};
