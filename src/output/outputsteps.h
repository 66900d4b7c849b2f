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

// The invoice as the steps see it. Its state is read when a step needs it, since storing it and
// writing it off change it.
class DokladNaVystup {
public:
    virtual ~DokladNaVystup() = default;
    virtual bool vRegistri() const = 0; // stored in, or loaded from, the invoice register
    virtual bool zmeneny() const = 0;   // changed since it was last saved or stored
    virtual bool zalohovy() const = 0;  // an advance invoice
    virtual int stav() const = 0;       // register state: 0 issued, 1 not issued, 2 cancelled, 3 changed
    // Stores it in the invoice register, with the store's own questions; false when not stored.
    virtual bool uloz() = 0;
    // Records its number as the last one used.
    virtual void zaznamenajCislo() = 0;
    // Marks it as saved: no unsaved changes.
    virtual void oznacUlozeny() = 0;
    // Writes its goods and services off the stock; false when the write-off cannot run.
    virtual bool odpis() = 0;
};

// Runs the steps; true when the output may go ahead. A number that cannot be recorded raises
// its error and nothing is output.
bool krokyPredVystupom(DokladNaVystup& d, const SpravyVystupu& spravy);

// The main window's invoice, the invoice register and the stock.
class DokladEditora : public DokladNaVystup {
public:
    explicit DokladEditora(TfUdaje& f) : m_f(f) {}
    bool vRegistri() const override;
    bool zmeneny() const override;
    bool zalohovy() const override;
    int stav() const override;
    bool uloz() override;
    void zaznamenajCislo() override;
    void oznacUlozeny() override;
    bool odpis() override;

protected:
    TfUdaje& m_f;
};
