// Start-up and shut-down of the main window, and the last used invoice number (oldcislo.ini).
#include "editor/startup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "editor/uFaktura.h"
#include "output/uNahlad.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/potranslator.h"
#include "platform/textfiles.h"
#include "registers/binding.h"
#include "registers/uDoklady.h"
#include "registers/uPolozky.h"
#include "registers/uZoznam.h"
#include "settings/dodavatelini.h"
#include "settings/uManual.h"
#include "settings/uNastavene.h"

void vytvorOkna() {
    new TfUdaje;
    errors::run([] { fUdaje->fUdajeCreate(); });
    // Each register binds its database as its window is made: invoices, stock, customers.
    new TfFaktury;
    errors::run([] { fFaktury->FormCreate(); });
    new TfPolozky;
    errors::run([] { fPolozky->FormCreate(); });
    new TfZoznam;
    errors::run([] { fZoznam->fZoznamCreate(); });
    new TfManual;
    new TfNahlad;
    new TfNastavene;
    errors::run([] { fNastavene->FormCreate(); });
}

void zrusOkna() {
    delete fNastavene;
    delete fNahlad;
    delete fManual;
    delete fZoznam;
    delete fPolozky;
    delete fFaktury;
    delete fUdaje;
}

void koniecProgramu() {
    registers::Binding::closeAll();
}

void TfUdaje::fUdajeCreate() {
    translation::install(QStringLiteral("sk"));
    // Numbers are read and written with the decimal comma everywhere (platform/numbers), whatever
    // the machine's locale, so there is no separator to set here.
    tlacDoPdf = false;
    kodyMien = {QStringLiteral("SKK"), QStringLiteral("CZK"), QStringLiteral("PLN"),
                QStringLiteral("HUF"), QStringLiteral("USD"), QStringLiteral("RUB")};
    lnaposledy->clear();
    cestaOldCislo = paths::inProgramDir(QStringLiteral("oldcislo.ini"));

    // The last used number is read also when the supplier file fails: without it the next-number
    // command has nothing to count from, and closing would write the empty label over the file.
    try {
        nacitajDodavatela();
    } catch (const AppError&) {
        // The supplier's error is the one reported; a number file that fails as well is still
        // kept from being overwritten at the close.
        try {
            nacitajOldCislo();
        } catch (const AppError&) {
        }
        throw;
    }
    nacitajOldCislo();

    suborPriradeny = false;
    dataZmenene = false;
}

void TfUdaje::nacitajDodavatela() {
    if (const auto u = dodavatel::citaj(dodavatel::subor())) {
        nastavDodavatela(*u);
        return;
    }
    dialogs::message(QStringLiteral("ZORVAN - informácia"),
                     QStringLiteral("Uložte si osobné údaje. Zrýchli to Vašu prácu. Formulár nájdete v menu: "
                                    "Dodávateľ - Osobné údaje. Prajem Vám veľa úspechov vo vašom podnikaní."),
                     dialogs::Kind::Information, dialogs::Ok);
}

void TfUdaje::nastavDodavatela(const UdajeDodavatela& u) {
    QLineEdit* const polia[] = {edDodavatel, edUlicaDod, edPscDod, edMestoDod, edTelDod,
                                edIcoDod,    edMobilDod, edDicDod, edFaxDod,   edMailDod,
                                edBankaDod,  edUcetDod,  edKodDod, edIcdphDod, edWebDod};
    for (size_t i = 0; i < u.polia.size(); ++i)
        polia[i]->setText(u.polia[i]);
    // The notes' cells raise no signal as the edits do: a note that changes marks the invoice here.
    for (int r = 0; r < 2; ++r) {
        if (sgPoznamky->cell(0, r) != u.poznamky[r]) dataZmenene = true;
        sgPoznamky->setCell(0, r, u.poznamky[r]);
    }
    chbNeDph->setChecked(u.neplatcaDph);
    edIbanDod->setText(u.iban);
    edSwiftDod->setText(u.bic);
    cestaLogo = u.logo;
    cestaPodpis = u.podpis;
}

void TfUdaje::nacitajOldCislo() {
    // Until the file is read, the label does not hold the number the file keeps.
    oldCisloNeprecitane = QFile::exists(cestaOldCislo);
    oldCisloZnamy.reset();
    if (!oldCisloNeprecitane) return;
    prevezmiOldCislo(textfiles::readLines(cestaOldCislo, 1).value(0));
}

void TfUdaje::prevezmiOldCislo(const QString& cislo) {
    lnaposledy->setText(cislo);
    oldCisloZnamy = cislo;
    oldCisloNeprecitane = false;
}

std::optional<QString> TfUdaje::cisloInejKopie() const {
    if (!QFile::exists(cestaOldCislo)) return std::nullopt;
    const QString cislo = textfiles::readLines(cestaOldCislo, 1).value(0);
    if (cislo == oldCisloZnamy) return std::nullopt;
    return cislo;
}

void TfUdaje::MenuItem8Click() {
    if (dialogs::message(QStringLiteral("ZORVAN"), QStringLiteral("Chcete ukončiť program ZORVAN?"),
                         dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel) == dialogs::Ok)
        close();
}

bool TfUdaje::fUdajeClose() {
    // A register record still in editing is written before anything else; when it cannot be, the
    // error is reported and the program stays open with the record as typed.
    registers::Binding::postAllEdits();
    if (dataZmenene && !ZapisFakturu()) return false;
    suborPriradeny = false;
    // A number the file holds but the program could not read is kept, unless one was recorded since;
    // so is a number another running copy recorded there, which is later than this copy's.
    if (!oldCisloNeprecitane && !cisloInejKopie()) zapisOldCislo(lnaposledy->text());
    QCoreApplication::quit();
    return true;
}

void TfUdaje::zapisOldCislo(const QString& cislo) {
    textfiles::writeLines(cestaOldCislo, {cislo});
    prevezmiOldCislo(cislo);
}
