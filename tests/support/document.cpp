/*
 * Test helpers for the invoice window TfUdaje: dokument snapshots every named control into a
 * sorted map so two windows or two moments can be compared. The other functions fill the window
 * with a full invoice or a single item, or set its stored-state fields directly. ulozenaAZabudnuta
 * stores through fFaktury before zeroing the window's database fields.
 */
#include "support/document.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include "editor/uFaktura.h"
#include "platform/numbers.h"
#include "registers/uDoklady.h"

namespace {
// Named controls of the window; Qt names the inner parts of its own widgets "qt_...".
bool isDocumentControl(const QString& name) {
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}
} // namespace

QMap<QString, QString> dokument(const TfUdaje& w) {
    QMap<QString, QString> d;
    // Only widgets under the central widget are read; controls of kinds not listed below are left
    // out of the map.
    for (const QWidget* o : w.centralWidget()->findChildren<QWidget*>()) {
        const QString n = o->objectName();
        if (!isDocumentControl(n)) continue;
        // Keys are object names; grids get one key per cell of their non-fixed rows, such as
        // sgPolozky[1,2] for column 1 of row 2, and a combo box gives its index, a space and its
        // text.
        if (auto* e = qobject_cast<const QLineEdit*>(o))
            d[n] = e->text();
        else if (auto* de = qobject_cast<const DateEdit*>(o))
            d[n] = de->text();
        else if (auto* c = qobject_cast<const QCheckBox*>(o))
            d[n] = c->isChecked() ? "checked" : "unchecked";
        else if (auto* cb = qobject_cast<const QComboBox*>(o))
            d[n] = QString::number(cb->currentIndex()) + " " + cb->currentText();
        else if (auto* s = qobject_cast<const QSpinBox*>(o))
            d[n] = QString::number(s->value());
        else if (auto* ds = qobject_cast<const QDoubleSpinBox*>(o))
            d[n] = num::shortest(ds->value());
        else if (auto* g = qobject_cast<const StringGrid*>(o))
            for (int r = g->fixedRows(); r < g->rowCount(); ++r)
                for (int c = 0; c < g->columnCount(); ++c)
                    d[QStringLiteral("%1[%2,%3]").arg(n).arg(c).arg(r)] = g->cell(c, r);
    }
    return d;
}

void polozka(TfUdaje& w, int r, const QStringList& bunky, int typ) {
    // All eight cells are written, so cells missing from bunky are cleared; typ is stored cut to
    // one byte.
    for (int c = 0; c < 8; ++c)
        w.sgPolozky->setCell(c, r, bunky.value(c));
    w.typPolozky[r] = quint8(typ);
}

void vyplnFakturu(TfUdaje& w, int riadkov) {
    int i = 0;
    for (QLineEdit* e : w.centralWidget()->findChildren<QLineEdit*>())
        if (isDocumentControl(e->objectName()))
            e->setText(QStringLiteral("%1 čšžľ %2").arg(e->objectName()).arg(++i));
    w.edFaktura->setText(QStringLiteral("2024015"));
    w.edVariab->setText(QStringLiteral("2024015"));
    w.edKonst->setText(QStringLiteral("0308"));
    w.edDatVyst->setText(QStringLiteral("15.03.2024"));
    w.edDatSplat->setText(QStringLiteral("29.03.2024"));
    w.edDatPlnenie->setText(QStringLiteral("14.03.2024"));
    w.cbPlatba->setCurrentIndex(1);
    w.sgPoznamky->setCell(0, 0, QStringLiteral("Zapísaná v OR Žilina"));
    w.sgPoznamky->setCell(0, 1, QStringLiteral("vložka 123/L"));
    w.chbNeDph->setChecked(false);
    w.cbMena->setCurrentIndex(1);
    w.chbInaMena->setChecked(true);
    w.edEuro->setValue(25.5);
    w.seDph20->setValue(23);
    w.seDph10->setValue(5);
    w.chbZalohova->setChecked(true);
    for (int r = 1; r <= riadkov; ++r) {
        const QStringList cells = {QStringLiteral("K%1").arg(r),   QStringLiteral("Položka č. %1").arg(r),
                                   QStringLiteral("2,5"),          QStringLiteral("ks"),
                                   QStringLiteral("%1,20").arg(r), QStringLiteral("23"),
                                   QStringLiteral("1,5"),          QStringLiteral("10")};
        for (int c = 0; c < 8; ++c)
            w.sgPolozky->setCell(c, r, cells[c]);
    }
    // Row 2 becomes a text row with only the name cell set, so with riadkov of 3 the grid holds
    // items in rows 1 and 3.
    if (riadkov >= 2) {
        // A text row continuing the first item's name.
        for (int c = 0; c < 8; ++c)
            w.sgPolozky->setCell(c, 2, QString());
        w.sgPolozky->setCell(stNazov, 2, QStringLiteral("pokračovanie názvu"));
    }
}

void vyplnJednuPolozku(TfUdaje& w) {
    w.edFaktura->setText(QStringLiteral("2024001"));
    polozka(w, 1,
            {QStringLiteral("K1"), QStringLiteral("Tovar"), QStringLiteral("2"), QStringLiteral("ks"),
             QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("0"), QStringLiteral("0")});
}

void akoVystavena(TfUdaje& w) {
    w.fakturaVDb = 1;
    w.stavFaktury = 0;
    w.dataZmenene = false;
}

void ulozenaAZabudnuta(TfUdaje& w) {
    // qFatal ends the test run if storing fails; only after a successful store are fakturaVDb and
    // idFakturyVDb zeroed.
    if (!fFaktury->uloz_DB()) qFatal("the invoice could not be stored");
    w.fakturaVDb = 0;
    w.idFakturyVDb = 0;
}

QString fixture(const QString& name) {
    // ZORVAN_TEST_DATA must be a string literal, since it is joined to "/" at compile time.
    return QStringLiteral(ZORVAN_TEST_DATA "/") + name;
}
