// Printing: the invoice page drawn on the printer's page, and the printer's set-up commands.
#include "output/printing.h"

#include <QPainter>
#include <QPrinter>

#include "editor/uFaktura.h"
#include "output/outputsteps.h"
#include "output/pagelayout.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

namespace {

// A canvas that draws nothing: the page goes over it once to find what would stop its drawing.
class Naprazdno : public PageCanvas {
public:
    void setFont(int, bool) override {}
    void setPen(int) override {}
    void text(int, int, const QString&) override {}
    void cellText(int, int, int, int, int, const QString&) override {}
    void line(int, int, int, int) override {}
    void rectangle(int, int, int, int) override {}
    void fillRect(int, int, int, int) override {}
    void picture(int, int, int, int, const QImage&) override {}
};

} // namespace

PageScale mierkaTlace(QSize plocha) {
    return {float(double(plocha.width()) / 750), float(double(plocha.height()) / 1100), 1.0f};
}

QPrinter& TfUdaje::tlaciaren() {
    if (!m_tlaciaren) {
        m_tlaciaren = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The page is mapped onto the printable area, not the whole sheet.
        m_tlaciaren->setFullPage(false);
    }
    return *m_tlaciaren;
}

void TfUdaje::btTlacClick() {
    if (!kontrola()) return;
    // A page that cannot be drawn whole (a cell that is no number, a picture file that is none)
    // stops here, before the dialog and before the steps issue the invoice: an issued invoice is
    // one that went out. A job once begun goes to the printer too, since Qt's PDF and CUPS
    // printers cannot abort it.
    Naprazdno skuska;
    kresliFakturu(skuska, Vydanie::Tlac);
    QPrinter& p = tlaciaren();
    if (!dialogs::print(dialogs::Handler::PrintKind::Print, &p)) return;
    DokladEditora doklad(*this);
    if (!krokyPredVystupom(doklad, spravyTlace())) return;

    // The printable area as the printer chosen in the dialog has it.
    const PageScale mierka = mierkaTlace(QSize(p.width(), p.height()));
    QPainter painter;
    if (!painter.begin(&p))
        throw AppError(
            QStringLiteral("Tlač faktúry sa nedá začať. Skontrolujte tlačiareň a jej nastavenie."));
    try {
        PainterCanvas c(painter, mierka);
        kresliFakturu(c, Vydanie::Tlac);
    } catch (...) {
        // Whatever failed since the trial drawing: the job is abandoned where the printer allows.
        p.abort();
        painter.end();
        throw;
    }
    if (!painter.end())
        throw AppError(QStringLiteral("Tlač faktúry sa nepodarilo dokončiť. Faktúra nemusí byť vytlačená."));
}

void TfUdaje::mnNastavTlacClick() {
    // Whatever is chosen stays with the printer; the answer itself changes nothing here.
    dialogs::print(dialogs::Handler::PrintKind::PrinterSetup, &tlaciaren());
}

void TfUdaje::mnStranaClick() {
    dialogs::print(dialogs::Handler::PrintKind::PageSetup, &tlaciaren());
}
