// The main window's invoice on the page: read from its controls, drawn into the preview's page
// picture, and the preview command.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include "editor/uFaktura.h"
#include "output/pagelayout.h"
#include "output/paintercanvas.h"
#include "output/uNahlad.h"
#include "platform/picturebox.h"
#include "platform/toplevel.h"
#include "settings/uNastavene.h"

namespace {

UdajeStrany udajeStrany(const TfUdaje& f) {
    UdajeStrany u;
    u.zalohova = f.chbZalohova->isChecked();
    u.faktura = f.edFaktura->text();

    u.dodavatel = f.edDodavatel->text();
    u.ulicaDod = f.edUlicaDod->text();
    u.pscDod = f.edPscDod->text();
    u.mestoDod = f.edMestoDod->text();
    u.telDod = f.edTelDod->text();
    u.mobilDod = f.edMobilDod->text();
    u.faxDod = f.edFaxDod->text();
    u.mailDod = f.edMailDod->text();
    u.webDod = f.edWebDod->text();
    u.icoDod = f.edIcoDod->text();
    u.dicDod = f.edDicDod->text();
    u.icdphDod = f.edIcdphDod->text();
    u.bankaDod = f.edBankaDod->text();
    u.ucetDod = f.edUcetDod->text();
    u.kodDod = f.edKodDod->text();
    u.swiftDod = f.edSwiftDod->text();
    u.ibanDod = f.edIbanDod->text();
    u.doplnujuce = {f.sgPoznamky->cell(0, 0), f.sgPoznamky->cell(0, 1)};
    u.neDph = f.chbNeDph->isChecked();

    u.menoOdb = f.edMenoOdb->text();
    u.ulicaOdb = f.edUlicaOdb->text();
    u.pscOdb = f.edPscOdb->text();
    u.mestoOdb = f.edMestoOdb->text();
    u.icoOdb = f.edIcoOdb->text();
    u.dicOdb = f.edDicOdb->text();
    u.icdphOdb = f.edIcdphOdb->text();
    u.telefonOdb = f.edTelefonOdb->text();
    u.mobilOdb = f.edMobilOdb->text();
    u.faxOdb = f.edFaxOdb->text();
    u.mailOdb = f.edMailOdb->text();
    u.bankaOdb = f.edBankaOdb->text();
    u.ucetOdb = f.edUcetOdb->text();
    u.kodOdb = f.edKodOdb->text();
    u.ibanOdb = f.edIbanOdb->text();
    u.odbDodat = f.edOdbDodat->text();
    u.ulicaOdbDodat = f.edUlicaOdbDodat->text();
    u.pscOdbDodat = f.edPscOdbDodat->text();
    u.mestoOdbDodat = f.edMestoOdbDodat->text();

    u.datVyst = f.edDatVyst->text();
    u.datSplat = f.edDatSplat->text();
    u.platba = f.cbPlatba->currentText();
    u.variab = f.edVariab->text();
    u.konst = f.edKonst->text();
    u.specif = f.edSpecif->text();

    for (int r = 1; r <= pocetRiadkov; ++r)
        for (int c = 0; c < 8; ++c)
            u.polozky[r][c] = f.sgPolozky->cell(c, r);
    u.dph10 = f.seDph10->value();
    u.dph20 = f.seDph20->value();
    u.inaMena = f.chbInaMena->isChecked();
    u.dualne = f.chbDualne->isChecked();
    u.euro = f.edEuro->value();
    u.kodMeny = f.kodyMien.at(f.cbMena->currentIndex());
    u.datPlnenie = f.edDatPlnenie->text();
    u.poznamka = f.edPoznamka->text();

    // The PDF page has picture preferences of its own.
    const bool logo = (f.tlacDoPdf ? fNastavene->chbLogoPDF : fNastavene->chbLogoTlac)->isChecked();
    const bool podpis = (f.tlacDoPdf ? fNastavene->chbPodpisPDF : fNastavene->chbPodpisTlac)->isChecked();
    if (logo) u.logo = f.cestaLogo;
    if (podpis) u.podpis = f.cestaPodpis;
    return u;
}

} // namespace

void TfUdaje::kresliFakturu(PageCanvas& c) {
    kresliFakturu(c, Vydanie::Obrazok);
}

void TfUdaje::kresliFakturu(PageCanvas& c, Vydanie v) {
    UdajeStrany u = udajeStrany(*this);
    u.vydanie = v;
    const auto polozky = u.polozky;
    // The "0" filled into coded rows reaches the grid also when the drawing stops on a later row.
    // Cells written by the program are no user edits: dataZmenene stays.
    auto zapisNuly = [&] {
        for (int r = 1; r <= pocetRiadkov; ++r)
            for (int s = 0; s < 8; ++s)
                if (u.polozky[r][s] != polozky[r][s]) sgPolozky->setCell(s, r, u.polozky[r][s]);
    };
    try {
        kresliStranu(c, u);
    } catch (...) {
        zapisNuly();
        throw;
    }
    zapisNuly();
}

void TfUdaje::kresliFakturu(float s) {
    const PageScale mierka{s, s, s};
    // The preview's page is as sharp as the screen's own text: one picture pixel to each device
    // pixel. The PDF carries its picture at its own size, one pixel to each.
    const qreal pomer = tlacDoPdf ? 1.0 : fNahlad->Platno->devicePixelRatioF();
    QImage& obraz = fNahlad->Platno->newPicture(QSize(mierka.mapX(760), mierka.mapY(1100)), pomer);
    // Points become pixels at 96 per inch whatever the screen, so the page keeps its proportions.
    obraz.setDotsPerMeterX(3780);
    obraz.setDotsPerMeterY(3780);
    QPainter painter(&obraz);
    PainterCanvas c(painter, mierka);
    c.fillRect(0, 0, 760, 1100);
    kresliFakturu(c);
}

void TfUdaje::dtVytvorClick() {
    if (!kontrola()) return;
    kresliFakturu(1.0f);
    fNahlad->edZoom->setText(QStringLiteral("100%"));
    toplevel::show(fNahlad);
}
