// The main window's rules: who marks the invoice as changed, and how it reacts to the user's edits.
#include <QtTest>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSpinBox>

#include "editor/uFaktura.h"
#include "output/uNahlad.h"
#include "platform/toplevel.h"
#include "registers/uZoznam.h"
#include "settings/uNastavene.h"
#include "support/dialogscript.h"
#include "support/document.h"
#include "support/environment.h"
#include "support/userinput.h"

using dialogs::Kind;

namespace {

// The program with its window shown, as the user sees it.
struct Program : StartedProgram {
    // Showing the main window here lets focus, geometry and mouse tests act on a visible widget;
    // the base class's own setup runs first, as the base is constructed before this body.
    Program() { fUdaje->show(); }
};

// The program with its window also the active one, so that the focus moves as the user moves it.
struct ActiveProgram : Program {
    // Tests that follow focus across fields need the window to be active, because key clicks and
    // Tab moves reach only the focused widget of the active window.
    ActiveProgram() {
        fUdaje->activateWindow();
        // A window that never becomes active only warns rather than failing, so the tests that
        // need focus report their own failure at the step that needs it.
        if (!QTest::qWaitForWindowActive(fUdaje)) qWarning("the main window did not become active");
    }
};

// The menu a right click opens on a widget.
QWidget* openContextMenu(QWidget* w, QPoint at) {
    // sendEvent delivers synchronously, so the widget's context menu handling has run by the time
    // it returns.
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
    // Gives back whatever popup is active once the event has been handled, or null when none is
    // open.
    return QApplication::activePopupWidget();
}

// The text the program is expected to show when a rate field's edit ends; the tests queue it with
// the answer the scripted dialog should give.
const QString rateQuestion = QStringLiteral("Chcete zmeniť sadzbu DPH vo všetkých položkách faktúry?");

// The user clicks into a rate field and types a new rate over the old one, without ending the edit.
void typeRate(QSpinBox* field, const QString& rate) {
    // Clicking 8 pixels in from the left at mid-height lands in the text part of the spin box, so
    // the click gives it focus.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(8, field->height() / 2));
    QVERIFY(field->hasFocus());
    // Ctrl+A selects the whole old value, so the typed rate replaces it instead of being inserted
    // into it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, rate);
}

// The user ends the edit of the focused field: Enter, Tab, Backtab, or a click into another field.
void endEdit(const QString& how) {
    // The field is captured before the key or click, so the check at the end can tell whether
    // focus really left it.
    QWidget* field = QApplication::focusWidget();
    if (how == "Enter") {
        // Enter ends the edit without moving focus, so it returns before the check that the focus
        // has moved.
        QTest::keyClick(field, Qt::Key_Return);
        return;
    }
    if (how == "Tab")
        QTest::keyClick(field, Qt::Key_Tab);
    else if (how == "Backtab")
        QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::mouseClick(fUdaje->edMenoOdb, Qt::LeftButton);
    // Tab, Backtab and the click each end the edit by taking focus away; if focus stayed, the rate
    // question would not be the one under test.
    QVERIFY(QApplication::focusWidget() != field);
}

// Reads the eight columns of item grid row r, in column order, into one list for whole-row
// comparisons.
QStringList row(int r) {
    QStringList cells;
    for (int c = 0; c < 8; ++c)
        cells << fUdaje->sgPolozky->cell(c, r);
    return cells;
}

// The user types into a cell's editor and ends the edit with Enter.
void typeIntoCell(StringGrid* grid, int column, int r, const QString& text) {
    // Writing a dash first gives the cell a known value, so the later check can only pass on the
    // typed text; a cell written by the program does not mark the invoice (see changedFlag), so
    // any change mark must come from the editor commit.
    grid->setCell(column, r, QStringLiteral("-"));
    grid->setFocus();
    // Grid row r is table row r minus the grid's fixed rows, so the title rows are skipped when
    // the editor is opened.
    grid->editItem(grid->item(r - grid->fixedRows(), column));
    // The open editor is the line edit inside the viewport; if the grid gave no editor the test
    // stops here.
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    // Selecting all makes the typed text replace the dash instead of joining it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits the editor through a queued call
}

void pressCell(int column, int r) {
    QTableWidget* g = fUdaje->sgPolozky;
    // The grid is taken to have one title row: grid row 2 is table row 1.
    const QRect rect = g->visualItemRect(g->item(r - 1, column) ? g->item(r - 1, column) : nullptr);
    // When the cell has no item its rectangle is invalid, so the press falls back to a point 5
    // pixels inside the cell's top left corner.
    QPoint p = rect.isValid()
                   ? rect.center()
                   : QPoint(g->columnViewportPosition(column) + 5, g->rowViewportPosition(r - 1) + 5);
    // A separate press and release, rather than a click, drives the grid's press handling that
    // records riadokKlik and stlpecKlik.
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, p);
}

} // namespace

class TestEditor : public QObject {
    Q_OBJECT
private slots:
    // Each row names one way the program or the user changes a field, and whether that change sets
    // dataZmenene.
    void changedFlag_data() {
        QTest::addColumn<int>("what");
        QTest::addColumn<bool>("marks");
        QTest::newRow("customer name written by the program") << 0 << true;
        QTest::newRow("grid cell written by the program") << 1 << false;
        QTest::newRow("payment entry chosen by the program") << 2 << false;
        QTest::newRow("advance box checked by the program") << 3 << true;
        QTest::newRow("exchange rate set by the program") << 4 << true;
        QTest::newRow("supplier panel hidden") << 5 << false;
        QTest::newRow("date chosen") << 6 << true;
        QTest::newRow("supplier BIC written") << 7 << true;
        QTest::newRow("currency chosen by the program") << 8 << false;
        QTest::newRow("supplementary line written by the program") << 9 << false;
    }
    // Cases 1, 2, 8 and 9 show that program writes to the grids, the payment box and the currency
    // box leave the invoice unmarked, while program writes to text, check, rate and date fields
    // mark it; hiding the supplier panel never marks.
    void changedFlag() {
        QFETCH(int, what);
        QFETCH(bool, marks);
        Program p;
        // A freshly started program must start unmarked, or every "false" row below would pass for
        // the wrong reason.
        QVERIFY(!fUdaje->dataZmenene);
        switch (what) {
        case 0:
            fUdaje->edMenoOdb->setText(QStringLiteral("Odberateľ"));
            break;
        case 1:
            fUdaje->sgPolozky->setCell(stNazov, 1, QStringLiteral("Tovar"));
            break;
        case 2:
            fUdaje->cbPlatba->setCurrentIndex(1);
            break;
        case 3:
            fUdaje->chbZalohova->setChecked(true);
            break;
        case 4:
            fUdaje->edEuro->setValue(25.5);
            break;
        case 5:
            fUdaje->chbZobrazDod->setChecked(false);
            break;
        case 6:
            fUdaje->edDatVyst->setDate(QDate(2026, 12, 12));
            break;
        case 7:
            fUdaje->edSwiftDod->setText(QStringLiteral("GIBASKBX"));
            break;
        case 8:
            fUdaje->cbMena->setCurrentIndex(4);
            break;
        case 9:
            fUdaje->sgPoznamky->setCell(0, 1, QStringLiteral("riadok"));
            break;
        }
        QCOMPARE(fUdaje->dataZmenene, marks);
        // No dialog is queued here, so any dialog the change raised would be reported as
        // unexpected.
        VERIFY_DIALOGS(*p.dlg);
    }

    // The change mark comes from ending the cell editor, not from writing the cell, as both grids
    // show.
    void endOfCellEditingMarksTheInvoice() {
        Program p;
        typeIntoCell(fUdaje->sgPolozky, stNazov, 3, QStringLiteral("Tovar"));
        QCOMPARE(fUdaje->sgPolozky->cell(stNazov, 3), QStringLiteral("Tovar"));
        QVERIFY(fUdaje->dataZmenene);
        // The mark is reset by hand so the notes grid has to set it again on its own.
        fUdaje->dataZmenene = false;
        typeIntoCell(fUdaje->sgPoznamky, 0, 0, QStringLiteral("Poznamka"));
        QVERIFY(fUdaje->dataZmenene);
        VERIFY_DIALOGS(*p.dlg);
    }

    // The keyboard alone reaches every field: Tab walks the item grid's cells but leaves it past
    // its last (Shift+Tab before its first), and passes the notes grid as one stop.
    void tabRoundReachesEveryField_data() { addTabDirections(); }
    // Both directions run through the same round, started and ended at the invoice number field.
    void tabRoundReachesEveryField() {
        QFETCH(bool, forward);
        ActiveProgram p;
        // Two rate questions are queued, answered with Cancel, since the round passes both rate
        // fields and each asks as it is left.
        for (int rate = 0; rate < 2; ++rate) // leaving each rate field asks, changed or not
            p.dlg->message(QStringLiteral("ZORVAN"), rateQuestion, Kind::Confirmation,
                           dialogs::Ok | dialogs::Cancel, dialogs::Cancel);
        const QStringList passed = tabRound(fUdaje->edFaktura, forward);
        // A full round must bring focus back to where it started.
        QCOMPARE(QApplication::focusWidget(), fUdaje->edFaktura);
        // Each named field must be passed exactly once, so a field skipped or visited twice fails
        // with the whole path in the message.
        for (const char* field :
             {"edMenoOdb",     "edUlicaOdb", "edMestoOdb", "edPscOdb",   "edIcoOdb",        "edDicOdb",
              "edIcdphOdb",    "edBankaOdb", "edUcetOdb",  "edKodOdb",   "edIbanOdb",       "edTelefonOdb",
              "edMobilOdb",    "edFaxOdb",   "edMailOdb",  "edOdbDodat", "edUlicaOdbDodat", "edMestoOdbDodat",
              "edPscOdbDodat", "edPoznamka", "sgPoznamky", "edDodavatel"})
            QVERIFY2(passed.count(QLatin1String(field)) == 1, qPrintable(passed.join(' ') + " / " + field));
        // Forward, the item grid counts once per cell: 8 columns times pocetRiadkov rows;
        // backwards only its presence is checked.
        if (forward) QCOMPARE(passed.count("sgPolozky"), 8 * pocetRiadkov); // every cell of the item grid
        QVERIFY(passed.contains("sgPolozky"));
        VERIFY_DIALOGS(*p.dlg);
    }

    void itemGridTabWalksItsCells() {
        ActiveProgram p;
        StringGrid* grid = fUdaje->sgPolozky;
        grid->setFocus();
        // setCurrentCell takes row, then column: table row 0 is grid row 1, below the title.
        grid->setCurrentCell(0, 0);
        press(grid, Qt::Key_Tab);
        QCOMPARE(grid->currentColumn(), 1); // the next cell, its editor open
        // The focus is inside the grid, in the open cell editor, rather than on the grid itself.
        QVERIFY(grid->isAncestorOf(QApplication::focusWidget()));
        type(grid, QStringLiteral("Tovar"));
        press(grid, Qt::Key_Backtab, Qt::ShiftModifier);
        // The typed text is committed when Backtab leaves the cell; column 1 of table row 0 is
        // stNazov of grid row 1.
        QCOMPARE(grid->cell(stNazov, 1), QStringLiteral("Tovar")); // the cell keeps what was typed
        QCOMPARE(grid->currentColumn(), 0);
        press(grid, Qt::Key_Backtab, Qt::ShiftModifier); // before the first cell: the previous control
        // Focus is neither the grid nor a child of it, so Shift+Tab left the grid instead of
        // wrapping to its last cell.
        QVERIFY(!grid->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != grid);
        grid->setFocus();
        // The last column of the next-to-last table row is the cell the grid treats as its last.
        grid->setCurrentCell(grid->rowCount() - 2, grid->columnCount() - 1);
        press(grid, Qt::Key_Tab); // past the last cell: the next control
        QVERIFY(!grid->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != grid);
        VERIFY_DIALOGS(*p.dlg);
    }

    // In every row the area is 1366 wide and 738 high with its top at 30, so its bottom is at 768.
    void placementKeepsAWindowInsideTheArea_data() {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<bool>("heightMayChange");
        QTest::addColumn<int>("minimumHeight");
        QTest::addColumn<QRect>("placed");
        // The area: 1366 x 738 below a panel 30 high.
        QTest::newRow("fits: as wanted") << QRect(-5, 40, 800, 600) << true << 500 << QRect(-5, 40, 800, 600);
        // 786 is more than 738, so the height is cut to 738 and the top moved to 30, the area's
        // top.
        QTest::newRow("too high: cut, at the top")
            << QRect(178, -9, 1010, 786) << true << 500 << QRect(178, 30, 1010, 738);
        // The minimum 760 is above the area's 738, so the height stops at 760 and the window still
        // starts at 30, reaching 22 below the area.
        QTest::newRow("too high, not below the minimum")
            << QRect(178, -9, 1010, 786) << true << 760 << QRect(178, 30, 1010, 760);
        // With a fixed height the 800 stays, and only the top moves up to 30.
        QTest::newRow("too high, fixed height")
            << QRect(100, 200, 600, 800) << false << 800 << QRect(100, 30, 600, 800);
        // Width 1500 exceeds 1366; the window cannot fit, so it is shifted to x 0 to keep its left
        // edge visible.
        QTest::newRow("too wide: the left edge shows")
            << QRect(-50, 300, 1500, 400) << true << 400 << QRect(0, 300, 1500, 400);
        // Starting at 700 and 900 high, it is cut to 738 and moved up to 30.
        QTest::newRow("too high, far down: pulled up")
            << QRect(40, 700, 700, 900) << true << 300 << QRect(40, 30, 700, 738);
    }
    void placementKeepsAWindowInsideTheArea() {
        QFETCH(QRect, wanted);
        QFETCH(bool, heightMayChange);
        QFETCH(int, minimumHeight);
        QFETCH(QRect, placed);
        // fitted gets the wanted rectangle, the area, the height rule and the minimum, and must
        // give back exactly the expected rectangle.
        QCOMPARE(toplevel::fitted(wanted, QRect(0, 30, 1366, 738), heightMayChange, minimumHeight), placed);
    }

    // On a 1366 x 768 screen the main window, 786 high, opens cut to the screen with its title
    // inside it; the preview and the registers fit and open where they always did.
    void windowsOpenInsideALaptopScreen() {
        // The checks compare against fixed pixel sizes, so they are only meaningful on that exact
        // screen.
        if (QApplication::primaryScreen()->availableGeometry() != QRect(0, 0, 1366, 768))
            QSKIP("needs the 1366 x 768 screen of its own CTest entry");
        Program p;
        const QRect area(0, 0, 1366, 768);
        // Centred as far as the window system's frame lets a place be exact.
        const auto centredOn = [](const QWidget* w, QPoint centre) {
            // A Manhattan distance of at most 4 pixels between the frame's centre and the target
            // counts as centred.
            return (w->frameGeometry().center() - centre).manhattanLength() <= 4;
        };
        // Under a window manager the frame is known once the window is shown: then it fits whole.
        fUdaje->show();
        // Under xcb the frame includes decorations only after the window manager has added them;
        // until the frame size differs from the client size, the containment check would measure
        // only the client area.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QTRY_VERIFY(fUdaje->frameGeometry().size() != fUdaje->size());
        // The failure message prints the frame's place and size, to show how far the window went
        // outside.
        QTRY_VERIFY2(area.contains(fUdaje->frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(fUdaje->frameGeometry().x())
                                    .arg(fUdaje->frameGeometry().y())
                                    .arg(fUdaje->frameGeometry().width())
                                    .arg(fUdaje->frameGeometry().height())));
        // The width stays 1010 and is not cut; only the height shrinks, and it is still over 700.
        QCOMPARE(fUdaje->width(), 1010);
        QVERIFY(fUdaje->height() > 700);
        // Horizontally the frame is centred on the screen within 2 pixels.
        QVERIFY(qAbs(fUdaje->frameGeometry().center().x() - area.center().x()) <= 2);
        QCOMPARE(fNahlad->size(), QSize(800, 750));
        QVERIFY(centredOn(fNahlad, area.center()));
        fZoznam->show();
        QCOMPARE(fZoznam->size(), QSize(1150, 550));
        // The registers window is centred on the main window, not on the screen.
        QVERIFY(centredOn(fZoznam, fUdaje->frameGeometry().center()));
        VERIFY_DIALOGS(*p.dlg);
    }

    void typingLimitsKeepLongerProgramTexts() {
        Program p;
        const QString longNumber = QStringLiteral("123456789012345");
        // A program-set text of 15 characters is taken whole, beyond what the user may type.
        fUdaje->edFaktura->setText(longNumber);
        QCOMPARE(fUdaje->edFaktura->text(), longNumber);
        fUdaje->edFaktura->setFocus();
        fUdaje->edFaktura->end(false);
        // With the cursor at the end, a typed 9 is refused because the text is already over the
        // typing limit.
        QTest::keyClicks(fUdaje->edFaktura, QStringLiteral("9"));
        QCOMPARE(fUdaje->edFaktura->text(), longNumber);
        QTest::keyClick(fUdaje->edFaktura, Qt::Key_Backspace);
        // Backspace still works, shortening the text to its first 14 characters.
        QCOMPARE(fUdaje->edFaktura->text(), longNumber.left(14));
        fUdaje->edKonst->clear();
        QTest::keyClicks(fUdaje->edKonst, QStringLiteral("123456"));
        // Six typed digits leave only four: the field takes no more than that from typing.
        QCOMPARE(fUdaje->edKonst->text(), QStringLiteral("1234"));
    }

    void typedPaymentThatNamesNoEntryChoosesNone() {
        Program p;
        QLineEdit* edit = fUdaje->cbPlatba->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("Sek"));
        // A typed text that matches no entry leaves the index at -1 but keeps the text as the
        // box's current text, and it marks the invoice.
        QCOMPARE(fUdaje->cbPlatba->currentIndex(), -1);
        QCOMPARE(fUdaje->cbPlatba->currentText(), QStringLiteral("Sek"));
        QVERIFY(fUdaje->dataZmenene);
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("V hotovosti"));
        // Typing an entry's full text selects that entry, here index 1.
        QCOMPARE(fUdaje->cbPlatba->currentIndex(), 1);
    }

    void paymentIsPickedFromItsOpenedList() {
        Program p;
        fUdaje->cbPlatba->setFocus();
        // F4 opens the drop-down list; QTRY waits for the popup to show.
        QTest::keyClick(fUdaje->cbPlatba, Qt::Key_F4);
        QTRY_VERIFY(fUdaje->cbPlatba->view()->isVisible());
        // The list has exactly two entries.
        QCOMPARE(fUdaje->cbPlatba->view()->model()->rowCount(), 2);
        QTest::keyClick(fUdaje->cbPlatba->view(), Qt::Key_Down);
        QTest::keyClick(fUdaje->cbPlatba->view(), Qt::Key_Return);
        QTRY_VERIFY(!fUdaje->cbPlatba->view()->isVisible());
        // Down moves to the second entry and Return picks it, closing the list.
        QCOMPARE(fUdaje->cbPlatba->currentText(), QStringLiteral("V hotovosti"));
        QVERIFY(fUdaje->cbPlatba->isEditable());
    }

    void otherCurrencyChecksAndLocksDualDisplay() {
        Program p;
        QVERIFY(!fUdaje->chbDualne->isChecked());
        fUdaje->chbInaMena->setChecked(true);
        // Checking another currency forces dual display on and locks it.
        QVERIFY(fUdaje->chbDualne->isChecked());
        QVERIFY(!fUdaje->chbDualne->isEnabled());
        QVERIFY(fUdaje->dataZmenene);
        fUdaje->chbInaMena->setChecked(false);
        // Unchecking releases the lock but leaves dual display checked.
        QVERIFY(fUdaje->chbDualne->isChecked());
        QVERIFY(fUdaje->chbDualne->isEnabled());
    }

    void nonPayerLocksTheVatPanel() {
        Program p;
        fUdaje->seDph20->setValue(23);
        fUdaje->chbNeDph->setChecked(true);
        // Marking the supplier a non-payer disables the VAT panel and the rate field in it.
        QVERIFY(!fUdaje->pDPH->isEnabled());
        QVERIFY(!fUdaje->seDph20->isEnabled());
        QVERIFY(fUdaje->dataZmenene);
        fUdaje->chbNeDph->setChecked(false);
        QVERIFY(fUdaje->pDPH->isEnabled());
        // The rate set before the lock survives locking and unlocking.
        QCOMPARE(fUdaje->seDph20->value(), 23);
    }

    void supplierPanelSwitch() {
        Program p;
        fUdaje->chbZobrazDod->setChecked(false);
        QVERIFY(fUdaje->pDodavatel->isHidden());
        // Hiding the supplier panel shrinks the window to 500 high and showing it grows it to 780,
        // without marking the invoice.
        QCOMPARE(fUdaje->height(), 500);
        fUdaje->chbZobrazDod->setChecked(true);
        QVERIFY(!fUdaje->pDodavatel->isHidden());
        QCOMPARE(fUdaje->height(), 780);
        QVERIFY(!fUdaje->dataZmenene);
    }

    void vatRateRule_data() {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("coded");
        QTest::addColumn<QString>("textRow");
        // Each row gives how the rate edit ends, the answer to the rate question, the expected
        // rates of the two coded rows, and the expected rate of the text-only row.
        QTest::newRow("Tab, OK: every coded row gets the rate")
            << "Tab" << int(dialogs::Ok) << QStringList{"23", "23"} << "5";
        QTest::newRow("Enter, Cancel: the cells stay")
            << "Enter" << int(dialogs::Cancel) << QStringList{"20", "10"} << "5";
        QTest::newRow("Backtab, OK") << "Backtab" << int(dialogs::Ok) << QStringList{"23", "23"} << "5";
        QTest::newRow("a click into another field, Cancel")
            << "click" << int(dialogs::Cancel) << QStringList{"20", "10"} << "5";
    }
    void vatRateRule() {
        QFETCH(QString, end);
        QFETCH(int, answer);
        QFETCH(QStringList, coded);
        QFETCH(QString, textRow);
        ActiveProgram p;
        // Rows 1 and 3 have codes and rates 20 and 10; row 2 has no code and a rate of 5.
        polozka(*fUdaje, 1, {"K1", "A", "1", "ks", "10", "20"});
        polozka(*fUdaje, 2, {"", "pokračovanie", "", "", "", "5"});
        polozka(*fUdaje, 3, {"K3", "B", "1", "ks", "10", "10"});
        typeRate(fUdaje->seDph20, QStringLiteral("23"));
        // Typing alone asks nothing: the question waits for the end of the edit.
        QCOMPARE(p.dlg->log, QStringList());
        p.dlg->message(QStringLiteral("ZORVAN"), rateQuestion, Kind::Confirmation,
                       dialogs::Ok | dialogs::Cancel, dialogs::Button(answer));
        endEdit(end);
        VERIFY_DIALOGS(*p.dlg);
        // Whatever the answer, the rate list of the grid offers 0, 10 and the new 23.
        QCOMPARE(fUdaje->sgPolozky->pickList(stDph), (QStringList{"0", "10", "23"}));
        QCOMPARE(fUdaje->sgPolozky->cell(stDph, 1), coded[0]);
        QCOMPARE(fUdaje->sgPolozky->cell(stDph, 3), coded[1]);
        // Row 2 has no code, so it keeps its 5 even when OK sets 23 on rows 1 and 3.
        QCOMPARE(fUdaje->sgPolozky->cell(stDph, 2), textRow);
        QVERIFY(fUdaje->dataZmenene);
    }

    // Leaving the rate field for another window, a popup or a modal dialog does not end the edit:
    // no question comes, but the typed rate has marked the invoice, so New offers to save it.
    void rateQuestionWaitsForTheEndOfTheEdit_data() {
        // Each row names one way to take focus away from the rate field without ending its edit.
        QTest::addColumn<QString>("away");
        QTest::newRow("another window activated") << "window";
        QTest::newRow("a modal dialog") << "dialog";
        QTest::newRow("the field's context menu") << "popup";
    }
    void rateQuestionWaitsForTheEndOfTheEdit() {
        QFETCH(QString, away);
        ActiveProgram p;
        typeRate(fUdaje->seDph20, QStringLiteral("23"));
        // Typing alone has already marked the invoice, before any question.
        QVERIFY(fUdaje->dataZmenene);
        if (away == "window") {
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else if (away == "dialog") {
            QDialog dialog(fUdaje);
            new QLineEdit(&dialog);
            dialog.setModal(true);
            dialog.show();
            dialog.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &dialog);
            // The modal dialog has taken focus from the rate field, and closing it ends the case.
            QVERIFY(!fUdaje->seDph20->hasFocus());
            dialog.close();
        } else {
            // The field's menu runs its own event loop: it is closed from there.
            bool shown = false;
            // A zero timeout fires inside the menu's own event loop, after the menu has opened, so
            // it can find and close the popup.
            QTimer::singleShot(0, [&shown] {
                if (QWidget* menu = QApplication::activePopupWidget()) {
                    shown = true;
                    menu->close();
                }
            });
            // The menu's loop returns only once it is closed, so shown tells whether the menu
            // really opened.
            openContextMenu(fUdaje->seDph20, QPoint(8, fUdaje->seDph20->height() / 2));
            QVERIFY(shown);
        }
        // None of the three ways raised the rate question.
        QCOMPARE(p.dlg->log, QStringList());
        QCOMPARE(fUdaje->seDph20->value(), 23);
        // Because the typed rate marked the invoice, New asks to save it; the queued answer No
        // lets it go on.
        p.dlg->message(QStringLiteral("ZORVAN"), QStringLiteral("Chcete uložiť vytvorenú faktúru?"),
                       Kind::Confirmation, dialogs::Yes | dialogs::No, dialogs::No);
        fUdaje->btNova->trigger();
        VERIFY_DIALOGS(*p.dlg);
    }

    void currencyChoiceTakesThePreferencesRate_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("marks");
        QTest::addColumn<bool>("error");
        // Each row gives the preferences cell, the rate expected in edEuro afterwards, whether the
        // invoice is marked, and whether an error report is expected.
        QTest::newRow("a rate") << "25,5" << 25.5 << true << false;
        // With an empty cell, edEuro keeps its starting 30.126, yet the choice still marks the
        // invoice.
        QTest::newRow("no rate entered: the invoice keeps its own") << "" << 30.126 << true << false;
        // A non-numeric cell raises an error report naming the text, keeps 30.126 and leaves the
        // invoice unmarked.
        QTest::newRow("not a number") << "abc" << 30.126 << false << true;
    }
    void currencyChoiceTakesThePreferencesRate() {
        QFETCH(QString, cell);
        QFETCH(double, rate);
        QFETCH(bool, marks);
        QFETCH(bool, error);
        Program p;
        // The test fills column 1, row 2 of the preferences rate grid and expects choosing entry 1
        // to read it.
        fNastavene->sgKurzy->setCell(1, 2, cell);
        if (error) p.dlg->errorReport(QStringLiteral("abc"));
        fUdaje->cbMena->setCurrentIndex(1);
        // setCurrentIndex does not emit activated in Qt, so the signal a user's choice emits is
        // sent by hand; setting the index alone does not mark (changedFlag, case 8).
        emit fUdaje->cbMena->activated(1);
        VERIFY_DIALOGS(*p.dlg);
        QCOMPARE(fUdaje->edEuro->value(), rate);
        QCOMPARE(fUdaje->dataZmenene, marks);
    }

    void deleteMovesRowsAndTheirOrigin() {
        Program p;
        polozka(*fUdaje, 1, {"K1", "A", "1", "ks", "1", "20", "0", "0"}, PolozkaTovar);
        polozka(*fUdaje, 2, {"K2", "B", "2", "ks", "2", "20", "0", "0"}, PolozkaSluzba);
        polozka(*fUdaje, 3, {"K3", "C", "3", "ks", "3", "10", "5", "7"}, PolozkaTovar);
        polozka(*fUdaje, 4, {"K4", "D", "4", "m", "4", "0", "1", "2"}, PolozkaSluzba);
        polozka(*fUdaje, pocetRiadkov, {"K30", "Z"}, PolozkaTovar);
        // Pressing a cell in row 2 makes it the target of the delete command.
        pressCell(stPocet, 2);
        QCOMPARE(fUdaje->riadokKlik, 2);
        QCOMPARE(fUdaje->stlpecKlik, int(stPocet));
        p.dlg->message(QStringLiteral("ZORVAN"), QStringLiteral("Chcete vymazať položku \"B\"?"),
                       Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        fUdaje->btVymaz->trigger();
        VERIFY_DIALOGS(*p.dlg);
        // Rows 3 and 4 move up to 2 and 3 with their item types.
        QCOMPARE(row(2), (QStringList{"K3", "C", "3", "ks", "3", "10", "5", "7"}));
        QCOMPARE(row(3), (QStringList{"K4", "D", "4", "m", "4", "0", "1", "2"}));
        QCOMPARE(fUdaje->typPolozky[2], quint8(PolozkaTovar));
        QCOMPARE(fUdaje->typPolozky[3], quint8(PolozkaSluzba));
        // The last row's content moves up to row 29, so every row below the deleted one shifts by
        // one.
        QCOMPARE(row(29), (QStringList{"K30", "Z", "", "", "", "", "", ""}));
        QCOMPARE(fUdaje->typPolozky[29], quint8(PolozkaTovar));
        // The freed last row is emptied and its type reset to PolozkaRucne.
        QCOMPARE(row(pocetRiadkov), QStringList(8, QString()));
        QCOMPARE(fUdaje->typPolozky[pocetRiadkov], quint8(PolozkaRucne));
        QVERIFY(fUdaje->dataZmenene);
    }

    void deleteTargetsRowOneBeforeAnyPressAndAfterTheTitleRow() {
        Program p;
        polozka(*fUdaje, 1, {"K1", "Prvá"});
        polozka(*fUdaje, 2, {"K2", "Druhá"});
        p.dlg->message(QStringLiteral("ZORVAN"), QStringLiteral("Chcete vymazať položku \"Prvá\"?"),
                       Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Cancel);
        // Before any press the delete command asks about row 1; the answer Cancel keeps it.
        fUdaje->mnVymaz->trigger();
        pressCell(stNazov, 2);
        QTest::mousePress(fUdaje->sgPolozky->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(5, 5));
        // A press on the title row clears the recorded row to 0, yet delete still names row 1
        // below.
        QCOMPARE(fUdaje->riadokKlik, 0);
        p.dlg->message(QStringLiteral("ZORVAN"), QStringLiteral("Chcete vymazať položku \"Prvá\"?"),
                       Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Cancel);
        fUdaje->btVymaz->trigger();
        VERIFY_DIALOGS(*p.dlg);
        QCOMPARE(fUdaje->sgPolozky->cell(stNazov, 1), QStringLiteral("Prvá"));
        // Both questions were cancelled, so the row stays and the invoice stays unmarked.
        QVERIFY(!fUdaje->dataZmenene);
    }

    // A press of any button on the title row, on a column title or on the border between two,
    // leaves no item row as the target of the delete command.
    void titleRowPressTargetsNoRow_data() {
        // Rows cover left, right and middle buttons, each on a column title and on its border.
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("border");
        for (const auto& [name, button] :
             {std::pair{"left", Qt::LeftButton}, std::pair{"right", Qt::RightButton},
              std::pair{"middle", Qt::MiddleButton}}) {
            QTest::addRow("%s button on a title", name) << int(button) << false;
            QTest::addRow("%s button on a border", name) << int(button) << true;
        }
    }
    void titleRowPressTargetsNoRow() {
        QFETCH(int, button);
        QFETCH(bool, border);
        Program p;
        polozka(*fUdaje, 1, {"K1", "Prvá"});
        polozka(*fUdaje, 2, {"K2", "Druhá"});
        pressCell(stNazov, 2);
        QCOMPARE(fUdaje->riadokKlik, 2);
        QHeaderView* title = fUdaje->sgPolozky->horizontalHeader();
        const int x =
            title->sectionViewportPosition(stNazov) + (border ? title->sectionSize(stNazov) - 1 : 20);
        const QPoint at(x, title->height() / 2);
        QTest::mousePress(title->viewport(), Qt::MouseButton(button), {}, at);
        QTest::mouseRelease(title->viewport(), Qt::MouseButton(button), {}, at);
        // Any button, on a title or a border, clears the recorded row.
        QCOMPARE(fUdaje->riadokKlik, 0);
        p.dlg->message(QStringLiteral("ZORVAN"), QStringLiteral("Chcete vymazať položku \"Prvá\"?"),
                       Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Cancel);
        fUdaje->btVymaz->trigger();
        VERIFY_DIALOGS(*p.dlg);
    }

    void doubleClickOnTheTitleRowMarksTheInvoice() {
        Program p;
        QHeaderView* title = fUdaje->sgPolozky->horizontalHeader();
        // A double-click 20 pixels into the name column's title is enough to mark the invoice.
        QTest::mouseDClick(title->viewport(), Qt::LeftButton, {},
                           QPoint(title->sectionViewportPosition(stNazov) + 20, title->height() / 2));
        QVERIFY(fUdaje->dataZmenene);
    }

    // Text the user pastes or drops is refused whole when it would make the field longer than its
    // limit (12 characters for the invoice number), and taken when it fits.
    void pastesAndDropsKeepToTheLimit_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        for (const char* way : {"context menu", "middle button", "drop"}) {
            // The field starts with 10 characters; "abc" would make 13, over the 12 limit, so it
            // is refused whole, while "ab" makes exactly 12 and is taken.
            QTest::addRow("%s, too long", way) << way << "abc" << false;
            QTest::addRow("%s, fits", way) << way << "ab" << true;
        }
    }
    void pastesAndDropsKeepToTheLimit() {
        QFETCH(QString, way);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        Program p;
        QLineEdit* edit = fUdaje->edFaktura;
        const QString number = QStringLiteral("1234567890");
        edit->setText(number);
        const QPoint at = edit->rect().center();
        if (way == "context menu") {
            QApplication::clipboard()->setText(text);
            auto* menu = qobject_cast<QMenu*>(openContextMenu(edit, at));
            QVERIFY(menu);
            QAction* paste = nullptr;
            for (QAction* a : menu->actions())
                if (a->text().startsWith(QLatin1String("&Paste"))) paste = a;
            QVERIFY(paste);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        } else if (way == "middle button") {
            // Without a selection clipboard there is nothing for the middle button to paste, so
            // the case is skipped.
            if (!QApplication::clipboard()->supportsSelection())
                QSKIP("this system has no selection to paste");
            QApplication::clipboard()->setText(text, QClipboard::Selection);
            QTest::mouseClick(edit, Qt::MiddleButton, {}, at);
        } else {
            // Enter, move and drop events are sent in order, as a drag over the field would send
            // them.
            QMimeData mime;
            mime.setText(text);
            QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(edit, &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(edit, &move);
            QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(edit, &drop);
            // Only the drop event says outright whether the text was taken.
            QCOMPARE(drop.isAccepted(), taken);
        }
        // 12 characters when taken, the untouched 10 when refused, and the text contains either
        // the pasted part or the old number.
        QCOMPARE(edit->text().size(), taken ? 12 : 10);
        QVERIFY(edit->text().contains(taken ? text : number));
    }

    void clearAllItems_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << int(dialogs::Ok);
        QTest::newRow("Cancel") << int(dialogs::Cancel);
    }
    void clearAllItems() {
        QFETCH(int, answer);
        Program p;
        // Rows 1 and 30 are filled, with item types PolozkaTovar and PolozkaSluzba.
        polozka(*fUdaje, 1, {"K1", "A", "1"}, PolozkaTovar);
        polozka(*fUdaje, 30, {"", "B"}, PolozkaSluzba);
        p.dlg->message(QStringLiteral("ZORVAN"), QStringLiteral("Skutočne chcete vymazať všetky položky?"),
                       Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Button(answer));
        fUdaje->btVymazVse->trigger();
        VERIFY_DIALOGS(*p.dlg);
        const bool ok = answer == dialogs::Ok;
        // OK empties both rows, resets row 30 to PolozkaRucne and marks the invoice; Cancel leaves
        // everything as it was.
        QCOMPARE(fUdaje->sgPolozky->cell(stNazov, 1).isEmpty(), ok);
        QCOMPARE(fUdaje->sgPolozky->cell(stNazov, 30).isEmpty(), ok);
        QCOMPARE(fUdaje->typPolozky[30], quint8(ok ? PolozkaRucne : PolozkaSluzba));
        // The title row 0 keeps its "Kód" title either way.
        QCOMPARE(fUdaje->sgPolozky->cell(stKod, 0), QStringLiteral("Kód"));
        QCOMPARE(fUdaje->dataZmenene, ok);
    }
};

QTEST_MAIN(TestEditor)
#include "test_editor.moc"
