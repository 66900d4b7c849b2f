// The save prompt and the document commands of the main window.
#include "editor/uFaktura.h"

#include "platform/dialogs.h"
#include "registers/uDoklady.h"

namespace {
const QString filtrFaktur = QStringLiteral("Fakturačný súbor (*.fak)|*.fak");
} // namespace

bool TfUdaje::ZapisFakturu() {
    if (dialogs::message(QStringLiteral("ZORVAN"), QStringLiteral("Chcete uložiť vytvorenú faktúru?"),
                         dialogs::Kind::Confirmation, dialogs::Yes | dialogs::No) != dialogs::Yes)
        return true;
    if (!kontrola()) return false;
    if (suborPriradeny) {
        uloz();
        suborPriradeny = false;
        return true;
    }
    if (fakturaVDb == 1) return fFaktury->uloz_DB();
    if (dialogs::message(QStringLiteral("ZORVAN"),
                         QStringLiteral("Chcete uložiť vytvorenú faktúru do databázy faktúr?"),
                         dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel) == dialogs::Ok)
        return fFaktury->uloz_DB();
    dialogs::FileRequest request;
    request.mode = dialogs::FileRequest::Mode::Save;
    request.filter = filtrFaktur;
    request.defaultSuffix = QStringLiteral("fak");
    request.confirmOverwrite = true;
    const auto chosen = dialogs::file(request);
    if (!chosen) return false;
    // The prompt saves under the chosen name and lets the binding go again; the caller replaces
    // the document next, so the caption and nazovSuboru stay.
    suborFaktury = *chosen;
    suborPriradeny = true;
    uloz();
    suborPriradeny = false;
    return true;
}
