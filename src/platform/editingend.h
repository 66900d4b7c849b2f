#pragma once
// Tells when the user ends editing a field: Enter in it, or the focus moving on to another control
// of the same window by Tab, Backtab, a mouse press or a shortcut. The window losing its activation
// to another one, a popup or a modal dialog taking the focus end no edit: the user is not done
// with the field, and a question asked then would come out of nowhere.
#include <QObject>

class QWidget;

class EditingEnd : public QObject {
    Q_OBJECT
public:
    // Watches the field; a spin box's typed text is taken as its value before `ended` is raised.
    explicit EditingEnd(QWidget* field);

signals:
    void ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_field;
};
