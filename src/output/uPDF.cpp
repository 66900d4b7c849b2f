// The PDF export: the invoice page drawn at the PDF's scale and written as the picture of a
// one-page PDF file.
#include <QDateTime>
#include <QScopeGuard>

#include "editor/uFaktura.h"
#include "output/outputsteps.h"
#include "output/pdfwriter.h"
#include "output/uNahlad.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/picturebox.h"
#include "platform/textfiles.h"

namespace {

// The scale of the PDF picture: 895 x 1296 pixels.
constexpr float mierkaPdf = 1.178f;

dialogs::FileRequest dlgUlozPDF(const QString& navrh) {
    dialogs::FileRequest r;
    r.mode = dialogs::FileRequest::Mode::Save;
    r.filter = QStringLiteral("Súbory Adobe PDF (*.pdf)|*.pdf|Všetky súbory (*.*)|*.*");
    r.defaultSuffix = QStringLiteral("pdf");
    r.confirmOverwrite = true;
    r.detailView = true;
    r.fileName = navrh;
    r.directory = dialogs::startFolder(navrh);
    return r;
}

} // namespace

void TfUdaje::nastavDpi(QImage& bitmapa, int dpi) {
    const int naMeter = static_cast<int>(num::roundHalfEven(dpi * 39.370079));
    bitmapa.setDotsPerMeterX(naMeter);
    bitmapa.setDotsPerMeterY(naMeter);
}

void TfUdaje::btPdfClick() {
    if (!kontrola()) return;
    // The PDF's own picture preferences hold from the drawing to the end of the export, and on no
    // way out of it longer.
    tlacDoPdf = true;
    const auto koniec = qScopeGuard([this] { tlacDoPdf = false; });
    kresliFakturu(mierkaPdf);
    // Marked on a copy once drawn: the page picture's own resolution sizes its fonts.
    QImage strana = fNahlad->Platno->picture();
    nastavDpi(strana, 100);

    const auto subor = dialogs::file(dlgUlozPDF(poslednyPdf));
    if (!subor) return;
    poslednyPdf = *subor;
    // The file is on the disk before the invoice is issued, and takes its name only after: a file
    // that cannot be written stops the export before the register and the stock change, and steps
    // that stop leave no file.
    textfiles::StagedFile pdfSubor(*subor, pdf::onePage(strana, "Kelvaro 2.1", QDateTime::currentDateTime()));
    DokladEditora doklad(*this);
    if (!krokyPredVystupom(doklad, spravyPdf())) return;
    pdfSubor.commit();
}
