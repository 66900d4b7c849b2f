#pragma once
// The about box: the product's name, its version and its emblem. A new one is made for each
// showing and released when it closes.
#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;

class TfInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfInfo(QWidget* parent = nullptr);
    ~TfInfo() override;

    QLabel* Label1;
    QLabel* Label44;
    QLabel* Image3;
    QPushButton* btExit;

    void btExitClick();

protected:
    // "OK" is the only way out: Escape and the window system's close leave the box open.
    void reject() override {}
};

// The about box while it is shown, else null.
extern TfInfo* fInfo;

// The emblem of the about box: a stack of silver coins, the top one bearing the euro sign, on a
// transparent square of the given side.
QImage kresliEmblem(int strana);
