/*
 * Builds the customer register window around one dataset, sqlOdberatel, over the table
 * schema::zoznam() describes, sorted by Meno. The window has a fixed-width panel of field-bound
 * edits on the left, a grid on the right and a tool row above. The constructor makes the dataset
 * before any control so that the navigator, the edits and the grid can all be bound to it. It then
 * hands the connection, the dataset, the status bar and the path string to a registers::Binding,
 * which handles the create, new and connect commands. Choosing, storing and importing each return
 * at once unless the register is bound; choosing copies the current customer into the main window
 * through customers::customerFieldMap, and storing copies the main window's customer back through
 * the same map.
 */
#include "registers/uZoznam.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "editor/uFaktura.h"
#include "platform/commands.h"
#include "platform/dataset.h"
#include "platform/dbf.h"
#include "platform/dbwidgets.h"
#include "platform/dialogs.h"
#include "platform/named.h"
#include "platform/statusbar.h"
#include "platform/toplevel.h"
#include "registers/binding.h"
#include "registers/customerfields.h"
#include "registers/customerimport.h"
#include "registers/registerwindow.h"
#include "registers/schema.h"

// The one window instance: the constructor sets it and the destructor clears it.
TfZoznam* fZoznam = nullptr;

namespace {

// What the Binding works from: the ini file, the database file, the format file, the register's
// name in its messages, the dialog buttons and their default, the status bar prefix, and the main
// window's actions tied to this register. It is a function-local static, built on the first call
// and shared by every later one.
const registers::RegisterDescription& zakaznici() {
    static const registers::RegisterDescription d{QStringLiteral("odberatel.ini"),
                                                  QStringLiteral("odberatel.db"),
                                                  QStringLiteral("format_o.db"),
                                                  QStringLiteral("odberateľov"),
                                                  dialogs::Yes | dialogs::No,
                                                  dialogs::Yes,
                                                  QStringLiteral("Aktívna databáza \"odberateľov\": "),
                                                  [] {
                                                      // The main window may not exist yet when the actions
                                                      // are asked for; the list is then empty.
                                                      if (!fUdaje) return QList<QAction*>();
                                                      return QList<QAction*>{
                                                          fUdaje->btOdberatelia, fUdaje->btUlozOdb,
                                                          fUdaje->mnZoznamOdber, fUdaje->mnUlozOdber};
                                                  }};
    return d;
}

// A detail edit: its column, its label, where it stands in the panel's grid of two label and edit
// pairs a row, and how many grid columns it spans.
struct Detail {
    const char* column;
    const char* label;
    int row, col, span;
};

// The label goes at (row, col) and its edit at (row, col + 1) across span columns. Meno {0, 0, 3}
// puts its label at (0, 0) and its edit over columns 1 to 3, the whole row. Mesto {2, 0, 1} and
// PSC {2, 2, 1} share row 2: edits at columns 1 and 3.
const Detail detailFields[] = {
    {"Meno", "Meno:", 0, 0, 3},   {"Ulica", "Ulica:", 1, 0, 3},     {"Mesto", "Mesto:", 2, 0, 1},
    {"PSC", "PSČ:", 2, 2, 1},     {"Telefon", "Telefón:", 3, 0, 1}, {"Fax", "Fax:", 3, 2, 1},
    {"Mobil", "Mobil:", 4, 0, 1}, {"Email", "E-mail:", 4, 2, 1},    {"ICO", "IČO:", 5, 0, 1},
    {"DIC", "DIČ:", 5, 2, 1},     {"ICDPH", "IČDph:", 6, 0, 1},     {"Banka", "Banka:", 7, 0, 3},
    {"Ucet", "Č.účtu:", 8, 0, 1}, {"Kod", "Kód:", 8, 2, 1},         {"IBAN", "IBAN:", 9, 0, 3},
    {"BIC", "BIC:", 10, 0, 1},    {"Web", "Web:", 10, 2, 1},
};

// Laid out in a grid of its own inside the delivery group, so its rows start again at 0.
const Detail deliveryFields[] = {
    {"Dod_Meno", "Meno:", 0, 0, 3},
    {"Dod_Ulica", "Ulica:", 1, 0, 3},
    {"Dod_Mesto", "Mesto:", 2, 0, 1},
    {"Dod_PSC", "PSČ:", 2, 2, 1},
};

// Columns 1 and 3 hold the edits and share the spare width 3 to 2, so the left edit column widens
// more. Columns 0 and 2, the labels, get no stretch.
QGridLayout* tightGrid(QWidget* w) {
    auto* g = new QGridLayout(w);
    g->setContentsMargins(4, 4, 4, 4);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(3, 2);
    return g;
}

} // namespace

// Qt::Window makes it a top-level window of its own even with a parent.
TfZoznam::TfZoznam(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("fZoznam"));
    fZoznam = this;
    setWindowTitle(QStringLiteral("ODBERATELIA - databáza obchodných partnerov"));
    setMinimumSize(1150, 550);
    resize(1150, 550);

    // The dataset comes before every control, since the navigator, the edits and the grid are
    // bound to it as they are made.
    sqlOdberatel = named(new db::Dataset(conOdberatel, schema::zoznam(), {}, this), "sqlOdberatel");
    sqlOdberatel->setSort({{QStringLiteral("Meno")}});

    btImportZoznam = registers::toolButton(this, "btImportZoznam", QStringLiteral("Import dát z 1.xx"));
    btNovaOdberatel = registers::toolButton(this, "btNovaOdberatel", QStringLiteral("Nová databáza"));
    btPripojDat = registers::toolButton(this, "btPripojDat", QStringLiteral("Pripojiť databázu"));
    dbnZoznam = named(new db::DbNavigator(this), "dbnZoznam");
    dbnZoznam->setDataset(sqlOdberatel);
    dbnZoznam->setHints({QStringLiteral("Prvý"), QStringLiteral("Predošlý"), QStringLiteral("Ďalší"),
                         QStringLiteral("Posledný"), QStringLiteral("Vložiť"),
                         QStringLiteral("Vymať zo zoznamu"), QStringLiteral("Editovať"),
                         QStringLiteral("Uložiť zoznam"), QStringLiteral("Zrušiť"),
                         QStringLiteral("Obnoviť")});
    btVyber = registers::toolButton(this, "btVyber", QStringLiteral("  Vybrať odberateľa"));
    btExit = registers::toolButton(this, "btExit", QStringLiteral(" Exit"));

    vytvorPrehlad();
    vytvorMriezku();
    // Only the grid takes stretch; the detail panel keeps its fixed width of 360.
    auto* body = new QWidget(this);
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(4, 0, 4, 4);
    columns->addWidget(pPrehlad);
    columns->addWidget(dbgZoznam, 1);

    stbOdberatel = registers::pathStatusBar(this, "stbOdberatel", 500);
    QBoxLayout* tools = registers::frame(this, stbOdberatel, body);
    // The tools stand left to right in this order, and the stretch after them keeps them at the
    // left.
    for (QWidget* w :
         QList<QWidget*>{btImportZoznam, btNovaOdberatel, btPripojDat, dbnZoznam, btVyber, btExit})
        tools->addWidget(w);
    tools->addStretch(1);

    // Made last, once the dataset and the status bar it is given exist.
    m_databaza = std::make_unique<registers::Binding>(
        zakaznici(), conOdberatel, QList<db::Dataset*>{sqlOdberatel}, stbOdberatel, adresaDbOdberatelov);

    commands::connect(btNovaOdberatel, &QToolButton::clicked, this, &TfZoznam::btNovaOdberatelClick);
    commands::connect(btPripojDat, &QToolButton::clicked, this, &TfZoznam::btPripojDatClick);
    commands::connect(btImportZoznam, &QToolButton::clicked, this, &TfZoznam::btImportZoznamClick);
    commands::connect(btVyber, &QToolButton::clicked, this, &TfZoznam::btVyberClick);
    commands::connect(btExit, &QToolButton::clicked, this, &TfZoznam::btExitClick);
}

TfZoznam::~TfZoznam() {
    // Cleared only while it still points here, so that another instance's pointer is kept.
    if (fZoznam == this) fZoznam = nullptr;
}

void TfZoznam::vytvorPrehlad() {
    pPrehlad = named(new QWidget(this), "pPrehlad");
    pPrehlad->setFixedWidth(360);
    auto* column = new QVBoxLayout(pPrehlad);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    // Each edit is named "ed" plus its column, for instance edMeno, and bound to that column. Its
    // label is made its buddy. It goes into detailEdits in table order.
    auto place = [this](QWidget* panel, QGridLayout* grid, const Detail& d) {
        auto* e = named(new db::DbEdit(panel), qPrintable(QStringLiteral("ed") + QLatin1String(d.column)));
        e->setField(sqlOdberatel, QLatin1String(d.column));
        auto* label = new QLabel(QString::fromUtf8(d.label), panel);
        label->setBuddy(e);
        grid->addWidget(label, d.row, d.col);
        grid->addWidget(e, d.row, d.col + 1, 1, d.span);
        detailEdits.append(e);
    };
    auto* fields = new QWidget(pPrehlad);
    QGridLayout* grid = tightGrid(fields);
    for (const Detail& d : detailFields)
        place(fields, grid, d);
    column->addWidget(fields);

    gbDodacia = named(new QGroupBox(QStringLiteral(" Dodacia adresa "), pPrehlad), "gbDodacia");
    QGridLayout* delivery = tightGrid(gbDodacia);
    for (const Detail& d : deliveryFields)
        place(gbDodacia, delivery, d);
    column->addWidget(gbDodacia);

    memPoznamka = named(new db::DbMemo(pPrehlad), "memPoznamka");
    memPoznamka->setField(sqlOdberatel, QStringLiteral("Poznamka"));
    auto* note = new QLabel(QStringLiteral("Poznámka:"), pPrehlad);
    note->setBuddy(memPoznamka);
    note->setContentsMargins(4, 0, 0, 0);
    column->addWidget(note);
    column->addWidget(memPoznamka, 1);
}

void TfZoznam::vytvorMriezku() {
    dbgZoznam = named(new db::DbGrid(this), "dbgZoznam");
    dbgZoznam->setColumns(customers::gridColumns()); // before the dataset: laid out once, with these
    dbgZoznam->setDataset(sqlOdberatel);
}

void TfZoznam::showEvent(QShowEvent* e) {
    // Placed over the main window when first shown; where the user moves it afterwards, it stays.
    if (!m_umiestnene && fUdaje) {
        m_umiestnene = true;
        // The window's centre is set on the main window's centre. With that centre at (800, 450)
        // and this window at 1150 by 550, the top-left corner goes to (225, 175).
        toplevel::place(this, fUdaje->frameGeometry().center() - QPoint(width() / 2, height() / 2),
                        fUdaje->screen());
    }
    QWidget::showEvent(e);
    // The grid takes the focus at every showing, not only the first.
    dbgZoznam->setFocus();
}

void TfZoznam::fZoznamCreate() {
    m_databaza->bindAtStart();
}

void TfZoznam::btNovaOdberatelClick() {
    m_databaza->newDatabase();
}

void TfZoznam::btPripojDatClick() {
    m_databaza->connectDatabase();
}

void TfZoznam::ulozCestu(const QString& cesta) {
    m_databaza->writePathFile(cesta);
}

void TfZoznam::btExitClick() {
    hide();
}

void TfZoznam::btVyberClick() {
    if (!registers::registerBound(*m_databaza)) return;
    // Nothing is chosen from an empty register, or when the current customer has no name by
    // customers::noName.
    if (sqlOdberatel->isEmpty() || customers::noName(sqlOdberatel->field(QStringLiteral("Meno")).text())) {
        registers::warn(QStringLiteral("Nie je vybraný žiadny záznam."));
        return;
    }
    // A customer still in editing is stored first, as moving to another record stores it: the
    // invoice gets no customer the register lacks. Should the store fail, nothing is chosen.
    m_databaza->postEdits();
    // Through each edit's text, so the main window counts the invoice as changed.
    for (const customers::MappedField& f : customers::customerFieldMap())
        (fUdaje->*f.edit)->setText(sqlOdberatel->field(QLatin1String(f.column)).text());
    // Hidden only after all the mapped edits are filled.
    hide();
}

void TfZoznam::Uloz() {
    if (!registers::registerBound(*m_databaza)) return;
    // The name is taken from the main window, not from the register.
    const QString meno = fUdaje->edMenoOdb->text();
    if (customers::noName(meno)) {
        registers::warn(QStringLiteral("Zadajte meno odberateľa!"));
        return;
    }
    // The grid and the detail edits stay where they are while the register is searched.
    db::ControlsSuspended suspended(*sqlOdberatel);
    // Another running copy may have stored this customer since the register was read.
    sqlOdberatel->readIfChanged();
    // On a match the cursor stands on the first customer of that name. Any answer but Ok leaves
    // the register untouched.
    if (customers::locateName(*sqlOdberatel, meno)) {
        if (dialogs::message(
                QStringLiteral("ZORVAN"),
                QStringLiteral("Odberateľ %1 sa v zozname už nachádza. Chcete ho prepísať?").arg(meno),
                dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel) != dialogs::Ok)
            return;
        // The found customer is put into editing, so the main window's values overwrite its
        // fields.
        sqlOdberatel->edit();
    } else {
        // No customer of this name: a new record takes the values.
        sqlOdberatel->append();
    }
    // On failure the customer is still in the main window; the register stays as its file is.
    db::postOrCancel(*sqlOdberatel, [this] {
        // Runs while the record is in editing or appended, so every mapped column takes its text
        // from the main window.
        for (const customers::MappedField& f : customers::customerFieldMap())
            sqlOdberatel->field(QLatin1String(f.column)).setText((fUdaje->*f.edit)->text());
    });
}

void TfZoznam::btImportZoznamClick() {
    if (!registers::registerBound(*m_databaza)) return;
    // Read and checked whole first: a damaged table imports nothing.
    const std::optional<dbf::Table> old = registers::readOldTable(
        QStringLiteral("odberatel.dbf"), customers::oldColumns(), customers::oldNameColumn,
        QStringLiteral("Vo vybranom priečinku sa nenachádza databáza odberateľov verzie 1.xx!"));
    if (!old) return;
    // The grid and the edits stay still while the whole table is appended.
    db::ControlsSuspended suspended(*sqlOdberatel);
    customers::importOld(*sqlOdberatel, *old);
}
