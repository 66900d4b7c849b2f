#pragma once
// The money arithmetic of an invoice: doubles, each row's base and VAT rounded to cents. The page,
// the printed page and the invoice register use it, so their amounts agree.
#include <QString>
#include <optional>

// A row's amount without VAT: quantity times price less the discount in percent, to cents.
double zakladRiadku(double pocet, double cena, double zlava);
// A row's VAT to cents.
double dphRiadku(double sadzba, double zaklad);
// A row's amount with VAT: its base plus its VAT, so a row adds up to what it shows.
double spoluRiadku(double zaklad, double sadzba);

// The sums of one page, over its item rows.
struct SumyStrany {
    double kUhrade = 0; // row totals, each to cents
    double zalohy = 0;  // advances as entered
    double zakladZnizena = 0, dphZnizena = 0;
    double zakladZakladna = 0, dphZakladna = 0;

    // Adds a row taxed at `sadzba` to the sums of its rate, if it is one of the two.
    void pridajSadzbu(double sadzba, double zaklad, int dph10, int dph20);
};

// An amount in the other column of a dual-currency page: divided by the rate for an invoice in
// the other currency, multiplied for a euro invoice. Nothing without a rate.
std::optional<double> dualnaSuma(double suma, double kurz, bool inaMena);

// An amount of an item row: fixed form, two decimals (rounded to cents, halves to even).
QString sumaRiadku(double v);
// A page amount: grouped by thousands, two decimals (rounded as sumaRiadku) and the currency suffix.
QString suma(double v, const QString& pripona);
