/*
 * Builds the stock register window, with two tab pages for goods and for services. Each page has
 * an editable list over a read-only grid of that item's records, plus sort choices and a mass
 * change of VAT. The four datasets share conPolozky; the record datasets follow the current row of
 * their list through a master link. A registers::Binding ties the connection, the datasets, the
 * status bar and adresaDbSkladu to the path file, and FormCreate starts it. Button clicks, the
 * sort groups and the dataset hooks are all connected in spojUdalosti, after every control exists.
 */
#include "registers/uPolozky.h"

#include <QAction>
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "editor/uFaktura.h"
#include "platform/commands.h"
#include "platform/dataset.h"
#include "platform/dbwidgets.h"
#include "platform/dialogs.h"
#include "platform/named.h"
#include "platform/radiogroup.h"
#include "platform/statusbar.h"
#include "platform/toplevel.h"
#include "registers/binding.h"
#include "registers/registerwindow.h"
#include "registers/schema.h"

TfPolozky* fPolozky = nullptr;

namespace {

// The description the binding gets for this register is built on the first call and kept for the
// rest of the run. It holds the file names, the register's word, a button set with its default
// button, the status-bar prefix and a source of actions.
const registers::RegisterDescription& sklad() {
    static const registers::RegisterDescription d{
        QStringLiteral("sklad.ini"),
        QStringLiteral("polozky.db"),
        QStringLiteral("format_p.db"),
        QStringLiteral("skladu"),
        dialogs::Ok | dialogs::Cancel,
        dialogs::Ok,
        QStringLiteral("Aktívna databáza \"skladu\": "),
        [] {
            // The action list is empty while fUdaje does not exist; otherwise it holds that
            // window's items-button and its stock menu entry.
            if (!fUdaje) return QList<QAction*>();
            return QList<QAction*>{fUdaje->btPolozky, fUdaje->mnSklad};
        }};
    return d;
}

// The tooltips for the navigator buttons, one text per button, in the order they are handed to
// setHints.
const QStringList navigatorHints = {QStringLiteral("Prvá položka"),
                                    QStringLiteral("Predošlá položka"),
                                    QStringLiteral("Nasledujúca položka"),
                                    QStringLiteral("Posledná položka"),
                                    QStringLiteral("Vložiť položku"),
                                    QStringLiteral("Vymazať položku"),
                                    QStringLiteral("Editovať položku"),
                                    QStringLiteral("Uložiť zoznam"),
                                    QStringLiteral("Cancel"),
                                    QStringLiteral("Obnoviť zoznam")};

// The columns the sort choices order by, in the order of their entries.
const QStringList tovarPodla = {QStringLiteral("Cislo"), QStringLiteral("Nazov"), QStringLiteral("Cena"),
                                QStringLiteral("Stav"), QStringLiteral("Zmena")};
// The services list has four entries, matching the four services sort choices; the goods list has
// five, matching its five.
const QStringList sluzbyPodla = {QStringLiteral("Cislo"), QStringLiteral("Nazov"), QStringLiteral("Cena"),
                                 QStringLiteral("Predaj")};

// A tab caption widened by blanks on both sides.
QString zalozka(int pred, const QString& text, int za) {
    // For example, zalozka(45, "TOVAR", 44) gives 45 blanks, then TOVAR, then 44 blanks; the
    // padding is what sets each tab's width.
    return QString(pred, QLatin1Char(' ')) + text + QString(za, QLatin1Char(' '));
}

// Creates a named navigator bound to the given dataset, with the shared tooltips.
db::DbNavigator* navigator(QWidget* parent, const char* name, db::Dataset* d) {
    auto* n = named(new db::DbNavigator(parent), name);
    n->setDataset(d);
    n->setHints(navigatorHints);
    return n;
}

// readOnly is false for the two item lists, which are edited in place, and true for the two record
// grids below them.
db::DbGrid* grid(QWidget* parent, const char* name, db::Dataset* d, const QList<db::GridColumn>& columns,
                 bool readOnly) {
    auto* g = named(new db::DbGrid(parent), name);
    g->setReadOnly(readOnly);
    g->setColumns(columns); // before the dataset: the grid is laid out once, with its own columns
    g->setDataset(d);
    return g;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text) {
    return named(new QPushButton(text, parent), name);
}

// The group of the mass change of VAT rates: the rate to set and the button that sets it.
QGroupBox* zmenaDph(QWidget* parent, const char* name, QSpinBox*& rate, const char* rateName,
                    QPushButton*& go, const char* goName, const QString& goText) {
    // The spin box and the button are handed back through the reference parameters, so the
    // caller's members point at them. The rate runs from 0 to 100 in steps of 1 and starts at 0.
    auto* box = named(new QGroupBox(QStringLiteral(" Hromadná zmena DPH [%] "), parent), name);
    auto* row = new QHBoxLayout(box);
    go = button(box, goName, goText);
    rate = named(new QSpinBox(box), rateName);
    rate->setRange(0, 100);
    rate->setSingleStep(1);
    rate->setValue(0);
    row->addWidget(go);
    row->addWidget(rate);
    row->addStretch(1);
    return box;
}

// The controls of one page, as both pages lay them out.
struct Strana {
    // These are plain pointers to controls already parented to the page; rozlozStranu only places
    // them and takes no ownership.
    QWidget *navigator, *vloz, *zoznam, *nadpis, *zaznamy, *zmaz, *zorad, *dph;
};

// The navigator and the insert button over the grid; below it the detail grid with its title and
// delete button, beside them the sort choices and the mass change of VAT.
void rozlozStranu(QWidget* page, const Strana& s) {
    // The list grid gets 3 parts of the spare height against 2 for the bottom row. Within the
    // bottom row the records column takes the spare width, and the side column keeps its natural
    // width.
    auto* column = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(s.navigator);
    top->addSpacing(20);
    top->addWidget(s.vloz);
    top->addStretch(1);
    column->addLayout(top);
    column->addWidget(s.zoznam, 3);
    auto* bottom = new QHBoxLayout;
    auto* log = new QVBoxLayout;
    log->addWidget(s.nadpis);
    log->addWidget(s.zaznamy, 1);
    log->addWidget(s.zmaz, 0, Qt::AlignLeft);
    bottom->addLayout(log, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(s.zorad);
    side->addWidget(s.dph);
    side->addStretch(1);
    bottom->addLayout(side);
    column->addLayout(bottom, 2);
}

} // namespace

// The order of steps matters. The datasets exist before the grids that show them and before the
// binding that takes them. The pages are filled only after addTab, and spojUdalosti runs last,
// when every control and dataset exists.
TfPolozky::TfPolozky(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("fPolozky"));
    fPolozky = this;
    setWindowTitle(QStringLiteral("SKLAD - databáza poskytovaných tovarov a služieb"));
    // The width is fixed at 850; the height can grow from a minimum of 500 and starts at 611.
    setFixedWidth(850);
    setMinimumHeight(500);
    resize(850, 611);

    // Both lists start sorted by Cislo, which matches the first entry checked in each sort group.
    sqlSklad = named(new db::Dataset(conPolozky, schema::sklad(), {}, this), "sqlSklad");
    sqlSklad->setSort({{QStringLiteral("Cislo")}});
    sqlSluzby = named(new db::Dataset(conPolozky, schema::sluzby(), {}, this), "sqlSluzby");
    sqlSluzby->setSort({{QStringLiteral("Cislo")}});
    sqlTovar = named(new db::Dataset(conPolozky, schema::tovar(), {}, this), "sqlTovar");
    // sqlTovar holds only the change records whose ID_Sklad equals the ID_Sklad of the current
    // sqlSklad row, so moving in the goods list refreshes the records grid.
    sqlTovar->setMaster(sqlSklad, QStringLiteral("ID_Sklad"), QStringLiteral("ID_Sklad"));
    sqlTovar->setSort({{QStringLiteral("ID_Tovar"), true}});
    sqlPraca = named(new db::Dataset(conPolozky, schema::praca(), {}, this), "sqlPraca");
    // sqlPraca follows sqlSluzby: its ID_SLUZBY is matched to the master's ID_Sluzby, because the
    // two tables spell the column differently.
    sqlPraca->setMaster(sqlSluzby, QStringLiteral("ID_SLUZBY"), QStringLiteral("ID_Sluzby"));
    sqlPraca->setSort({{QStringLiteral("DATUM"), true}});

    btImportPolozky =
        registers::toolButton(this, "btImportPolozky", QStringLiteral("Import dát z verzie 1.xx"));
    btNovaSklad = registers::toolButton(this, "btNovaSklad", QStringLiteral(" Nová databáza"));
    btPripojDat = registers::toolButton(this, "btPripojDat", QStringLiteral("  Pripojiť databázu"));
    btExit = registers::toolButton(this, "btExit", QStringLiteral("  Exit"));
    stbSklad = registers::pathStatusBar(this, "stbSklad", 500);

    // The pages go into the tab control empty and are filled there: a filled page put in would
    // tell each of its controls of its new place.
    pgcPolozky = named(new QTabWidget(this), "pgcPolozky");
    tshTovar = named(new QWidget, "tshTovar");
    tshSluzby = named(new QWidget, "tshSluzby");
    pgcPolozky->addTab(tshTovar, zalozka(45, QStringLiteral("TOVAR"), 44));
    pgcPolozky->addTab(tshSluzby, zalozka(48, QStringLiteral("SLUŽBY"), 45));
    // The services page is the one shown first.
    pgcPolozky->setCurrentWidget(tshSluzby);
    // These two calls fill the pages; they need the datasets above and the tab pages already
    // placed in pgcPolozky.
    vytvorTovar();
    vytvorSluzby();

    QBoxLayout* tools = registers::frame(this, stbSklad, pgcPolozky);
    tools->addWidget(btImportPolozky);
    tools->addWidget(btNovaSklad);
    tools->addWidget(btPripojDat);
    tools->addStretch(1);
    tools->addWidget(btExit);

    // The binding gets all four datasets, the status bar that shows the path, and adresaDbSkladu,
    // which holds the path in use.
    m_databaza = std::make_unique<registers::Binding>(
        sklad(), conPolozky, QList<db::Dataset*>{sqlSklad, sqlSluzby, sqlTovar, sqlPraca}, stbSklad,
        adresaDbSkladu);
    // A new file starts with no change under way.
    m_databaza->onUnbind = [this] {
        typZmeny = 2;
        hromadnaZmena = false;
    };
    // Connected last, because the handlers and hooks reach controls and datasets that have to
    // exist by now.
    spojUdalosti();
}

TfPolozky::~TfPolozky() {
    // The global pointer is cleared only while it still refers to this window.
    if (fPolozky == this) fPolozky = nullptr;
}

void TfPolozky::vytvorTovar() {
    QWidget* page = tshTovar;
    // The goods page: its navigator and list work on sqlSklad, and its records grid works on
    // sqlTovar.
    dbnPolozky = navigator(page, "dbnPolozky", sqlSklad);
    btVlozTovar = button(page, "btVlozTovar", QStringLiteral("  Faktúrovať položku"));
    dbGrid1 = grid(page, "dbGrid1", sqlSklad,
                   {{QStringLiteral("Cislo"), QStringLiteral("Kód"), 70, Qt::AlignRight},
                    {QStringLiteral("Nazov"), QStringLiteral("Názov"), 400},
                    {QStringLiteral("MJ"), QStringLiteral("M.J."), 45, Qt::AlignHCenter},
                    {QStringLiteral("Cena"), QStringLiteral("Cena"), 89, Qt::AlignRight, 2},
                    {QStringLiteral("DPH"), QStringLiteral("DPH"), 40, Qt::AlignHCenter},
                    {QStringLiteral("Stav"), QStringLiteral("Stav"), 80, Qt::AlignRight, 2},
                    {QStringLiteral("Zmena"), QStringLiteral("Dátum"), 85, Qt::AlignHCenter}},
                   false);
    lbZmeny = named(new QLabel(QStringLiteral("Záznamy zmien skladových položiek"), page), "lbZmeny");
    // A read-only grid of the change records of the current goods item; btZmazTovar below deletes
    // the selected one.
    DBGrid2 = grid(page, "DBGrid2", sqlTovar,
                   {{QStringLiteral("Pohyb"), QStringLiteral("Odpis"), 50, Qt::AlignHCenter},
                    {QStringLiteral("Doklad"), QStringLiteral("Doklad - číslo faktúry"), 220},
                    {QStringLiteral("Zmena"), QStringLiteral("Dátum"), 104, Qt::AlignHCenter},
                    {QStringLiteral("Objem"), QStringLiteral("Množstvo"), 70, Qt::AlignRight},
                    {QStringLiteral("Subjekt"), QStringLiteral("Udalosť"), 150, Qt::AlignHCenter}},
                   true);
    btZmazTovar = button(page, "btZmazTovar", QStringLiteral("Odstrániť záznam zmien sklad. položky"));
    rgZorad = named(new RadioGroup(QStringLiteral(" Zoradiť tovar podľa "),
                                   {QStringLiteral(" Kódu tovaru"), QStringLiteral(" Názvu tovaru"),
                                    QStringLiteral(" Ceny tovaru"), QStringLiteral(" Stavu na sklade"),
                                    QStringLiteral(" Dátumu zmeny")},
                                   1, page),
                    "rgZorad");
    // The first entry is checked to match the Cislo sort set on sqlSklad in the constructor.
    rgZorad->setItemIndex(0);
    gbDphTovaru = zmenaDph(page, "gbDphTovaru", seDphTovaru, "seDphTovaru", btZmenaDphTovaru,
                           "btZmenaDphTovaru", QStringLiteral("  Zmeniť DPH"));

    // The values must follow the member order of Strana: navigator, insert button, list, title,
    // records, delete button, sort, VAT group.
    rozlozStranu(page,
                 {dbnPolozky, btVlozTovar, dbGrid1, lbZmeny, DBGrid2, btZmazTovar, rgZorad, gbDphTovaru});
}

void TfPolozky::vytvorSluzby() {
    QWidget* page = tshSluzby;
    // The services page: its navigator and list work on sqlSluzby, and its records grid works on
    // sqlPraca.
    dbnPolozky1 = navigator(page, "dbnPolozky1", sqlSluzby);
    btVlozSluzbu = button(page, "btVlozSluzbu", QStringLiteral("  Faktúrovať položku"));
    dbgSluzby = grid(page, "dbgSluzby", sqlSluzby,
                     {{QStringLiteral("Cislo"), QStringLiteral("Kód"), 100},
                      {QStringLiteral("Nazov"), QStringLiteral("Názov služby"), 350},
                      {QStringLiteral("MJ"), QStringLiteral("Merná jednotka"), 99, Qt::AlignHCenter},
                      {QStringLiteral("Cena"), QStringLiteral("Cena"), 105, Qt::AlignRight, 2},
                      {QStringLiteral("DPH"), QStringLiteral("DPH"), 55, Qt::AlignRight},
                      {QStringLiteral("Predaj"), QStringLiteral("Dátum"), 100, Qt::AlignHCenter}},
                     false);
    rgZoradSluzby =
        named(new RadioGroup(QStringLiteral(" Zoradiť služby podľa "),
                             {QStringLiteral(" Kódu služby"), QStringLiteral(" Názvu služby"),
                              QStringLiteral(" Ceny za službu"), QStringLiteral(" Dátumu udalosti")},
                             1, page),
              "rgZoradSluzby");
    // The first entry is checked to match the initial Cislo sort of sqlSluzby.
    rgZoradSluzby->setItemIndex(0);
    gbDphSluzby = zmenaDph(page, "gbDphSluzby", seDphSluzby, "seDphSluzby", btZmenaDphSluzby,
                           "btZmenaDphSluzby", QStringLiteral("  Zmeniť DPH:"));
    lbPraca = named(new QLabel(QStringLiteral("Záznamy dodaných služieb"), page), "lbPraca");
    dbgPraca = grid(page, "dbgPraca", sqlPraca,
                    {{QStringLiteral("DOKLAD"), QStringLiteral("Doklad - číslo faktúry"), 300},
                     {QStringLiteral("DATUM"), QStringLiteral("Dátum"), 140, Qt::AlignHCenter},
                     {QStringLiteral("OBJEM"), QStringLiteral("Množstvo"), 150, Qt::AlignRight}},
                    true);
    btZmazPraca = button(page, "btZmazPraca", QStringLiteral("Odstrániť záznam dodaných služieb"));

    // The controls here were created in a different order from the goods page, but they are passed
    // in Strana's member order, so both pages get the same layout.
    rozlozStranu(page, {dbnPolozky1, btVlozSluzbu, dbgSluzby, lbPraca, dbgPraca, btZmazPraca, rgZoradSluzby,
                        gbDphSluzby});
}

void TfPolozky::spojUdalosti() {
    // Each of the ten buttons below is connected through commands::connect rather than a direct
    // signal connection.
    auto klik = [this](QAbstractButton* b, void (TfPolozky::*handler)()) {
        commands::connect(b, &QAbstractButton::clicked, this, handler);
    };
    klik(btImportPolozky, &TfPolozky::btImportPolozkyClick);
    klik(btNovaSklad, &TfPolozky::btNovaSkladClick);
    klik(btPripojDat, &TfPolozky::btPripojDatClick);
    klik(btExit, &TfPolozky::btExitClick);
    klik(btVlozTovar, &TfPolozky::btVlozTovarClick);
    klik(btVlozSluzbu, &TfPolozky::btVlozSluzbuClick);
    klik(btZmazTovar, &TfPolozky::btZmazTovarClick);
    klik(btZmazPraca, &TfPolozky::btZmazPracaClick);
    klik(btZmenaDphTovaru, &TfPolozky::btZmenaDphTovaruClick);
    klik(btZmenaDphSluzby, &TfPolozky::btZmenaDphSluzbyClick);
    // A change of either sort group runs its handler inside commands::run; the handler sets the
    // new sort and moves to the first row.
    registers::connectSortGroup(rgZorad, sqlSklad, [this] { commands::run(this, [this] { rgZoradChangeBounds(); }); });
    registers::connectSortGroup(rgZoradSluzby, sqlSluzby,
                                [this] { commands::run(this, [this] { rgZoradSluzbySelectionChanged(); }); });

    // Only sqlSklad gets insert, edit and post hooks here; sqlSluzby gets only beforePost, and the
    // two record datasets get none.
    sqlSklad->hooks.beforeInsert = [this](db::Dataset&) { sqlSkladBeforeInsert(); };
    sqlSklad->hooks.afterInsert = [this](db::Dataset&) { sqlSkladAfterInsert(); };
    sqlSklad->hooks.beforeEdit = [this](db::Dataset&) { sqlSkladBeforeEdit(); };
    sqlSklad->hooks.afterEdit = [this](db::Dataset&) { sqlSkladAfterEdit(); };
    sqlSklad->hooks.beforePost = [this](db::Dataset&) { sqlSkladBeforePost(); };
    sqlSklad->hooks.afterPost = [this](db::Dataset&) { sqlSkladAfterPost(); };
    sqlSluzby->hooks.beforePost = [this](db::Dataset&) { sqlSluzbyBeforePost(); };
}

void TfPolozky::showEvent(QShowEvent* e) {
    // The window is centred on the first show that finds fUdaje; if fUdaje is absent at that show,
    // m_umiestnene stays false and a later show still centres it.
    if (!m_umiestnene && fUdaje) {
        m_umiestnene = true;
        // The top-left corner is fUdaje's frame centre minus half this window's size. For example,
        // a centre at (800,500) with a size of 850×611 gives (375,195), because integer halves are
        // 425 and 305.
        toplevel::place(this, fUdaje->frameGeometry().center() - QPoint(width() / 2, height() / 2),
                        fUdaje->screen());
    }
    QWidget::showEvent(e);
}

void TfPolozky::FormCreate() {
    // The goods page takes the colour of a button's face.
    QPalette p = tshTovar->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    tshTovar->setPalette(p);
    tshTovar->setAutoFillBackground(true);
    // The palette is set before the database is bound at start, which opens the path file's
    // database for all four datasets.
    m_databaza->bindAtStart();
}

// Each of these three delegates to the binding, which creates, connects or records the database
// for the datasets it was given.
void TfPolozky::btNovaSkladClick() {
    m_databaza->newDatabase();
}

void TfPolozky::btPripojDatClick() {
    m_databaza->connectDatabase();
}

void TfPolozky::ulozCestu(const QString& cesta) {
    m_databaza->writePathFile(cesta);
}

// Closes the window; the binding and the datasets stay as they were.
void TfPolozky::btExitClick() {
    close();
}

void TfPolozky::rgZoradChangeBounds() {
    // value(index, fallback) returns Cislo for an index outside the list, including -1 when
    // nothing is checked. For example, index 3 sorts by Stav.
    sqlSklad->setSort({{tovarPodla.value(rgZorad->itemIndex(), tovarPodla[0])}});
    // Moves to the first row of the new order only when the dataset is open.
    if (sqlSklad->isActive()) sqlSklad->first();
}

void TfPolozky::rgZoradSluzbySelectionChanged() {
    // For example, index 3 sorts the services by Predaj; an index outside the list falls back to
    // Cislo.
    sqlSluzby->setSort({{sluzbyPodla.value(rgZoradSluzby->itemIndex(), sluzbyPodla[0])}});
    if (sqlSluzby->isActive()) sqlSluzby->first();
}

void TfPolozky::btZmazTovarClick() {
    // Nothing happens unless registerBound reports the register as bound.
    if (!registers::registerBound(*m_databaza)) return;
    // After Ok, the current sqlTovar row is deleted, which is the selected change record of the
    // current goods item; Cancel leaves it in place.
    if (dialogs::message(QStringLiteral("ZORVAN"),
                         QStringLiteral("Chcete odstrániť záznam zmeny skladovej položky?"),
                         dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel) == dialogs::Ok)
        sqlTovar->deleteRecord();
}

void TfPolozky::btZmazPracaClick() {
    // The same check as for goods: no action unless bound, and the current sqlPraca row is deleted
    // only after Ok.
    if (!registers::registerBound(*m_databaza)) return;
    if (dialogs::message(QStringLiteral("ZORVAN"), QStringLiteral("Chcete odstrániť záznam dodnej služby?"),
                         dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel) == dialogs::Ok)
        sqlPraca->deleteRecord();
}

void TfPolozky::sqlSluzbyBeforePost() {
    // Every post of a service, new or edited, stamps Predaj with today's date, so the Dátum column
    // shows the day of its last post.
    sqlSluzby->field(QStringLiteral("Predaj")).setDate(QDate::currentDate());
}
