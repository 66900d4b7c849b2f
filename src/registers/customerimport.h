#pragma once
// The customers of the earlier program's table odberatel.dbf, taken over into the customer
// register: one register record per old record, in the order of the old names.
#include <QList>

#include "platform/dbf.h"

namespace db {
class Dataset;
}

namespace customers {

// The fields of odberatel.dbf, every one checked when the table is read, and the one holding the
// name (MENO), by which the table is ordered.
const QList<dbf::Column>& oldColumns();
constexpr int oldNameColumn = 1;

// Appends every old record to the register, the 15 fields the register has a column for (all but
// CISLO), each post written at once. A record whose name the register already holds is appended
// only when the user agrees; earlier records of the same table count. A record without a name is
// left out with a message. An error of the register ends the import; what was posted stays.
void importOld(db::Dataset& customers, const dbf::Table& old);

} // namespace customers
