// Inserting the current goods item or service of the stock register into the invoice.
#include "registers/iteminsert.h"

#include <QLineEdit>

#include "editor/uFaktura.h"
#include "platform/dataset.h"
#include "platform/dialogs.h"
#include "platform/fieldvalues.h"
#include "platform/numbers.h"
#include "registers/binding.h"
#include "registers/registerwindow.h"
#include "registers/uPolozky.h"

namespace stock {

namespace {

// The longest a name may be, in bytes, to stay whole in one row; the blank that ends the row's
// part is looked for from byte 53 back to byte 36; without one the row ends after byte 50.
constexpr int wholeName = 52;
constexpr int lastBlank = 53;
constexpr int firstBlank = 36;
constexpr int hardCut = 50;

} // namespace

QString trimControl(const QString& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && text[from].unicode() <= 32)
        ++from;
    while (to > from && text[to - 1].unicode() <= 32)
        --to;
    return text.mid(from, to - from);
}

NameCells nameCells(const QString& name, NextRow next) {
    const QByteArray n = trimControl(name).toUtf8();
    if (n.size() <= wholeName || next == NextRow::Occupied) return {name, std::nullopt};
    QString row, rest;
    qsizetype p = lastBlank;
    while (p >= firstBlank && n[p - 1] != ' ')
        --p;
    if (p >= firstBlank) {
        // A blank is one byte of its own in UTF-8, so both parts are whole characters.
        row = QString::fromUtf8(n.left(p - 1));
        rest = QString::fromUtf8(n.mid(p));
    } else {
        const QString whole = QString::fromUtf8(n);
        row = db::cutUtf8(whole, hardCut);
        rest = whole.mid(row.size());
    }
    if (next == NextRow::None) return {row, std::nullopt};
    return {row, rest};
}

std::optional<Quantity> readQuantity(const std::optional<QString>& answer) {
    const std::optional<double> v = num::parseDecimal(answer.value_or(QStringLiteral("1")));
    if (!v) return std::nullopt;
    return Quantity{*v, num::shortest(*v)};
}

} // namespace stock

void TfPolozky::btVlozTovarClick() {
    vlozPolozku(*sqlSklad, true);
}

void TfPolozky::btVlozSluzbuClick() {
    vlozPolozku(*sqlSluzby, false);
}

void TfPolozky::vlozPolozku(db::Dataset& d, bool tovar) {
    if (!registers::registerBound(*m_databaza)) return;
    if (d.isEmpty() || stock::trimControl(d.field(QStringLiteral("Nazov")).text()).isEmpty()) {
        registers::warn(QStringLiteral("Nie je vybraný žiadny záznam."));
        return;
    }
    TfUdaje& f = *fUdaje;
    if (tovar && f.edFaktura->text().isEmpty()) {
        registers::warn(QStringLiteral("Zadajte najprv číslo faktúry!!!"));
        return;
    }
    int r = 1;
    while (r <= pocetRiadkov && !f.sgPolozky->cell(stNazov, r).isEmpty())
        ++r;
    if (r > pocetRiadkov) {
        close();
        registers::warn(QStringLiteral("Tabuľka položiek je naplnená! Položka nebude vložená do faktúry."));
        return;
    }

    std::optional<stock::Quantity> mnozstvo;
    for (;;) {
        mnozstvo = stock::readQuantity(dialogs::input(QStringLiteral("ZORVAN"),
                                                      tovar ? QStringLiteral("Zadajte množstvo tovaru")
                                                            : QStringLiteral("Zadajte množstvo:"),
                                                      QStringLiteral("1")));
        if (mnozstvo) break;
        registers::warn(QStringLiteral("Zadajte číselný údaj!"));
    }
    if (mnozstvo->value == 0) return;
    if (tovar && mnozstvo->value > d.field(QStringLiteral("Stav")).number() &&
        dialogs::message(QStringLiteral("ZORVAN"),
                         QStringLiteral("Nedostatočné množstvo na sklade! Chcete napriek tomu faktúrovať "
                                        "zadané množstvo?"),
                         dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel) != dialogs::Ok)
        return;

    StringGrid& g = *f.sgPolozky;
    g.setCell(stKod, r, QString::number(d.field(QStringLiteral("Cislo")).integer()));
    g.setCell(stPocet, r, mnozstvo->text);
    g.setCell(stMJ, r, d.field(QStringLiteral("MJ")).text());
    g.setCell(stCena, r, num::shortest(d.field(QStringLiteral("Cena")).number()));
    g.setCell(stDph, r, QString::number(d.field(QStringLiteral("DPH")).integer()));
    f.typPolozky[r] = tovar ? PolozkaTovar : PolozkaSluzba;

    stock::NextRow next = stock::NextRow::None;
    if (r < pocetRiadkov)
        next = g.cell(stNazov, r + 1).isEmpty() && g.cell(stKod, r + 1).isEmpty() ? stock::NextRow::Free
                                                                                  : stock::NextRow::Occupied;
    const stock::NameCells nazov = stock::nameCells(d.field(QStringLiteral("Nazov")).text(), next);
    g.setCell(stNazov, r, nazov.row);
    if (nazov.next) g.setCell(stNazov, r + 1, *nazov.next);

    // An issued invoice that gets another item must be written off again at its next output.
    if (f.stavFaktury == 0) f.stavFaktury = 3;
    // Rows inserted here are the user's change: closing asks to save them, printing stores them.
    f.dataZmenene = true;
}
