/*
 * Builds the dialog that asks which table the imported items go into. A two-entry radio group,
 * with goods first and preselected, sits above an OK button that accepts. The global pointer
 * tracks the live dialog.
 */
#include "registers/uImportPolozky.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "platform/named.h"
#include "platform/radiogroup.h"

TdlgImportPolozky* dlgImportPolozky = nullptr;

// No way to cancel: however the dialog is closed, the entry selected is the target.
TdlgImportPolozky::TdlgImportPolozky(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("dlgImportPolozky"));
    // The dialog registers itself as the global instance at once. The destructor clears that
    // pointer only while it still points here, so a newer dialog's registration is kept.
    dlgImportPolozky = this;
    setWindowTitle(QStringLiteral("Import položiek"));

    rgImport = named(new RadioGroup(QStringLiteral(" Import položiek do tabuľky "),
                                    {QStringLiteral(" Tovarov  "), QStringLiteral(" Služieb  ")}, 2, this),
                     "rgImport");
    rgImport->setItemIndex(0);
    btOK = named(new QPushButton(QStringLiteral("OK"), this), "btOK");
    btOK->setDefault(true);
    connect(btOK, &QPushButton::clicked, this, &TdlgImportPolozky::btOKClick);

    auto* column = new QVBoxLayout(this);
    column->addWidget(rgImport);
    column->addWidget(btOK, 0, Qt::AlignRight);
    // The size is fixed: at least 300 wide, otherwise as large as the layout asks for.
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

TdlgImportPolozky::~TdlgImportPolozky() {
    if (dlgImportPolozky == this) dlgImportPolozky = nullptr;
}

void TdlgImportPolozky::btOKClick() {
    accept();
}
