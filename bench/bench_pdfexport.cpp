// The PDF export against its floor: the same page drawn into a picture and its pixels deflated,
// nothing else. Exports a 30-row invoice with logo and signature to a temporary file again and
// again, then times the floor, and prints both medians and their ratio.
//   bench_pdfexport [runs]
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "benchtime.h"
#include "editor/uFaktura.h"
#include "output/uNahlad.h"
#include "platform/picturebox.h"
#include "settings/uNastavene.h"
#include "support/document.h"
#include "support/environment.h"

namespace {

// A picture with detail everywhere, as a scanned logo or signature has.
void ulozObrazok(const QString& path, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 3) % 256, (y * 5) % 256, (x * y) % 256));
    image.save(path, "PNG");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int behy = argc > 1 ? std::max(1, atoi(argv[1])) : 40;

    StartedProgram program;
    TfUdaje& f = *fUdaje;
    vyplnFakturu(f, pocetRiadkov);
    f.chbZalohova->setChecked(false);
    f.cestaLogo = program.folders.inProgram("logo.png");
    f.cestaPodpis = program.folders.inProgram("podpis.png");
    ulozObrazok(f.cestaLogo, {600, 240});
    ulozObrazok(f.cestaPodpis, {510, 210});
    for (QCheckBox* chb : {fNastavene->chbLogoPDF, fNastavene->chbPodpisPDF})
        chb->setChecked(true);
    akoVystavena(f);
    const QString subor = program.folders.inWork("faktura.pdf");

    // One run of each first, so that nothing is measured the first time it is loaded.
    auto export_ = [&] {
        program.dlg->file(subor);
        f.btPdfClick();
    };
    auto podlaha = [&] {
        f.tlacDoPdf = true;
        f.kresliFakturu(1.178f);
        f.tlacDoPdf = false;
        const QImage& strana = fNahlad->Platno->picture();
        const QByteArray packed = qCompress(strana.constBits(), strana.sizeInBytes());
        if (packed.isEmpty()) std::abort();
    };
    export_();
    podlaha();
    // Taken in turns, so that a busy machine weighs on both alike.
    std::vector<double> e, p;
    QElapsedTimer t;
    for (int i = 0; i < behy; ++i) {
        t.start();
        export_();
        e.push_back(ms(t));
        t.start();
        podlaha();
        p.push_back(ms(t));
    }
    const QString problems = program.dlg->problems();
    if (!problems.isEmpty() || !QFile::exists(subor)) {
        std::fprintf(stderr, "the export did not run as expected: %s\n", qPrintable(problems));
        return 1;
    }
    std::printf("PDF export, 30 rows, logo and signature: median %.2f ms over %d runs\n", median(e), behy);
    std::printf("floor (page drawn into a picture, pixels deflated): median %.2f ms\n", median(p));
    std::printf("ratio export / floor: %.2f\n", median(e) / median(p));
    return 0;
}
