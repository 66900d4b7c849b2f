#pragma once
// The choice of the table the earlier program's items go into: goods or services.
#include <QDialog>

class QPushButton;
class RadioGroup;

class TdlgImportPolozky : public QDialog {
    Q_OBJECT
public:
    explicit TdlgImportPolozky(QWidget* parent = nullptr);
    ~TdlgImportPolozky() override;

    RadioGroup* rgImport; // 0 goods, 1 services
    QPushButton* btOK;

    void btOKClick();
};

extern TdlgImportPolozky* dlgImportPolozky;
