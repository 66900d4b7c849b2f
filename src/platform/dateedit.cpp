#include "platform/dateedit.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

DateEdit::DateEdit(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_button(new QToolButton(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    // Read-only rather than limited in length: a length limit would also cut a longer date text
    // that a file brings, and the next save would write it back cut.
    m_edit->setReadOnly(true);
    m_button->setText(QStringLiteral("…"));
    m_button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    setFocusProxy(m_edit);
    connect(m_edit, &QLineEdit::textChanged, this, &DateEdit::textChanged);
    connect(m_button, &QToolButton::clicked, this, &DateEdit::showCalendar);
}

QString DateEdit::format(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString DateEdit::text() const {
    return m_edit->text();
}

void DateEdit::setText(const QString& text) {
    m_edit->setText(text);
}

void DateEdit::setDate(const QDate& date) {
    setText(format(date));
}

void DateEdit::showCalendar() {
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
