// The preview window: the preview command, zoom, fit, scrolling, dragging and the wheel.
#include <QtTest>

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <memory>

#include "editor/uFaktura.h"
#include "output/paintercanvas.h"
#include "output/uNahlad.h"
#include "output/zoomsteps.h"
#include "platform/picturebox.h"
#include "support/dialogscript.h"
#include "support/document.h"
#include "support/environment.h"

namespace {

int vyska() {
    // The canvas's height in the window's own pixels, which is the zoomed page height.
    return fNahlad->Platno->height();
}

// Clicks a zoom button and returns the picture height and zoom text after it.
QString klik(QToolButton* b) {
    b->click();
    return QStringLiteral("%1 %2").arg(vyska()).arg(fNahlad->edZoom->text());
}

QString rozsahy() {
    const TfNahlad* n = fNahlad;
    // Prints each scroll bar's maximum and page step. Maximum plus page step gives the extent
    // being scrolled.
    return QStringLiteral("V 0..%1 page %2, H 0..%3 page %4")
        .arg(n->scbVertic->maximum())
        .arg(n->scbVertic->pageStep())
        .arg(n->scbHor->maximum())
        .arg(n->scbHor->pageStep());
}

void mys(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    // The event goes straight to the canvas, without moving the real cursor. The global position
    // is derived from the local one.
    QMouseEvent e(type, at, fNahlad->Platno->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(fNahlad->Platno, &e);
}

} // namespace

// init builds fresh folders and windows for every test, and cleanup destroys them in reverse
// order, windows first.
class TestPreview : public QObject {
    Q_OBJECT
    std::unique_ptr<TestFolders> folders;
    std::unique_ptr<ProgramWindows> windows;

private slots:
    void init() {
        folders = std::make_unique<TestFolders>();
        folders->writeSupplier(sampleSupplier());
        windows = std::make_unique<ProgramWindows>();
        fUdaje->edFaktura->setText("2024001");
        // A painter left open on the picture after a failed drawing would be complained about here.
        QTest::failOnWarning(QRegularExpression("QPainter"));
    }
    void cleanup() {
        windows.reset();
        folders.reset();
    }

    void zoomStepLimits_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("novaVyska"); // 0: refused
        // Steps are x 1.2 in and / 1.2 out, checked as the height a 1100 page reaches. 2083 x 1.2
        // = 2499.6 is allowed, but 2084 x 1.2 = 2500.8 is refused. 601 / 1.2 = 500.8 is allowed,
        // but 600 / 1.2 = 500 is refused.
        QTest::newRow("in from 100 %") << "in" << 1100 << 1320;
        QTest::newRow("in just below the limit") << "in" << 2083 << 2500;
        QTest::newRow("in at the limit") << "in" << 2084 << 0;
        QTest::newRow("out from 100 %") << "out" << 1100 << 917;
        QTest::newRow("out at the limit") << "out" << 600 << 0;
        QTest::newRow("out just above the limit") << "out" << 601 << 501;
    }
    void zoomStepLimits() {
        QFETCH(QString, step);
        QFETCH(int, h);
        QFETCH(int, novaVyska);
        // An empty optional means the step is refused and is recorded as 0.
        const auto s = step == "in" ? mierkaZvacsenia(h) : mierkaZmensenia(h);
        const int h2 = s ? PageScale{*s, *s, *s}.mapY(1100) : 0;
        QCOMPARE(h2, novaVyska);
    }

    void previewCommandsValidateFirst_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("toolbar") << "dtVytvor";
        QTest::newRow("menu") << "mnZobrazFakturu";
    }
    void previewCommandsValidateFirst() {
        QFETCH(QString, action);
        QAction* a = fUdaje->findChild<QAction*>(action);
        QVERIFY(a && a->isEnabled());
        ScriptedDialogs dlg;
        dlg->message("ZORVAN", "Nie je zadané číslo faktúry!", dialogs::Kind::Warning, dialogs::Ok,
                     dialogs::Ok);
        fUdaje->edFaktura->clear();
        a->trigger();
        VERIFY_DIALOGS(*dlg);
        // After the warning, neither the window nor a picture appears.
        QVERIFY(!fNahlad->isVisible());
        QVERIFY(fNahlad->Platno->picture().isNull());

        fUdaje->edFaktura->setText("2024001");
        a->trigger();
        QVERIFY(fNahlad->isVisible());
        QCOMPARE(fNahlad->Platno->picture().size(), QSize(760, 1100));
        QCOMPARE(fNahlad->edZoom->text(), "100%");
        // The zoom field's font is set in pixels, 16.
        QCOMPARE(fNahlad->edZoom->font().pixelSize(), 16);
    }

    void firstWindowSize() {
        fUdaje->dtVytvorClick();
        QCOMPARE(fNahlad->windowTitle(), "Náhľad faktúry");
        QCOMPARE(fNahlad->size(), QSize(800, 750));
        QCOMPARE(fNahlad->pNahlad->size(), QSize(782, 692));
        QCOMPARE(fNahlad->Platno->pos(), QPoint(10, 10));
        QCOMPARE(fNahlad->tbtnZavri->geometry(), QRect(686, 0, 113, 40));
    }

    void zoomInToTheLimit() {
        fUdaje->dtVytvorClick();
        // Zoom-out is disabled first to show that a zoom-in enables it again.
        fNahlad->tbtnZmensi->setEnabled(false);
        QStringList steps;
        for (int i = 0; i < 5; ++i)
            steps << klik(fNahlad->tbtnZvacsi);
        // 1100 x 1.2 = 1320, then 1584, then 1900.8 which rounds to 1901, then 2281. The fifth
        // step, 2737.2, is refused and changes nothing. 207% is 2281 / 1100 rounded down.
        QCOMPARE(steps, (QStringList{"1320 120%", "1584 144%", "1901 173%", "2281 207%", "2281 207%"}));
        QVERIFY(!fNahlad->tbtnZvacsi->isEnabled());
        QVERIFY(fNahlad->tbtnZmensi->isEnabled());
        QCOMPARE(fNahlad->Platno->picture().height(), 2281);
    }

    void zoomOutToTheLimitAndBack() {
        fUdaje->dtVytvorClick();
        QStringList steps;
        for (int i = 0; i < 5; ++i)
            steps << klik(fNahlad->tbtnZmensi);
        // 917, 764, 637, 531. The next step, 442.5, would fall below 500 and is refused.
        QCOMPARE(steps, (QStringList{"917 83%", "764 69%", "637 58%", "531 48%", "531 48%"}));
        QVERIFY(!fNahlad->tbtnZmensi->isEnabled());
        steps.clear();
        for (int i = 0; i < 4; ++i)
            steps << klik(fNahlad->tbtnZvacsi);
        // Zooming back in retraces the same heights and ends exactly at 1100, 100%.
        QCOMPARE(steps, (QStringList{"637 58%", "764 69%", "917 83%", "1100 100%"}));
        QVERIFY(fNahlad->tbtnZmensi->isEnabled());
        // 458 + 642 = 1100 is the picture's height, and 28 + 732 = 760 is its width.
        QCOMPARE(rozsahy(), "V 0..458 page 642, H 0..28 page 732");
    }

    void previewCommandKeepsZoomButtonsAndBars() {
        fUdaje->dtVytvorClick();
        for (int i = 0; i < 5; ++i)
            fNahlad->tbtnZvacsi->click();
        fNahlad->scbVertic->setValue(1500);
        fUdaje->dtVytvorClick();
        QCOMPARE(vyska(), 1100);
        QCOMPARE(fNahlad->edZoom->text(), "100%");
        QVERIFY(!fNahlad->tbtnZvacsi->isEnabled());
        // The preview command resets the picture to 100% but keeps the bars of the zoomed page:
        // 1639 + 642 = 2281 and 844 + 732 = 1576 ≈ 760 x 2281 / 1100. Zoom-in stays disabled.
        QCOMPARE(rozsahy(), "V 0..1639 page 642, H 0..844 page 732");
        QCOMPARE(fNahlad->scbVertic->value(), 1500);
    }

    void fitToTheWindow() {
        fUdaje->dtVytvorClick();
        for (int i = 0; i < 5; ++i)
            fNahlad->tbtnZvacsi->click();
        // 672 / 1100 ≈ 61%, and 760 x 672 / 1100 ≈ 464 pixels wide.
        QCOMPARE(klik(fNahlad->tbtnCale), "672 61%");
        QCOMPARE(fNahlad->Platno->size(), QSize(464, 672));
        QCOMPARE(rozsahy().left(16), "V 0..30 page 642");
        // The fitted page is narrower than the 732 page step, so no horizontal scrolling remains.
        QCOMPARE(fNahlad->scbHor->maximum(), 0);
        QVERIFY(fNahlad->tbtnZvacsi->isEnabled());
        QVERIFY(fNahlad->tbtnZmensi->isEnabled());
    }

    void fitAfterScrolling_data() {
        QTest::addColumn<int>("poloha");
        QTest::addColumn<int>("novaPoloha");
        QTest::addColumn<int>("hore");
        QTest::newRow("far down: clamped, the picture follows") << 400 << 30 << -20;
        QTest::newRow("within the new range: the picture stays at 10") << 20 << 20 << 10;
    }
    void fitAfterScrolling() {
        QFETCH(int, poloha);
        QFETCH(int, novaPoloha);
        QFETCH(int, hore);
        fUdaje->dtVytvorClick();
        fNahlad->scbVertic->setValue(poloha);
        // The canvas sits 10 pixels in, less the vertical bar's value.
        QCOMPARE(fNahlad->Platno->y(), 10 - poloha);
        fNahlad->tbtnCale->click();
        QCOMPARE(fNahlad->scbVertic->value(), novaPoloha);
        QCOMPARE(fNahlad->Platno->pos(), QPoint(10, hore));
    }

    void windowResizeSetsTheRanges() {
        fUdaje->dtVytvorClick();
        fNahlad->resize(1000, 900);
        // The panel stays 18 x 58 pixels smaller than the window, as with 800 x 750 and 782 x 692.
        QCOMPARE(fNahlad->pNahlad->size(), QSize(982, 842));
        // 308 + 792 = 1100 pixels of page height.
        QCOMPARE(rozsahy(), "V 0..308 page 792, H 0..0 page 732");
        // Only Exit follows the right edge.
        QCOMPARE(fNahlad->tbtnZavri->x(), 886);
        QCOMPARE(fNahlad->Bevel3->x(), 680);
    }

    void draggingMovesThePage() {
        fUdaje->dtVytvorClick();
        mys(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(fNahlad->Platno->cursor().shape(), Qt::PointingHandCursor);
        mys(QEvent::MouseMove, {90, 60}, Qt::NoButton, Qt::LeftButton);
        // Dragging from (100, 100) to (90, 60) moves the bars by the opposite of the drag, +10
        // horizontally and +40 vertically. The canvas moves to (10 - 10, 10 - 40).
        QCOMPARE(fNahlad->scbVertic->value(), 40);
        QCOMPARE(fNahlad->scbHor->value(), 10);
        QCOMPARE(fNahlad->Platno->pos(), QPoint(0, -30));
        mys(QEvent::MouseButtonRelease, {90, 60}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(fNahlad->Platno->cursor().shape(), Qt::ArrowCursor);
        // A move without the button does nothing.
        mys(QEvent::MouseMove, {0, 0}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(fNahlad->scbVertic->value(), 40);
    }

    void draggingStopsAtTheEndOfTheRange() {
        fUdaje->dtVytvorClick();
        mys(QEvent::MouseButtonPress, {100, 5}, Qt::LeftButton, Qt::LeftButton);
        mys(QEvent::MouseMove, {100, 300}, Qt::NoButton, Qt::LeftButton);
        // Dragging down from the top would need a negative value, so the bar stays clamped at 0
        // and the canvas stays at y 10.
        QCOMPARE(fNahlad->scbVertic->value(), 0);
        QCOMPARE(fNahlad->Platno->y(), 10);
    }

    void wheelScrollsVertically() {
        fUdaje->dtVytvorClick();
        QWheelEvent toward(QPointF(50, 50), fNahlad->Platno->mapToGlobal(QPointF(50, 50)), QPoint(),
                           QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(fNahlad->Platno, &toward);
        // One wheel notch of -120 scrolls the bar down by 120, putting the canvas at 10 - 120 =
        // -110.
        QCOMPARE(fNahlad->scbVertic->value(), 120);
        QCOMPARE(fNahlad->Platno->y(), -110);
    }

    void exitHidesAndKeepsEverything() {
        fUdaje->dtVytvorClick();
        fNahlad->tbtnZvacsi->click();
        fNahlad->scbVertic->setValue(100);
        fNahlad->tbtnZavri->click();
        QVERIFY(!fNahlad->isVisible());
        QVERIFY(fNahlad);
        // klik always returns text. What matters is that a click on the hidden window still zooms,
        // from 120% back to 100%.
        QCOMPARE(klik(fNahlad->tbtnZmensi).isEmpty(), false);
        QCOMPARE(fNahlad->edZoom->text(), "100%");
        // The scroll position from before the window was hidden is kept.
        QCOMPARE(fNahlad->scbVertic->value(), 100);
    }

    void drawingErrorEndsTheZoom() {
        fUdaje->dtVytvorClick();
        fNahlad->tbtnZmensi->setEnabled(false);
        fUdaje->sgPolozky->setCell(stKod, 1, "K1");
        fUdaje->sgPolozky->setCell(stNazov, 1, "A");
        // "10.5" with a point is not a number to the drawing, so drawing the row fails.
        fUdaje->sgPolozky->setCell(stCena, 1, "10.5");
        {
            ScriptedDialogs dlg;
            dlg->errorReport("10.5");
            fNahlad->tbtnZvacsi->click();
            VERIFY_DIALOGS(*dlg);
        }
        // The picture has its new size with the page drawn up to the stop; the rest of the step is skipped.
        QCOMPARE(vyska(), 1320);
        QCOMPARE(fNahlad->Platno->picture().pixel(480, 54), qRgb(0, 0, 0)); // the line under the title
        // The rest of the step is skipped: the zoom text and the disabled zoom-out stay as they
        // were.
        QCOMPARE(fNahlad->edZoom->text(), "100%");
        QVERIFY(!fNahlad->tbtnZmensi->isEnabled());

        // The program goes on: the next drawing starts on a fresh page.
        fUdaje->sgPolozky->setCell(stCena, 1, "10,5");
        // With a comma the price is valid. The next step starts from the 1320 picture and gives
        // 1584, 144%.
        QCOMPARE(klik(fNahlad->tbtnZvacsi), "1584 144%");
        QVERIFY(fNahlad->tbtnZmensi->isEnabled());
    }

    // A row whose quantity and discount are both no numbers: the report names the quantity, which
    // the row's amount takes first.
    void redrawReportsTheQuantityBeforeTheDiscount() {
        fUdaje->dtVytvorClick();
        polozka(*fUdaje, 1, {"K1", "A", "2x", "ks", "10", "20", "0", "5y"});
        ScriptedDialogs dlg;
        // The quoted text in the report is the quantity, not the discount "5y".
        dlg->errorReport("\"2x\"");
        fNahlad->tbtnCale->click();
        VERIFY_DIALOGS(*dlg);
    }

    // The preview's picture holds one pixel to each of the screen's device pixels at the page's
    // size in the window's own pixels; the PDF's picture keeps one pixel to each of its own. CTest
    // runs this also at a device pixel ratio of 2.
    void pictureAtTheScreensPixelRatio() {
        const qreal pomer = fNahlad->devicePixelRatioF();
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(pomer, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        auto over = [](qreal ocakavanyPomer, QSize velkost) {
            const QImage& obraz = fNahlad->Platno->picture();
            QCOMPARE(obraz.devicePixelRatio(), ocakavanyPomer);
            QCOMPARE(obraz.size(), (QSizeF(velkost) * ocakavanyPomer).toSize());
            QCOMPARE(fNahlad->Platno->size(), velkost);
            // The page fills the whole picture: the footer line lies at its place in device pixels.
            const int y = qRound(PageScale{1, 1, 1}.mapY(1034) * obraz.height() / 1100.0);
            int tmavych = 0;
            // Five rows around the expected one are checked, so rounding by a pixel or two still
            // finds the line.
            for (int r = y - 2; r <= y + 2; ++r)
                tmavych += qGray(obraz.pixel(obraz.width() / 2, r)) < 128;
            QVERIFY(tmavych > 0);
        };
        fUdaje->findChild<QAction*>("dtVytvor")->trigger();
        over(pomer, QSize(760, 1100));
        QTest::mouseClick(fNahlad->tbtnZvacsi, Qt::LeftButton);
        over(pomer, QSize(912, 1320));

        ScriptedDialogs dlg;
        // A cancelled export still leaves the preview's picture at the PDF size, with ratio 1, as
        // checked in the PDF tests.
        dlg->file(std::nullopt);
        fUdaje->findChild<QAction*>("btPdf")->trigger();
        VERIFY_DIALOGS(*dlg);
        over(1, QSize(895, 1296));
    }
};

QTEST_MAIN(TestPreview)
#include "test_preview.moc"
