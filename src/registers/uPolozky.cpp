#include "registers/uPolozky.h"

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

TfPolozky* fPolozky = nullptr;

namespace {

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
            if (!fUdaje) return QList<QAction*>();
            return QList<QAction*>{fUdaje->btPolozky, fUdaje->mnSklad};
        }};
    return d;
}

} // namespace

TfPolozky::TfPolozky(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("fPolozky"));
    fPolozky = this;
    setWindowTitle(QStringLiteral("SKLAD - databáza poskytovaných tovarov a služieb"));
    setFixedWidth(850);
    setMinimumHeight(500);
    resize(850, 611);

    btNovaSklad = registers::toolButton(this, "btNovaSklad", QStringLiteral(" Nová databáza"));
    btPripojDat = registers::toolButton(this, "btPripojDat", QStringLiteral("  Pripojiť databázu"));
    stbSklad = registers::pathStatusBar(this, "stbSklad", 500);
    QBoxLayout* tools = registers::frame(this, stbSklad);
    tools->addWidget(btNovaSklad);
    tools->addWidget(btPripojDat);
    tools->addStretch(1);

    sqlSklad = named(new db::Dataset(conPolozky, schema::sklad(), {}, this), "sqlSklad");
    sqlSklad->setSort({{QStringLiteral("Cislo")}});
    sqlSluzby = named(new db::Dataset(conPolozky, schema::sluzby(), {}, this), "sqlSluzby");
    sqlSluzby->setSort({{QStringLiteral("Cislo")}});
    sqlTovar = named(new db::Dataset(conPolozky, schema::tovar(), {}, this), "sqlTovar");
    sqlTovar->setMaster(sqlSklad, QStringLiteral("ID_Sklad"), QStringLiteral("ID_Sklad"));
    sqlTovar->setSort({{QStringLiteral("ID_Tovar"), true}});
    sqlPraca = named(new db::Dataset(conPolozky, schema::praca(), {}, this), "sqlPraca");
    sqlPraca->setMaster(sqlSluzby, QStringLiteral("ID_SLUZBY"), QStringLiteral("ID_Sluzby"));
    sqlPraca->setSort({{QStringLiteral("DATUM"), true}});
    m_databaza = std::make_unique<registers::Binding>(
        sklad(), conPolozky, QList<db::Dataset*>{sqlSklad, sqlSluzby, sqlTovar, sqlPraca}, stbSklad,
        adresaDbSkladu);
    // A new file starts with no change under way.
    m_databaza->onUnbind = [this] {
        typZmeny = 2;
        hromadnaZmena = false;
    };

    connect(btNovaSklad, &QToolButton::clicked, this,
            [this] { fUdaje->prikaz([this] { btNovaSkladClick(); }); });
    connect(btPripojDat, &QToolButton::clicked, this,
            [this] { fUdaje->prikaz([this] { btPripojDatClick(); }); });
}

TfPolozky::~TfPolozky() {
    if (fPolozky == this) fPolozky = nullptr;
}

void TfPolozky::FormCreate() {
    m_databaza->bindAtStart();
}

void TfPolozky::btNovaSkladClick() {
    m_databaza->newDatabase();
}

void TfPolozky::btPripojDatClick() {
    m_databaza->connectDatabase();
}

void TfPolozky::ulozCestu(const QString& cesta) {
    m_databaza->writePathFile(cesta);
}
