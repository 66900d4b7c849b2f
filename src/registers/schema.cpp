/*
 * Builds the column descriptions of the seven register tables and groups them into the three
 * database templates. Small helpers fill a db::Column with its kind, SQL type, byte size, range,
 * required flag and default value. Each public accessor keeps its table in a function-local
 * static, built on the first call, so the references it returns stay valid for the program's life
 * and templates() can hold plain pointers to them. createStatements turns one table into a CREATE
 * TABLE statement, adding a DEFAULT clause for each column that carries a default, followed by one
 * CREATE INDEX statement per indexed column.
 */
#include "registers/schema.h"

namespace schema {

namespace {

using db::Column;
using db::Kind;

// The base every helper starts from: it sets only the name, kind and SQL type, and any other
// member keeps whatever db::Column itself starts it with.
Column column(const QString& name, Kind kind, const QString& sqlType) {
    Column c;
    c.name = name;
    c.kind = kind;
    c.sqlType = sqlType;
    return c;
}

// Texts are declared in characters; the program holds four UTF-8 bytes per character.
Column text(const QString& name, int characters, bool required = false) {
    // The SQL type counts characters while size counts bytes. For example, text("Meno", 100) gives
    // VARCHAR(100) with size 400, and text("PSC", 6) gives VARCHAR(6) with size 24.
    Column c = column(name, Kind::Text, QStringLiteral("VARCHAR(%1)").arg(characters));
    c.size = characters * 4;
    c.required = required;
    return c;
}

// Shared by int16 and int32. The bounds are doubles, which hold both 32-bit limits exactly, so
// -2147483648 and 2147483647 keep their values.
Column whole(const QString& name, const QString& sqlType, double min, double max, bool required,
             const QVariant& defaultValue) {
    Column c = column(name, Kind::Integer, sqlType);
    c.required = required;
    c.min = min;
    c.max = max;
    c.defaultValue = defaultValue;
    return c;
}

// Faktury passes a qint64 zero as the default, so sqlLiteral's integer branch writes DEFAULT 0 for
// those columns.
Column int16(const QString& name, bool required = false, const QVariant& defaultValue = {}) {
    return whole(name, QStringLiteral("SMALLINT"), -32768.0, 32767.0, required, defaultValue);
}

// Takes no default, so an int32 column never gets a DEFAULT clause from createStatements.
Column int32(const QString& name, bool required = false) {
    return whole(name, QStringLiteral("INTEGER"), -2147483648.0, 2147483647.0, required, {});
}

// 64-bit: the number reader already refuses what does not fit.
Column int64(const QString& name) {
    // Sets neither a range nor a required flag, unlike int16 and int32.
    return column(name, Kind::Integer, QStringLiteral("BIGINT"));
}

// A key is assigned by the database, each larger than every key the table ever held, so a deleted
// record's key never comes back (its movements or rows would pass to the new record).
Column key(const QString& name) {
    // Without AUTOINCREMENT, SQLite gives a new row the largest key plus one. Deleting the record
    // with the largest key would then let its key return; AUTOINCREMENT is what keeps the rule
    // above.
    return column(name, Kind::Integer, QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"));
}

// Defaults given as doubles, such as Uhrada's 0.0, reach sqlLiteral's Float branch.
Column real(const QString& name, bool required = false, const QVariant& defaultValue = {}) {
    Column c = column(name, Kind::Float, QStringLiteral("DOUBLE"));
    c.required = required;
    c.defaultValue = defaultValue;
    return c;
}

// Dates get no default and are never marked required here.
Column date(const QString& name) {
    return column(name, Kind::Date, QStringLiteral("DATE"));
}

// A bool default becomes 1 or 0 in SQL. For example, Platca_dph, with a default of true, is
// created as BOOLEAN DEFAULT 1.
Column boolean(const QString& name, bool required = false, const QVariant& defaultValue = {}) {
    Column c = column(name, Kind::Boolean, QStringLiteral("BOOLEAN"));
    c.required = required;
    c.defaultValue = defaultValue;
    return c;
}

// The brace list fills db::Table in member order: the table's name, its key column, its columns,
// and then two lists that are both empty here. Of all the customer columns, only Meno is required.
db::Table makeZoznam() {
    return {QStringLiteral("Zoznam"),
            QStringLiteral("Cislo"),
            {key(QStringLiteral("Cislo")),          text(QStringLiteral("Meno"), 100, true),
             text(QStringLiteral("Ulica"), 50),     text(QStringLiteral("Mesto"), 50),
             text(QStringLiteral("PSC"), 6),        text(QStringLiteral("Telefon"), 20),
             text(QStringLiteral("Fax"), 20),       text(QStringLiteral("Mobil"), 20),
             text(QStringLiteral("Email"), 40),     text(QStringLiteral("ICO"), 15),
             text(QStringLiteral("DIC"), 15),       text(QStringLiteral("ICDPH"), 15),
             text(QStringLiteral("Banka"), 40),     text(QStringLiteral("Ucet"), 15),
             text(QStringLiteral("Kod"), 5),        text(QStringLiteral("IBAN"), 34),
             text(QStringLiteral("BIC"), 11),       text(QStringLiteral("Web"), 30),
             text(QStringLiteral("Dod_Meno"), 100), text(QStringLiteral("Dod_Ulica"), 50),
             text(QStringLiteral("Dod_Mesto"), 50), text(QStringLiteral("Dod_PSC"), 6),
             text(QStringLiteral("Poznamka"), 500)},
            {},
            {}};
}

// Cislo, Nazov, MJ and Cena must be filled for each goods record. The last list pairs SKLAD with
// TOVAR's ID_Sklad column, through which a movement row refers to its goods record; nothing in
// this file reads that list.
db::Table makeSklad() {
    return {QStringLiteral("SKLAD"),
            QStringLiteral("ID_Sklad"),
            {key(QStringLiteral("ID_Sklad")), int32(QStringLiteral("Cislo"), true),
             text(QStringLiteral("Nazov"), 100, true), text(QStringLiteral("MJ"), 10, true),
             real(QStringLiteral("Cena"), true), int16(QStringLiteral("DPH")), real(QStringLiteral("Stav")),
             date(QStringLiteral("Zmena"))},
            {},
            {{QStringLiteral("TOVAR"), QStringLiteral("ID_Sklad")}}};
}

// ID_Sklad is a 64-bit column with no range, and the list after the columns names it.
// createStatements therefore also emits CREATE INDEX "TOVAR_ID_Sklad". Pohyb and Objem are
// required.
db::Table makeTovar() {
    return {QStringLiteral("TOVAR"),
            QStringLiteral("ID_Tovar"),
            {key(QStringLiteral("ID_Tovar")), int64(QStringLiteral("ID_Sklad")),
             boolean(QStringLiteral("Pohyb"), true), real(QStringLiteral("Objem"), true),
             date(QStringLiteral("Zmena")), text(QStringLiteral("Doklad"), 30),
             text(QStringLiteral("Subjekt"), 100)},
            {QStringLiteral("ID_Sklad")},
            {}};
}

// Unlike SKLAD, no service column is required. The pair names Praca's ID_SLUZBY column, in the
// same capitals that makePraca declares it with.
db::Table makeSluzby() {
    return {QStringLiteral("Sluzby"),
            QStringLiteral("ID_Sluzby"),
            {key(QStringLiteral("ID_Sluzby")), int32(QStringLiteral("Cislo")),
             text(QStringLiteral("Nazov"), 100), text(QStringLiteral("MJ"), 10), real(QStringLiteral("Cena")),
             int16(QStringLiteral("DPH")), date(QStringLiteral("Predaj"))},
            {},
            {{QStringLiteral("Praca"), QStringLiteral("ID_SLUZBY")}}};
}

// ID_SLUZBY is a 32-bit column here, while TOVAR's reference ID_Sklad is a 64-bit one. It is
// indexed as Praca_ID_SLUZBY.
db::Table makePraca() {
    return {QStringLiteral("Praca"),
            QStringLiteral("ID_PRACA"),
            {key(QStringLiteral("ID_PRACA")), int32(QStringLiteral("ID_SLUZBY")),
             real(QStringLiteral("OBJEM")), text(QStringLiteral("DOKLAD"), 30),
             date(QStringLiteral("DATUM"))},
            {QStringLiteral("ID_SLUZBY")},
            {}};
}

// The single qint64 zero serves as the default of every int16 flag and rate, and each of those
// columns is created with DEFAULT 0. Ina_mena and Dualne get DEFAULT 0 through the Boolean branch.
// Uhrada and DPH get DEFAULT 0 because QString::number(0.0, 'g', 17) gives "0".
db::Table makeFaktury() {
    const QVariant zero = qint64(0);
    return {QStringLiteral("Faktury"),
            QStringLiteral("ID_Faktury"),
            {key(QStringLiteral("ID_Faktury")),
             text(QStringLiteral("Doklad"), 12),
             int16(QStringLiteral("Zalohova"), false, zero),
             date(QStringLiteral("Dat_vznik")),
             int16(QStringLiteral("Platba"), false, zero),
             date(QStringLiteral("Dat_splatnost")),
             int32(QStringLiteral("Konstantny_s")),
             int64(QStringLiteral("Variabilny_s")),
             text(QStringLiteral("Specificky_s"), 20),
             text(QStringLiteral("Meno_odb"), 100),
             text(QStringLiteral("Ulica_odb"), 30),
             text(QStringLiteral("Mesto_odb"), 20),
             text(QStringLiteral("PSC_odb"), 6),
             text(QStringLiteral("Telefon_odb"), 20),
             text(QStringLiteral("Fax_odb"), 20),
             text(QStringLiteral("Mobil_odb"), 20),
             text(QStringLiteral("Mail_odb"), 40),
             text(QStringLiteral("Web_odb"), 40),
             text(QStringLiteral("Ico_odb"), 15),
             text(QStringLiteral("Dic_odb"), 15),
             text(QStringLiteral("Icdph_odb"), 15),
             text(QStringLiteral("Banka_odb"), 30),
             text(QStringLiteral("IBAN_ODB"), 34),
             text(QStringLiteral("Ucet_odb"), 15),
             text(QStringLiteral("Kodb_odb"), 5),
             text(QStringLiteral("DODAC_MENO"), 100),
             text(QStringLiteral("DODAC_ULICA"), 30),
             text(QStringLiteral("DODAC_MESTO"), 20),
             text(QStringLiteral("DODAC_PSC"), 6),
             text(QStringLiteral("Meno_dod"), 100),
             text(QStringLiteral("Ulica_dod"), 30),
             text(QStringLiteral("Mesto_dod"), 20),
             text(QStringLiteral("PSC_dod"), 6),
             text(QStringLiteral("Telefon_dod"), 20),
             text(QStringLiteral("Fax_dod"), 20),
             text(QStringLiteral("Mobil_dod"), 20),
             text(QStringLiteral("Mail_dod"), 40),
             text(QStringLiteral("Web_dod"), 40),
             text(QStringLiteral("Ico_dod"), 15),
             text(QStringLiteral("Dic_dod"), 15),
             text(QStringLiteral("Icdph_dod"), 15),
             boolean(QStringLiteral("Platca_dph"), false, true),
             text(QStringLiteral("Banka_dod"), 30),
             text(QStringLiteral("IBAN_DOD"), 34),
             text(QStringLiteral("BIC_DOD"), 11),
             text(QStringLiteral("Ucet_dod"), 15),
             text(QStringLiteral("Kodb_dod"), 5),
             text(QStringLiteral("Poznamka1_dod"), 50),
             text(QStringLiteral("Poznamka2_dod"), 50),
             text(QStringLiteral("Poznamka"), 110),
             boolean(QStringLiteral("Ina_mena"), false, false),
             int16(QStringLiteral("Mena_2"), false, zero),
             boolean(QStringLiteral("Dualne"), false, false),
             real(QStringLiteral("Kurz")),
             int16(QStringLiteral("Dph_1"), false, zero),
             int16(QStringLiteral("Dph_2"), false, zero),
             date(QStringLiteral("Zdanenie")),
             real(QStringLiteral("Uhrada"), false, 0.0),
             real(QStringLiteral("DPH"), false, 0.0),
             int16(QStringLiteral("Vystavena"), false, zero)},
            {},
            {}};
}

// Each item row refers to its invoice through ID_Faktury, which is indexed as Polozky_ID_Faktury
// for the lookups of one invoice's rows.
db::Table makePolozky() {
    return {QStringLiteral("Polozky"),
            QStringLiteral("ID_Polozky"),
            {key(QStringLiteral("ID_Polozky")), int64(QStringLiteral("ID_Faktury")),
             text(QStringLiteral("Kod"), 10), text(QStringLiteral("Nazov"), 200),
             real(QStringLiteral("Pocet")), text(QStringLiteral("MJ"), 10), real(QStringLiteral("Cena_MJ")),
             int16(QStringLiteral("DPH")), real(QStringLiteral("Zaloha")), int16(QStringLiteral("Zlava")),
             int16(QStringLiteral("Typ"))},
            {QStringLiteral("ID_Faktury")},
            {}};
}

// Called only for a column whose default is valid. The kind picks the form. Floats keep 17
// significant digits so the stored default reads back as the same double: for example, 0.1 becomes
// 0.10000000000000001. Every other kind goes through toLongLong, and no text or date column in
// this file has a default.
QString sqlLiteral(const db::Column& c) {
    const QVariant& v = c.defaultValue;
    if (c.kind == Kind::Boolean) return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (c.kind == Kind::Float) return QString::number(v.toDouble(), 'g', 17);
    return QString::number(v.toLongLong());
}

} // namespace

const db::Table& zoznam() {
    // Built on the first call only; later calls return the same object, so pointers taken to it
    // never dangle.
    static const db::Table t = makeZoznam();
    return t;
}
const db::Table& sklad() {
    static const db::Table t = makeSklad();
    return t;
}
const db::Table& tovar() {
    static const db::Table t = makeTovar();
    return t;
}
const db::Table& sluzby() {
    static const db::Table t = makeSluzby();
    return t;
}
const db::Table& praca() {
    static const db::Table t = makePraca();
    return t;
}
const db::Table& faktury() {
    static const db::Table t = makeFaktury();
    return t;
}
const db::Table& polozky() {
    static const db::Table t = makePolozky();
    return t;
}

const QList<Template>& templates() {
    // Each entry gives the template file, the default database name and the tables, in that order,
    // with pointers to the static tables above.
    static const QList<Template> all = {
        {QStringLiteral("format_o.db"), QStringLiteral("odberatel.db"), {&zoznam()}},
        {QStringLiteral("format_p.db"),
         QStringLiteral("polozky.db"),
         {&sklad(), &tovar(), &sluzby(), &praca()}},
        {QStringLiteral("format_d.db"), QStringLiteral("doklady.db"), {&faktury(), &polozky()}},
    };
    return all;
}

// For example, Faktury's Zalohova column becomes "Zalohova" SMALLINT DEFAULT 0. Every name is put
// in double quotes, so mixed-case names such as ID_Sklad are written exactly as declared.
QStringList createStatements(const db::Table& table) {
    QStringList columns;
    for (const db::Column& c : table.columns) {
        QString line = QStringLiteral("\"%1\" %2").arg(c.name, c.sqlType);
        // An empty QVariant means no default, so the line gets no DEFAULT clause at all.
        if (c.defaultValue.isValid()) line += QStringLiteral(" DEFAULT ") + sqlLiteral(c);
        columns << line;
    }
    QStringList statements{
        QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(table.name, columns.join(QStringLiteral(", ")))};
    for (const QString& column : table.indexed)
        statements << QStringLiteral("CREATE INDEX \"%1_%2\" ON \"%1\" (\"%2\")").arg(table.name, column);
    return statements;
}

} // namespace schema
