#pragma once
// The items of the earlier program: its table polozky.dbf, read whole before anything is imported.
#include <QList>
#include <QString>

#include "platform/dbf.h"

namespace stock {

// The fields of polozky.dbf the import takes over, and the one its records are ordered by (the
// name, as the table's own index orders them).
const QList<dbf::Column>& oldItemFields();
constexpr int oldItemOrder = 1;

struct OldItem {
    qint64 cislo = 0;
    QString nazov;
    QString mj;
    double cena = 0;
    qint64 dph = 0;
};

// The table's live records in name order.
QList<OldItem> oldItems(const dbf::Table& table);

} // namespace stock
