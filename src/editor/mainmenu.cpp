// The main window's toolbar and main menu. Every entry starts disabled and is enabled when a
// command is bound to it; the register commands wait for their databases besides.
#include "editor/uFaktura.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include "platform/clicklabel.h"
#include "platform/toolicons.h"
#include "registers/uDoklady.h"
#include "registers/uPolozky.h"
#include "registers/uZoznam.h"

namespace {

using toolicons::Icon;

struct Button {
    QAction* TfUdaje::*member;
    const char* name;
    const char* text;
    const char* hint;
    Icon icon;
    bool barAfter;            // a separator follows
    void (TfUdaje::*click)(); // the command, or none yet: the button stays disabled
};

// The toolbar, left to right.
const Button toolbar[] = {
    {&TfUdaje::btNova, "btNova", "Nová", "Nová faktúra", Icon::New, false, &TfUdaje::MenuItem20Click},
    {&TfUdaje::btOtvor, "btOtvor", "Otvoriť", "Otvoriť existujúcu faktúru", Icon::Open, false,
     &TfUdaje::MenuItem2Click},
    {&TfUdaje::btPdf, "btPdf", "Export", "Vytvorí faktúru v PDF formáte", Icon::Export, true, &TfUdaje::btPdfClick},
    {&TfUdaje::btDatabaza, "btDatabaza", "Faktúry", "Zobrazí databázu faktúr", Icon::Invoices, false,
     nullptr},
    {&TfUdaje::btUlozFakDB, "btUlozFakDB", "Uložiť faktúru", "Uloží faktúru do databázy", Icon::StoreInvoice,
     true, nullptr},
    {&TfUdaje::btOdberatelia, "btOdberatelia", "Odberatelia", "Zobrazí databázu odberateľov.",
     Icon::Customers, false, nullptr},
    {&TfUdaje::btUlozOdb, "btUlozOdb", "Uložiť odbrateľa ",
     "Uloží zadané údaje odberateľa do databázy odberateľov", Icon::StoreCustomer, true, nullptr},
    {&TfUdaje::btPolozky, "btPolozky", "Sklad", "Zobrazí databázu tovarov a služieb", Icon::Stock, true,
     nullptr},
    {&TfUdaje::btVymaz, "btVymaz", "Odstrániť položku", "Vymaže položku v aktuálnom riadku", Icon::DeleteItem,
     false, &TfUdaje::btVymazClick},
    {&TfUdaje::btVymazVse, "btVymazVse", "Vyčistiť tabuľku", "Odstráni všetky položky z tabuľky",
     Icon::ClearTable, true, &TfUdaje::btVymazVseClick},
    {&TfUdaje::dtVytvor, "dtVytvor", "Náhľad",
     "Vytvorí a zobrazí faktúru na monitore tak, ako bude vytlačená.", Icon::Preview, false,
     &TfUdaje::dtVytvorClick},
    {&TfUdaje::btTlac, "btTlac", "Tlačiť", "Zobrazí dialog pre nastavenie tlačiarne a tlač.", Icon::Print,
     true, &TfUdaje::btTlacClick},
    {&TfUdaje::btExit, "btExit", " Exit", "Ukončí program KELVARO.", Icon::Exit, false,
     &TfUdaje::MenuItem8Click},
};

// The main menu: a menu's own line starts it, its entries follow; a line without a member is a
// separator.
struct MenuLine {
    QMenu* TfUdaje::*menu;
    QAction* TfUdaje::*entry;
    const char* name;
    const char* text;
    void (TfUdaje::*click)(); // the command, or none yet: the entry stays disabled
};

const MenuLine mainMenu[] = {
    {&TfUdaje::mnSubor, nullptr, "mnSubor", " Súbor  ", nullptr},
    {nullptr, &TfUdaje::MenuItem20, "MenuItem20", "Nová faktúra", &TfUdaje::MenuItem20Click},
    {nullptr, &TfUdaje::MenuItem2, "MenuItem2", "Otvoriť", &TfUdaje::MenuItem2Click},
    {nullptr, &TfUdaje::sbUlozFak, "sbUlozFak", "Uložiť do súboru", &TfUdaje::sbUlozFakClick},
    {nullptr, &TfUdaje::MenuItem4, "MenuItem4", "Uložiť do súboru ako ...", &TfUdaje::MenuItem4Click},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, &TfUdaje::mnPDF, "mnPDF", "Export do *.pdf", &TfUdaje::btPdfClick},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, &TfUdaje::mnStrana, "mnStrana", "Nastavenie strany", &TfUdaje::mnStranaClick},
    {nullptr, &TfUdaje::mnNastavTlac, "mnNastavTlac", "Nastaviť tlačiareň", &TfUdaje::mnNastavTlacClick},
    {nullptr, &TfUdaje::mnTlac, "mnTlac", "Tlačiť", &TfUdaje::btTlacClick},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, &TfUdaje::MenuItem8, "MenuItem8", "Exit", &TfUdaje::MenuItem8Click},

    {&TfUdaje::mnZoznamy, nullptr, "mnZoznamy", " Zoznamy - databázy  ", nullptr},
    {nullptr, &TfUdaje::mnFaktury, "mnFaktury", "Zoznam faktúr", nullptr},
    {nullptr, &TfUdaje::mnUlozFakDb, "mnUlozFakDb", "Uložiť faktúru do zoznamu", nullptr},
    {nullptr, &TfUdaje::mnNoveFaktury, "mnNoveFaktury", "Nová databáza faktúr", nullptr},
    {nullptr, &TfUdaje::mnPripojFaktury, "mnPripojFaktury", "Pripojiť databázu faktúr", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, &TfUdaje::mnZoznamOdber, "mnZoznamOdber", "Zoznam odberateľov", nullptr},
    {nullptr, &TfUdaje::mnUlozOdber, "mnUlozOdber", "Uložiť odberateľa", nullptr},
    {nullptr, &TfUdaje::mnNovaDBodberatel, "mnNovaDBodberatel", "Nová databáza odberateľov", nullptr},
    {nullptr, &TfUdaje::mnPripojDBodberatel, "mnPripojDBodberatel", "Pripojiť databázu odberateľov", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, &TfUdaje::mnSklad, "mnSklad", "Sklad - služby", nullptr},
    {nullptr, &TfUdaje::mnNovySklad, "mnNovySklad", "Nová databáza skladu", nullptr},
    {nullptr, &TfUdaje::mnPripojSklad, "mnPripojSklad", "Pripojiť databázu skladu", nullptr},

    {&TfUdaje::mnDodavatel, nullptr, "mnDodavatel", " Dodávateľ  ", nullptr},
    {nullptr, &TfUdaje::MenuItem13, "MenuItem13", "Osobné údaje", &TfUdaje::MenuItem13Click},

    {&TfUdaje::mnNastroje, nullptr, "mnNastroje", " Nástroje  ", nullptr},
    {nullptr, &TfUdaje::mnVymaz, "mnVymaz", "Odstrániť položku", &TfUdaje::btVymazClick},
    {nullptr, &TfUdaje::mnVymazVse, "mnVymazVse", "Odstrániť všetky položky", &TfUdaje::btVymazVseClick},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, &TfUdaje::mnZobrazFakturu, "mnZobrazFakturu", "Zobraziť faktúru", &TfUdaje::dtVytvorClick},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, &TfUdaje::mnMoznosti, "mnMoznosti", "Možnosti", &TfUdaje::mnMoznostiClick},

    {&TfUdaje::mnPomoc, nullptr, "mnPomoc", " Pomoc  ", nullptr},
    {nullptr, &TfUdaje::mnManual, "mnManual", "Manuál", &TfUdaje::mnManualClick},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, &TfUdaje::mnAplikacia, "mnAplikacia", "O aplikácii", &TfUdaje::mnAplikaciaClick},
};

} // namespace

void TfUdaje::vytvorMenu() {
    tbHlavny = addToolBar(QStringLiteral("Nástroje"));
    tbHlavny->setObjectName(QStringLiteral("tbHlavny"));
    tbHlavny->setMovable(false);
    tbHlavny->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbHlavny->setIconSize(QSize(24, 24));
    tbHlavny->setFocusPolicy(Qt::NoFocus);
    for (const Button& b : toolbar) {
        auto* a = new QAction(toolicons::icon(b.icon), QString::fromUtf8(b.text), this);
        a->setObjectName(QLatin1String(b.name));
        a->setEnabled(false);
        a->setToolTip(QString::fromUtf8(b.hint));
        a->setStatusTip(a->toolTip());
        tbHlavny->addAction(a);
        if (b.barAfter) tbHlavny->addSeparator();
        this->*b.member = a;
        if (b.click) spoj(a, b.click);
    }

    QMenu* menu = nullptr;
    for (const MenuLine& m : mainMenu) {
        if (m.menu) {
            menu = menuBar()->addMenu(QString::fromUtf8(m.text));
            menu->setObjectName(QLatin1String(m.name));
            this->*m.menu = menu;
        } else if (!m.entry) {
            menu->addSeparator();
        } else {
            QAction* a = menu->addAction(QString::fromUtf8(m.text));
            a->setObjectName(QLatin1String(m.name));
            a->setEnabled(false);
            this->*m.entry = a;
            if (m.click) spoj(a, m.click);
        }
    }

    connect(btPoradove, &QPushButton::clicked, this, [this] { prikaz([this] { btPoradoveClick(); }); });
    connect(Label30, &ClickLabel::clicked, this, [this] { prikaz([this] { Label30Click(); }); });

    // Enabled by the customer register's binding.
    for (QAction* a : {btOdberatelia, mnZoznamOdber})
        connect(a, &QAction::triggered, this, [this] { prikaz([this] { btOdberateliaClick(); }); });
    for (QAction* a : {btUlozOdb, mnUlozOdber})
        connect(a, &QAction::triggered, this, [this] { prikaz([this] { btUlozOdbClick(); }); });

    // New and connect act on a register window whether or not it is shown.
    auto registerCommand = [this](QAction* a, const std::function<void()>& command) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this, command] { prikaz(command); });
    };
    // The invoice register's commands wait for its database to be enabled.
    for (QAction* a : {btDatabaza, mnFaktury})
        connect(a, &QAction::triggered, this, [this] { prikaz([this] { btDatabazaClick(); }); });
    for (QAction* a : {btUlozFakDB, mnUlozFakDb})
        connect(a, &QAction::triggered, this, [this] { prikaz([this] { btUlozFakDBClick(); }); });
    registerCommand(mnNoveFaktury, [] { fFaktury->btNovaFakturyClick(); });
    registerCommand(mnPripojFaktury, [] { fFaktury->btPripojFakturyClick(); });
    registerCommand(mnNovaDBodberatel, [] { fZoznam->btNovaOdberatelClick(); });
    registerCommand(mnPripojDBodberatel, [] { fZoznam->btPripojDatClick(); });
    registerCommand(mnNovySklad, [] { fPolozky->btNovaSkladClick(); });
    registerCommand(mnPripojSklad, [] { fPolozky->btPripojDatClick(); });
    // The stock commands are enabled by the stock database's binding.
    for (QAction* a : {btPolozky, mnSklad})
        connect(a, &QAction::triggered, this, [this] { prikaz([this] { btPolozkyClick(); }); });
}
