/*
 * Reads the earlier program's customer table into the register, one old record at a time.
 * oldFields pairs each old field with its register column in the old table's field order, and both
 * functions rely on that order: oldColumns hands it to the table reader, and importOld reads field
 * c of the list as column c of the old table. Each record is checked for a name and for a
 * duplicate before it is appended and posted on its own.
 */
#include "registers/customerimport.h"

#include "platform/dataset.h"
#include "platform/dialogs.h"
#include "registers/customerfields.h"

namespace customers {

namespace {

// An old field and the register column it goes into; none for CISLO, whose numbers the register
// gives itself.
struct OldField {
    dbf::Column field;
    const char* column;
};

// Position in this list is the column index importOld reads with, so MENO must stay at index 1,
// the value of oldNameColumn.
const QList<OldField>& oldFields() {
    static const QList<OldField> fields = {
        {{"CISLO", dbf::Kind::Int64}, nullptr},
        {{"MENO"}, "Meno"},
        {{"ULICA"}, "Ulica"},
        {{"MESTO"}, "Mesto"},
        {{"PSC"}, "PSC"},
        {{"TELEFON"}, "Telefon"},
        {{"FAX"}, "Fax"},
        {{"MOBIL"}, "Mobil"},
        {{"EMAIL"}, "Email"},
        {{"ICO"}, "ICO"},
        {{"DIC"}, "DIC"},
        {{"BANKA"}, "Banka"},
        {{"UCET"}, "Ucet"},
        {{"KOD"}, "Kod"},
        {{"WEB"}, "Web"},
        {{"ICDPH"}, "ICDPH"},
    };
    return fields;
}

// Any answer but Ok declines.
bool agreed(const QString& text) {
    return dialogs::message(QStringLiteral("ZORVAN"), text, dialogs::Kind::Confirmation,
                            dialogs::Ok | dialogs::Cancel) == dialogs::Ok;
}

} // namespace

const QList<dbf::Column>& oldColumns() {
    // Built once from oldFields, so the reader checks exactly the fields, in the same order, that
    // the import later reads by index.
    static const QList<dbf::Column> columns = [] {
        QList<dbf::Column> c;
        for (const OldField& f : oldFields())
            c.append(f.field);
        return c;
    }();
    return columns;
}

void importOld(db::Dataset& customers, const dbf::Table& old) {
    const QList<OldField>& fields = oldFields();
    for (qsizetype i = 0; i < old.size(); ++i) {
        const QString name = old.text(i, oldNameColumn);
        // Each nameless record shows its own message, so three of them mean three messages.
        if (noName(name)) {
            dialogs::message(QStringLiteral("ZORVAN"), QStringLiteral("Odberateľ bez mena bude vynechaný."),
                             dialogs::Kind::Information, dialogs::Ok);
            continue;
        }
        // The lookup also sees records this import has already posted, so a second old record with
        // the same name asks too.
        if (locateName(customers, name) &&
            !agreed(QStringLiteral("Odberateľ %1 sa v zozname už nachádza. Chcete vytvoriť ďalší záznam s "
                                   "rovnakým menom?")
                        .arg(name)))
            continue;
        customers.append();
        // On failure the register stays as its file is.
        db::postOrCancel(customers, [&] {
            // c walks oldFields and the old table's columns together; CISLO, at c = 0, has no
            // column and is skipped.
            for (int c = 0; c < fields.size(); ++c)
                if (fields[c].column)
                    customers.field(QLatin1String(fields[c].column)).setText(old.text(i, c));
        });
    }
}

} // namespace customers
