// The stock write-off of an invoice being issued.
#include "editor/uFaktura.h"

bool TfUdaje::kontrolaOdpisu() {
    // No stock register is bound, so nothing can be written off. An invoice that sells goods or
    // services taken from the stock must not go out as if they had left it; any other may.
    for (int r = 1; r <= pocetRiadkov; ++r)
        if (typPolozky[r] == PolozkaTovar || typPolozky[r] == PolozkaSluzba) return false;
    return true;
}
