/*
 * Builds the options dialog that edits predvolby.dat: picture inclusion for print and PDF, invoice
 * currency and dual display, two VAT rates and six exchange rates. FormCreate names the rate rows
 * from the currency box, loads the file if it exists, and pushes the loaded defaults into the
 * editor fUdaje. btExitClick checks and scales the rates, writes all 15 values and closes. The
 * currency box copies the editor's list, so its indices are the ones the file and the editor use,
 * and fUdaje must exist before this dialog is built.
 */
#include "settings/uNastavene.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/uFaktura.h"
#include "platform/commands.h"
#include "platform/dialogs.h"
#include "platform/editablecombo.h"
#include "platform/errors.h"
#include "platform/named.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "settings/predvolby.h"

TfNastavene* fNastavene = nullptr;

namespace {
QString cestaPredvolieb() {
    return paths::inWorkDir(QStringLiteral("predvolby.dat"));
}
} // namespace

// Without a parent, the editor window becomes the parent.
TfNastavene::TfNastavene(QWidget* parent) : QDialog(parent ? parent : fUdaje) {
    setObjectName(QStringLiteral("fNastavene"));
    setWindowTitle(QStringLiteral("Možnosti"));
    fNastavene = this;
    auto* grid = new QGridLayout(this);

    auto* gLogo = new QGroupBox(QStringLiteral(" Logo firmy"), this);
    auto* l1 = new QVBoxLayout(gLogo);
    chbLogoTlac =
        named(new QCheckBox(QStringLiteral("Vkladať do tlačeného dokumentu"), gLogo), "chbLogoTlac");
    chbLogoPDF = named(new QCheckBox(QStringLiteral("Vkladať do PDF"), gLogo), "chbLogoPDF");
    l1->addWidget(chbLogoTlac);
    l1->addWidget(chbLogoPDF);

    auto* gPodpis = new QGroupBox(QStringLiteral(" Podpis "), this);
    auto* l2 = new QVBoxLayout(gPodpis);
    chbPodpisTlac =
        named(new QCheckBox(QStringLiteral("Vkladať do tlačeného dokumentu"), gPodpis), "chbPodpisTlac");
    chbPodpisPDF = named(new QCheckBox(QStringLiteral("Vkladať do PDF"), gPodpis), "chbPodpisPDF");
    l2->addWidget(chbPodpisTlac);
    l2->addWidget(chbPodpisPDF);

    auto* gMena = new QGroupBox(QStringLiteral(" Mena faktúry /€/ "), this);
    auto* l3 = new QVBoxLayout(gMena);
    chbInaMena = named(new QCheckBox(QStringLiteral("Fakturovať v inej mene"), gMena), "chbInaMena");
    chbDualne = named(new QCheckBox(QStringLiteral(" Duálne zobrazenie"), gMena), "chbDualne");
    chbDualne->setToolTip(QStringLiteral("Cena bude na faktúre \nuvedená v oboch menách."));
    cbMena = named(new QComboBox(gMena), "cbMena");
    makeEditable(cbMena);
    cbMena->setInsertPolicy(QComboBox::NoInsert);
    // Item i here is item i of the editor's box, so a stored index means the same currency in
    // both.
    for (int i = 0; i < fUdaje->cbMena->count(); ++i)
        cbMena->addItem(fUdaje->cbMena->itemText(i));
    cbMena->setCurrentIndex(0);
    l3->addWidget(chbInaMena);
    l3->addWidget(chbDualne);
    l3->addWidget(cbMena);

    auto* gDph = new QGroupBox(QStringLiteral(" Prednastavené sadzby DPH [%] "), this);
    auto* l4 = new QGridLayout(gDph);
    seDph20 = named(new QSpinBox(gDph), "seDph20");
    seDph20->setRange(0, 100);
    seDph20->setValue(20);
    seDph10 = named(new QSpinBox(gDph), "seDph10");
    seDph10->setRange(0, 100);
    seDph10->setValue(10);
    l4->addWidget(new QLabel(QStringLiteral("Základná"), gDph), 0, 0);
    l4->addWidget(seDph20, 0, 1);
    l4->addWidget(new QLabel(QStringLiteral("Znížená"), gDph), 1, 0);
    l4->addWidget(seDph10, 1, 1);

    // Column 0 holds the currency names and is read-only; column 1 holds the rates, in rows 1 to 6
    // for the six currencies.
    sgKurzy =
        named(new StringGrid(2, 7, {QStringLiteral("Mena"), QStringLiteral("Kurz k €")}, this), "sgKurzy");
    sgKurzy->setReadOnlyColumn(0);
    sgKurzy->setColumnWidth(0, 170);
    sgKurzy->setColumnWidth(1, 90);
    sgKurzy->setColumnAlignment(1, Qt::AlignRight);
    sgKurzy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgKurzy->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgKurzy->horizontalHeader()->setFixedHeight(24);
    // Fixed to the two column widths plus the header and six 22-pixel rows, so the grid shows
    // exactly its rows with nothing to scroll.
    sgKurzy->setFixedSize(170 + 90 + 2 * sgKurzy->frameWidth(), 24 + 6 * 22 + 2 * sgKurzy->frameWidth());

    btExit = named(new QPushButton(QStringLiteral("  Zatvoriť a Uložiť"), this), "btExit");

    grid->addWidget(gLogo, 0, 0);
    grid->addWidget(gPodpis, 1, 0);
    grid->addWidget(gMena, 2, 0);
    grid->addWidget(gDph, 3, 0);
    auto* rates = new QVBoxLayout;
    rates->addWidget(new QLabel(QStringLiteral(" Výmenný kurz  "), this));
    rates->addWidget(sgKurzy);
    rates->addStretch();
    grid->addLayout(rates, 0, 1, 4, 1);
    grid->addWidget(btExit, 4, 1, Qt::AlignRight);

    connect(chbInaMena, &QCheckBox::toggled, this, [this] { errors::run([this] { chbInaMenaChange(); }); });
    commands::connect(btExit, &QPushButton::clicked, this, &TfNastavene::btExitClick);
}

TfNastavene::~TfNastavene() {
    if (fNastavene == this) fNastavene = nullptr;
}

void TfNastavene::FormCreate() {
    sgKurzy->setCell(0, 0, QStringLiteral("Mena"));
    // Row k shows item k - 1 of the currency box, in the same order as the file's six rates.
    for (int k = 1; k <= 6; ++k)
        sgKurzy->setCell(0, k, cbMena->itemText(k - 1));

    const QString path = cestaPredvolieb();
    if (QFile::exists(path)) {
        const predvolby::Hodnoty h = predvolby::citaj(path);
        for (int k = 0; k < 6; ++k)
            sgKurzy->setCell(1, k + 1, num::shortest(h[predvolby::kurzPrvy + k] / 1000.0));
        seDph20->setValue(h[predvolby::dph20]);
        seDph10->setValue(h[predvolby::dph10]);
        // A flag counts as set only when it is stored as exactly 1, matching the 1 or 0 that
        // btExitClick writes.
        chbPodpisTlac->setChecked(h[predvolby::podpisTlac] == 1);
        chbPodpisPDF->setChecked(h[predvolby::podpisPdf] == 1);
        chbLogoTlac->setChecked(h[predvolby::logoTlac] == 1);
        chbLogoPDF->setChecked(h[predvolby::logoPdf] == 1);
        chbInaMena->setChecked(h[predvolby::inaMena] == 1);
        chbDualne->setChecked(h[predvolby::dualne] == 1);
        const int mena = h[predvolby::mena];
        // -1 clears the selection. Any other out-of-range value keeps item 0, chosen in the
        // constructor.
        if (mena >= -1 && mena <= 5) cbMena->setCurrentIndex(mena);

        // The defaults reach the editor's invoice.
        // The rate first: a currency box that names no entry stops here, before the editor changes.
        const int zvolena = zvolenaMena();
        fUdaje->nastavKurzZPredvolieb(zvolena);
        fUdaje->cbMena->setCurrentIndex(zvolena);
        fUdaje->chbInaMena->setChecked(chbInaMena->isChecked());
        fUdaje->chbDualne->setChecked(chbDualne->isChecked());
        fUdaje->seDph20->setValue(seDph20->value());
        fUdaje->seDph10->setValue(seDph10->value());
        fUdaje->obnovZoznamDph();
    }
    // Loading the defaults, or finding no file, leaves the editor's change flag clear.
    fUdaje->dataZmenene = false;
}

int TfNastavene::zvolenaMena() const {
    // Matches the typed text exactly and case-sensitively; returns -1 when the editable box holds
    // text that no item has.
    return cbMena->findText(cbMena->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void TfNastavene::chbInaMenaChange() {
    // Invoicing in another currency forces dual display on and locks it. Unchecking only unlocks
    // dual display and leaves it checked.
    if (chbInaMena->isChecked()) {
        chbDualne->setChecked(true);
        chbDualne->setEnabled(false);
    } else {
        chbDualne->setEnabled(true);
    }
}

void TfNastavene::btExitClick() {
    predvolby::Hodnoty h{};
    // All six rates are checked before anything is written. The first bad one ends the command
    // with the dialog open and the file untouched.
    for (int k = 1; k <= 6; ++k) {
        const auto kurz = num::parseDecimal(sgKurzy->cell(1, k));
        // A rate must be a number above 0: the invoice divides by it.
        if (!kurz || predvolby::kurzNaCele(*kurz) <= 0) {
            dialogs::message(QStringLiteral("ZORVAN"),
                             QStringLiteral("Mena %1 nemá zadaný korektný kurz. Zadaj číselný údaj!!!")
                                 .arg(sgKurzy->cell(0, k)),
                             dialogs::Kind::Warning, dialogs::Ok);
            return;
        }
        // Example: 0.0004 scales to 0.4 and rounds to 0, so it is refused above, while 25.0625 is
        // stored as 25062.
        h[predvolby::kurzPrvy + k - 1] = predvolby::kurzNaCele(*kurz);
    }
    h[predvolby::dph20] = seDph20->value();
    h[predvolby::dph10] = seDph10->value();
    // Each bool converts to 1 or 0, the values FormCreate tests for.
    h[predvolby::podpisTlac] = chbPodpisTlac->isChecked();
    h[predvolby::podpisPdf] = chbPodpisPDF->isChecked();
    h[predvolby::logoTlac] = chbLogoTlac->isChecked();
    h[predvolby::logoPdf] = chbLogoPDF->isChecked();
    h[predvolby::inaMena] = chbInaMena->isChecked();
    h[predvolby::dualne] = chbDualne->isChecked();
    // May be -1, which FormCreate accepts on reading.
    h[predvolby::mena] = zvolenaMena();
    predvolby::zapis(cestaPredvolieb(), h);
    // accept is reached only after zapis succeeds; if zapis throws, the dialog stays open.
    accept();
}

void TfUdaje::mnMoznostiClick() {
    // The single dialog created elsewhere is reused, so its controls keep their values between
    // showings. fNastavene must already exist.
    dialogs::showModal(*fNastavene);
}
