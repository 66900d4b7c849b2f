#pragma once
// A date field that may be empty: the date is shown as text (dd.MM.yyyy) and chosen with the
// calendar button; it cannot be typed.
#include <QDate>

#include "platform/buttonedit.h"

class DateEdit : public ButtonEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    void setDate(const QDate& date);

    // The program's short date form.
    static QString format(const QDate& date);

protected:
    // Shows the calendar.
    void buttonClicked() override;
};
