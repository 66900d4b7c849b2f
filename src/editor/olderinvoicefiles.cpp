#include "editor/olderinvoicefiles.h"

#include "editor/uFaktura.h"

namespace faktura {

namespace {

using D = Pole::Druh;

// These versions knew neither the unit nor the discount of an item row.
QList<StlpecPolozky> stlpce(bool bodka) {
    return {{stKod, false},  {stNazov, false}, {stPocet, bodka},
            {stCena, bodka}, {stDph, false},   {stZaloha, bodka}};
}

// The invoice, the customer and the supplier, as every earlier version kept them; `ibanOdberatela` is
// what the line after the customer's IČ DPH means to the version.
QList<Pole> hlavnePolia(const Pole& ibanOdberatela) {
    QList<Pole> polia = poliaZaciatku();
    polia << poliaOdberatela() << ibanOdberatela;
    polia << poliaDodavatela() << Pole{D::Text, "edIcdphDod"} << Pole{D::Text, "edWebDod"};
    return polia;
}

// Every file of these versions comes from the time of the Slovak crown: its other currency is the
// crown at the conversion rate, whatever invoice was open before. The entry is chosen as a program
// choice, without the user's currency handler.
QList<Krok> slovenskaKoruna() {
    return {krokCislo(Krok::Druh::Index, QStringLiteral("cbMena"), 0),
            krokCislo(Krok::Druh::Cislo, QStringLiteral("edEuro"), 30.126)};
}

// These versions kept no tax point date, no VAT-payer choice and invoiced only in the other
// currency, shown beside the euro.
QList<Krok> staraMena() {
    return QList<Krok>{krokText(QStringLiteral("edDatPlnenie"), QString()),
                       krokZaskrtni(QStringLiteral("chbNeDph"), false),
                       krokZaskrtni(QStringLiteral("chbInaMena"), true),
                       krokZaskrtni(QStringLiteral("chbDualne"), true)} +
           slovenskaKoruna();
}

} // namespace

const Rozlozenie& rozlozenie15() {
    static const Rozlozenie r = [] {
        // Line 23 held the customer's IBAN in a form this program does not take over.
        QList<Pole> polia = hlavnePolia({D::Nepouzity});
        polia << poliaPoznamok() << Pole{D::Text, "edDatPlnenie"};
        // "Sk" invoices in crowns; anything else is a euro invoice, perhaps shown in both currencies.
        polia << Pole{D::Slovo, "chbNeDph", 0, "Neplatca_DPH"} << Pole{D::Slovo, "chbInaMena", 0, "Sk"}
              << Pole{D::Slovo, "chbDualne", 0, "Dualne"};
        return Rozlozenie{textfiles::Encoding::Windows1250, 2, {}, polia, stlpce(true), slovenskaKoruna()};
    }();
    return r;
}

const Rozlozenie& rozlozenie12() {
    static const Rozlozenie r = [] {
        const QList<Pole> polia = hlavnePolia({D::Text, "edIbanOdb"}) + poliaPoznamok();
        return Rozlozenie{textfiles::Encoding::Windows1250, 2, {}, polia, stlpce(false), staraMena()};
    }();
    return r;
}

const Rozlozenie& rozlozenie11a() {
    static const Rozlozenie r = [] {
        // The file has no supplementary lines and no note: those of the previous invoice go.
        const QList<Krok> pred = {krokBunka(QStringLiteral("sgPoznamky"), 0, 0, QString()),
                                  krokBunka(QStringLiteral("sgPoznamky"), 0, 1, QString()),
                                  krokText(QStringLiteral("edPoznamka"), QString())};
        return Rozlozenie{textfiles::Encoding::Windows1250,
                          1,
                          pred,
                          hlavnePolia({D::Text, "edIbanOdb"}),
                          stlpce(false),
                          staraMena()};
    }();
    return r;
}

} // namespace faktura
