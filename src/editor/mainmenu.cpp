// The main window's toolbar and main menu. Every entry starts disabled and is enabled when a
// command is bound to it; the register commands wait for their databases besides.
#include "editor/uFaktura.h"

#include "registers/uDoklady.h"
#include "registers/uPolozky.h"
#include "registers/uZoznam.h"

#include <QAction>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

namespace {

QAction* action(QObject* parent, const char* name, const QString& text, const QString& hint = {}) {
    auto* a = new QAction(text, parent);
    a->setObjectName(QLatin1String(name));
    a->setEnabled(false);
    if (!hint.isEmpty()) {
        a->setToolTip(hint);
        a->setStatusTip(hint);
    }
    return a;
}

} // namespace

void TfUdaje::vytvorMenu() {
    tbHlavny = addToolBar(QStringLiteral("Nástroje"));
    tbHlavny->setObjectName(QStringLiteral("tbHlavny"));
    tbHlavny->setMovable(false);
    tbHlavny->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbHlavny->setIconSize(QSize(24, 24));
    tbHlavny->setFocusPolicy(Qt::NoFocus);
    auto icon = [this](const char* theme, QStyle::StandardPixmap fallback) {
        return QIcon::fromTheme(QLatin1String(theme), style()->standardIcon(fallback));
    };

    btNova = action(this, "btNova", QStringLiteral("Nová"), QStringLiteral("Nová faktúra"));
    btNova->setIcon(icon("document-new", QStyle::SP_FileIcon));
    btOtvor =
        action(this, "btOtvor", QStringLiteral("Otvoriť"), QStringLiteral("Otvoriť existujúcu faktúru"));
    btOtvor->setIcon(icon("document-open", QStyle::SP_DialogOpenButton));
    btPdf = action(this, "btPdf", QStringLiteral("Export"), QStringLiteral("Vytvorí faktúru v PDF formáte"));
    btPdf->setIcon(icon("document-export", QStyle::SP_DriveFDIcon));
    btDatabaza =
        action(this, "btDatabaza", QStringLiteral("Faktúry"), QStringLiteral("Zobrazí databázu faktúr"));
    btDatabaza->setIcon(icon("x-office-spreadsheet", QStyle::SP_FileDialogDetailedView));
    btUlozFakDB = action(this, "btUlozFakDB", QStringLiteral("Uložiť faktúru"),
                         QStringLiteral("Uloží faktúru do databázy"));
    btUlozFakDB->setIcon(icon("document-save", QStyle::SP_DialogSaveButton));
    btOdberatelia = action(this, "btOdberatelia", QStringLiteral("Odberatelia"),
                           QStringLiteral("Zobrazí databázu odberateľov."));
    btOdberatelia->setIcon(icon("system-users", QStyle::SP_DirHomeIcon));
    btUlozOdb = action(this, "btUlozOdb", QStringLiteral("Uložiť odbrateľa "),
                       QStringLiteral("Uloží zadané údaje odberateľa do databázy odberateľov"));
    btUlozOdb->setIcon(icon("contact-new", QStyle::SP_DialogApplyButton));
    btPolozky = action(this, "btPolozky", QStringLiteral("Sklad"),
                       QStringLiteral("Zobrazí databázu tovarov a služieb"));
    btPolozky->setIcon(icon("package-x-generic", QStyle::SP_DirIcon));
    btVymaz = action(this, "btVymaz", QStringLiteral("Odstrániť položku"),
                     QStringLiteral("Vymaže položku v aktuálnom riadku"));
    btVymaz->setIcon(icon("edit-delete", QStyle::SP_TrashIcon));
    btVymazVse = action(this, "btVymazVse", QStringLiteral("Vyčistiť tabuľku"),
                        QStringLiteral("Odstráni všetky položky z tabuľky"));
    btVymazVse->setIcon(icon("edit-clear", QStyle::SP_DialogResetButton));
    dtVytvor = action(this, "dtVytvor", QStringLiteral("Náhľad"),
                      QStringLiteral("Vytvorí a zobrazí faktúru na monitore tak, ako bude vytlačená."));
    dtVytvor->setIcon(icon("document-print-preview", QStyle::SP_FileDialogContentsView));
    btTlac = action(this, "btTlac", QStringLiteral("Tlačiť"),
                    QStringLiteral("Zobrazí dialog pre nastavenie tlačiarne a tlač."));
    btTlac->setIcon(icon("document-print", QStyle::SP_ComputerIcon));
    btExit = action(this, "btExit", QStringLiteral(" Exit"), QStringLiteral("Ukončí program KELVARO."));
    btExit->setIcon(icon("application-exit", QStyle::SP_DialogCloseButton));

    tbHlavny->addAction(btNova);
    tbHlavny->addAction(btOtvor);
    tbHlavny->addAction(btPdf);
    tbHlavny->addSeparator();
    tbHlavny->addAction(btDatabaza);
    tbHlavny->addAction(btUlozFakDB);
    tbHlavny->addSeparator();
    tbHlavny->addAction(btOdberatelia);
    tbHlavny->addAction(btUlozOdb);
    tbHlavny->addSeparator();
    tbHlavny->addAction(btPolozky);
    tbHlavny->addSeparator();
    tbHlavny->addAction(btVymaz);
    tbHlavny->addAction(btVymazVse);
    tbHlavny->addSeparator();
    tbHlavny->addAction(dtVytvor);
    tbHlavny->addAction(btTlac);
    tbHlavny->addSeparator();
    tbHlavny->addAction(btExit);

    QMenuBar* bar = menuBar();
    auto menu = [bar](const char* name, const QString& text) {
        QMenu* m = bar->addMenu(text);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    auto item = [](QMenu* m, const char* name, const QString& text) {
        QAction* a = m->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setEnabled(false);
        return a;
    };
    mnSubor = menu("mnSubor", QStringLiteral(" Súbor  "));
    MenuItem20 = item(mnSubor, "MenuItem20", QStringLiteral("Nová faktúra"));
    MenuItem2 = item(mnSubor, "MenuItem2", QStringLiteral("Otvoriť"));
    sbUlozFak = item(mnSubor, "sbUlozFak", QStringLiteral("Uložiť do súboru"));
    MenuItem4 = item(mnSubor, "MenuItem4", QStringLiteral("Uložiť do súboru ako ..."));
    mnSubor->addSeparator();
    mnPDF = item(mnSubor, "mnPDF", QStringLiteral("Export do *.pdf"));
    mnSubor->addSeparator();
    mnStrana = item(mnSubor, "mnStrana", QStringLiteral("Nastavenie strany"));
    mnNastavTlac = item(mnSubor, "mnNastavTlac", QStringLiteral("Nastaviť tlačiareň"));
    mnTlac = item(mnSubor, "mnTlac", QStringLiteral("Tlačiť"));
    mnSubor->addSeparator();
    MenuItem8 = item(mnSubor, "MenuItem8", QStringLiteral("Exit"));

    mnZoznamy = menu("mnZoznamy", QStringLiteral(" Zoznamy - databázy  "));
    mnFaktury = item(mnZoznamy, "mnFaktury", QStringLiteral("Zoznam faktúr"));
    mnUlozFakDb = item(mnZoznamy, "mnUlozFakDb", QStringLiteral("Uložiť faktúru do zoznamu"));
    mnNoveFaktury = item(mnZoznamy, "mnNoveFaktury", QStringLiteral("Nová databáza faktúr"));
    mnPripojFaktury = item(mnZoznamy, "mnPripojFaktury", QStringLiteral("Pripojiť databázu faktúr"));
    mnZoznamy->addSeparator();
    mnZoznamOdber = item(mnZoznamy, "mnZoznamOdber", QStringLiteral("Zoznam odberateľov"));
    mnUlozOdber = item(mnZoznamy, "mnUlozOdber", QStringLiteral("Uložiť odberateľa"));
    mnNovaDBodberatel = item(mnZoznamy, "mnNovaDBodberatel", QStringLiteral("Nová databáza odberateľov"));
    mnPripojDBodberatel =
        item(mnZoznamy, "mnPripojDBodberatel", QStringLiteral("Pripojiť databázu odberateľov"));
    mnZoznamy->addSeparator();
    mnSklad = item(mnZoznamy, "mnSklad", QStringLiteral("Sklad - služby"));
    mnNovySklad = item(mnZoznamy, "mnNovySklad", QStringLiteral("Nová databáza skladu"));
    mnPripojSklad = item(mnZoznamy, "mnPripojSklad", QStringLiteral("Pripojiť databázu skladu"));

    mnDodavatel = menu("mnDodavatel", QStringLiteral(" Dodávateľ  "));
    MenuItem13 = item(mnDodavatel, "MenuItem13", QStringLiteral("Osobné údaje"));

    mnNastroje = menu("mnNastroje", QStringLiteral(" Nástroje  "));
    mnVymaz = item(mnNastroje, "mnVymaz", QStringLiteral("Odstrániť položku"));
    mnVymazVse = item(mnNastroje, "mnVymazVse", QStringLiteral("Odstrániť všetky položky"));
    mnNastroje->addSeparator();
    mnZobrazFakturu = item(mnNastroje, "mnZobrazFakturu", QStringLiteral("Zobraziť faktúru"));
    mnNastroje->addSeparator();
    mnMoznosti = item(mnNastroje, "mnMoznosti", QStringLiteral("Možnosti"));

    mnPomoc = menu("mnPomoc", QStringLiteral(" Pomoc  "));
    mnManual = item(mnPomoc, "mnManual", QStringLiteral("Manuál"));
    mnPomoc->addSeparator();
    mnAplikacia = item(mnPomoc, "mnAplikacia", QStringLiteral("O aplikácii"));

    spoj(btExit, &TfUdaje::MenuItem8Click);
    spoj(MenuItem8, &TfUdaje::MenuItem8Click);
    spoj(btVymaz, &TfUdaje::btVymazClick);
    spoj(mnVymaz, &TfUdaje::btVymazClick);
    spoj(btVymazVse, &TfUdaje::btVymazVseClick);
    spoj(mnVymazVse, &TfUdaje::btVymazVseClick);
    spoj(mnMoznosti, &TfUdaje::mnMoznostiClick);
    spoj(mnManual, &TfUdaje::mnManualClick);
    spoj(mnAplikacia, &TfUdaje::mnAplikaciaClick);
    spoj(dtVytvor, &TfUdaje::dtVytvorClick);
    spoj(mnZobrazFakturu, &TfUdaje::dtVytvorClick);
    spoj(btNova, &TfUdaje::MenuItem20Click);
    spoj(MenuItem20, &TfUdaje::MenuItem20Click);
    spoj(btOtvor, &TfUdaje::MenuItem2Click);
    spoj(MenuItem2, &TfUdaje::MenuItem2Click);
    spoj(sbUlozFak, &TfUdaje::sbUlozFakClick);
    spoj(MenuItem4, &TfUdaje::MenuItem4Click);
    spoj(btPdf, &TfUdaje::btPdfClick);
    spoj(mnPDF, &TfUdaje::btPdfClick);
    spoj(btTlac, &TfUdaje::btTlacClick);
    spoj(mnTlac, &TfUdaje::btTlacClick);
    spoj(mnNastavTlac, &TfUdaje::mnNastavTlacClick);
    spoj(mnStrana, &TfUdaje::mnStranaClick);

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
}
