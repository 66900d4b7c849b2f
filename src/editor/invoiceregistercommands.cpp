// The main window's commands of the invoice register: showing its window, storing the invoice, and
// a new or another database for it.
#include <QLineEdit>

#include "editor/uFaktura.h"
#include "platform/dialogs.h"
#include "platform/toplevel.h"
#include "registers/uDoklady.h"

void TfUdaje::btDatabazaClick() {
    toplevel::show(fFaktury);
    // Another running copy may have stored into the file since the window last showed it.
    fFaktury->databaza().readIfChanged();
}

void TfUdaje::mnNoveFakturyClick() {
    fFaktury->btNovaFakturyClick();
}

void TfUdaje::mnPripojFakturyClick() {
    fFaktury->btPripojFakturyClick();
}

void TfUdaje::btUlozFakDBClick() {
    if (dialogs::message(QStringLiteral("ZORVAN - potvrdenie"),
                         QStringLiteral("Chcete uložiť \"faktúru\" do zoznamu?"), dialogs::Kind::Confirmation,
                         dialogs::Yes | dialogs::No) != dialogs::Yes)
        return;
    if (!fFaktury->uloz_DB()) return;
    // The number is recorded as the last one used only for an invoice that went into the register;
    // a number file that cannot be written leaves the label and the unsaved changes as they were.
    zaznamenajCislo();
    dataZmenene = false;
}
