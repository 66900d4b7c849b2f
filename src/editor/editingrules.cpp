// How the main window reacts to the user's edits beyond marking the invoice as changed.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include "editor/uFaktura.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "settings/uNastavene.h"

void TfUdaje::ZmenaDat() {
    dataZmenene = true;
}

// A checked box (not a VAT payer) disables the whole VAT panel.
void TfUdaje::chbNeDphChange() {
    pDPH->setEnabled(!chbNeDph->isChecked());
    dataZmenene = true;
}

void TfUdaje::chbZobrazDodChange() {
    const bool shown = chbZobrazDod->isChecked();
    pDodavatel->setVisible(shown);
    // The width stays the same, and only the height follows the supplier panel.
    resize(width(), shown ? 780 : 500);
}

void TfUdaje::chbInaMenaChange() {
    dataZmenene = true;
    if (chbInaMena->isChecked()) {
        // Another currency forces dual amounts and locks the box. Unchecking only unlocks it and
        // keeps it checked.
        chbDualne->setChecked(true);
        chbDualne->setEnabled(false);
    } else {
        chbDualne->setEnabled(true);
    }
}

void TfUdaje::nastavKurzZPredvolieb(int k) {
    // A negative index means the combo box has no current item.
    if (k < 0) throw ConversionError(QStringLiteral("Nie je zvolená mena, ktorej kurz sa dá prevziať."));
    // Currency index k reads row k + 1 of the preferences' rate grid, so index 0 reads row 1.
    const QString cell = fNastavene->sgKurzy->cell(1, k + 1);
    // A rate that was never entered is no rate: the invoice keeps the one it has.
    if (cell.trimmed().isEmpty()) return;
    edEuro->setValue(num::toDecimal(cell));
}

void TfUdaje::cbMenaChange() {
    // If this throws, the invoice is not marked as changed.
    nastavKurzZPredvolieb(cbMena->currentIndex());
    dataZmenene = true;
}

void TfUdaje::obnovZoznamDph() {
    // The pick list is "0" and the two current rates, for example "0", "10", "20".
    sgPolozky->setPickList(
        stDph, {QStringLiteral("0"), QString::number(seDph10->value()), QString::number(seDph20->value())});
}

void TfUdaje::vatRule(QSpinBox* field) {
    dataZmenene = true;
    // The pick list follows the new rate whatever the user answers.
    obnovZoznamDph();
    if (dialogs::message(QStringLiteral("ZORVAN"),
                         QStringLiteral("Chcete zmeniť sadzbu DPH vo všetkých položkách faktúry?"),
                         dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel) == dialogs::Ok) {
        const QString rate = QString::number(field->value());
        // Only rows with a code get the rate; empty rows stay empty.
        for (int r = 1; r <= pocetRiadkov; ++r)
            if (!sgPolozky->cell(stKod, r).isEmpty()) sgPolozky->setCell(stDph, r, rate);
    }
}

void TfUdaje::seDph10Change() {
    vatRule(seDph10);
}
void TfUdaje::seDph20Change() {
    vatRule(seDph20);
}

void TfUdaje::btVymazClick() {
    // A row of 0, as before any press, is taken as row 1.
    const int r = riadokKlik == 0 ? 1 : riadokKlik;
    if (dialogs::message(QStringLiteral("ZORVAN"),
                         QStringLiteral("Chcete vymazať položku \"%1\"?").arg(sgPolozky->cell(stNazov, r)),
                         dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel) != dialogs::Ok)
        return;
    // Each row below r moves up one, with its item type. For example, r = 3 moves rows 4..30 to
    // 3..29, and then row 30 is blanked.
    for (int i = r; i < pocetRiadkov; ++i) {
        for (int c = 0; c < 8; ++c)
            sgPolozky->setCell(c, i, sgPolozky->cell(c, i + 1));
        typPolozky[i] = typPolozky[i + 1];
    }
    for (int c = 0; c < 8; ++c)
        sgPolozky->setCell(c, pocetRiadkov, QString());
    // The freed last row counts as a hand-entered item.
    typPolozky[pocetRiadkov] = PolozkaRucne;
    dataZmenene = true;
}

void TfUdaje::btVymazVseClick() {
    if (dialogs::message(QStringLiteral("ZORVAN"), QStringLiteral("Skutočne chcete vymazať všetky položky?"),
                         dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel) != dialogs::Ok)
        return;
    sgPolozky->clearCells();
    typPolozky.fill(PolozkaRucne);
    dataZmenene = true;
}

void TfUdaje::sgPolozkyMouseDown(int column, int row) {
    // A press beside the cells names no cell; the item commands then keep the last row pressed.
    if (column < 0 || row < 0) return;
    stlpecKlik = column;
    // btVymazClick deletes this row.
    riadokKlik = row;
}

void TfUdaje::sgPolozkyDblClick() {
    dataZmenene = true;
}
