// The main window's commands that lead to the customer register.
#include "editor/uFaktura.h"
#include "platform/dialogs.h"
#include "platform/toplevel.h"
#include "registers/uZoznam.h"

void TfUdaje::btOdberateliaClick() {
    toplevel::show(fZoznam);
    // Another running copy may have stored into the file since the window last showed it.
    fZoznam->databaza().readIfChanged();
}

void TfUdaje::btUlozOdbClick() {
    if (dialogs::message(QStringLiteral("ZORVAN - potvrdenie"),
                         QStringLiteral("Chcete uložiť odberateľa do zoznamu?"), dialogs::Kind::Confirmation,
                         dialogs::Ok | dialogs::Cancel) == dialogs::Ok)
        fZoznam->Uloz();
}

void TfUdaje::mnNovaDBodberatelClick() {
    fZoznam->btNovaOdberatelClick();
}

void TfUdaje::mnPripojDBodberatelClick() {
    fZoznam->btPripojDatClick();
}
