#include "registers/uZoznam.h"

#include <QAction>
#include <QBoxLayout>
#include <QToolButton>

#include "editor/uFaktura.h"
#include "platform/dataset.h"
#include "platform/named.h"
#include "platform/statusbar.h"
#include "registers/binding.h"
#include "registers/registerwindow.h"
#include "registers/schema.h"

TfZoznam* fZoznam = nullptr;

namespace {

const registers::RegisterDescription& zakaznici() {
    static const registers::RegisterDescription d{QStringLiteral("odberatel.ini"),
                                                  QStringLiteral("odberatel.db"),
                                                  QStringLiteral("format_o.db"),
                                                  QStringLiteral("odberateľov"),
                                                  dialogs::Yes | dialogs::No,
                                                  dialogs::Yes,
                                                  QStringLiteral("Aktívna databáza \"odberateľov\": "),
                                                  [] {
                                                      if (!fUdaje) return QList<QAction*>();
                                                      return QList<QAction*>{
                                                          fUdaje->btOdberatelia, fUdaje->btUlozOdb,
                                                          fUdaje->mnZoznamOdber, fUdaje->mnUlozOdber};
                                                  }};
    return d;
}

} // namespace

TfZoznam::TfZoznam(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("fZoznam"));
    fZoznam = this;
    setWindowTitle(QStringLiteral("ODBERATELIA - databáza obchodných partnerov"));
    setMinimumSize(1150, 550);
    resize(1150, 550);

    btNovaOdberatel = registers::toolButton(this, "btNovaOdberatel", QStringLiteral("Nová databáza"));
    btPripojDat = registers::toolButton(this, "btPripojDat", QStringLiteral("Pripojiť databázu"));
    stbOdberatel = registers::pathStatusBar(this, "stbOdberatel", 500);
    QBoxLayout* tools = registers::frame(this, stbOdberatel);
    tools->addWidget(btNovaOdberatel);
    tools->addWidget(btPripojDat);
    tools->addStretch(1);

    sqlOdberatel = named(new db::Dataset(conOdberatel, schema::zoznam(), {}, this), "sqlOdberatel");
    sqlOdberatel->setSort({{QStringLiteral("Meno")}});
    m_databaza = std::make_unique<registers::Binding>(
        zakaznici(), conOdberatel, QList<db::Dataset*>{sqlOdberatel}, stbOdberatel, adresaDbOdberatelov);

    connect(btNovaOdberatel, &QToolButton::clicked, this,
            [this] { fUdaje->prikaz([this] { btNovaOdberatelClick(); }); });
    connect(btPripojDat, &QToolButton::clicked, this,
            [this] { fUdaje->prikaz([this] { btPripojDatClick(); }); });
}

TfZoznam::~TfZoznam() {
    if (fZoznam == this) fZoznam = nullptr;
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
