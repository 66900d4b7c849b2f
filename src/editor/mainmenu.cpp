// The main window's toolbar and main menu: every entry with its command. The register commands
// start disabled; each register enables its own when its database binds. All others are enabled
// from the start.
#include "editor/uFaktura.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include "platform/clicklabel.h"
#include "platform/commands.h"
#include "platform/toolicons.h"

namespace {

using toolicons::Icon;
using Command = void (TfUdaje::*)();

// Whether an entry waits for its register's database to be enabled.
enum Needs : bool { Always = false, Database = true };

// One toolbar entry. vytvorMenu creates its action and stores it through `member`.
struct Button {
    // The window's action pointer that receives the created action.
    QAction* TfUdaje::*member;
    // Set as the action's object name.
    const char* name;
    // Label text, read as UTF-8.
    const char* text;
    // Shown as both the tooltip and the status tip.
    const char* hint;
    Icon icon;
    // Adds a separator right after this entry's action.
    bool barAfter; // a separator follows
    // The window method connected to the action's triggered signal.
    Command click;
    // A Database entry starts disabled.
    Needs needs;
};

// The toolbar, left to right.
const Button toolbar[] = {
    {&TfUdaje::btNova, "btNova", "Nová", "Nová faktúra", Icon::New, false, &TfUdaje::MenuItem20Click, Always},
    {&TfUdaje::btOtvor, "btOtvor", "Otvoriť", "Otvoriť existujúcu faktúru", Icon::Open, false,
     &TfUdaje::MenuItem2Click, Always},
    {&TfUdaje::btPdf, "btPdf", "Export", "Vytvorí faktúru v PDF formáte", Icon::Export, true,
     &TfUdaje::btPdfClick, Always},
    {&TfUdaje::btDatabaza, "btDatabaza", "Faktúry", "Zobrazí databázu faktúr", Icon::Invoices, false,
     &TfUdaje::btDatabazaClick, Database},
    {&TfUdaje::btUlozFakDB, "btUlozFakDB", "Uložiť faktúru", "Uloží faktúru do databázy", Icon::StoreInvoice,
     true, &TfUdaje::btUlozFakDBClick, Database},
    {&TfUdaje::btOdberatelia, "btOdberatelia", "Odberatelia", "Zobrazí databázu odberateľov.",
     Icon::Customers, false, &TfUdaje::btOdberateliaClick, Database},
    {&TfUdaje::btUlozOdb, "btUlozOdb", "Uložiť odbrateľa ",
     "Uloží zadané údaje odberateľa do databázy odberateľov", Icon::StoreCustomer, true,
     &TfUdaje::btUlozOdbClick, Database},
    {&TfUdaje::btPolozky, "btPolozky", "Sklad", "Zobrazí databázu tovarov a služieb", Icon::Stock, true,
     &TfUdaje::btPolozkyClick, Database},
    {&TfUdaje::btVymaz, "btVymaz", "Odstrániť položku", "Vymaže položku v aktuálnom riadku", Icon::DeleteItem,
     false, &TfUdaje::btVymazClick, Always},
    {&TfUdaje::btVymazVse, "btVymazVse", "Vyčistiť tabuľku", "Odstráni všetky položky z tabuľky",
     Icon::ClearTable, true, &TfUdaje::btVymazVseClick, Always},
    {&TfUdaje::dtVytvor, "dtVytvor", "Náhľad",
     "Vytvorí a zobrazí faktúru na monitore tak, ako bude vytlačená.", Icon::Preview, false,
     &TfUdaje::dtVytvorClick, Always},
    {&TfUdaje::btTlac, "btTlac", "Tlačiť", "Zobrazí dialog pre nastavenie tlačiarne a tlač.", Icon::Print,
     true, &TfUdaje::btTlacClick, Always},
    {&TfUdaje::btExit, "btExit", " Exit", "Ukončí program KELVARO.", Icon::Exit, false,
     &TfUdaje::MenuItem8Click, Always},
};

// The main menu: a menu's own line starts it, its entries follow; a line without a member is a
// separator.
struct MenuLine {
    // Set only on a line that opens a menu. On such a line `entry` is null.
    QMenu* TfUdaje::*menu;
    // A line with both pointers null is a separator in the menu opened last.
    QAction* TfUdaje::*entry;
    const char* name;
    const char* text;
    // Null on menu and separator lines, which connect no command.
    Command click;
    Needs needs;
};

// Each entry or separator goes into the menu opened by the nearest menu line above it, so the
// table must start with a menu line. Several commands here also serve a toolbar entry, such as
// btPdfClick for both btPdf and mnPDF.
const MenuLine mainMenu[] = {
    {&TfUdaje::mnSubor, nullptr, "mnSubor", " Súbor  ", nullptr, Always},
    {nullptr, &TfUdaje::MenuItem20, "MenuItem20", "Nová faktúra", &TfUdaje::MenuItem20Click, Always},
    {nullptr, &TfUdaje::MenuItem2, "MenuItem2", "Otvoriť", &TfUdaje::MenuItem2Click, Always},
    {nullptr, &TfUdaje::sbUlozFak, "sbUlozFak", "Uložiť do súboru", &TfUdaje::sbUlozFakClick, Always},
    {nullptr, &TfUdaje::MenuItem4, "MenuItem4", "Uložiť do súboru ako ...", &TfUdaje::MenuItem4Click, Always},
    {nullptr, nullptr, nullptr, nullptr, nullptr, Always},
    {nullptr, &TfUdaje::mnPDF, "mnPDF", "Export do *.pdf", &TfUdaje::btPdfClick, Always},
    {nullptr, nullptr, nullptr, nullptr, nullptr, Always},
    {nullptr, &TfUdaje::mnStrana, "mnStrana", "Nastavenie strany", &TfUdaje::mnStranaClick, Always},
    {nullptr, &TfUdaje::mnNastavTlac, "mnNastavTlac", "Nastaviť tlačiareň", &TfUdaje::mnNastavTlacClick,
     Always},
    {nullptr, &TfUdaje::mnTlac, "mnTlac", "Tlačiť", &TfUdaje::btTlacClick, Always},
    {nullptr, nullptr, nullptr, nullptr, nullptr, Always},
    {nullptr, &TfUdaje::MenuItem8, "MenuItem8", "Exit", &TfUdaje::MenuItem8Click, Always},

    {&TfUdaje::mnZoznamy, nullptr, "mnZoznamy", " Zoznamy - databázy  ", nullptr, Always},
    {nullptr, &TfUdaje::mnFaktury, "mnFaktury", "Zoznam faktúr", &TfUdaje::btDatabazaClick, Database},
    {nullptr, &TfUdaje::mnUlozFakDb, "mnUlozFakDb", "Uložiť faktúru do zoznamu", &TfUdaje::btUlozFakDBClick,
     Database},
    {nullptr, &TfUdaje::mnNoveFaktury, "mnNoveFaktury", "Nová databáza faktúr", &TfUdaje::mnNoveFakturyClick,
     Always},
    {nullptr, &TfUdaje::mnPripojFaktury, "mnPripojFaktury", "Pripojiť databázu faktúr",
     &TfUdaje::mnPripojFakturyClick, Always},
    {nullptr, nullptr, nullptr, nullptr, nullptr, Always},
    {nullptr, &TfUdaje::mnZoznamOdber, "mnZoznamOdber", "Zoznam odberateľov", &TfUdaje::btOdberateliaClick,
     Database},
    {nullptr, &TfUdaje::mnUlozOdber, "mnUlozOdber", "Uložiť odberateľa", &TfUdaje::btUlozOdbClick, Database},
    {nullptr, &TfUdaje::mnNovaDBodberatel, "mnNovaDBodberatel", "Nová databáza odberateľov",
     &TfUdaje::mnNovaDBodberatelClick, Always},
    {nullptr, &TfUdaje::mnPripojDBodberatel, "mnPripojDBodberatel", "Pripojiť databázu odberateľov",
     &TfUdaje::mnPripojDBodberatelClick, Always},
    {nullptr, nullptr, nullptr, nullptr, nullptr, Always},
    {nullptr, &TfUdaje::mnSklad, "mnSklad", "Sklad - služby", &TfUdaje::btPolozkyClick, Database},
    {nullptr, &TfUdaje::mnNovySklad, "mnNovySklad", "Nová databáza skladu", &TfUdaje::mnNovySkladClick,
     Always},
    {nullptr, &TfUdaje::mnPripojSklad, "mnPripojSklad", "Pripojiť databázu skladu",
     &TfUdaje::mnPripojSkladClick, Always},

    {&TfUdaje::mnDodavatel, nullptr, "mnDodavatel", " Dodávateľ  ", nullptr, Always},
    {nullptr, &TfUdaje::MenuItem13, "MenuItem13", "Osobné údaje", &TfUdaje::MenuItem13Click, Always},

    {&TfUdaje::mnNastroje, nullptr, "mnNastroje", " Nástroje  ", nullptr, Always},
    {nullptr, &TfUdaje::mnVymaz, "mnVymaz", "Odstrániť položku", &TfUdaje::btVymazClick, Always},
    {nullptr, &TfUdaje::mnVymazVse, "mnVymazVse", "Odstrániť všetky položky", &TfUdaje::btVymazVseClick,
     Always},
    {nullptr, nullptr, nullptr, nullptr, nullptr, Always},
    {nullptr, &TfUdaje::mnZobrazFakturu, "mnZobrazFakturu", "Zobraziť faktúru", &TfUdaje::dtVytvorClick,
     Always},
    {nullptr, nullptr, nullptr, nullptr, nullptr, Always},
    {nullptr, &TfUdaje::mnMoznosti, "mnMoznosti", "Možnosti", &TfUdaje::mnMoznostiClick, Always},

    {&TfUdaje::mnPomoc, nullptr, "mnPomoc", " Pomoc  ", nullptr, Always},
    {nullptr, &TfUdaje::mnManual, "mnManual", "Manuál", &TfUdaje::mnManualClick, Always},
    {nullptr, nullptr, nullptr, nullptr, nullptr, Always},
    {nullptr, &TfUdaje::mnAplikacia, "mnAplikacia", "O aplikácii", &TfUdaje::mnAplikaciaClick, Always},
};

} // namespace

void TfUdaje::vytvorMenu() {
    // Shared by toolbar and menu entries: it names the action, sets its starting enabled state
    // from `needs`, and connects triggered to the command.
    const auto entry = [this](QAction* a, const char* name, Command click, Needs needs) {
        a->setObjectName(QLatin1String(name));
        a->setEnabled(needs == Always);
        commands::connect(a, &QAction::triggered, this, click);
    };

    // A fixed toolbar with the text under 24-pixel icons. It takes no focus, so clicking it leaves
    // focus in the edited control.
    tbHlavny = addToolBar(QStringLiteral("Nástroje"));
    tbHlavny->setObjectName(QStringLiteral("tbHlavny"));
    tbHlavny->setMovable(false);
    tbHlavny->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbHlavny->setIconSize(QSize(24, 24));
    tbHlavny->setFocusPolicy(Qt::NoFocus);
    for (const Button& b : toolbar) {
        // The window is the action's parent, so the window owns it.
        auto* a = new QAction(toolicons::icon(b.icon), QString::fromUtf8(b.text), this);
        a->setToolTip(QString::fromUtf8(b.hint));
        // The status tip copies the tooltip just set.
        a->setStatusTip(a->toolTip());
        entry(a, b.name, b.click, b.needs);
        tbHlavny->addAction(a);
        if (b.barAfter) tbHlavny->addSeparator();
        // From here on, the window reaches this entry through its own member, for example btVymaz.
        this->*b.member = a;
    }

    // The menu that the following entry and separator lines go into.
    QMenu* menu = nullptr;
    for (const MenuLine& m : mainMenu) {
        if (m.menu) {
            menu = menuBar()->addMenu(QString::fromUtf8(m.text));
            menu->setObjectName(QLatin1String(m.name));
            // The menu pointer is stored in the window member named on the line.
            this->*m.menu = menu;
        } else if (!m.entry) {
            menu->addSeparator();
        } else {
            // The action is created by the menu, which owns it.
            QAction* a = menu->addAction(QString::fromUtf8(m.text));
            entry(a, m.name, m.click, m.needs);
            this->*m.entry = a;
        }
    }

    // btPoradove and Label30 are dereferenced here, so they must already exist when vytvorMenu
    // runs.
    commands::connect(btPoradove, &QPushButton::clicked, this, &TfUdaje::btPoradoveClick);
    commands::connect(Label30, &ClickLabel::clicked, this, &TfUdaje::Label30Click);
}
