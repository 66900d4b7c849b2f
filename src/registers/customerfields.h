#pragma once
// The customer register's columns as the rest of the program sees them: which of them pass to and
// from the main window's customer block, how the grid shows them, and finding a customer by name.
#include <QList>
#include <QString>

#include "platform/datasetmodel.h"

class QLineEdit;
class TfUdaje;

namespace customers {

// A column of table Zoznam and the main window's edit holding the same value.
struct MappedField {
    const char* column;
    QLineEdit* TfUdaje::*edit;
};
// The 19 columns that pass between the register and the main window, in the order both
// directions copy them. Cislo, BIC, Web and Poznamka never pass.
const QList<MappedField>& customerFieldMap();

// The grid's 21 columns, their titles and widths.
const QList<db::GridColumn>& gridColumns();

// A name that names nobody: empty or blanks only. The register keeps no customer without a name.
bool noName(const QString& name);

// Goes to the first customer, in the register's order, whose name is exactly `name` (whole text,
// letter case and accents count), compared as the column keeps it: a name longer than the column
// is found by the start that was stored. False, and the cursor where it was, when there is none.
bool locateName(db::Dataset& customers, const QString& name);

} // namespace customers
