#include "registers/uDoklady.h"

#include <QAction>
#include <QBoxLayout>
#include <QToolButton>

#include "editor/uFaktura.h"
#include "platform/dataset.h"
#include "platform/errors.h"
#include "platform/named.h"
#include "platform/statusbar.h"
#include "registers/binding.h"
#include "registers/registerwindow.h"
#include "registers/schema.h"

TfFaktury* fFaktury = nullptr;

namespace {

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

} // namespace

TfFaktury::TfFaktury(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("fFaktury"));
    fFaktury = this;
    setWindowTitle(QStringLiteral("FAKTÚRY - databáza vystavených faktúr"));
    setFixedWidth(1160);
    setMinimumHeight(500);
    resize(1160, 500);

    btNovaFaktury = registers::toolButton(this, "btNovaFaktury", QStringLiteral(" Nová databáza"));
    btPripojFaktury = registers::toolButton(this, "btPripojFaktury", QStringLiteral("  Pripojiť databázu"));
    stbFaktury = registers::pathStatusBar(this, "stbFaktury", 880);
    QBoxLayout* tools = registers::frame(this, stbFaktury);
    tools->addWidget(btNovaFaktury);
    tools->addWidget(btPripojFaktury);
    tools->addStretch(1);

    sqlFaktury = named(new db::Dataset(conDoklady, schema::faktury(), {}, this), "sqlFaktury");
    sqlFaktury->setSort({{QStringLiteral("Dat_vznik")}});
    sqlPolozky = named(new db::Dataset(conDoklady, schema::polozky(), {}, this), "sqlPolozky");
    sqlPolozky->setMaster(sqlFaktury, QStringLiteral("ID_Faktury"), QStringLiteral("ID_Faktury"));
    sqlPolozky->setSort({{QStringLiteral("ID_Polozky")}});
    m_databaza = std::make_unique<registers::Binding>(
        faktury(), conDoklady, QList<db::Dataset*>{sqlFaktury, sqlPolozky}, stbFaktury, adresaDbFaktur);
    // Keys repeat between files: once the register leaves its file, the editor's invoice is no
    // longer the stored one.
    m_databaza->onUnbind = [] {
        if (!fUdaje) return;
        fUdaje->fakturaVDb = 0;
        fUdaje->stavFaktury = 0;
        fUdaje->idFakturyVDb = 0;
    };

    connect(btNovaFaktury, &QToolButton::clicked, this,
            [this] { fUdaje->prikaz([this] { btNovaFakturyClick(); }); });
    connect(btPripojFaktury, &QToolButton::clicked, this,
            [this] { fUdaje->prikaz([this] { btPripojFakturyClick(); }); });
}

TfFaktury::~TfFaktury() {
    if (fFaktury == this) fFaktury = nullptr;
}

void TfFaktury::FormCreate() {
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

bool TfFaktury::uloz_DB() {
    errors::report(QStringLiteral("Databáza faktúr nie je pripojená."));
    return false;
}
