/*
 * Sets the font at once on a control that is already polished; otherwise a filter object, a child
 * of the control, waits for the Polish event, sets the font then, and removes and deletes itself.
 */
#include "platform/deferredfont.h"

#include <QEvent>
#include <QFont>
#include <QWidget>

namespace {

class FontAtPolish : public QObject {
public:
    FontAtPolish(QWidget* control, const QFont& font) : QObject(control), m_font(font) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish) {
            watched->removeEventFilter(this);
            static_cast<QWidget*>(watched)->setFont(m_font);
            deleteLater();
        }
        // Returning false lets the Polish event go on to the control.
        return false;
    }

private:
    QFont m_font;
};

} // namespace

void setFontWhenPolished(QWidget* control, const QFont& font) {
    if (control->testAttribute(Qt::WA_WState_Polished))
        control->setFont(font);
    else
        new FontAtPolish(control, font);
}
