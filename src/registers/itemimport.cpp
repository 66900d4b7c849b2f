// Taking over the items of the earlier program into the goods or the services of the stock
// database in use.
#include "registers/itemimport.h"

#include <QScopeGuard>

#include "editor/uFaktura.h"
#include "platform/dataset.h"
#include "platform/dialogs.h"
#include "platform/radiogroup.h"
#include "registers/binding.h"
#include "registers/registerwindow.h"
#include "registers/stocklog.h"
#include "registers/uImportPolozky.h"
#include "registers/uPolozky.h"

namespace stock {

const QList<dbf::Column>& oldItemFields() {
    static const QList<dbf::Column> fields = {{"CISLO", dbf::Kind::Int32},
                                              {"NAZOV", dbf::Kind::Text},
                                              {"MJ", dbf::Kind::Text},
                                              {"CENA", dbf::Kind::Decimal},
                                              {"DPH", dbf::Kind::Int16}};
    return fields;
}

QList<OldItem> oldItems(const dbf::Table& table) {
    QList<OldItem> items;
    items.reserve(table.size());
    for (qsizetype i = 0; i < table.size(); ++i)
        items.append({table.integer(i, 0), table.text(i, 1), table.text(i, 2), table.decimal(i, 3),
                      table.integer(i, 4)});
    return items;
}

} // namespace stock

namespace {

void oznam(const QString& text) {
    dialogs::message(QStringLiteral("ZORVAN"), text, dialogs::Kind::Information, dialogs::Ok);
}

} // namespace

void TfPolozky::btImportPolozkyClick() {
    if (!registers::registerBound(*m_databaza)) return;
    // A damaged table is refused whole here, before anything is imported.
    const std::optional<dbf::Table> tabulka = registers::readOldTable(
        QStringLiteral("polozky.dbf"), stock::oldItemFields(), stock::oldItemOrder,
        QStringLiteral("Vo vybranom priečinku sa nenachádza databáza položiek verzie 1.xx!"));
    if (!tabulka) return;
    const QList<stock::OldItem> stare = stock::oldItems(*tabulka);

    bool tovar = true;
    {
        TdlgImportPolozky dialog(fUdaje);
        dialogs::showModal(dialog);
        tovar = dialog.rgImport->itemIndex() != 1;
    }
    db::Dataset& ciel = tovar ? *sqlSklad : *sqlSluzby;
    if (tovar) {
        // A goods record the user left in editing is logged as the user's change, not as an import.
        sqlSklad->checkBrowseMode();
        typZmeny = stock::Inserted;
    }
    const auto koniec = qScopeGuard([this, tovar] {
        if (tovar) typZmeny = stock::ByUser;
    });

    for (const stock::OldItem& p : stare) {
        if (ciel.locate(QStringLiteral("Cislo"), p.cislo)) {
            oznam(QStringLiteral("Kód %1 sa v zozname už nachádza. Položka bude vynechaná.").arg(p.cislo));
            continue;
        }
        // The goods table requires a name and a unit: such a record is skipped, not refused half-way.
        if (tovar && (p.nazov.isEmpty() || p.mj.isEmpty())) {
            oznam(
                QStringLiteral("Položka s kódom %1 nemá názov alebo mernú jednotku. Položka bude vynechaná.")
                    .arg(p.cislo));
            continue;
        }
        ciel.append();
        // On failure the import ends here; the record the file refused is not left half-made in
        // the grid.
        db::postOrCancel(ciel, [&] {
            ciel.field(QStringLiteral("Cislo")).setInteger(p.cislo);
            ciel.field(QStringLiteral("Nazov")).setText(p.nazov);
            ciel.field(QStringLiteral("MJ")).setText(p.mj);
            ciel.field(QStringLiteral("Cena")).setNumber(p.cena);
            ciel.field(QStringLiteral("DPH")).setInteger(p.dph);
        });
    }
}
