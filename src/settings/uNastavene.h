#pragma once
// The preferences window: its controls are the program's live preferences for the whole run.
#include <QDialog>

#include "platform/stringgrid.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

class TfNastavene : public QDialog {
    Q_OBJECT
public:
    explicit TfNastavene(QWidget* parent = nullptr);
    ~TfNastavene() override;

    QCheckBox *chbLogoTlac, *chbLogoPDF, *chbPodpisTlac, *chbPodpisPDF;
    QCheckBox *chbInaMena, *chbDualne;
    QComboBox* cbMena;
    QSpinBox *seDph20, *seDph10;
    StringGrid* sgKurzy; // title row, then one row per currency: entry text, rate
    QPushButton* btExit;

    // Reads predvolby.dat and applies it to the editor's invoice.
    void FormCreate();
    // "Zatvoriť a Uložiť": checks the rates, writes predvolby.dat, closes.
    void btExitClick();
    void chbInaMenaChange();

    // The currency entry the box shows: its index, or -1 for typed text that names no entry.
    int zvolenaMena() const;
};

extern TfNastavene* fNastavene;
