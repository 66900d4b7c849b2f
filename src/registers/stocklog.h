#pragma once
// The movement a post of a goods record writes into the log of its stock: free functions over
// plain values.
#include <QString>
#include <optional>

namespace stock {

// The change of a goods record under way (typZmeny).
enum ChangeKind : quint8 {
    Inserted = 0,   // "Vklad položky"
    WrittenOff = 1, // the write-off on issue writes its own movement
    ByUser = 2,     // "Zmena užívateľom"
    VatRate = 4,    // "Zmena sadzby DPH", the mass change
};

// Whether a post of that kind asks the user to describe the change.
bool asksDescription(quint8 kind);

struct Movement {
    QString doklad;
    double objem = 0;
    QString subjekt;
};

// The movement of one post: the change of Stav it made, what it was and the user's description
// (none when the box was cancelled: "-"). Nothing for the write-off's own posts.
std::optional<Movement> movementOfPost(quint8 kind, double stavAfter, double stavBefore,
                                       const std::optional<QString>& description);

} // namespace stock
