/*
 * Plays the user's keys and clicks. Each character of a text is routed to a widget chosen at that
 * key, and keys and cell clicks are followed by processing the events they posted. tabRound walks
 * the focus chain and collects control names. whenShown polls with a timer until a modal dialog
 * holds the focus, then hands it to a callback and disposes of the timer.
 */
#include "support/userinput.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// Sends each character of the text to the widget `to` picks for it at that moment.
template <class To> void sendText(const QString& text, To to) {
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, length);
        const Qt::Key key = ch[0].unicode() < 0x80 ? Qt::Key(ch[0].toUpper().unicode()) : Qt::Key_unknown;
        // The target is asked for again at each character, so once a grid's first key opens a cell
        // editor, the following characters reach that editor.
        QWidget* target = to();
        QTest::sendKeyEvent(QTest::Press, target, key, ch, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, key, ch, Qt::NoModifier);
        i += length;
    }
}

QWidget* focusOr(QWidget* fallback) {
    // The fallback is used only while no widget at all has the focus.
    return QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
}

} // namespace

void type(QWidget* fallback, const QString& text) {
    sendText(text, [fallback] { return focusOr(fallback); });
}

void typeInto(QWidget* target, const QString& text) {
    sendText(text, [target] { return target ? target : QApplication::focusWidget(); });
}

void retype(QLineEdit* edit, const QString& text) {
    // The click gives the edit the focus first, so the Ctrl+A and Delete that follow land in it.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    typeInto(edit, text);
}

void press(QWidget* fallback, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(focusOr(fallback), key, modifiers);
    // Processing here lets a queued commit of a cell editor finish before the caller looks at the
    // model.
    QCoreApplication::processEvents();
}

void clickCell(QTableView* grid, int row, int column) {
    // The click goes to the viewport at the cell's centre, since cells are painted there, not in
    // the view itself.
    const QPoint p = grid->visualRect(grid->model()->index(row, column)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, p);
    QCoreApplication::processEvents();
}

QStringList tabRound(QWidget* start, bool forward, int limit) {
    // Reaching start again ends the round, and so does nothing being focused. A round that goes
    // nowhere therefore returns an empty list instead of looping up to limit.
    start->setFocus(Qt::TabFocusReason);
    QStringList passed;
    for (int i = 0; i < limit; ++i) {
        if (forward)
            press(start, Qt::Key_Tab);
        else
            press(start, Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget* focus = QApplication::focusWidget();
        // A focus that neither moves back to start nor leaves the chain keeps the loop going until
        // limit keys have been sent.
        if (!focus || focus == start) break;
        // An unnamed part (a cell editor, a composite control's own edit) stands for the control.
        QWidget* named = focus;
        // Climbs while the name is empty or starts with qt_, and stops at a widget with no parent,
        // whose name is taken even when it is empty.
        while (named->parentWidget() &&
               (named->objectName().isEmpty() || named->objectName().startsWith(QLatin1String("qt_"))))
            named = named->parentWidget();
        passed << named->objectName();
    }
    return passed;
}

void addTabDirections() {
    QTest::addColumn<bool>("forward");
    QTest::newRow("Tab") << true;
    QTest::newRow("Shift+Tab") << false;
}

void whenShown(const std::function<void(QWidget*)>& user) {
    // The timer has no parent, so it ends only through the deleteLater below.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, user] {
        QWidget* dialog = QApplication::activeModalWidget();
        QWidget* focus = QApplication::focusWidget();
        // Polls every 10 ms until a visible modal widget exists and the focused widget lies inside
        // it.
        if (!dialog || !dialog->isVisible() || !focus || focus->window() != dialog) return;
        poll->stop();
        // deleteLater, because the timer is still emitting the signal that runs this lambda. The
        // stop first keeps a second timeout from calling user again.
        poll->deleteLater();
        user(dialog);
    });
    poll->start();
}
