// libFuzzer target: any bytes as an invoice file, read as Open reads one but without a window:
// cut into lines, the header checked, and read by every layout (not only the one the first line
// chooses, so that each layout meets every kind of line).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "editor/invoicefile.h"
#include "editor/olderinvoicefiles.h"

namespace {

// What every reading must keep to, whatever the file held.
void over(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> lines =
        textfiles::splitLines(bytes, faktura::maxRiadkov, faktura::maxDlzkaRiadku);
    over(lines.size() <= faktura::maxRiadkov);
    for (const QByteArray& l : lines)
        over(l.size() <= faktura::maxDlzkaRiadku);

    const faktura::Hlavicka h = faktura::overHlavicku(lines.value(0));
    over(h != faktura::Hlavicka::Platna || lines.value(0).startsWith("*KELVARO "));

    for (const faktura::Rozlozenie* r : {&faktura::rozlozenie21(), &faktura::rozlozenie15(),
                                         &faktura::rozlozenie12(), &faktura::rozlozenie11a()}) {
        const faktura::Citanie c = faktura::citaj(*r, lines);
        // At most the fixed part, 30 rows and the values around them; cells only where the grid has them.
        over(c.kroky.size() <= r->polia.size() + 30 * r->stlpce.size() + r->pred.size() + r->po.size());
        for (const faktura::Krok& k : c.kroky) {
            if (k.druh != faktura::Krok::Druh::Bunka) continue;
            over(k.stlpec >= 0 && k.stlpec < 8);
            over(k.ovladac == QLatin1String("sgPoznamky") ? k.riadok == 0 || k.riadok == 1
                                                          : k.riadok >= 1 && k.riadok <= 30);
        }
        // A file that fails to convert stops before its item rows.
        if (c.chyba) over(c.kroky.size() <= r->pred.size() + r->polia.size());
    }
    return 0;
}
