/*
 * Ties the customer table to the invoice window and its grid. One list pairs each column with the
 * window's edit field for it. Another gives the grid's columns with captions and widths. Two
 * helpers judge a name and find a customer by it. Both lists are built on first use and kept for
 * the run.
 */
#include "registers/customerfields.h"

#include "editor/uFaktura.h"
#include "platform/fieldvalues.h"

namespace customers {

const QList<MappedField>& customerFieldMap() {
    // Each entry pairs a column name with a pointer to a TfUdaje edit member. Web and BIC appear
    // only in the grid, so they have no edit field here.
    static const QList<MappedField> map = {
        {"Meno", &TfUdaje::edMenoOdb},
        {"Ulica", &TfUdaje::edUlicaOdb},
        {"PSC", &TfUdaje::edPscOdb},
        {"Mesto", &TfUdaje::edMestoOdb},
        {"Telefon", &TfUdaje::edTelefonOdb},
        {"ICO", &TfUdaje::edIcoOdb},
        {"Mobil", &TfUdaje::edMobilOdb},
        {"DIC", &TfUdaje::edDicOdb},
        {"Fax", &TfUdaje::edFaxOdb},
        {"Email", &TfUdaje::edMailOdb},
        {"Banka", &TfUdaje::edBankaOdb},
        {"Ucet", &TfUdaje::edUcetOdb},
        {"Kod", &TfUdaje::edKodOdb},
        {"ICDPH", &TfUdaje::edIcdphOdb},
        {"IBAN", &TfUdaje::edIbanOdb},
        {"Dod_Meno", &TfUdaje::edOdbDodat},
        {"Dod_Ulica", &TfUdaje::edUlicaOdbDodat},
        {"Dod_Mesto", &TfUdaje::edMestoOdbDodat},
        {"Dod_PSC", &TfUdaje::edPscOdbDodat},
    };
    return map;
}

const QList<db::GridColumn>& gridColumns() {
    // Each entry gives the column name, the heading shown and the width.
    static const QList<db::GridColumn> columns = {
        {QStringLiteral("Meno"), QStringLiteral("Meno"), 200},
        {QStringLiteral("Ulica"), QStringLiteral("Ulica"), 130},
        {QStringLiteral("Mesto"), QStringLiteral("Mesto"), 150},
        {QStringLiteral("PSC"), QStringLiteral("PSČ"), 45},
        {QStringLiteral("Telefon"), QStringLiteral("Telefón"), 90},
        {QStringLiteral("Fax"), QStringLiteral("FAX"), 90},
        {QStringLiteral("Mobil"), QStringLiteral("Mobil"), 90},
        {QStringLiteral("Email"), QStringLiteral("E-mail"), 150},
        {QStringLiteral("Web"), QStringLiteral("Web"), 120},
        {QStringLiteral("ICO"), QStringLiteral("IČO"), 60},
        {QStringLiteral("DIC"), QStringLiteral("DIČ"), 75},
        {QStringLiteral("ICDPH"), QStringLiteral("IČDPH"), 80},
        {QStringLiteral("Banka"), QStringLiteral("Banka"), 100},
        {QStringLiteral("Ucet"), QStringLiteral("Účet"), 70},
        {QStringLiteral("Kod"), QStringLiteral("Kód"), 45},
        {QStringLiteral("IBAN"), QStringLiteral("IBAN"), 200},
        {QStringLiteral("BIC"), QStringLiteral("BIC"), 50},
        {QStringLiteral("Dod_Meno"), QStringLiteral("Dodacie meno"), 150},
        {QStringLiteral("Dod_Ulica"), QStringLiteral("Dodacia ulica"), 100},
        {QStringLiteral("Dod_Mesto"), QStringLiteral("Dodacie mesto"), 100},
        {QStringLiteral("Dod_PSC"), QStringLiteral("Dod.PSČ"), 60},
    };
    return columns;
}

bool noName(const QString& name) {
    // A name of only spaces, such as "  ", counts as none.
    return name.trimmed().isEmpty();
}

bool locateName(db::Dataset& customers, const QString& name) {
    // db::fromText converts the name according to the Meno column before locate searches that
    // field for it.
    const db::Field meno = customers.field(QStringLiteral("Meno"));
    return customers.locate(meno.name(), db::fromText(meno.column(), name));
}

} // namespace customers
