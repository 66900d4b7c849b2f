#include "platform/dateedit.h"

#include <QCalendarWidget>
#include <QLineEdit>

DateEdit::DateEdit(QWidget* parent) : ButtonEdit(parent) {
    // Read-only rather than limited in length: a length limit would also cut a longer date text
    // that a file brings, and the next save would write it back cut.
    lineEdit()->setReadOnly(true);
}

QString DateEdit::format(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

void DateEdit::setDate(const QDate& date) {
    setText(format(date));
}

void DateEdit::buttonClicked() {
    auto* popup = new QCalendarWidget(this);
    popup->setWindowFlags(Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setGridVisible(true);
    const QDate current = QDate::fromString(text(), QStringLiteral("dd.MM.yyyy"));
    popup->setSelectedDate(current.isValid() ? current : QDate::currentDate());
    connect(popup, &QCalendarWidget::clicked, this, [this, popup](const QDate& d) {
        setDate(d);
        popup->close();
    });
    connect(popup, &QCalendarWidget::activated, this, [this, popup](const QDate& d) {
        setDate(d);
        popup->close();
    });
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->show();
}
