#pragma once
// The supplier-details window: edits dodavatel.ini, shows the logo and the signature, and copies
// the details into the invoice. A new one is made for each opening and released when it closes.
#include <QDialog>
#include <array>

#include "platform/stringgrid.h"

struct UdajeDodavatela;
class FileNameEdit;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfDodavatel : public QDialog {
    Q_OBJECT
public:
    explicit TfDodavatel(QWidget* parent = nullptr);
    ~TfDodavatel() override;

    QWidget* Panel1;
    QLineEdit *edDodavatel, *edUlicaDod, *edPscDod, *edMestoDod, *edTelDod, *edIcoDod, *edMobilDod, *edDicDod,
        *edFaxDod, *edMailDod, *edBankaDod, *edUcetDod, *edKodDod, *edIcdphDod, *edWebDod;
    QLineEdit *edIbanDod, *edSwiftDod;
    StringGrid* sgPoznamky; // two rows, one column
    QCheckBox* chbNeDph;
    QPushButton *btUlozit, *btOK, *btCancel;
    QGroupBox *gbLogo, *gbPodpis;
    QLabel *imgLogo, *imgPodpis;
    FileNameEdit *fnedLogo, *fnedPodpis;

    // The details were edited since they were loaded or saved.
    bool zmenaUdajov = false;
    // dodavatel.ini in the program folder.
    QString suborDodavatela;

    // Reads dodavatel.ini into the controls; a missing file leaves them empty. A picture path that
    // names no picture is reported here, before the window shows. Throws FileError when the file
    // exists but cannot be read.
    void FormCreate();
    // Writes dodavatel.ini from the controls. Throws FileError on failure; the flag then stays set.
    void ulozUdaje();

    void btUlozitClick();
    void btOKClick();
    void btCancelClick();
    void Zmena();
    void fnedLogoChange();
    void fnedPodpisChange();
    void fnedLogoAcceptFileName(const QString& fileName);
    void fnedPodpisAcceptFileName(const QString& fileName);

    // The details as the controls hold them.
    UdajeDodavatela udaje() const;

protected:
    // Escape leaves as "  EXIT" does, offering to save the edits; only the close box drops them.
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::array<QLineEdit*, 15> polia() const;
    void nastav(const UdajeDodavatela& u);
    // Offers to save edits made since the last load or save.
    void ponukniUlozenie();
};

// The window while it is open, else null.
extern TfDodavatel* fDodavatel;
