// The main window's commands that lead to the stock register.
#include "editor/uFaktura.h"
#include "platform/toplevel.h"
#include "registers/uPolozky.h"

void TfUdaje::btPolozkyClick() {
    toplevel::show(fPolozky);
}

void TfUdaje::mnNovySkladClick() {
    fPolozky->btNovaSkladClick();
}

void TfUdaje::mnPripojSkladClick() {
    fPolozky->btPripojDatClick();
}
