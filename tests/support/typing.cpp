/*
 * Sends text as a press and release per character, and replaces a line edit's content by selecting
 * all, deleting and typing.
 */
#include "support/typing.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

void typeInto(QWidget* target, const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, length);
        // An ASCII character carries its uppercase code as the key (for 'a', Qt::Key_A, 0x41). Any
        // other character gets Qt::Key_unknown and relies on the event's text.
        const Qt::Key key = ch[0].unicode() < 0x80 ? Qt::Key(ch[0].toUpper().unicode()) : Qt::Key_unknown;
        QWidget* to = target ? target : QApplication::focusWidget();
        QTest::sendKeyEvent(QTest::Press, to, key, ch, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, to, key, ch, Qt::NoModifier);
        i += length;
    }
}

void retype(QLineEdit* edit, const QString& text) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    typeInto(edit, text);
}
