/*
 * Gets an invoice ready for print or PDF output. krokyPredVystupom stores it if needed, records
 * its number, then writes its goods off the stock. It reads state only through DokladEditora,
 * whose members here just pass to the main window's shared values and the invoice register window.
 * Each step reads the state again, because the store before it may have changed it.
 */
#include "output/outputsteps.h"

#include <QCheckBox>
#include <QLineEdit>

#include "editor/uFaktura.h"
#include "registers/uDoklady.h"

SpravyVystupu spravyTlace() {
    return {QStringLiteral("ZORVAN"), dialogs::Kind::Information, QStringLiteral("ZORVAN"),
            dialogs::Kind::Warning};
}

SpravyVystupu spravyPdf() {
    return {QStringLiteral("ZORVAN - informácia"), dialogs::Kind::Information,
            QStringLiteral("ZORVAN - chyba"), dialogs::Kind::Error};
}

bool krokyPredVystupom(DokladEditora& d, const SpravyVystupu& spravy) {
    if (!d.vRegistri() || d.zmeneny()) {
        if (!d.uloz()) {
            // The invoice still goes out, but goods must not leave the stock for an invoice that
            // the register does not hold.
            dialogs::message(spravy.nadpisNeulozenej,
                             QStringLiteral("Faktúra nebola uložená. Odpis skladových položiek sa nevykoná."),
                             spravy.druhNeulozenej, dialogs::Ok);
            return true;
        }
        // Marking it saved comes after recording the number, so a recording error leaves
        // dataZmenene set and the next output stores it again.
        d.zaznamenajCislo();
        d.oznacUlozeny();
    }
    // Issued (0) and cancelled (2) invoices are not written off again, and an advance invoice
    // never is.
    const bool odpisNaRade = !d.zalohovy() && (d.stav() == 1 || d.stav() == 3);
    if (odpisNaRade && !d.odpis()) {
        dialogs::message(spravy.nadpisOdpisu,
                         QStringLiteral("Chyba pri odpise skladových položiek! Vykonavanie zastavené."),
                         spravy.druhOdpisu, dialogs::Ok);
        return false;
    }
    return true;
}

bool DokladEditora::vRegistri() const {
    return m_f.fakturaVDb != 0;
}

bool DokladEditora::zmeneny() const {
    return m_f.dataZmenene;
}

bool DokladEditora::zalohovy() const {
    return m_f.chbZalohova->isChecked();
}

int DokladEditora::stav() const {
    return m_f.stavFaktury;
}

bool DokladEditora::uloz() {
    // Goes through the invoice register window, not the main window.
    return fFaktury->uloz_DB();
}

void DokladEditora::zaznamenajCislo() {
    m_f.zaznamenajCislo();
}

void DokladEditora::oznacUlozeny() {
    m_f.dataZmenene = false;
}

bool DokladEditora::odpis() {
    return m_f.kontrolaOdpisu();
}
