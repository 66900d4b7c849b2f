// The Help menu's two windows: the about box, new for each opening, and the manual, which lives
// for the whole run and keeps its place in the text.
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "editor/uFaktura.h"
#include "settings/uInfo.h"
#include "settings/uManual.h"
#include "support/dialogscript.h"
#include "support/environment.h"

namespace {

// The label text colour the about box is expected to use; QColor equality makes the comparison
// exact, with no tolerance.
const QColor silver(192, 192, 192);

// Compares the centre of the widget's geometry with the centre of the available area of the screen
// the widget is on. The 2-pixel slack on each axis absorbs the half-pixel rounding of
// QRect::center() for odd sizes.
bool centredOnScreen(const QWidget* w) {
    const QPoint d = w->geometry().center() - w->screen()->availableGeometry().center();
    return qAbs(d.x()) <= 2 && qAbs(d.y()) <= 2;
}

// Reads the colour the label's palette holds for its text, not any pixel that was painted.
QColor textColour(const QLabel* l) {
    return l->palette().color(QPalette::WindowText);
}

} // namespace

// Each slot starts its own program through StartedProgram. A dialog opened from a menu is handled
// by a lambda registered with p.dlg->window under the dialog's object name, and the script is then
// passed to VERIFY_DIALOGS.
class TestHelpWindows : public QObject {
    Q_OBJECT
private slots:
    // The box is opened twice. The QPointer list shows, after each opening, whether that dialog
    // object has been destroyed.
    void aboutBoxIsNewForEachOpeningAndOnlyOkCloses() {
        StartedProgram p;
        QList<QPointer<TfInfo>> shown;
        for (int opening = 0; opening < 2; ++opening) {
            // The handler returns d.result(), so the script receives the outcome the OK button
            // set.
            p.dlg->window(QStringLiteral("fInfo"), [&shown](QDialog& d) {
                auto* info = qobject_cast<TfInfo*>(&d);
                shown << info;
                // The checks run inside an immediately called lambda because QVERIFY fails by a
                // bare return. That return leaves only the lambda, so the outer handler can still
                // return a result.
                [&] {
                    d.show();
                    QVERIFY(QTest::qWaitForWindowExposed(&d));
                    // Escape and the window system's close leave the box open.
                    QTest::keyClick(&d, Qt::Key_Escape);
                    // close() goes through the close event as the window system's close would; the
                    // box must still be visible afterwards.
                    d.close();
                    QVERIFY(d.isVisible());
                    QTest::mouseClick(info->btExit, Qt::LeftButton);
                    QVERIFY(!d.isVisible());
                }();
                return d.result();
            });
            // Triggering the menu action opens the box; the registered handler then drives it.
            fUdaje->mnAplikacia->trigger();
            VERIFY_DIALOGS(*p.dlg);
            // Released once closed.
            QVERIFY(shown.last().isNull());
            QVERIFY(!fInfo);
        }
        // Two entries show the handler ran once for each opening.
        QCOMPARE(shown.size(), 2);
    }

    void aboutBoxLooksAsDesigned() {
        StartedProgram p;
        p.dlg->window(QStringLiteral("fInfo"), [](QDialog& d) {
            auto* info = qobject_cast<TfInfo*>(&d);
            [&] {
                QCOMPARE(d.parentWidget(), fUdaje);
                QCOMPARE(d.windowTitle(), QStringLiteral("O aplikácii..."));
                QCOMPARE(d.size(), QSize(412, 194));
                // Equal minimum and maximum sizes mean the box cannot be resized.
                QCOMPARE(d.minimumSize(), d.maximumSize());
                const Qt::WindowFlags f = d.windowFlags();
                // CustomizeWindowHint with none of the close, min/max or help hints removes those
                // title-bar buttons, which leaves OK as the only way out.
                QVERIFY(f & Qt::CustomizeWindowHint);
                QVERIFY(!(f & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                               Qt::WindowContextHelpButtonHint)));
                QCOMPARE(d.palette().color(QPalette::Window), QColor(Qt::black));
                QVERIFY(d.autoFillBackground());
                QVERIFY(centredOnScreen(&d));

                QCOMPARE(info->Label1->text(), QStringLiteral("Z O R V A N"));
                QCOMPARE(info->Label1->pos(), QPoint(50, 3));
                QCOMPARE(info->Label1->font().pixelSize(), 32);
                QVERIFY(info->Label1->font().bold());
                QCOMPARE(textColour(info->Label1), silver);
                QCOMPARE(info->Label44->text(), QStringLiteral("Verzia aplikácie:  2.1"));
                QCOMPARE(info->Label44->pos(), QPoint(65, 53));
                QCOMPARE(info->Label44->font().pixelSize(), 16);
                QCOMPARE(info->Label44->font().family(), QStringLiteral("DejaVu Sans"));
                QCOMPARE(textColour(info->Label44), silver);
                QCOMPARE(info->Image3->geometry(), QRect(268, 8, 130, 130));
                QCOMPARE(info->Image3->pixmap().size(), QSize(130, 130));
                QCOMPARE(info->btExit->text(), QStringLiteral("OK"));
                QCOMPARE(info->btExit->geometry(), QRect(305, 156, 93, 30));
                // Enter takes the default button.
                d.show();
                QVERIFY(QTest::qWaitForWindowExposed(&d));
                // Return closing the box shows that btExit is the dialog's default button.
                QTest::keyClick(&d, Qt::Key_Return);
                QVERIFY(!d.isVisible());
            }();
            return d.result();
        });
        fUdaje->mnAplikacia->trigger();
        VERIFY_DIALOGS(*p.dlg);
    }

    // kresliEmblem is called directly, without starting the program. Transparent corners show the
    // coins do not fill the square.
    void emblemIsSilverCoinsOnClearGround() {
        const QImage e = kresliEmblem(130);
        QCOMPARE(e.size(), QSize(130, 130));
        QCOMPARE(qAlpha(e.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(e.pixel(129, 129)), 0);
        // The face of the coins: opaque greys, light and dark, no colour.
        int light = 0, dark = 0;
        for (int y = 0; y < 130; ++y)
            for (int x = 0; x < 130; ++x) {
                const QRgb c = e.pixel(x, y);
                // Pixels with any transparency are skipped, so only the fully opaque face is held
                // to the grey rule. Each channel may differ from red by at most 12.
                if (qAlpha(c) < 255) continue;
                QVERIFY(qAbs(qRed(c) - qBlue(c)) <= 12 && qAbs(qRed(c) - qGreen(c)) <= 12);
                // qGray weights the channels as (11R + 16G + 5B) / 32. Values from 120 to 200
                // count as neither light nor dark.
                if (qGray(c) > 200) ++light;
                if (qGray(c) < 120) ++dark;
            }
        // These are counts, not ratios: 500 of the 16900 pixels is about 3 percent.
        QVERIFY(light > 500);
        QVERIFY(dark > 200); // the euro sign and the edges
    }

    void manualShowsBesideTheInvoiceAndKeepsItsPlace() {
        StartedProgram p;
        // The manual window exists from the start but stays hidden until the menu asks for it.
        QVERIFY(fManual);
        QVERIFY(!fManual->isVisible());
        // The QPointer keeps the first object. The final compare fails if the manual was ever
        // deleted and recreated.
        QPointer<TfManual> manual = fManual;

        fUdaje->mnManual->trigger();
        QVERIFY(fManual->isVisible());
        QVERIFY(!fManual->isModal());
        // Focus lands only after the window is activated, so the test waits for activation before
        // reading focusWidget.
        QVERIFY(QTest::qWaitForWindowActive(fManual));
        QCOMPARE(QApplication::focusWidget(), fManual->mManual);
        QCOMPARE(fManual->windowTitle(), QStringLiteral("M a n u á l"));
        QCOMPARE(fManual->size(), QSize(905, 679));
        QVERIFY(centredOnScreen(fManual));
        QVERIFY(fManual->mManual->isReadOnly());
        QCOMPARE(fManual->mManual->font().pixelSize(), 13);
        QCOMPARE(fManual->btExit->text(), QStringLiteral("  Exit"));
        QCOMPARE(fManual->btExit->toolTip(), QStringLiteral("Zavrieť manuál"));
        QVERIFY(fManual->btExit->isFlat());
        QCOMPARE(fManual->btExit->size(), QSize(97, 30));

        // The user makes the window small, so the text needs its scroll bar, and reads on.
        fManual->resize(420, 300);
        // QTRY_VERIFY polls because the scroll bar appears only after the resize has been laid out
        // through the event loop.
        QTRY_VERIFY(fManual->mManual->verticalScrollBar()->isVisible());
        // The button stays at the bottom right.
        QVERIFY(fManual->width() - fManual->btExit->geometry().right() < 20);
        QVERIFY(fManual->height() - fManual->btExit->geometry().bottom() < 20);
        // Three Page Down presses move the text. The check place > 0 shows it has left the top, so
        // the later compares can tell a kept place from a reset one.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(fManual->mManual, Qt::Key_PageDown);
        const int place = fManual->mManual->verticalScrollBar()->value();
        QVERIFY(place > 0);

        // Exit hides the manual; reopening must bring back the same scroll value.
        QTest::mouseClick(fManual->btExit, Qt::LeftButton);
        QVERIFY(!fManual->isVisible());
        fUdaje->mnManual->trigger();
        QVERIFY(fManual->isVisible());
        QCOMPARE(fManual->mManual->verticalScrollBar()->value(), place);

        // The close box hides it too; a minimised manual comes back restored.
        fManual->close();
        QVERIFY(!fManual->isVisible());
        fUdaje->mnManual->trigger();
        // The window is minimised while shown. The next trigger must restore it, not merely leave
        // it shown and minimised.
        fManual->showMinimized();
        fUdaje->mnManual->trigger();
        QVERIFY(fManual->isVisible());
        QVERIFY(!fManual->isMinimized());
        QCOMPARE(fManual->mManual->verticalScrollBar()->value(), place);
        QCOMPARE(fManual, manual.data());
        VERIFY_DIALOGS(*p.dlg);
    }

    // Under a dark desktop palette, set before the start or changed while the manual is open, the
    // manual stays black text on white.
    void manualIsBlackOnWhiteUnderADarkPalette_data() {
        QTest::addColumn<bool>("predStartom");
        QTest::newRow("dark desktop at the start") << true;
        QTest::newRow("desktop turned dark") << false;
    }
    // The data row decides whether the dark palette is set before StartedProgram or only after the
    // manual is already open.
    void manualIsBlackOnWhiteUnderADarkPalette() {
        QFETCH(bool, predStartom);
        const QPalette povodna = QApplication::palette();
        // The guard restores the application palette whenever the function returns, including
        // after a failed check, so later tests never inherit the dark one.
        const auto spat = qScopeGuard([&] { QApplication::setPalette(povodna); });
        QPalette tmava = povodna;
        tmava.setColor(QPalette::Window, QColor(40, 40, 40));
        tmava.setColor(QPalette::Base, QColor(25, 25, 25));
        tmava.setColor(QPalette::Text, Qt::white);
        tmava.setColor(QPalette::WindowText, Qt::white);
        if (predStartom) QApplication::setPalette(tmava);
        StartedProgram p;
        fUdaje->mnManual->trigger();
        if (!predStartom) QApplication::setPalette(tmava);
        // Lets the palette change reach the widgets before the viewport is grabbed.
        QCoreApplication::processEvents();
        const QImage obraz = fManual->mManual->viewport()->grab().toImage();
        int biele = 0, tmave = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x) {
                const int g = qGray(obraz.pixel(x, y));
                // Only pure white (grey 255) counts as paper, and grey below 64 counts as text.
                biele += g == 255;
                tmave += g < 64;
            }
        const int vsetky = obraz.width() * obraz.height();
        // Mostly paper, with its text in black on it.
        QVERIFY2(biele > vsetky * 8 / 10, qPrintable(QStringLiteral("%1 of %2 white").arg(biele).arg(vsetky)));
        QVERIFY(tmave > vsetky / 100);
        VERIFY_DIALOGS(*p.dlg);
    }

    void manualTextHasItsHeadingsInOrder() {
        StartedProgram p;
        // The text is read without showing the window; line indices below are 0-based.
        const QStringList lines = fManual->mManual->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("MANUÁL (návod k obsluhe)"));
        // The line under the title must be exactly 40 dashes.
        QCOMPARE(lines.value(1), QString(40, QLatin1Char('-')));
        QCOMPARE(lines.value(2),
                 QStringLiteral("V ďalšom texte sa v krátkosti oboznámite s prácou v tejto aplikácii."));
        QCOMPARE(lines.last(), QStringLiteral("Prajem Vám veľa úspechov v práci!"));
        const QStringList headings{"1.)  OSOBNÉ ÚDAJE",
                                   "2.)  DATABÁZY ODBERATEĽOV A POLOŽIEK ",
                                   "Sklad – zoznam položiek tovarov a služieb",
                                   "3.)  POLOŽKY FAKTÚRY",
                                   "4.)  ZOBRAZENIE A TLAČ ",
                                   "5.)  ULOŽENIE FAKTURY"};
        // Starting at 2, the introductory line, forces the first heading to come after it. A
        // missing heading gives indexOf −1, which fails the order check. Headings must match whole
        // lines, trailing spaces included.
        qsizetype previous = 2;
        for (const QString& h : headings) {
            const qsizetype at = lines.indexOf(h);
            QVERIFY2(at > previous, qPrintable(h));
            // Each heading has its own text under it.
            QVERIFY2(lines.value(at + 1).size() > 100, qPrintable(h));
            previous = at;
        }
        // The last heading cannot be the final line, so the closing line stays separate.
        QVERIFY(previous < lines.size() - 1);

        // The display and print section names the program's own commands.
        const QString zobrazenie = lines.value(lines.indexOf(headings[4]) + 1);
        QVERIFY(zobrazenie.contains(QStringLiteral("„Nástroje -> Zobraziť faktúru“")));
        // The menus and buttons the manual names are the program's own.
        const QString text = fManual->mManual->toPlainText();
        // Each pair forms a quoted path from a menu title and an action's text. The title is
        // trimmed so any padding around it does not break the match.
        const std::pair<QMenu*, QAction*> paths[] = {{fUdaje->mnDodavatel, fUdaje->MenuItem13},
                                                     {fUdaje->mnNastroje, fUdaje->mnMoznosti},
                                                     {fUdaje->mnNastroje, fUdaje->mnZobrazFakturu}};
        for (const auto& [menu, item] : paths) {
            const QString path = QStringLiteral("„%1 -> %2“").arg(menu->title().trimmed(), item->text());
            QVERIFY2(text.contains(path), qPrintable(path));
        }
        // dtVytvor and btTlac are actions; their texts must appear in quotes in the display
        // paragraph.
        for (const QAction* button : {fUdaje->dtVytvor, fUdaje->btTlac})
            QVERIFY2(zobrazenie.contains(QStringLiteral("„%1“").arg(button->text())),
                     qPrintable(button->text()));
        QVERIFY(!text.contains(QStringLiteral("Vytvoriť faktúru")));
        QVERIFY(!text.contains(QStringLiteral("Vytlačiť faktúru")));
        VERIFY_DIALOGS(*p.dlg);
    }
};

QTEST_MAIN(TestHelpWindows)
#include "test_helpwindows.moc"
