// The save prompt and the document commands of the main window: New, Open, Save, Save as.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include "editor/uFaktura.h"
#include "platform/dialogs.h"
#include "registers/uDoklady.h"
#include "settings/uNastavene.h"

namespace {

const QString filtrFaktur = QStringLiteral("Fakturačný súbor (*.fak)|*.fak");

// The invoice file dialog; it starts where the user last chose an invoice file.
std::optional<QString> vyberFaktury(TfUdaje& w, dialogs::FileRequest::Mode mode) {
    dialogs::FileRequest request;
    request.mode = mode;
    request.filter = filtrFaktur;
    request.defaultSuffix = QStringLiteral("fak");
    request.confirmOverwrite = mode == dialogs::FileRequest::Mode::Save;
    request.directory = dialogs::startFolder(w.poslednaFaktura);
    const std::optional<QString> chosen = dialogs::file(request);
    if (chosen) w.poslednaFaktura = *chosen;
    return chosen;
}

// Binds the invoice file: Save writes to it from now on without asking.
void priradSubor(TfUdaje& w, const QString& cesta) {
    w.suborFaktury = cesta;
    w.suborPriradeny = true;
    w.nazovSuboru = cesta;
}

// Save and Save as to a newly chosen name.
void ulozPodMenom(TfUdaje& w, const QString& cesta) {
    priradSubor(w, cesta);
    w.setWindowTitle(QStringLiteral("Z O R V A N - ") + cesta);
    w.uloz();
}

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
    return ulozDoRegistraAleboSuboru(QStringLiteral("ZORVAN"));
}

bool TfUdaje::ulozDoRegistraAleboSuboru(const QString& nadpis) {
    if (fakturaVDb == 1) return fFaktury->uloz_DB();
    if (dialogs::message(nadpis, QStringLiteral("Chcete uložiť vytvorenú faktúru do databázy faktúr?"),
                         dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel) == dialogs::Ok)
        return fFaktury->uloz_DB();
    const auto chosen = vyberFaktury(*this, dialogs::FileRequest::Mode::Save);
    if (!chosen) return false;
    // Written under the chosen name but not bound to it: the caller replaces the document next, so
    // the caption and nazovSuboru stay, and a failed write leaves no binding to a file never written.
    suborFaktury = *chosen;
    uloz();
    return true;
}

void TfUdaje::MenuItem20Click() {
    if (dataZmenene && !ZapisFakturu()) return;
    suborPriradeny = false;
    setWindowTitle(QStringLiteral("Z O R V A N - Nová faktúra"));

    const QDate dnes = QDate::currentDate();
    edFaktura->clear();
    edDatVyst->setDate(dnes);
    cbPlatba->setCurrentIndex(0);
    edDatSplat->setDate(dnes);
    // The supplier's IBAN, BIC and VAT-payer box stay: the set-up step below takes them from
    // dodavatel.ini, and without the file they keep what the user had.
    for (QLineEdit* e :
         {edKonst,      edVariab,   edSpecif,   edMenoOdb,  edUlicaOdb,  edMestoOdb, edPscOdb,
          edTelefonOdb, edMobilOdb, edFaxOdb,   edMailOdb,  edIcoOdb,    edDicOdb,   edBankaOdb,
          edUcetOdb,    edKodOdb,   edIcdphOdb, edIbanOdb,  edDodavatel, edUlicaDod, edPscDod,
          edMestoDod,   edTelDod,   edIcoDod,   edMobilDod, edDicDod,    edFaxDod,   edMailDod,
          edBankaDod,   edUcetDod,  edKodDod,   edIcdphDod, edWebDod})
        e->clear();
    sgPolozky->clearCells();
    typPolozky.fill(PolozkaRucne);
    sgPoznamky->clearCells();
    edPoznamka->clear();
    edDatPlnenie->setDate(dnes);
    chbDualne->setChecked(false);
    for (QLineEdit* e : {edOdbDodat, edUlicaOdbDodat, edMestoOdbDodat, edPscOdbDodat})
        e->clear();
    edEuro->setValue(30.126);
    chbInaMena->setChecked(false);
    cbMena->setCurrentIndex(0);
    chbZalohova->setChecked(false);
    stavFaktury = 0;
    fakturaVDb = 0;
    novaFaktura = true;

    fUdajeCreate();

    // The user's defaults for a new invoice, as the preferences window holds them now.
    const int mena = fNastavene->zvolenaMena();
    // Typed text in the preferences' currency box names no entry: the editor keeps one chosen
    // (the page needs its code), and taking the rate below reports the missing currency.
    if (mena >= 0) cbMena->setCurrentIndex(mena);
    chbInaMena->setChecked(fNastavene->chbInaMena->isChecked());
    chbDualne->setChecked(fNastavene->chbDualne->isChecked());
    seDph20->setValue(fNastavene->seDph20->value());
    seDph10->setValue(fNastavene->seDph10->value());
    obnovZoznamDph();
    nastavKurzZPredvolieb(mena);
    dataZmenene = false;
}

void TfUdaje::MenuItem2Click() {
    if (dataZmenene && !ZapisFakturu()) return;
    suborPriradeny = false;
    const auto chosen = vyberFaktury(*this, dialogs::FileRequest::Mode::Open);
    if (!chosen) return;
    priradSubor(*this, *chosen);
    setWindowTitle(QStringLiteral("K E L V A R O - ") + nazovSuboru);
    stavFaktury = 0;
    fakturaVDb = 0;
    novaFaktura = false;
    citaj();
    dataZmenene = false;
}

void TfUdaje::sbUlozFakClick() {
    if (suborPriradeny) {
        uloz();
        return;
    }
    if (const auto chosen = vyberFaktury(*this, dialogs::FileRequest::Mode::Save))
        ulozPodMenom(*this, *chosen);
}

void TfUdaje::MenuItem4Click() {
    if (const auto chosen = vyberFaktury(*this, dialogs::FileRequest::Mode::Save))
        ulozPodMenom(*this, *chosen);
}
