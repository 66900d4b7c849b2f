#include "editor/invoicefile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include "editor/uFaktura.h"
#include "platform/numbers.h"
#include "platform/textfiles.h"

namespace faktura {

namespace {
QString jedenRiadok(QString v) {
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return v;
}
} // namespace

QStringList zostav(const QStringList& hodnoty, const std::array<Polozka, 31>& polozky) {
    QStringList lines;
    lines.reserve(maxRiadkov);
    lines << hlavicka21;
    for (const QString& v : hodnoty) lines << jedenRiadok(v);
    for (int r = 1; r <= 30; ++r) {
        if (r > 1 && polozky[r][stNazov].isEmpty()) break;
        for (const QString& cell : polozky[r]) lines << jedenRiadok(cell);
    }
    return lines;
}

QString bodkaNaCiarku(const QString& text) {
    QString s = text;
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    if (dot >= 0) s[dot] = QLatin1Char(',');
    return s;
}

} // namespace faktura

void TfUdaje::uloz() {
    const QStringList hodnoty = {
        edFaktura->text(),
        edDatVyst->text(),
        QString::number(cbPlatba->currentIndex()),
        edDatSplat->text(),
        edKonst->text(),
        edVariab->text(),
        edSpecif->text(),
        edMenoOdb->text(),
        edUlicaOdb->text(),
        edMestoOdb->text(),
        edPscOdb->text(),
        edTelefonOdb->text(),
        edMobilOdb->text(),
        edFaxOdb->text(),
        edMailOdb->text(),
        edIcoOdb->text(),
        edDicOdb->text(),
        edBankaOdb->text(),
        edUcetOdb->text(),
        edKodOdb->text(),
        edIcdphOdb->text(),
        edIbanOdb->text(),
        edOdbDodat->text(),
        edUlicaOdbDodat->text(),
        edMestoOdbDodat->text(),
        edPscOdbDodat->text(),
        edDodavatel->text(),
        edUlicaDod->text(),
        edPscDod->text(),
        edMestoDod->text(),
        edTelDod->text(),
        edIcoDod->text(),
        edMobilDod->text(),
        edDicDod->text(),
        edFaxDod->text(),
        edMailDod->text(),
        edBankaDod->text(),
        edUcetDod->text(),
        edKodDod->text(),
        edIbanDod->text(),
        edSwiftDod->text(),
        edIcdphDod->text(),
        edWebDod->text(),
        sgPoznamky->cell(0, 0),
        sgPoznamky->cell(0, 1),
        edPoznamka->text(),
        edDatPlnenie->text(),
        chbNeDph->isChecked() ? QStringLiteral("Neplatca_DPH") : QStringLiteral("Platca_DPH"),
        chbInaMena->isChecked() ? cbMena->currentText() : QStringLiteral("€"),
        chbDualne->isChecked() ? QStringLiteral("Dualne") : QStringLiteral(" "),
        num::shortest(edEuro->value()),
        QString::number(cbMena->currentIndex()),
        QString::number(seDph20->value()),
        QString::number(seDph10->value()),
        chbZalohova->isChecked() ? QStringLiteral("Zalohova") : QStringLiteral("Riadna"),
    };
    std::array<faktura::Polozka, 31> polozky;
    for (int r = 1; r <= pocetRiadkov; ++r)
        for (int c = 0; c < 8; ++c) polozky[r][c] = sgPolozky->cell(c, r);
    textfiles::writeLines(suborFaktury, faktura::zostav(hodnoty, polozky));
    zapisOldCislo(edFaktura->text());
    dataZmenene = false;
}
