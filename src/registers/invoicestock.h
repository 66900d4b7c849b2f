#pragma once
// The stock as the invoice register's operations (store, overwrite, write-off) see it: the stock
// register's file attached to the invoice connection, so that one transaction covers the invoice
// and its stock movements and one commit writes both files or neither.
//
//     doklady::Sklad sklad(fFaktury->conDoklady, doklady::Potreba::Ano); // attached before the transaction
//     db::Transaction t(fFaktury->conDoklady);
//     if (sklad.najdiTovar("7") && !sklad.najdiPohyb("2024001", 1)) { sklad.novyPohyb(); ... post(); }
//     t.commit();
//     sklad.ukazVOkneSkladu();                     // the stock window shows what was written
//
// Its datasets are its own, over the attached tables: their posts run none of the stock window's
// hooks, so nothing here is logged as a user's change.
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "editor/validation.h"

class QDate;

namespace db {
class Connection;
class Dataset;
struct Table;
} // namespace db

namespace doklady {

// What the register writes into Subjekt of the movements it makes.
inline const QString subjektFakturacie = QStringLiteral("Fakturácia položky");

// Whether a coded row of the invoice came from the stock as goods or, `ajSluzby`, as a service:
// only such a row makes an operation read or write the stock file.
bool zoSkladu(const PovodyPoloziek& typy, const BunkyPoloziek& bunky, const QList<int>& riadky,
              bool ajSluzby);

// The codes of the goods rows, one per row.
QStringList kodyTovaru(const PovodyPoloziek& typy, const BunkyPoloziek& bunky, const QList<int>& riadky);

// Deletes the current movement when it is still pending: it never touched the stock, and its row
// is gone. True when it did; an applied one stays, as goods that left the stock.
bool zmazCakajuci(db::Dataset& pohyby);

// Fills the movement in editing as the register writes one for an invoice and posts it: applied
// (`pohyb`) or still pending, the stock level changing by `objem` on `den`.
void zapisPohyb(db::Dataset& pohyby, bool pohyb, double objem, const QDate& den, const QString& doklad);

// Whether an operation needs the stock file.
enum class Potreba {
    Nie,     // no row comes from the stock: the file is neither read nor waited for, so missing or
             // locked by another program it stops nothing
    AkMozno, // the invoice may have left movements behind: looked at when the file can be had
    Ano,     // rows come from the stock: the operation fails without the file
};

class Sklad {
public:
    // When the operation needs the stock and the stock register is bound: posts the stock
    // window's records still in editing, then attaches its file. Throws the layer's error when
    // that fails and the stock is needed.
    Sklad(db::Connection& faktury, Potreba potreba);
    ~Sklad();
    Sklad(const Sklad&) = delete;
    Sklad& operator=(const Sklad&) = delete;

    // Whether a stock register is bound; without one no item is ever found.
    bool existuje() const { return m_alias.has_value(); }

    // Makes current the goods item (the service) whose number, written in decimal, is the code
    // ("007" is not 7); among equal numbers the one with the lowest key. False when none is. Goods
    // are looked up by their numbers alone: the item's record is read only when tovar() or its
    // movements are asked for.
    bool najdiTovar(const QString& kod);
    bool najdiSluzbu(const QString& kod);
    // The n-th row of an item in the invoice (n from 1) goes with the n-th movement (delivery) of
    // that item and invoice in key order, so an item on several rows keeps one of each per row.
    // Makes current the current goods item's n-th movement that the register wrote for the
    // invoice number; a user's movement described with the number is not one.
    bool najdiPohyb(const QString& doklad, int n);
    // Makes current the current service's n-th delivery for the invoice number.
    bool najdiDodavku(const QString& doklad, int n);

    // The movements the register wrote for the invoice number that no row goes with: of each goods
    // item, those after the first k, k the item's rows among the goods rows' codes `kody` (one per
    // row). `urob` gets each with its item current in tovar() and the movement in pohyby(); it may
    // delete it.
    void nepriradenePohyby(const QString& doklad, const QStringList& kody,
                           const std::function<void(db::Dataset& pohyby)>& urob);

    db::Dataset& tovar();   // SKLAD
    db::Dataset& pohyby();  // TOVAR of the current goods item, in key order
    db::Dataset& dodavky(); // Praca of the current service, in key order
    // A new movement of the current goods item, in Insert with its ID_Sklad. Until movements are
    // searched, it is appended without reading the item's movements: a store of many goods rows
    // reads none of them.
    db::Dataset& novyPohyb();

    // After the commit: the stock window reads again what was written, each dataset staying on
    // its record.
    void ukazVOkneSkladu();

private:
    void otvorTovar();
    void ukazTovar();
    void otvorSluzby();
    static bool najdi(db::Dataset& d, QHash<qint64, int>& riadky, const QString& kod);
    static bool cislo(const QString& kod, qint64& n);
    bool jePohybDokladu(db::Dataset& p, const QString& doklad);
    QList<qint64> tovaryDokladu(const QString& doklad);
    // A dataset over a stock table; its posts set `zmena` when given.
    std::unique_ptr<db::Dataset> otvor(const db::Table& table, bool* zmena = nullptr);
    std::unique_ptr<db::Dataset> otvorPohyby();
    db::Connection& m_faktury;
    std::optional<QString> m_alias; // the schema the stock tables are in
    bool m_pripojeny = false;       // attached here, so detached at the end
    std::unique_ptr<db::Dataset> m_cisla, m_tovar, m_pohyby, m_nove, m_sluzby, m_dodavky;
    QHash<qint64, qint64> m_kluceTovaru; // the goods' keys by number
    std::optional<qint64> m_klucTovaru;  // the key of the current goods item
    // What was written, so only that is read again.
    bool m_zmenaTovaru = false, m_zmenaSluzieb = false;
    QSet<qint64> m_zmenenePohyby;       // the goods items whose movements changed
    QHash<qint64, int> m_riadkySluzieb; // positions by number
};

} // namespace doklady
