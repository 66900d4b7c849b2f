#include "output/pagemoney.h"

#include "platform/numbers.h"

double zakladRiadku(double pocet, double cena, double zlava) {
    double zaklad = pocet * cena;
    zaklad = zaklad - zlava * zaklad / 100;
    return num::roundCents(zaklad);
}

double dphRiadku(double sadzba, double zaklad) {
    return num::roundHalfEven(sadzba * zaklad) / 100;
}

double spoluRiadku(double zaklad, double sadzba) {
    // The base and the VAT are each in cents already; a total rounded on its own could take a half
    // cent the other way, and the page would not add up.
    return num::roundCents(zaklad + dphRiadku(sadzba, zaklad));
}

void SumyStrany::pridajSadzbu(double sadzba, double zaklad, int dph10, int dph20) {
    // The two rate fields may hold the same rate; such a row counts once, under the basic rate,
    // or the total line of the recapitulation would hold it twice.
    if (sadzba == dph20) {
        zakladZakladna += zaklad;
        dphZakladna += dphRiadku(sadzba, zaklad);
    } else if (sadzba == dph10) {
        zakladZnizena += zaklad;
        dphZnizena += dphRiadku(sadzba, zaklad);
    }
}

std::optional<double> dualnaSuma(double suma, double kurz, bool inaMena) {
    // A rate of 0 converts nothing (and would divide by zero); validation refuses it before
    // output, but zoom and fit draw without validation.
    if (kurz == 0) return std::nullopt;
    return inaMena ? suma / kurz : kurz * suma;
}

QString sumaRiadku(double v) {
    return num::fixed(v);
}

QString suma(double v, const QString& pripona) {
    return num::grouped(v) + pripona;
}
