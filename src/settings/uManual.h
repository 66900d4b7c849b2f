#pragma once
// The manual window: a fixed user guide in Slovak. It exists for the whole run; closing it only
// hides it, so it comes back scrolled where the user left it.
#include <QString>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class TfManual : public QWidget {
    Q_OBJECT
public:
    explicit TfManual(QWidget* parent = nullptr);
    ~TfManual() override;

    QPlainTextEdit* mManual;
    QPushButton* btExit;

    void btExitClick();

protected:
    void showEvent(QShowEvent* e) override;
};

extern TfManual* fManual;

// The text of the manual, one line per paragraph.
QString textManualu();
