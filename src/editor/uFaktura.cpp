/*
 * Builds the main invoice window: the constructor sets the global pointer, creates every control,
 * builds the menu and then wires the signals, which need the controls to exist. It then fixes the
 * size, centres the window on the primary screen and registers it as the main window. The header,
 * VAT and supplier panels sit in a fixed-width left column; the customer panel, item grid and note
 * fill the right column. Text fields, dates, several checks, the rates and both grids feed
 * ZmenaDat to mark the invoice changed, and other handlers run through errors::run. Closing goes
 * through fUdajeClose and succeeds only when it returns true.
 */
#include "editor/uFaktura.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/caption.h"
#include "platform/clicklabel.h"
#include "platform/commands.h"
#include "platform/editablecombo.h"
#include "platform/editingend.h"
#include "platform/errors.h"
#include "platform/formgrid.h"
#include "platform/named.h"
#include "platform/toplevel.h"
#include "platform/typinglimit.h"

// The single main window, set by the constructor and cleared by the destructor; startup code
// reaches the window through it, e.g. vytvorOkna calls fUdaje->fUdajeCreate right after creating
// it.
TfUdaje* fUdaje = nullptr;

namespace {

// isModified is set by user typing and cleared by setText, so only program-set texts jump back to
// position 0; a long supplier name loaded by nastavDodavatela shows its first letters, while text
// the user is typing keeps its cursor.
QLineEdit* lineEdit(QWidget* parent, const char* name) {
    auto* e = named(new QLineEdit(parent), name);
    // A text put in by the program shows from its start, as one the user has not scrolled.
    QObject::connect(e, &QLineEdit::textChanged, e, [e] {
        if (!e->isModified()) e->setCursorPosition(0);
    });
    return e;
}

} // namespace

TfUdaje::TfUdaje(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("fUdaje"));
    setWindowTitle(QStringLiteral("Z O R V A N"));
    fUdaje = this;
    // Must precede spojUdalosti, which connects signals of the controls created here; with the
    // order reversed the connections would be made on null pointers.
    vytvorOvladace();
    vytvorMenu();
    spojUdalosti();
    setFixedWidth(1010);
    setMinimumHeight(500);
    setMaximumHeight(1000);
    resize(1010, 786);
    if (const QScreen* s = QApplication::primaryScreen())
        toplevel::place(this, s->availableGeometry().center() - QPoint(1010 / 2, 786 / 2), s);
    toplevel::setMainWindow(this);
}

TfUdaje::~TfUdaje() {
    // Cleared only while it still points here, so destroying some other TfUdaje never clears the
    // pointer to the current one; zrusOkna deletes fUdaje last.
    if (fUdaje == this) fUdaje = nullptr;
    if (toplevel::mainWindow() == this) toplevel::setMainWindow(nullptr);
}

void TfUdaje::vytvorOvladace() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(4, 4, 4, 4);
    columns->setSpacing(6);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->setSpacing(4);
    right->setSpacing(4);
    columns->addLayout(left, 0);
    // Stretch 0 for the left column and 1 for the right, so any width the fixed-width left panels
    // leave over goes to the customer panel and the item grid.
    columns->addLayout(right, 1);

    // Header panel: number, dates, payment and symbols, currency.
    pUdaje = named(new QGroupBox(central), "pUdaje");
    auto* hg = tightGrid(pUdaje);
    edFaktura = lineEdit(pUdaje, "edFaktura");
    edFaktura->setAlignment(Qt::AlignCenter);
    new TypingLimit(edFaktura, 12);
    QFont bold = edFaktura->font();
    bold.setBold(true);
    edFaktura->setFont(bold);
    auto* lCislo = new Caption(QStringLiteral("ČÍSLO FAKTÚRY :"), pUdaje);
    lCislo->setFont(bold);
    hg->addWidget(lCislo, 0, 0);
    hg->addWidget(edFaktura, 0, 1);
    hg->addWidget(new Caption(QStringLiteral("Naposledy použité číslo :"), pUdaje), 1, 0);
    lnaposledy = named(new QLabel(pUdaje), "lnaposledy");
    // The last used number is shown but cannot be selected or edited; only prevezmiOldCislo
    // changes it, and btPoradoveClick and zaznamenajCislo read it.
    lnaposledy->setTextInteractionFlags(Qt::NoTextInteraction);
    hg->addWidget(lnaposledy, 1, 1);
    btPoradove = named(new QPushButton(QStringLiteral("Vložiť poradové číslo"), pUdaje), "btPoradove");
    // Clicking the button leaves keyboard focus where it was, e.g. in the invoice number field.
    btPoradove->setFocusPolicy(Qt::NoFocus);
    hg->addWidget(btPoradove, 2, 0);
    chbZalohova = named(new QCheckBox(QStringLiteral("  Zálohová faktúra"), pUdaje), "chbZalohova");
    hg->addWidget(chbZalohova, 2, 1);

    auto* gDatum = new QGroupBox(QStringLiteral(" Dátum "), pUdaje);
    auto* dg = tightGrid(gDatum);
    edDatVyst = named(new DateEdit(gDatum), "edDatVyst");
    edDatSplat = named(new DateEdit(gDatum), "edDatSplat");
    dg->addWidget(caption(QStringLiteral("Vystavenia:"), gDatum), 0, 0);
    dg->addWidget(edDatVyst, 0, 1);
    dg->addWidget(caption(QStringLiteral("Splatnosti:"), gDatum), 1, 0);
    dg->addWidget(edDatSplat, 1, 1);
    hg->addWidget(gDatum, 3, 0, 1, 2);

    auto* gPlatba = new QGroupBox(QStringLiteral(" Platba, symboly "), pUdaje);
    auto* pg = tightGrid(gPlatba);
    cbPlatba = named(new QComboBox(gPlatba), "cbPlatba");
    makeEditable(cbPlatba);
    // A typed payment text is never added as a new entry; the textEdited handler in spojUdalosti
    // only selects an entry whose text matches exactly.
    cbPlatba->setInsertPolicy(QComboBox::NoInsert);
    cbPlatba->addItems({QStringLiteral("Prevodom"), QStringLiteral("V hotovosti")});
    cbPlatba->setCurrentIndex(0);
    // Clicking this caption runs Label30Click, which after a confirmation copies the invoice
    // number into the variable symbol.
    Label30 = named(new ClickLabel(QStringLiteral("Variabilný:"), gPlatba), "Label30");
    Label30->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label30->setCursor(Qt::PointingHandCursor);
    edVariab = lineEdit(gPlatba, "edVariab");
    new TypingLimit(edVariab, 10);
    edKonst = lineEdit(gPlatba, "edKonst");
    new TypingLimit(edKonst, 4);
    edSpecif = lineEdit(gPlatba, "edSpecif");
    new TypingLimit(edSpecif, 12);
    edKonst->setMaximumWidth(60);
    pg->addWidget(caption(QStringLiteral("Platba:"), gPlatba), 0, 0);
    pg->addWidget(cbPlatba, 0, 1, 1, 3);
    pg->addWidget(Label30, 1, 0);
    pg->addWidget(edVariab, 1, 1);
    pg->addWidget(caption(QStringLiteral("Konštantný:"), gPlatba), 1, 2);
    pg->addWidget(edKonst, 1, 3);
    pg->addWidget(caption(QStringLiteral("Špecifický:"), gPlatba), 2, 0);
    pg->addWidget(edSpecif, 2, 1);
    pg->setColumnStretch(1, 1);
    hg->addWidget(gPlatba, 4, 0, 1, 2);

    auto* gMena = new QGroupBox(QStringLiteral(" Mena faktúry /€/ "), pUdaje);
    auto* mg = tightGrid(gMena);
    chbDualne = named(new QCheckBox(QStringLiteral(" Duálne zobrazenie"), gMena), "chbDualne");
    chbDualne->setToolTip(QStringLiteral("Cena bude na faktúre \nuvedená v oboch menách."));
    chbInaMena = named(new QCheckBox(QStringLiteral("Fakturovať v inej mene"), gMena), "chbInaMena");
    cbMena = named(new QComboBox(gMena), "cbMena");
    // The entries follow the order of kodyMien set in fUdajeCreate (SKK, CZK, PLN, HUF, USD, RUB),
    // so index 0 is the crown that slovenskaKoruna selects for older files.
    cbMena->addItems({QStringLiteral("SKK - Slovenská koruna"), QStringLiteral("CZK - Česká koruna"),
                      QStringLiteral("PLN - Poľský zlotý"), QStringLiteral("HUF - Maďarský forint"),
                      QStringLiteral("USD - Americký dolár"), QStringLiteral("RUB - Ruský rubeľ")});
    cbMena->setCurrentIndex(0);
    edEuro = named(new QDoubleSpinBox(gMena), "edEuro");
    // The Slovak locale gives the decimal comma; without group separators a rate such as 1234,5 is
    // shown with no space in it.
    QLocale sk(QLocale::Slovak, QLocale::Slovakia);
    sk.setNumberOptions(QLocale::OmitGroupSeparator);
    edEuro->setLocale(sk);
    edEuro->setDecimals(3);
    edEuro->setSingleStep(0.001);
    edEuro->setRange(0, 9999);
    // The same value that slovenskaKoruna writes into edEuro when an older file is read; the range
    // 0–9999 with three decimals bounds what the user can enter.
    edEuro->setValue(30.126);
    auto* checks = new QHBoxLayout;
    checks->setSpacing(2);
    checks->addWidget(chbDualne);
    checks->addWidget(chbInaMena);
    checks->addStretch();
    auto* rate = new QHBoxLayout;
    rate->setSpacing(3);
    rate->addWidget(cbMena, 1);
    rate->addWidget(new Caption(QStringLiteral("1 Euro ="), gMena));
    edEuro->setFixedWidth(72);
    rate->addWidget(edEuro);
    mg->addLayout(checks, 0, 0);
    mg->addLayout(rate, 1, 0);
    hg->addWidget(gMena, 5, 0, 1, 2);
    left->addWidget(pUdaje);

    // VAT panel: date of taxable supply and the two rates.
    pDPH = named(new QWidget(central), "pDPH");
    auto* vg = tightGrid(pDPH);
    edDatPlnenie = named(new DateEdit(pDPH), "edDatPlnenie");
    vg->addWidget(new Caption(QStringLiteral("Dátum zdaniteľného plnenia:"), pDPH), 0, 0);
    vg->addWidget(edDatPlnenie, 0, 1);
    auto* gSadzby = new QGroupBox(QStringLiteral(" Sadzby DPH [%] "), pDPH);
    auto* sg = new QHBoxLayout(gSadzby);
    sg->setContentsMargins(6, 2, 6, 2);
    seDph20 = named(new QSpinBox(gSadzby), "seDph20");
    seDph20->setRange(0, 100);
    // The defaults 20 and 10 match the values 10 and 20 of the Dph column's pick list; both spin
    // boxes accept 0 to 100.
    seDph20->setValue(20);
    seDph10 = named(new QSpinBox(gSadzby), "seDph10");
    seDph10->setRange(0, 100);
    seDph10->setValue(10);
    sg->addWidget(new Caption(QStringLiteral("Základná"), gSadzby));
    sg->addWidget(seDph20);
    sg->addSpacing(10);
    sg->addWidget(new Caption(QStringLiteral("Znížená"), gSadzby));
    sg->addWidget(seDph10);
    vg->addWidget(gSadzby, 1, 0, 1, 2);
    left->addWidget(pDPH);

    // Supplier panel.
    auto* dodHead = new QHBoxLayout;
    auto* lDod = new Caption(QStringLiteral("Dodávateľ -"), central);
    lDod->setFont(bold);
    chbZobrazDod = named(new QCheckBox(QStringLiteral(" zobraziť"), central), "chbZobrazDod");
    chbZobrazDod->setChecked(true);
    dodHead->addWidget(lDod);
    dodHead->addWidget(chbZobrazDod);
    dodHead->addStretch();
    left->addLayout(dodHead);
    pDodavatel = named(new QWidget(central), "pDodavatel");
    auto* sup = tightGrid(pDodavatel);
    struct Field {
        QLineEdit** edit;
        const char* name;
        const char* label;
    };
    edDodavatel = lineEdit(pDodavatel, "edDodavatel");
    sup->addWidget(caption(QStringLiteral("Meno:"), pDodavatel), 0, 0);
    sup->addWidget(edDodavatel, 0, 1, 1, 3);
    edUlicaDod = lineEdit(pDodavatel, "edUlicaDod");
    sup->addWidget(caption(QStringLiteral("Ulica:"), pDodavatel), 1, 0);
    sup->addWidget(edUlicaDod, 1, 1, 1, 3);
    edMestoDod = lineEdit(pDodavatel, "edMestoDod");
    edPscDod = lineEdit(pDodavatel, "edPscDod");
    sup->addWidget(caption(QStringLiteral("Mesto:"), pDodavatel), 2, 0);
    sup->addWidget(edMestoDod, 2, 1);
    sup->addWidget(caption(QStringLiteral("PSČ:"), pDodavatel), 2, 2);
    sup->addWidget(edPscDod, 2, 3);
    const Field pairs[] = {
        {&edTelDod, "edTelDod", "Telefón:"},   {&edMobilDod, "edMobilDod", "Mobil:"},
        {&edMailDod, "edMailDod", "E-mail:"},  {&edFaxDod, "edFaxDod", "Fax:"},
        {&edIcoDod, "edIcoDod", "IČO:"},       {&edWebDod, "edWebDod", "Web:"},
        {&edDicDod, "edDicDod", "DIČ:"},       {&edIcdphDod, "edIcdphDod", "IČDPH:"},
        {&edBankaDod, "edBankaDod", "Banka:"}, {&edSwiftDod, "edSwiftDod", "BIC:"},
    };
    int row = 3;
    // Lays the ten fields out two per row: i takes 0, 2, 4, 6, 8 while row goes 3 to 7, and k puts
    // the first field of a pair in columns 0–1 and the second in columns 2–3; for i = 4 IČO goes
    // to row 5 on the left and Web on the right. The loop leaves row at 8 for the account line.
    for (int i = 0; i < 10; i += 2, ++row) {
        for (int k = 0; k < 2; ++k) {
            const Field& f = pairs[i + k];
            *f.edit = lineEdit(pDodavatel, f.name);
            sup->addWidget(caption(QString::fromUtf8(f.label), pDodavatel), row, 2 * k);
            sup->addWidget(*f.edit, row, 2 * k + 1);
        }
    }
    edUcetDod = lineEdit(pDodavatel, "edUcetDod");
    edKodDod = lineEdit(pDodavatel, "edKodDod");
    edKodDod->setMaximumWidth(60);
    auto* ucet = new QHBoxLayout;
    ucet->addWidget(edUcetDod, 1);
    ucet->addWidget(new Caption(QStringLiteral("/"), pDodavatel));
    ucet->addWidget(edKodDod);
    sup->addWidget(caption(QStringLiteral("Č. účtu:"), pDodavatel), row, 0);
    sup->addLayout(ucet, row, 1, 1, 3);
    ++row;
    edIbanDod = lineEdit(pDodavatel, "edIbanDod");
    sup->addWidget(caption(QStringLiteral("IBAN:"), pDodavatel), row, 0);
    sup->addWidget(edIbanDod, row, 1, 1, 3);
    ++row;
    chbNeDph = named(new QCheckBox(QStringLiteral("   Neplatca DPH"), pDodavatel), "chbNeDph");
    sup->addWidget(new Caption(QStringLiteral("Doplňujúce údaje:"), pDodavatel), row, 0, 1, 2);
    sup->addWidget(chbNeDph, row, 2, 1, 2);
    ++row;
    // One column of two cells for the supplier's two note lines, which nastavDodavatela fills with
    // setCell(0, r) and which rozlozenie11a clears at cells (0, 0) and (0, 1); with rows of 20 the
    // fixed height of 44 leaves 4 pixels over.
    sgPoznamky = named(new StringGrid(1, 2, {}, pDodavatel), "sgPoznamky");
    sgPoznamky->horizontalHeader()->setStretchLastSection(true);
    sgPoznamky->verticalHeader()->setDefaultSectionSize(20);
    sgPoznamky->setFixedHeight(44);
    sgPoznamky->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgPoznamky->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    sup->addWidget(sgPoznamky, row, 0, 1, 4);
    sup->setColumnStretch(1, 1);
    sup->setColumnStretch(3, 1);
    left->addWidget(pDodavatel);
    left->addStretch();
    // The three left panels share one width so the column lines up; the window's fixed width of
    // 1010 leaves the rest to the right column.
    for (QWidget* w : {pUdaje, pDPH, pDodavatel})
        w->setFixedWidth(336);

    // Customer panel with the delivery address.
    pOdberatel = named(new QGroupBox(QStringLiteral("Odberateľ:"), central), "pOdberatel");
    auto* og = tightGrid(pOdberatel);
    const Field customer[] = {
        {&edMenoOdb, "edMenoOdb", "Meno:"},    {&edUlicaOdb, "edUlicaOdb", "Ulica:"},
        {&edMestoOdb, "edMestoOdb", "Mesto:"}, {&edPscOdb, "edPscOdb", "PSČ:"},
        {&edIcoOdb, "edIcoOdb", "IČO:"},       {&edDicOdb, "edDicOdb", "DIČ:"},
        {&edIcdphOdb, "edIcdphOdb", "IČDph:"}, {&edBankaOdb, "edBankaOdb", "Banka:"},
    };
    // Customer fields fill rows 0–7 of columns 0–1 and the account line takes row 8; the contact
    // fields use rows 0–4 of columns 2–3, and the delivery address box spans rows 5–8 below them.
    for (int i = 0; i < 8; ++i) {
        const Field& f = customer[i];
        *f.edit = lineEdit(pOdberatel, f.name);
        og->addWidget(caption(QString::fromUtf8(f.label), pOdberatel), i, 0);
        og->addWidget(*f.edit, i, 1);
    }
    edUcetOdb = lineEdit(pOdberatel, "edUcetOdb");
    edKodOdb = lineEdit(pOdberatel, "edKodOdb");
    edKodOdb->setMaximumWidth(60);
    auto* ucetOdb = new QHBoxLayout;
    ucetOdb->addWidget(edUcetOdb, 1);
    ucetOdb->addWidget(new Caption(QStringLiteral("/"), pOdberatel));
    ucetOdb->addWidget(edKodOdb);
    og->addWidget(caption(QStringLiteral("Č. účtu"), pOdberatel), 8, 0);
    og->addLayout(ucetOdb, 8, 1);
    const Field contact[] = {
        {&edIbanOdb, "edIbanOdb", "IBAN:"},    {&edTelefonOdb, "edTelefonOdb", "Tel.:"},
        {&edMobilOdb, "edMobilOdb", "Mobil:"}, {&edFaxOdb, "edFaxOdb", "Fax:"},
        {&edMailOdb, "edMailOdb", "E-mail:"},
    };
    for (int i = 0; i < 5; ++i) {
        const Field& f = contact[i];
        *f.edit = lineEdit(pOdberatel, f.name);
        og->addWidget(caption(QString::fromUtf8(f.label), pOdberatel), i, 2);
        og->addWidget(*f.edit, i, 3);
    }
    auto* gDodat = new QGroupBox(QStringLiteral("Dodacia adresa"), pOdberatel);
    auto* ddg = tightGrid(gDodat);
    const Field delivery[] = {
        {&edOdbDodat, "edOdbDodat", "Meno:"},
        {&edUlicaOdbDodat, "edUlicaOdbDodat", "Ulica:"},
        {&edMestoOdbDodat, "edMestoOdbDodat", "Mesto:"},
        {&edPscOdbDodat, "edPscOdbDodat", "PSČ:"},
    };
    for (int i = 0; i < 4; ++i) {
        const Field& f = delivery[i];
        *f.edit = lineEdit(gDodat, f.name);
        ddg->addWidget(caption(QString::fromUtf8(f.label), gDodat), i, 0);
        ddg->addWidget(*f.edit, i, 1);
    }
    og->addWidget(gDodat, 5, 2, 4, 2);
    og->setColumnStretch(1, 3);
    og->setColumnStretch(3, 2);
    right->addWidget(pOdberatel);

    // Item grid: a title row and 30 item rows.
    sgPolozky =
        named(new StringGrid(8, pocetRiadkov + 1,
                             {QStringLiteral("Kód"), QStringLiteral("Názov položky"), QStringLiteral("Počet"),
                              QStringLiteral("MJ"), QStringLiteral("Cena za MJ"), QStringLiteral("Dph"),
                              QStringLiteral("Záloha"), QStringLiteral("Zľava")},
                             central),
              "sgPolozky");
    sgPolozky->setTabThroughCells(true);
    // The widths total 65 + 300 + 40 + 30 + 70 + 34 + 65 + 35 = 639 pixels, in column order from
    // Kód to Zľava.
    const int widths[] = {65, 300, 40, 30, 70, 34, 65, 35};
    const Qt::Alignment align[] = {Qt::AlignLeft,  Qt::AlignLeft,    Qt::AlignRight, Qt::AlignHCenter,
                                   Qt::AlignRight, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignRight};
    for (int c = 0; c < 8; ++c) {
        sgPolozky->setColumnWidth(c, widths[c]);
        sgPolozky->setColumnAlignment(c, align[c]);
    }
    sgPolozky->horizontalHeader()->setHighlightSections(false);
    sgPolozky->setPickList(stDph, {QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("20")});
    right->addWidget(sgPolozky, 1);

    auto* note = new QHBoxLayout;
    note->addWidget(new Caption(QStringLiteral("* Poznámka:"), central));
    edPoznamka = lineEdit(central, "edPoznamka");
    new TypingLimit(edPoznamka, 110);
    edPoznamka->setToolTip(
        QStringLiteral("Vložený text bude zobrazený \nv dolnej časti faktúry \ns hlavičkou poznámka."));
    note->addWidget(edPoznamka, 1);
    right->addLayout(note);

    // Compact fields: the whole invoice fits the window's fixed width and its height of 786.
    for (QWidget* w : central->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            w->setFixedHeight(21);
    }
}

void TfUdaje::spojUdalosti() {
    // Every text the document holds marks the invoice as changed, program writes included.
    const QList<QLineEdit*> texts = {
        edFaktura,       edVariab,        edKonst,       edSpecif,    edPoznamka, edMenoOdb,  edUlicaOdb,
        edMestoOdb,      edPscOdb,        edIcoOdb,      edDicOdb,    edIcdphOdb, edBankaOdb, edUcetOdb,
        edKodOdb,        edIbanOdb,       edTelefonOdb,  edMobilOdb,  edFaxOdb,   edMailOdb,  edOdbDodat,
        edUlicaOdbDodat, edMestoOdbDodat, edPscOdbDodat, edDodavatel, edUlicaDod, edMestoDod, edPscDod,
        edTelDod,        edMobilDod,      edMailDod,     edFaxDod,    edIcoDod,   edWebDod,   edDicDod,
        edIcdphDod,      edBankaDod,      edUcetDod,     edKodDod,    edIbanDod,  edSwiftDod};
    // The program's own setText calls raise these too, e.g. nastavDodavatela filling the supplier
    // at start-up, which is why fUdajeCreate sets dataZmenene back to false after loading.
    for (QLineEdit* e : texts)
        connect(e, &QLineEdit::textChanged, this, &TfUdaje::ZmenaDat);
    for (DateEdit* d : {edDatVyst, edDatSplat, edDatPlnenie})
        connect(d, &DateEdit::textChanged, this, &TfUdaje::ZmenaDat);
    // The payment box changes with the user's choice or typing; an index set by the program raises nothing.
    connect(cbPlatba, &QComboBox::activated, this, &TfUdaje::ZmenaDat);
    connect(cbPlatba->lineEdit(), &QLineEdit::textEdited, this, &TfUdaje::ZmenaDat);
    // A typed text chooses the entry it names; one that names no entry leaves none chosen.
    connect(cbPlatba->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        // findText gives -1 when no entry matches, so typing "Prevodom" selects entry 0 while
        // "Prevodo" selects none.
        const int entry = cbPlatba->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // When the chosen entry does not change, the text and cursor are left alone, so typing
        // goes on undisturbed.
        if (entry == cbPlatba->currentIndex()) return;
        const int cursor = cbPlatba->lineEdit()->cursorPosition();
        // Setting the index rewrites the edit text, so the typed text and its cursor position are
        // put back right after it.
        cbPlatba->setCurrentIndex(entry);
        cbPlatba->setEditText(text);
        cbPlatba->lineEdit()->setCursorPosition(cursor);
    });
    connect(chbZalohova, &QCheckBox::toggled, this, &TfUdaje::ZmenaDat);
    connect(chbDualne, &QCheckBox::toggled, this, &TfUdaje::ZmenaDat);
    connect(edEuro, &QDoubleSpinBox::valueChanged, this, &TfUdaje::ZmenaDat);
    connect(sgPolozky, &StringGrid::editingDone, this, &TfUdaje::ZmenaDat);
    connect(sgPoznamky, &StringGrid::editingDone, this, &TfUdaje::ZmenaDat);

    // Wraps a member handler in errors::run, the same wrapper vytvorOkna uses for each set-up
    // step, so these handlers run through it rather than being called directly by the signal.
    auto handler = [this](void (TfUdaje::*method)()) {
        return [this, method] { errors::run([=, this] { (this->*method)(); }); };
    };
    connect(chbNeDph, &QCheckBox::toggled, this, handler(&TfUdaje::chbNeDphChange));
    connect(chbZobrazDod, &QCheckBox::toggled, this, handler(&TfUdaje::chbZobrazDodChange));
    connect(chbInaMena, &QCheckBox::toggled, this, handler(&TfUdaje::chbInaMenaChange));
    connect(cbMena, &QComboBox::activated, this, handler(&TfUdaje::cbMenaChange));
    // A rate the user changes marks the invoice at once, so New, Open or closing offer to save it
    // also while its field is still being edited; the question about the items waits for the end of
    // the edit.
    for (QSpinBox* rate : {seDph10, seDph20})
        connect(rate, &QSpinBox::valueChanged, this, &TfUdaje::ZmenaDat);
    // The rate handlers run only when editing a rate ends, not on each step of the spin box, while
    // valueChanged above has already marked the invoice.
    connect(new EditingEnd(seDph10), &EditingEnd::ended, this, handler(&TfUdaje::seDph10Change));
    connect(new EditingEnd(seDph20), &EditingEnd::ended, this, handler(&TfUdaje::seDph20Change));
    // Connected directly, so a pressed cell goes to sgPolozkyMouseDown without the errors::run
    // wrapper.
    connect(sgPolozky, &StringGrid::cellPressed, this, &TfUdaje::sgPolozkyMouseDown);
    connect(sgPolozky, &StringGrid::doubleClicked, this, handler(&TfUdaje::sgPolozkyDblClick));
}

void TfUdaje::closeEvent(QCloseEvent* e) {
    // Stays false unless fUdajeClose ran and returned true; when saving the invoice fails, or the
    // command does not complete, the event is ignored and the window stays open.
    bool close = false;
    commands::run(this, [&] { close = fUdajeClose(); });
    if (close)
        e->accept();
    else
        e->ignore();
}
