// The main window's commands that lead to the stock register.
#include "editor/uFaktura.h"
#include "platform/toplevel.h"
#include "registers/uPolozky.h"

void TfUdaje::btPolozkyClick() {
    toplevel::show(fPolozky);
    // Another running copy may have stored into the file since the window last showed it.
    fPolozky->databaza().readIfChanged();
}

void TfUdaje::mnNovySkladClick() {
    fPolozky->btNovaSkladClick();
}

void TfUdaje::mnPripojSkladClick() {
    fPolozky->btPripojDatClick();
}
