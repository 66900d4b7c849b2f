#pragma once
// Limits what the user types into a line edit to a number of characters, while texts that the
// program sets (from a file, a register) are kept whole even when they are longer. A validator
// cannot tell the two apart, so the keys and pastes that would make the text too long are dropped.
#include <QObject>

class QLineEdit;

class TypingLimit : public QObject {
    Q_OBJECT
public:
    // Installs itself on the edit.
    TypingLimit(QLineEdit* edit, int maxLength);
    int maxLength() const { return m_max; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_edit;
    int m_max;
};
