#pragma once
// A line edit with a button beside it that takes no focus: the base of the fields whose value is
// also chosen in a dialog the button opens (a date, a file name).
#include <QWidget>

class QLineEdit;
class QToolButton;

class ButtonEdit : public QWidget {
    Q_OBJECT
public:
    explicit ButtonEdit(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QLineEdit* lineEdit() const { return m_edit; }
    QToolButton* button() const { return m_button; }

signals:
    // Every change of the text, typed, chosen or set by the program.
    void textChanged(const QString& text);

protected:
    virtual void buttonClicked() = 0;

private:
    QLineEdit* m_edit;
    QToolButton* m_button;
};
