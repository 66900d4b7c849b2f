// The log of the goods' stock movements, written on every post of a goods record, and the mass
// change of the VAT rate of all goods or all services.
#include "registers/stocklog.h"

#include <QScopeGuard>
#include <QSpinBox>

#include "platform/dataset.h"
#include "platform/dialogs.h"
#include "registers/binding.h"
#include "registers/uPolozky.h"

namespace stock {

bool asksDescription(quint8 kind) {
    return kind == Inserted || kind == ByUser;
}

std::optional<Movement> movementOfPost(quint8 kind, double stavAfter, double stavBefore,
                                       const std::optional<QString>& description) {
    QString subjekt;
    switch (kind) {
    case Inserted:
        subjekt = QStringLiteral("Vklad položky");
        break;
    case ByUser:
        subjekt = QStringLiteral("Zmena užívateľom");
        break;
    case VatRate:
        subjekt = QStringLiteral("Zmena sadzby DPH");
        break;
    default:
        return std::nullopt;
    }
    const QString doklad =
        kind == VatRate ? QStringLiteral("Hromadná zmena") : description.value_or(QStringLiteral("-"));
    return Movement{doklad, stavAfter - stavBefore, subjekt};
}

} // namespace stock

void TfPolozky::sqlSkladBeforeInsert() {
    stavPredZmenou = 0;
}

void TfPolozky::sqlSkladAfterInsert() {
    typZmeny = stock::Inserted;
}

void TfPolozky::sqlSkladBeforeEdit() {
    stavPredZmenou = sqlSklad->field(QStringLiteral("Stav")).number();
}

void TfPolozky::sqlSkladAfterEdit() {
    if (!hromadnaZmena) typZmeny = stock::ByUser;
}

void TfPolozky::sqlSkladBeforePost() {
    sqlSklad->field(QStringLiteral("Zmena")).setDate(QDate::currentDate());
}

void TfPolozky::sqlSkladAfterPost() {
    // The goods record is in the file already and holds its key, so the movement appended to
    // the detail belongs to it, a new record too.
    std::optional<QString> popis;
    if (stock::asksDescription(typZmeny))
        popis = dialogs::input(QStringLiteral("ZORVAN"), QStringLiteral("Zadajte popis zmeny položky"),
                               QStringLiteral("-"));
    const std::optional<stock::Movement> m = stock::movementOfPost(
        typZmeny, sqlSklad->field(QStringLiteral("Stav")).number(), stavPredZmenou, popis);
    if (!m) return;
    sqlTovar->append();
    // A movement the file refused is not left pending in the read-only grid, where nothing could
    // post or drop it and every later move of the goods would fail on it again.
    db::postOrCancel(*sqlTovar, [this, &m] {
        sqlTovar->field(QStringLiteral("Pohyb")).setBoolean(true);
        sqlTovar->field(QStringLiteral("Doklad")).setText(m->doklad);
        sqlTovar->field(QStringLiteral("Objem")).setNumber(m->objem);
        sqlTovar->field(QStringLiteral("Zmena")).setDate(QDate::currentDate());
        sqlTovar->field(QStringLiteral("Subjekt")).setText(m->subjekt);
    });
}

void TfPolozky::btZmenaDphTovaruClick() {
    if (!registers::registerBound(*m_databaza)) return;
    if (dialogs::message(QStringLiteral("ZORVAN"),
                         QStringLiteral("Skutočne chcete zmeniť sadzbu DPH vo všetkých položkách tovaru?"),
                         dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel) != dialogs::Ok)
        return;
    // The user's own change is logged as theirs before the mass change takes over the kind.
    sqlSklad->checkBrowseMode();
    if (sqlSklad->isEmpty()) return;
    hromadnaZmena = true;
    typZmeny = stock::VatRate;
    // Whatever happens, later posts are the user's own again.
    const auto koniec = qScopeGuard([this] {
        hromadnaZmena = false;
        typZmeny = stock::ByUser;
    });
    zmenDph(*sqlSklad, seDphTovaru->value());
}

void TfPolozky::btZmenaDphSluzbyClick() {
    if (!registers::registerBound(*m_databaza)) return;
    if (dialogs::message(QStringLiteral("ZORVAN"),
                         QStringLiteral("Skutočne chcete zmeniť sadzbu DPH vo všetkých položkách služieb?"),
                         dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel) != dialogs::Ok)
        return;
    sqlSluzby->checkBrowseMode();
    if (sqlSluzby->isEmpty()) return;
    zmenDph(*sqlSluzby, seDphSluzby->value());
}

void TfPolozky::zmenDph(db::Dataset& d, int dph) {
    // The records in the order the grid shows them, by rowid (a key of a file made elsewhere may
    // repeat): each changes once, even when a post moved one.
    QList<qint64> rows;
    for (int i = 0; i < d.recordCount(); ++i)
        rows.append(d.rowidAt(i));

    d.disableControls();
    const auto obnov = qScopeGuard([&d] { d.enableControls(); });
    // The record being changed, as the grid shows it: an error names it among all the others.
    QString polozka;
    try {
        db::Transaction t(conPolozky);
        for (int i = 0; i < rows.size(); ++i) {
            const int at = d.rowidAt(i) == rows[i] ? i : d.indexOfRowid(rows[i]);
            if (at < 0) continue;
            d.moveTo(at + 1);
            polozka = QStringLiteral("Položka č. %1 \"%2\": ")
                          .arg(d.recNo())
                          .arg(d.field(QStringLiteral("Nazov")).text());
            d.edit();
            d.field(QStringLiteral("DPH")).setInteger(dph);
            d.post();
        }
        polozka.clear();
        t.commit();
    } catch (const AppError& e) {
        throw db::Error(
            QStringLiteral("Sadzba DPH sa nezmenila v žiadnej položke.\n%1%2").arg(polozka, e.message()));
    }
}
