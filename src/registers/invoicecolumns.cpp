/*
 * Connects the invoice register's columns to the main window's controls and writes the editor's
 * invoice into register records. stlpceHlavicky lists each header column with its control and
 * kind; zapisHlavicku walks that list, finds each control by object name through Ovladace and sets
 * the field as the kind says. The table functions build each schema table once, either with text
 * limits removed or cut down to the named columns. zapisPolozku writes one grid row, with a row
 * lacking a code treated as a continuation.
 */
#include "registers/invoicecolumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include "editor/uFaktura.h"
#include "platform/dataset.h"
#include "registers/schema.h"

namespace doklady {

namespace {

// Shorthand for a Text entry: riadok and both limits stay 0.
Stlpec text(const char* stlpec, const char* ovladac) {
    return {stlpec, ovladac, Druh::Text};
}

// Setting each text column's size to 0 leaves its texts unbounded; columns of other kinds keep
// their sizes.
db::Table bezHraniceTextov(db::Table t) {
    for (db::Column& c : t.columns)
        if (c.kind == db::Kind::Text) c.size = 0;
    return t;
}

// The columns the register's operations use of a stock table: its goods and services are looked
// up by number, and only a goods item's level changes.
db::Table lenStlpce(db::Table t, std::initializer_list<const char*> stlpce) {
    // Keeps only the named columns, in the order the list gives them; the table's other members,
    // such as its key, are copied unchanged.
    QList<db::Column> vybrane;
    for (const char* s : stlpce)
        vybrane << t.columns[t.indexOf(QLatin1String(s))];
    t.columns = vybrane;
    return t;
}

// The document's controls by name, looked up once per store.
class Ovladace {
public:
    // Only named descendants of the central widget are collected. When two share a name, insert
    // keeps the one found later.
    explicit Ovladace(TfUdaje& f) {
        for (QWidget* w : f.centralWidget()->findChildren<QWidget*>())
            if (!w->objectName().isEmpty()) m_podlaMena.insert(w->objectName(), w);
    }
    template <class T> T* najdi(const char* meno) const {
        T* o = qobject_cast<T*>(m_podlaMena.value(QLatin1String(meno)));
        // qobject_cast gives null both for a missing name and for a control of another type, so a
        // wrong entry in stlpceHlavicky stops the program on the first store.
        if (!o) qFatal("The main window has no control %s", meno);
        return o;
    }

private:
    QHash<QString, QWidget*> m_podlaMena;
};

} // namespace

// Built on first call. For Index, Kurz and Sadzba entries the last two numbers are the range a
// load accepts: Platba -1..1, Mena_2 0..5, Kurz 0..9999, each rate 0..100.
const QList<Stlpec>& stlpceHlavicky() {
    static const QList<Stlpec> s = {
        text("Doklad", "edFaktura"),
        {"Zalohova", "chbZalohova", Druh::Zaskrtnutie},
        {"Dat_vznik", "edDatVyst", Druh::Datum},
        // A payment typed by hand names no entry: -1.
        {"Platba", "cbPlatba", Druh::Index, 0, -1, 1},
        {"Dat_splatnost", "edDatSplat", Druh::Datum},
        {"Konstantny_s", "edKonst", Druh::Symbol},
        {"Variabilny_s", "edVariab", Druh::Symbol},
        text("Specificky_s", "edSpecif"),
        text("Meno_odb", "edMenoOdb"),
        text("Ulica_odb", "edUlicaOdb"),
        text("Mesto_odb", "edMestoOdb"),
        text("PSC_odb", "edPscOdb"),
        text("Telefon_odb", "edTelefonOdb"),
        text("Fax_odb", "edFaxOdb"),
        text("Mobil_odb", "edMobilOdb"),
        text("Mail_odb", "edMailOdb"),
        text("Ico_odb", "edIcoOdb"),
        text("Dic_odb", "edDicOdb"),
        text("Icdph_odb", "edIcdphOdb"),
        text("Banka_odb", "edBankaOdb"),
        text("IBAN_ODB", "edIbanOdb"),
        text("Ucet_odb", "edUcetOdb"),
        text("Kodb_odb", "edKodOdb"),
        text("DODAC_MENO", "edOdbDodat"),
        text("DODAC_ULICA", "edUlicaOdbDodat"),
        text("DODAC_MESTO", "edMestoOdbDodat"),
        text("DODAC_PSC", "edPscOdbDodat"),
        text("Meno_dod", "edDodavatel"),
        text("Ulica_dod", "edUlicaDod"),
        text("Mesto_dod", "edMestoDod"),
        text("PSC_dod", "edPscDod"),
        text("Telefon_dod", "edTelDod"),
        text("Fax_dod", "edFaxDod"),
        text("Mobil_dod", "edMobilDod"),
        text("Mail_dod", "edMailDod"),
        text("Ico_dod", "edIcoDod"),
        text("Dic_dod", "edDicDod"),
        text("Icdph_dod", "edIcdphDod"),
        text("Banka_dod", "edBankaDod"),
        text("IBAN_DOD", "edIbanDod"),
        text("BIC_DOD", "edSwiftDod"),
        text("Ucet_dod", "edUcetDod"),
        text("Kodb_dod", "edKodDod"),
        // True when the supplier is NOT a VAT payer, whatever the column's name says.
        {"Platca_dph", "chbNeDph", Druh::Zaskrtnutie},
        text("Web_dod", "edWebDod"),
        {"Poznamka1_dod", "sgPoznamky", Druh::Poznamka, 0},
        {"Poznamka2_dod", "sgPoznamky", Druh::Poznamka, 1},
        text("Poznamka", "edPoznamka"),
        {"Zdanenie", "edDatPlnenie", Druh::Datum},
        // The other currency before the dual display: checking it forces the dual display on.
        {"Ina_mena", "chbInaMena", Druh::Zaskrtnutie},
        {"Mena_2", "cbMena", Druh::Index, 0, 0, 5},
        {"Dualne", "chbDualne", Druh::Zaskrtnutie},
        {"Kurz", "edEuro", Druh::Kurz, 0, 0, 9999},
        {"Dph_1", "seDph20", Druh::Sadzba, 0, 0, 100},
        {"Dph_2", "seDph10", Druh::Sadzba, 0, 0, 100},
    };
    return s;
}

const db::Table& faktury() {
    // Each table here is built on first call and the same object is returned afterwards.
    static const db::Table t = bezHraniceTextov(schema::faktury());
    return t;
}
const db::Table& polozky() {
    static const db::Table t = bezHraniceTextov(schema::polozky());
    return t;
}
const db::Table& sklad() {
    // cislaTovaru below takes only the key and number; this one adds Stav and Zmena.
    static const db::Table t = lenStlpce(schema::sklad(), {"ID_Sklad", "Cislo", "Stav", "Zmena"});
    return t;
}
const db::Table& cislaTovaru() {
    static const db::Table t = lenStlpce(schema::sklad(), {"ID_Sklad", "Cislo"});
    return t;
}
const db::Table& tovar() {
    static const db::Table t = bezHraniceTextov(schema::tovar());
    return t;
}
const db::Table& pohybyDokladov() {
    static const db::Table t = lenStlpce(schema::tovar(), {"ID_Tovar", "ID_Sklad", "Doklad", "Subjekt"});
    return t;
}
const db::Table& sluzby() {
    static const db::Table t = lenStlpce(schema::sluzby(), {"ID_Sluzby", "Cislo"});
    return t;
}
const db::Table& praca() {
    static const db::Table t = bezHraniceTextov(schema::praca());
    return t;
}

void zapisHlavicku(db::Dataset& faktury, TfUdaje& f) {
    // The control map is built anew on every store, so it matches the window's controls at that
    // moment.
    const Ovladace ovladac(f);
    for (const Stlpec& s : stlpceHlavicky()) {
        db::Field pole = faktury.field(QLatin1String(s.stlpec));
        switch (s.druh) {
        case Druh::Text:
        case Druh::Symbol: // the layer reads a whole number and keeps it in the column's range
            pole.setText(ovladac.najdi<QLineEdit>(s.ovladac)->text());
            break;
        case Druh::Datum:
            pole.setText(ovladac.najdi<DateEdit>(s.ovladac)->text());
            break;
        case Druh::Zaskrtnutie: {
            const bool zaskrtnute = ovladac.najdi<QCheckBox>(s.ovladac)->isChecked();
            // The schema may give a check box column Boolean or integer kind; checked stores true
            // or 1 respectively.
            if (pole.column().kind == db::Kind::Boolean)
                pole.setBoolean(zaskrtnute);
            else
                pole.setInteger(zaskrtnute ? 1 : 0);
            break;
        }
        case Druh::Index:
            // QComboBox reports -1 when there is no current item, which Platba's range of -1..1
            // admits.
            pole.setInteger(ovladac.najdi<QComboBox>(s.ovladac)->currentIndex());
            break;
        case Druh::Kurz:
            pole.setNumber(ovladac.najdi<QDoubleSpinBox>(s.ovladac)->value());
            break;
        case Druh::Sadzba:
            pole.setInteger(ovladac.najdi<QSpinBox>(s.ovladac)->value());
            break;
        case Druh::Poznamka:
            // Both notes share sgPoznamky: Poznamka1_dod takes row 0 and Poznamka2_dod row 1.
            pole.setText(ovladac.najdi<StringGrid>(s.ovladac)->cell(0, s.riadok));
            break;
        }
    }
}

void zapisPolozku(db::Dataset& polozky, const std::array<QString, 8>& bunky, int typ) {
    // An empty code cell marks a continuation of the previous row's name.
    const bool pokracovanie = bunky[stKod].isEmpty();
    // The name is written for every row, which is why the loop skips stNazov.
    polozky.field(QLatin1String(stlpcePolozky[stNazov])).setText(bunky[stNazov]);
    // Numbers go in as the user typed them, decimal comma included; validation let only numbers by.
    for (int bunka = 0; bunka < int(stlpcePolozky.size()); ++bunka) {
        if (bunka == stNazov) continue;
        db::Field pole = polozky.field(QLatin1String(stlpcePolozky[bunka]));
        // For a continuation row such as {"", "more text", ...}, Nazov gets "more text" and the
        // other seven columns become empty.
        if (pokracovanie)
            pole.clear();
        else
            pole.setText(bunky[bunka]);
    }
    // Typ keeps the row's origin; a continuation row stores none.
    db::Field povod = polozky.field(QStringLiteral("Typ"));
    if (pokracovanie)
        povod.clear();
    else
        povod.setInteger(typ);
}

} // namespace doklady
