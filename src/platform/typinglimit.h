#pragma once
// Limits what the user puts into a line edit to a number of characters, while texts that the
// program sets (from a file, a register) are kept whole even when they are longer. A validator
// cannot tell the two apart, so every way the user adds text is watched instead: keys, the paste
// shortcut, the context menu's Paste, the middle-button paste of the selection, and drag and drop.
// A key past the limit is dropped; a paste or drop that would pass it is refused whole.
#include <QObject>

class QContextMenuEvent;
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
    // True when adding `inserted` characters in place of `replaced` ones makes the text longer than
    // the limit. Shortening a longer text stays possible; only growth beyond the limit is refused.
    bool exceeds(qsizetype inserted, qsizetype replaced) const;
    void showContextMenu(const QContextMenuEvent* event);
    QLineEdit* m_edit;
    int m_max;
};
