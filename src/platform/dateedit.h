#pragma once
// A date field that may be empty: the date is shown as text (dd.MM.yyyy) and chosen with the
// calendar button; it cannot be typed.
#include <QDate>
#include <QWidget>

class QLineEdit;
class QToolButton;

class DateEdit : public QWidget {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    void setDate(const QDate& date);
    QLineEdit* lineEdit() const { return m_edit; }

    // The program's short date form.
    static QString format(const QDate& date);

signals:
    void textChanged(const QString& text);

private:
    void showCalendar();
    QLineEdit* m_edit;
    QToolButton* m_button;
};
