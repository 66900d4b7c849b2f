/*
 * The invoice register window. A read-only grid shows the invoice headers of sqlFaktury, and
 * sqlPolozky follows the current header as its detail through ID_Faktury. Around them are an
 * overview panel of header fields that can be hidden, a sort group and a status bar that can show
 * the total income. Which database the two datasets read is managed by a registers::Binding, built
 * once the controls exist, and unbinding clears the main window's record of its stored invoice.
 * Header fields shown outside the grid go through FieldLink objects that the window owns in
 * m_vazby. Deleting an invoice removes its item rows and its pending stock movements in one
 * transaction.
 */
#include "registers/uDoklady.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "editor/uFaktura.h"
#include "platform/commands.h"
#include "platform/dataset.h"
#include "platform/dbwidgets.h"
#include "platform/dialogs.h"
#include "platform/formgrid.h"
#include "platform/named.h"
#include "platform/numbers.h"
#include "platform/radiogroup.h"
#include "platform/statusbar.h"
#include "platform/toplevel.h"
#include "registers/binding.h"
#include "registers/invoicecolumns.h"
#include "registers/invoicestock.h"
#include "registers/registerwindow.h"

// Set by the constructor and cleared by the destructor only while it still points at that window.
TfFaktury* fFaktury = nullptr;

namespace {

// The last member is a function rather than a fixed list, so fUdaje is read when it is called.
// Before the main window exists it yields no actions.
const registers::RegisterDescription& faktury() {
    static const registers::RegisterDescription d{QStringLiteral("faktury.ini"),
                                                  QStringLiteral("doklady.db"),
                                                  QStringLiteral("format_d.db"),
                                                  QStringLiteral("faktúr"),
                                                  dialogs::Ok | dialogs::Cancel,
                                                  dialogs::Ok,
                                                  QStringLiteral("Aktívna databáza: "),
                                                  [] {
                                                      if (!fUdaje) return QList<QAction*>();
                                                      return QList<QAction*>{
                                                          fUdaje->btDatabaza, fUdaje->btUlozFakDB,
                                                          fUdaje->mnFaktury, fUdaje->mnUlozFakDb};
                                                  }};
    return d;
}

// The sort orders of rgZorad, by item.
const db::SortKey zoradenia[] = {
    {QStringLiteral("Dat_vznik")}, {QStringLiteral("Doklad"), false, true}, {QStringLiteral("Dat_splatnost")},
    {QStringLiteral("Meno_odb")},  {QStringLiteral("Mesto_odb")},           {QStringLiteral("Uhrada")},
};

// Captions and the columns of their fields.
using Polia = QList<std::pair<const char*, const char*>>;

// A check box that shows a field and takes no input.
void lenNaCitanie(QCheckBox* c) {
    // Mouse events pass through the box and it never takes focus, so neither a click nor the Space
    // key can toggle it. Only its FieldLink sets its state.
    c->setAttribute(Qt::WA_TransparentForMouseEvents);
    c->setFocusPolicy(Qt::NoFocus);
}

} // namespace

// The order is required: the datasets exist before vytvorOvladace binds grids and edits to them,
// and the binding comes after vytvorOvladace because it takes stbFaktury.
TfFaktury::TfFaktury(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("fFaktury"));
    fFaktury = this;
    setWindowTitle(QStringLiteral("FAKTÚRY - databáza vystavených faktúr"));
    setFixedWidth(1160);
    setMinimumHeight(500);
    resize(1160, 500);

    sqlFaktury = named(new db::Dataset(conDoklady, doklady::faktury(), {}, this), "sqlFaktury");
    // Matches rgZorad's item 0, chosen in vytvorSpodnyPanel: at the start, headers are sorted by
    // Dat_vznik.
    sqlFaktury->setSort({zoradenia[0]});
    // Headers change only after the navigator's Edit, never by typing alone.
    sqlFaktury->setAutoEdit(false);
    sqlPolozky = named(new db::Dataset(conDoklady, doklady::polozky(), {}, this), "sqlPolozky");
    // Item rows are limited to the current header's ID_Faktury and follow each move of the header
    // cursor.
    sqlPolozky->setMaster(sqlFaktury, QStringLiteral("ID_Faktury"), QStringLiteral("ID_Faktury"));
    // Keys are assigned in increasing order, so the items show in the order they were added.
    sqlPolozky->setSort({{QStringLiteral("ID_Polozky")}});

    vytvorOvladace();

    m_databaza = std::make_unique<registers::Binding>(
        faktury(), conDoklady, QList<db::Dataset*>{sqlFaktury, sqlPolozky}, stbFaktury, adresaDbFaktur);
    // Keys repeat between files: once the register leaves its file, the editor's invoice is no
    // longer the stored one.
    m_databaza->onUnbind = [] {
        // The main window may not exist yet, or may exist no more.
        if (!fUdaje) return;
        fUdaje->fakturaVDb = 0;
        fUdaje->stavFaktury = 0;
        fUdaje->idFakturyVDb = 0;
    };

    commands::connect(btNovaFaktury, &QToolButton::clicked, this, &TfFaktury::btNovaFakturyClick);
    commands::connect(btPripojFaktury, &QToolButton::clicked, this, &TfFaktury::btPripojFakturyClick);
    commands::connect(btVyber, &QToolButton::clicked, this, &TfFaktury::btVyberClick);
    commands::connect(dbgFaktury, &QAbstractItemView::doubleClicked, this, &TfFaktury::btVyberClick);
    commands::connect(btExit, &QToolButton::clicked, this, &TfFaktury::btExitClick);
    commands::connect(btPrijem, &QPushButton::clicked, this, &TfFaktury::btPrijemClick);
    commands::connect(chbPrehlad, &QCheckBox::toggled, this, &TfFaktury::chbPrehladChange);
    registers::connectSortGroup(rgZorad, sqlFaktury,
                                [this] { commands::run(this, [this] { rgZoradSelectionChanged(); }); });
    // Only Delete gets the warning. Every other button passes untouched.
    connect(dbnFaktury, &db::DbNavigator::beforeAction, this, [](db::DbNavigator::Button b) {
        if (b != db::DbNavigator::Delete) return;
        // A warning only: the navigator's own question decides.
        registers::warn(QStringLiteral("Chystáte sa odstrániť faktúru z databázy! Táto operácia sa "
                                       "neodporúča! Dáta faktúry budú natrvalo odstránrné!"));
    });
    // Delete runs zmazFakturu, which asks for confirmation itself and removes the item rows and
    // movements together with the header.
    dbnFaktury->setAction(db::DbNavigator::Delete, [this] { zmazFakturu(); });
}

TfFaktury::~TfFaktury() {
    // A newer window that has already taken the global keeps it.
    if (fFaktury == this) fFaktury = nullptr;
}

void TfFaktury::vytvorOvladace() {
    // Top bar.
    btNovaFaktury = registers::toolButton(this, "btNovaFaktury", QStringLiteral(" Nová databáza"));
    btPripojFaktury = registers::toolButton(this, "btPripojFaktury", QStringLiteral("  Pripojiť databázu"));
    btVyber = registers::toolButton(this, "btVyber", QStringLiteral("  Vybrať faktúru"));
    btExit = registers::toolButton(this, "btExit", QStringLiteral("  Exit"));
    chbPrehlad = named(new QCheckBox(QStringLiteral(" Prehľad"), this), "chbPrehlad");
    dbnFaktury = named(new db::DbNavigator(this), "dbnFaktury");
    // There is no Insert button, so headers are not added through this navigator.
    dbnFaktury->setVisibleButtons({db::DbNavigator::First, db::DbNavigator::Prior, db::DbNavigator::Next,
                                   db::DbNavigator::Last, db::DbNavigator::Delete, db::DbNavigator::Edit,
                                   db::DbNavigator::Post, db::DbNavigator::Cancel, db::DbNavigator::Refresh});
    // The hints follow the order of the visible buttons above, one for each.
    dbnFaktury->setHints({QStringLiteral("Prvý"), QStringLiteral("Pred"), QStringLiteral("Ďalší"),
                          QStringLiteral("Posledný"), QStringLiteral("Vymazať"), QStringLiteral("Upraviť"),
                          QStringLiteral("Uložiť"), QStringLiteral("Zrušiť"), QStringLiteral("Obnoviť")});
    dbnFaktury->setDataset(sqlFaktury);

    // The first panel holds the database path. Panel 1 is the caption of panel 2, and panel 2 is
    // where btPrijemClick writes the income total.
    stbFaktury = registers::pathStatusBar(this, "stbFaktury", 880);
    stbFaktury->addPanel(100, QStringLiteral("Celkový príjem"), Qt::AlignCenter);
    stbFaktury->addPanel(150, QString(), Qt::AlignRight);
    stbFaktury->addPanel(50);
    QBoxLayout* tools = registers::frame(this, stbFaktury);
    tools->addWidget(chbPrehlad);
    tools->addSpacing(8);
    tools->addWidget(btNovaFaktury);
    tools->addWidget(btPripojFaktury);
    tools->addSpacing(12);
    tools->addWidget(dbnFaktury);
    tools->addSpacing(12);
    tools->addWidget(btVyber);
    tools->addStretch(1);
    tools->addWidget(btExit);

    // The content goes between the top bar and the status bar, in place of the frame's stretch:
    // the invoice grid takes the height.
    auto* column = static_cast<QVBoxLayout*>(layout());
    // takeAt only removes the item from the layout, so the stretch needs the delete. The stretch
    // was the item at index 1, so the inserts at 1, 2 and 3 below all land above the status bar.
    delete column->takeAt(1);

    pPrehlad = named(new QFrame(this), "pPrehlad");
    pPrehlad->setFrameShape(QFrame::StyledPanel);
    auto* prehlad = new QHBoxLayout(pPrehlad);
    prehlad->setContentsMargins(0, 0, 0, 0);
    prehlad->addWidget(vytvorPrehlad());
    // Fixed at 155 pixels and hidden until chbPrehlad is checked, so the grid gets that height
    // back.
    pPrehlad->setFixedHeight(155);
    pPrehlad->hide();
    column->insertWidget(1, pPrehlad);

    dbgFaktury = named(new db::DbGrid(this), "dbgFaktury");
    // Columns before the dataset: the grid is laid out once, for its own columns.
    dbgFaktury->setReadOnly(true);
    dbgFaktury->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgFaktury->setColumns({
        {QStringLiteral("Doklad"), QStringLiteral("Číslo faktúry"), 110, Qt::AlignRight},
        {QStringLiteral("Zalohova"), QStringLiteral("Zálohová"), 65, Qt::AlignCenter, -1, false, false, true},
        {QStringLiteral("Dat_vznik"), QStringLiteral("Vystavená"), 85, Qt::AlignCenter},
        {QStringLiteral("Dat_splatnost"), QStringLiteral("Splatnosť"), 85, Qt::AlignCenter},
        {QStringLiteral("Platba"), QStringLiteral("Hotovosť"), 65, Qt::AlignCenter, -1, false, false, true},
        {QStringLiteral("Meno_odb"), QStringLiteral("Odberateľ"), 320},
        {QStringLiteral("Mesto_odb"), QStringLiteral("Sídlo odberateľa"), 190},
        {QStringLiteral("Uhrada"), QStringLiteral("Úhrada [€]"), 110, Qt::AlignRight, 2, false, true},
        {QStringLiteral("DPH"), QStringLiteral("DPH [€]"), 100, Qt::AlignRight, 2},
    });
    dbgFaktury->setDataset(sqlFaktury);
    // The stretch factor 1 lets the grid take all the height that the overview, the bottom panel
    // and the bars leave over.
    column->insertWidget(2, dbgFaktury, 1);
    column->insertWidget(3, vytvorSpodnyPanel());
}

db::FieldLink* TfFaktury::vazba(QWidget* control, std::function<QString()> text,
                                std::function<void(const QString&, bool)> show, const char* stlpec) {
    // m_vazby owns each link, so a link lives as long as the window. The returned pointer stays
    // valid for as long as the window does.
    m_vazby.push_back(std::make_unique<db::FieldLink>(control, std::move(text), std::move(show)));
    m_vazby.back()->bind(sqlFaktury, QLatin1String(stlpec));
    return m_vazby.back().get();
}

// The text read from the group is the selected item's index, written as a number. For example,
// Platba 1 selects " Hotovosť ". Any text that is not a number clears the selection to -1.
db::FieldLink* TfFaktury::vazbaSkupiny(RadioGroup* g, const char* stlpec, bool upravitelna) {
    // The selected item is the field's number; none for no value.
    return vazba(
        g, [g] { return g->itemIndex() < 0 ? QString() : QString::number(g->itemIndex()); },
        [g, upravitelna](const QString& t, bool zapisatelne) {
            bool cislo = false;
            const int i = t.toInt(&cislo);
            g->setItemIndex(cislo ? i : -1);
            // Only an editable group follows whether the record can be written. Mena_2 and
            // Vystavena are passed false and stay disabled.
            if (upravitelna) g->setEnabled(zapisatelne);
        },
        stlpec);
}

QWidget* TfFaktury::vytvorPrehlad() {
    auto* panel = new QWidget(pPrehlad);
    auto* riadok = new QHBoxLayout(panel);
    riadok->setContentsMargins(4, 2, 4, 2);
    riadok->setSpacing(6);
    auto dbEdit = [this](QWidget* parent, const char* stlpec, int sirka = 0) {
        auto* e = new db::DbEdit(parent);
        // The name is "dbe" plus the column. For example, the edit for Doklad is named dbeDoklad.
        e->setObjectName(QStringLiteral("dbe") + QLatin1String(stlpec));
        e->setField(sqlFaktury, QLatin1String(stlpec));
        e->setFixedHeight(21);
        if (sirka > 0) e->setFixedWidth(sirka);
        return e;
    };
    auto zaskrtnutie = [&](QWidget* parent, const QString& text, const char* meno, const char* stlpec) {
        auto* c = named(new QCheckBox(text, parent), meno);
        lenNaCitanie(c);
        vazba(
            c, [c] { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); },
            [c](const QString& t, bool) { c->setChecked(t == QLatin1String("1")); }, stlpec);
        return c;
    };
    // Fields in a grid, `riadkov` of them to a column, each beside its caption.
    auto polia = [&](QWidget* box, QGridLayout* g, const Polia& p, int riadkov, int sirka = 0) {
        for (int i = 0; i < p.size(); ++i) {
            // The fields fill a column, `riadkov` deep, before moving right. For example, with 5
            // rows the customer's eighth field, Banka (i = 7), goes to row 2, with its caption in
            // grid column 2 and its edit in column 3. The 15 customer fields therefore use grid
            // columns 0 to 5.
            g->addWidget(caption(QString::fromUtf8(p[i].first), box), i % riadkov, 2 * (i / riadkov));
            g->addWidget(dbEdit(box, p[i].second, sirka), i % riadkov, 2 * (i / riadkov) + 1);
        }
    };

    // The invoice: number, advance, dates, symbols.
    auto* faktura = new QWidget(panel);
    auto* fg = tightGrid(faktura);
    fg->addWidget(caption(QStringLiteral("Faktúra:"), faktura), 0, 0);
    fg->addWidget(dbEdit(faktura, "Doklad", 110), 0, 1);
    fg->addWidget(zaskrtnutie(faktura, QStringLiteral("Zálohová"), "dbchZalohova", "Zalohova"), 1, 1);
    auto* datum = new QGroupBox(QStringLiteral(" Dátum "), faktura);
    polia(datum, tightGrid(datum),
          {{"Vystavenia", "Dat_vznik"}, {"Splatnosti", "Dat_splatnost"}, {"Zdan.plnenia", "Zdanenie"}}, 3,
          80);
    fg->addWidget(datum, 2, 0, 1, 2);
    riadok->addWidget(faktura);

    auto* symboly = new QGroupBox(QStringLiteral(" Symboly "), panel);
    polia(symboly, tightGrid(symboly),
          {{"Variabilný", "Variabilny_s"}, {"Konštantný", "Konstantny_s"}, {"Špecifický", "Specificky_s"}}, 3,
          90);
    auto* mena = new QWidget(panel);
    auto* mv = new QVBoxLayout(mena);
    mv->setContentsMargins(0, 0, 0, 0);
    mv->setSpacing(2);
    mv->addWidget(symboly);
    mv->addWidget(zaskrtnutie(mena, QStringLiteral("Iná mena faktúry"), "dbchInaMena", "Ina_mena"));
    mv->addStretch();
    riadok->addWidget(mena);

    rgMena = named(new RadioGroup(QStringLiteral(" Mena "),
                                  {QStringLiteral("SKK"), QStringLiteral("CZK"), QStringLiteral("PLN"),
                                   QStringLiteral("HUF"), QStringLiteral("USD"), QStringLiteral("RUB")},
                                  1, panel),
                   "rgMena");
    vazbaSkupiny(rgMena, "Mena_2", false);
    rgMena->setEnabled(false);
    riadok->addWidget(rgMena);

    rgPlatba = named(new RadioGroup(QStringLiteral(" Spôsob platby "),
                                    {QStringLiteral(" Prevodom   "), QStringLiteral(" Hotovosť ")}, 1, panel),
                     "rgPlatba");
    db::FieldLink* platba = vazbaSkupiny(rgPlatba, "Platba", true);
    connect(rgPlatba, &RadioGroup::itemClicked, this, [platba] {
        // A click reaches the link as typing followed by the end of input, which is how the
        // selected index is passed on to Platba.
        platba->typed();
        platba->finished();
    });
    riadok->addWidget(rgPlatba, 0, Qt::AlignTop);

    // The customer with the delivery address.
    auto* odberatel = new QGroupBox(QStringLiteral(" Odberateľ "), panel);
    auto* og = tightGrid(odberatel);
    polia(odberatel, og,
          {{"Meno:", "Meno_odb"},
           {"Ulica:", "Ulica_odb"},
           {"Mesto:", "Mesto_odb"},
           {"PSČ:", "PSC_odb"},
           {"IČO:", "Ico_odb"},
           {"DIČ:", "Dic_odb"},
           {"IČ DPH:", "Icdph_odb"},
           {"Banka:", "Banka_odb"},
           {"IBAN:", "IBAN_ODB"},
           {"Telefón:", "Telefon_odb"},
           {"Fax:", "Fax_odb"},
           {"Mobil:", "Mobil_odb"},
           {"E-mail:", "Mail_odb"},
           {"Č. účtu:", "Ucet_odb"},
           {"Kód banky:", "Kodb_odb"}},
          5);
    auto* dodacia = new QGroupBox(QStringLiteral("Dodacia adresa"), odberatel);
    polia(dodacia, tightGrid(dodacia),
          {{"Meno:", "DODAC_MENO"},
           {"Ulica:", "DODAC_ULICA"},
           {"Mesto:", "DODAC_MESTO"},
           {"PSČ:", "DODAC_PSC"}},
          4);
    // Column 6 is the first one free after the 15 customer fields, and the delivery box spans
    // their 5 rows.
    og->addWidget(dodacia, 0, 6, 5, 1);
    // The name and the address take the most room.
    og->setColumnStretch(1, 3);
    og->setColumnStretch(3, 2);
    og->setColumnStretch(5, 2);
    og->setColumnStretch(6, 2);
    riadok->addWidget(odberatel, 1);
    return panel;
}

QWidget* TfFaktury::vytvorSpodnyPanel() {
    auto* panel = new QWidget(this);
    // The fixed height leaves the rest of the window to the invoice grid.
    panel->setFixedHeight(197);
    auto* riadok = new QHBoxLayout(panel);
    riadok->setContentsMargins(4, 2, 4, 2);

    auto* polozky = new QVBoxLayout;
    polozky->setSpacing(1);
    polozky->addWidget(new QLabel(QStringLiteral("Položky faktúry"), panel));
    dbgPolozky = named(new db::DbGrid(panel), "dbgPolozky");
    // Columns before the dataset: the grid is laid out once, for its own columns.
    dbgPolozky->setReadOnly(true);
    dbgPolozky->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgPolozky->setColumns({
        {QStringLiteral("Kod"), QStringLiteral("Kód"), 60, Qt::AlignCenter},
        {QStringLiteral("Nazov"), QStringLiteral("Názov položky"), 330},
        {QStringLiteral("Pocet"), QStringLiteral("Množstvo"), 70, Qt::AlignRight, 2},
        {QStringLiteral("MJ"), QStringLiteral("Mer. jednotka"), 85, Qt::AlignCenter},
        {QStringLiteral("Cena_MJ"), QStringLiteral("Cena za MJ"), 80, Qt::AlignRight, 2},
        {QStringLiteral("DPH"), QStringLiteral("DPH-%"), 50, Qt::AlignRight},
        {QStringLiteral("Zaloha"), QStringLiteral("Záloha"), 70, Qt::AlignRight, 2},
        {QStringLiteral("Zlava"), QStringLiteral("Zľava-%"), 55, Qt::AlignRight},
    });
    dbgPolozky->setDataset(sqlPolozky);
    polozky->addWidget(dbgPolozky);
    riadok->addLayout(polozky, 1);

    rgZorad = named(new RadioGroup(QStringLiteral(" Zoradiť faktúry podľa "),
                                   {QStringLiteral("Dátumu vystavenia"), QStringLiteral("Čísla dokladu"),
                                    QStringLiteral("Dátumu splatnosti"), QStringLiteral("Odberateľa"),
                                    QStringLiteral("Sídla odberateľa"), QStringLiteral("Výšky úhrady ")},
                                   1, panel),
                    "rgZorad");
    // Matches the initial sort set in the constructor. Item i selects zoradenia[i], so the six
    // items need six sort keys.
    rgZorad->setItemIndex(0);
    riadok->addWidget(rgZorad);

    auto* vpravo = new QVBoxLayout;
    rgStav = named(new RadioGroup(QStringLiteral("Stav faktúry"),
                                  {QStringLiteral(" Odpis skladu"), QStringLiteral(" Nevystavená"),
                                   QStringLiteral(" Storno"), QStringLiteral(" Zmenená")},
                                  1, panel),
                   "rgStav");
    // Shows the stored number as an item. For example, the 0 that oznacVystavenu writes selects "
    // Odpis skladu".
    vazbaSkupiny(rgStav, "Vystavena", false);
    rgStav->setEnabled(false);
    vpravo->addWidget(rgStav);
    btPrijem = named(new QPushButton(QStringLiteral("Spočítať príjem"), panel), "btPrijem");
    // Takes no focus, like the tool buttons.
    btPrijem->setFocusPolicy(Qt::NoFocus);
    vpravo->addWidget(btPrijem);
    vpravo->addStretch();
    riadok->addLayout(vpravo);
    return panel;
}

void TfFaktury::showEvent(QShowEvent* e) {
    if (!m_umiestnene && fUdaje) {
        m_umiestnene = true;
        // Placed only on the first show, with its center on the main window's center. Later shows
        // keep wherever the user moved it.
        toplevel::place(this, fUdaje->frameGeometry().center() - rect().center(), fUdaje->screen());
    }
    QWidget::showEvent(e);
}

void TfFaktury::FormCreate() {
    // Binds the register to its database when the window is first set up.
    m_databaza->bindAtStart();
}

void TfFaktury::btNovaFakturyClick() {
    m_databaza->newDatabase();
}

void TfFaktury::btPripojFakturyClick() {
    m_databaza->connectDatabase();
}

void TfFaktury::ulozCestu(const QString& cesta) {
    m_databaza->writePathFile(cesta);
}

void TfFaktury::chbPrehladChange() {
    pPrehlad->setVisible(chbPrehlad->isChecked());
}

void TfFaktury::btExitClick() {
    close();
}

void TfFaktury::rgZoradSelectionChanged() {
    const int i = rgZorad->itemIndex();
    // No item is selected, so the current order stays.
    if (i < 0) return;
    // The whole sort is replaced by the one chosen key.
    sqlFaktury->setSort({zoradenia[i]});
}

void TfFaktury::btPrijemClick() {
    if (!sqlFaktury->isActive()) return;
    // Rereads first, so that invoices stored by another running copy are counted too.
    sqlFaktury->readIfChanged();
    if (sqlFaktury->isEmpty()) return;
    const int stlpec = sqlFaktury->fieldIndex(QStringLiteral("Uhrada"));
    const int doklad = sqlFaktury->fieldIndex(QStringLiteral("Doklad"));
    double prijem = 0;
    // Sums Uhrada over every header record, whatever the sort is. For example, the amounts 100.5
    // and 20 put the grouped form of 120.5, followed by " €", into panel 2.
    for (int r = 0; r < sqlFaktury->recordCount(); ++r) {
        // A stored amount the program cannot read is reported, never counted as 0.
        if (sqlFaktury->isUnreadableAt(r, stlpec)) {
            dialogs::message(QStringLiteral("ZORVAN - chyba"),
                             QStringLiteral("Príjem nie je možné spočítať: neplatný údaj v stĺpci Uhrada faktúry %1.")
                                 .arg(sqlFaktury->valueAt(r, doklad).toString()),
                             dialogs::Kind::Error, dialogs::Ok);
            return;
        }
        prijem += sqlFaktury->valueAt(r, stlpec).toDouble(); // no value adds 0
    }
    stbFaktury->setPanelText(2, num::grouped(prijem) + QStringLiteral(" €"));
    sqlFaktury->last();
}

void TfFaktury::zmazFakturu() {
    // The user can stop the deletion here, before anything is changed.
    if (!db::confirmDelete()) return;
    // The invoice number is read before the header goes, because the movement cleanup below needs
    // it.
    const QString cislo = sqlFaktury->field(QStringLiteral("Doklad")).text();
    doklady::Sklad sklad(conDoklady, ulozeneZoSkladu() ? doklady::Potreba::Ano : doklady::Potreba::Nie);
    // Its item rows go with it: left behind, they would belong to nothing. So do its pending stock
    // movements; applied ones stay, they record what left the stock.
    db::Transaction t(conDoklady);
    // Any open edit of an item row is settled before the rows are deleted.
    sqlPolozky->checkBrowseMode();
    // The detail shows only this invoice's rows, so deleting from the last one until none are left
    // removes exactly those rows.
    while (!sqlPolozky->isEmpty()) {
        sqlPolozky->last();
        sqlPolozky->deleteRecord();
    }
    sqlFaktury->deleteRecord();
    // Movements by number may be another stored invoice's of the same number: those stay.
    if (sqlFaktury->find(QStringLiteral("Doklad"), cislo) < 0)
        sklad.nepriradenePohyby(cislo, {}, doklady::zmazCakajuci);
    // The item rows, the header and the movement removal are committed together.
    t.commit();
    // Runs after the commit, so the deletion stands whatever this display does.
    errors::run([&sklad] { sklad.ukazVOkneSkladu(); });
}

void TfFaktury::oznacVystavenu(qint64 idFaktury) {
    // The current record's key is remembered, so the cursor can come back to it afterwards.
    const QVariant spat = sqlFaktury->field(QStringLiteral("ID_Faktury")).value();
    const db::ControlsSuspended suspended(*sqlFaktury);
    // If no header has that key, the method returns and nothing is changed.
    if (!sqlFaktury->locate(QStringLiteral("ID_Faktury"), idFaktury)) return;
    sqlFaktury->edit();
    // 0 is the state that rgStav shows as " Odpis skladu".
    sqlFaktury->field(QStringLiteral("Vystavena")).setInteger(0);
    sqlFaktury->post();
    // Returns the cursor to the record that was current before the call.
    sqlFaktury->locate(QStringLiteral("ID_Faktury"), spat);
}
