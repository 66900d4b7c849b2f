#pragma once
// What printing and the PDF export do before their output, which issues the invoice: store it in
// the invoice register unless the register holds it as it is, record its number as the last one
// used, and write its goods off the stock.
#include <QString>

#include "platform/dialogs.h"

class TfUdaje;

// The two messages of the steps; their caption and kind are the command's own.
struct SpravyVystupu {
    QString nadpisNeulozenej;
    dialogs::Kind druhNeulozenej;
    QString nadpisOdpisu;
    dialogs::Kind druhOdpisu;
};
SpravyVystupu spravyTlace();
SpravyVystupu spravyPdf();

// The main window's invoice as the steps see it, with the invoice register and the stock. Its
// state is read when a step needs it, since storing it and writing it off change it. The store and
// the write-off can be replaced, so the steps can be tried without the registers behind them.
class DokladEditora {
public:
    explicit DokladEditora(TfUdaje& f) : m_f(f) {}
    virtual ~DokladEditora() = default;
    bool vRegistri() const; // stored in, or loaded from, the invoice register
    bool zmeneny() const;   // changed since it was last saved or stored
    bool zalohovy() const;  // an advance invoice
    int stav() const;       // register state: 0 issued, 1 not issued, 2 cancelled, 3 changed
    // Stores it in the invoice register, with the store's own questions; false when not stored.
    virtual bool uloz();
    // Records its number as the last one used (see TfUdaje::zaznamenajCislo).
    void zaznamenajCislo();
    // Marks it as saved: no unsaved changes.
    void oznacUlozeny();
    // Writes its goods and services off the stock; false when the write-off cannot run.
    virtual bool odpis();

protected:
    TfUdaje& m_f;
};

// Runs the steps; true when the output may go ahead. A number that cannot be recorded raises
// its error and nothing is output.
bool krokyPredVystupom(DokladEditora& d, const SpravyVystupu& spravy);
