#pragma once
// The pictures of the toolbar buttons, drawn by the program itself. An icon costs nothing until a
// button shows it; then it is drawn once for each size and state and kept. Decoding image files
// or looking through an icon theme for every button made the start slow, and the pictures now
// look the same on every system.
#include <QIcon>

namespace toolicons {

enum class Icon {
    New,
    Open,
    Export,
    Invoices,
    StoreInvoice,
    Customers,
    StoreCustomer,
    Stock,
    DeleteItem,
    ClearTable,
    Preview,
    Print,
    Exit,
    ZoomIn,
    ZoomOut,
    Fit,
};

QIcon icon(Icon which);

} // namespace toolicons
