// The main window's rules: who marks the invoice as changed, and how it reacts to the user's edits.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>

#include "editor/uFaktura.h"
#include "settings/uNastavene.h"
#include "support/dialogscript.h"
#include "support/environment.h"

using dialogs::Kind;

namespace {

// The program with its window shown, as the user sees it.
struct Program : StartedProgram {
    Program() { fUdaje->show(); }
};

void fillRow(int r, const QStringList& cells, quint8 origin = PolozkaRucne) {
    for (int c = 0; c < 8; ++c)
        fUdaje->sgPolozky->setCell(c, r, cells.value(c));
    fUdaje->typPolozky[r] = origin;
}

QStringList row(int r) {
    QStringList cells;
    for (int c = 0; c < 8; ++c)
        cells << fUdaje->sgPolozky->cell(c, r);
    return cells;
}

// The user types into a cell's editor and ends the edit with Enter.
void typeIntoCell(StringGrid* grid, int column, int r, const QString& text) {
    grid->setCell(column, r, QStringLiteral("-"));
    grid->setFocus();
    grid->editItem(grid->item(r - grid->fixedRows(), column));
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits the editor through a queued call
}

void pressCell(int column, int r) {
    QTableWidget* g = fUdaje->sgPolozky;
    const QRect rect = g->visualItemRect(g->item(r - 1, column) ? g->item(r - 1, column) : nullptr);
    QPoint p = rect.isValid()
                   ? rect.center()
                   : QPoint(g->columnViewportPosition(column) + 5, g->rowViewportPosition(r - 1) + 5);
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, p);
}

} // namespace

class TestEditor : public QObject {
    Q_OBJECT
private slots:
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
    void changedFlag() {
        QFETCH(int, what);
        QFETCH(bool, marks);
        Program p;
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
        VERIFY_DIALOGS(*p.dlg);
    }

    void endOfCellEditingMarksTheInvoice() {
        Program p;
        typeIntoCell(fUdaje->sgPolozky, stNazov, 3, QStringLiteral("Tovar"));
        QCOMPARE(fUdaje->sgPolozky->cell(stNazov, 3), QStringLiteral("Tovar"));
        QVERIFY(fUdaje->dataZmenene);
        fUdaje->dataZmenene = false;
        typeIntoCell(fUdaje->sgPoznamky, 0, 0, QStringLiteral("Poznamka"));
        QVERIFY(fUdaje->dataZmenene);
        VERIFY_DIALOGS(*p.dlg);
    }

    void typingLimitsKeepLongerProgramTexts() {
        Program p;
        const QString longNumber = QStringLiteral("123456789012345");
        fUdaje->edFaktura->setText(longNumber);
        QCOMPARE(fUdaje->edFaktura->text(), longNumber);
        fUdaje->edFaktura->setFocus();
        fUdaje->edFaktura->end(false);
        QTest::keyClicks(fUdaje->edFaktura, QStringLiteral("9"));
        QCOMPARE(fUdaje->edFaktura->text(), longNumber);
        QTest::keyClick(fUdaje->edFaktura, Qt::Key_Backspace);
        QCOMPARE(fUdaje->edFaktura->text(), longNumber.left(14));
        fUdaje->edKonst->clear();
        QTest::keyClicks(fUdaje->edKonst, QStringLiteral("123456"));
        QCOMPARE(fUdaje->edKonst->text(), QStringLiteral("1234"));
    }

    void typedPaymentThatNamesNoEntryChoosesNone() {
        Program p;
        QLineEdit* edit = fUdaje->cbPlatba->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("Sek"));
        QCOMPARE(fUdaje->cbPlatba->currentIndex(), -1);
        QCOMPARE(fUdaje->cbPlatba->currentText(), QStringLiteral("Sek"));
        QVERIFY(fUdaje->dataZmenene);
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("V hotovosti"));
        QCOMPARE(fUdaje->cbPlatba->currentIndex(), 1);
    }

    void otherCurrencyChecksAndLocksDualDisplay() {
        Program p;
        QVERIFY(!fUdaje->chbDualne->isChecked());
        fUdaje->chbInaMena->setChecked(true);
        QVERIFY(fUdaje->chbDualne->isChecked());
        QVERIFY(!fUdaje->chbDualne->isEnabled());
        QVERIFY(fUdaje->dataZmenene);
        fUdaje->chbInaMena->setChecked(false);
        QVERIFY(fUdaje->chbDualne->isChecked());
        QVERIFY(fUdaje->chbDualne->isEnabled());
    }

    void nonPayerLocksTheVatPanel() {
        Program p;
        fUdaje->seDph20->setValue(23);
        fUdaje->chbNeDph->setChecked(true);
        QVERIFY(!fUdaje->pDPH->isEnabled());
        QVERIFY(!fUdaje->seDph20->isEnabled());
        QVERIFY(fUdaje->dataZmenene);
        fUdaje->chbNeDph->setChecked(false);
        QVERIFY(fUdaje->pDPH->isEnabled());
        QCOMPARE(fUdaje->seDph20->value(), 23);
    }

    void supplierPanelSwitch() {
        Program p;
        fUdaje->chbZobrazDod->setChecked(false);
        QVERIFY(fUdaje->pDodavatel->isHidden());
        QCOMPARE(fUdaje->height(), 500);
        fUdaje->chbZobrazDod->setChecked(true);
        QVERIFY(!fUdaje->pDodavatel->isHidden());
        QCOMPARE(fUdaje->height(), 780);
        QVERIFY(!fUdaje->dataZmenene);
    }

    void vatRateRule_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("coded");
        QTest::addColumn<QString>("textRow");
        QTest::newRow("OK: every coded row gets the rate")
            << int(dialogs::Ok) << QStringList{"23", "23"} << "5";
        QTest::newRow("Cancel: the cells stay") << int(dialogs::Cancel) << QStringList{"20", "10"} << "5";
    }
    void vatRateRule() {
        QFETCH(int, answer);
        QFETCH(QStringList, coded);
        QFETCH(QString, textRow);
        Program p;
        fillRow(1, {"K1", "A", "1", "ks", "10", "20"});
        fillRow(2, {"", "pokračovanie", "", "", "", "5"});
        fillRow(3, {"K3", "B", "1", "ks", "10", "10"});
        fUdaje->seDph20->setValue(23);
        p.dlg->message(QStringLiteral("ZORVAN"),
                       QStringLiteral("Chcete zmeniť sadzbu DPH vo všetkých položkách faktúry?"),
                       Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Button(answer));
        emit fUdaje->seDph20->editingFinished();
        VERIFY_DIALOGS(*p.dlg);
        QCOMPARE(fUdaje->sgPolozky->pickList(stDph), (QStringList{"0", "10", "23"}));
        QCOMPARE(fUdaje->sgPolozky->cell(stDph, 1), coded[0]);
        QCOMPARE(fUdaje->sgPolozky->cell(stDph, 3), coded[1]);
        QCOMPARE(fUdaje->sgPolozky->cell(stDph, 2), textRow);
        QVERIFY(fUdaje->dataZmenene);
    }

    void currencyChoiceTakesThePreferencesRate_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("marks");
        QTest::addColumn<bool>("error");
        QTest::newRow("a rate") << "25,5" << 25.5 << true << false;
        QTest::newRow("no rate entered: the invoice keeps its own") << "" << 30.126 << true << false;
        QTest::newRow("not a number") << "abc" << 30.126 << false << true;
    }
    void currencyChoiceTakesThePreferencesRate() {
        QFETCH(QString, cell);
        QFETCH(double, rate);
        QFETCH(bool, marks);
        QFETCH(bool, error);
        Program p;
        fNastavene->sgKurzy->setCell(1, 2, cell);
        if (error) p.dlg->errorReport(QStringLiteral("abc"));
        fUdaje->cbMena->setCurrentIndex(1);
        emit fUdaje->cbMena->activated(1);
        VERIFY_DIALOGS(*p.dlg);
        QCOMPARE(fUdaje->edEuro->value(), rate);
        QCOMPARE(fUdaje->dataZmenene, marks);
    }

    void deleteMovesRowsAndTheirOrigin() {
        Program p;
        fillRow(1, {"K1", "A", "1", "ks", "1", "20", "0", "0"}, PolozkaTovar);
        fillRow(2, {"K2", "B", "2", "ks", "2", "20", "0", "0"}, PolozkaSluzba);
        fillRow(3, {"K3", "C", "3", "ks", "3", "10", "5", "7"}, PolozkaTovar);
        fillRow(4, {"K4", "D", "4", "m", "4", "0", "1", "2"}, PolozkaSluzba);
        fillRow(pocetRiadkov, {"K30", "Z"}, PolozkaTovar);
        pressCell(stPocet, 2);
        QCOMPARE(fUdaje->riadokKlik, 2);
        QCOMPARE(fUdaje->stlpecKlik, int(stPocet));
        p.dlg->message(QStringLiteral("ZORVAN"), QStringLiteral("Chcete vymazať položku \"B\"?"),
                       Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        fUdaje->btVymaz->trigger();
        VERIFY_DIALOGS(*p.dlg);
        QCOMPARE(row(2), (QStringList{"K3", "C", "3", "ks", "3", "10", "5", "7"}));
        QCOMPARE(row(3), (QStringList{"K4", "D", "4", "m", "4", "0", "1", "2"}));
        QCOMPARE(fUdaje->typPolozky[2], quint8(PolozkaTovar));
        QCOMPARE(fUdaje->typPolozky[3], quint8(PolozkaSluzba));
        QCOMPARE(row(29), (QStringList{"K30", "Z", "", "", "", "", "", ""}));
        QCOMPARE(fUdaje->typPolozky[29], quint8(PolozkaTovar));
        QCOMPARE(row(pocetRiadkov), QStringList(8, QString()));
        QCOMPARE(fUdaje->typPolozky[pocetRiadkov], quint8(PolozkaRucne));
        QVERIFY(fUdaje->dataZmenene);
    }

    void deleteTargetsRowOneBeforeAnyPressAndAfterTheTitleRow() {
        Program p;
        fillRow(1, {"K1", "Prvá"});
        fillRow(2, {"K2", "Druhá"});
        p.dlg->message(QStringLiteral("ZORVAN"), QStringLiteral("Chcete vymazať položku \"Prvá\"?"),
                       Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Cancel);
        fUdaje->mnVymaz->trigger();
        pressCell(stNazov, 2);
        QTest::mousePress(fUdaje->sgPolozky->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(5, 5));
        QCOMPARE(fUdaje->riadokKlik, 0);
        p.dlg->message(QStringLiteral("ZORVAN"), QStringLiteral("Chcete vymazať položku \"Prvá\"?"),
                       Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Cancel);
        fUdaje->btVymaz->trigger();
        VERIFY_DIALOGS(*p.dlg);
        QCOMPARE(fUdaje->sgPolozky->cell(stNazov, 1), QStringLiteral("Prvá"));
        QVERIFY(!fUdaje->dataZmenene);
    }

    void clearAllItems_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << int(dialogs::Ok);
        QTest::newRow("Cancel") << int(dialogs::Cancel);
    }
    void clearAllItems() {
        QFETCH(int, answer);
        Program p;
        fillRow(1, {"K1", "A", "1"}, PolozkaTovar);
        fillRow(30, {"", "B"}, PolozkaSluzba);
        p.dlg->message(QStringLiteral("ZORVAN"), QStringLiteral("Skutočne chcete vymazať všetky položky?"),
                       Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Button(answer));
        fUdaje->btVymazVse->trigger();
        VERIFY_DIALOGS(*p.dlg);
        const bool ok = answer == dialogs::Ok;
        QCOMPARE(fUdaje->sgPolozky->cell(stNazov, 1).isEmpty(), ok);
        QCOMPARE(fUdaje->sgPolozky->cell(stNazov, 30).isEmpty(), ok);
        QCOMPARE(fUdaje->typPolozky[30], quint8(ok ? PolozkaRucne : PolozkaSluzba));
        QCOMPARE(fUdaje->sgPolozky->cell(stKod, 0), QStringLiteral("Kód"));
        QCOMPARE(fUdaje->dataZmenene, ok);
    }
};

QTEST_MAIN(TestEditor)
#include "test_editor.moc"
