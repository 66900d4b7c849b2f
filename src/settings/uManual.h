#pragma once
// The manual window.
#include <QWidget>

class TfManual : public QWidget {
    Q_OBJECT
public:
    explicit TfManual(QWidget* parent = nullptr);
    ~TfManual() override;
};

extern TfManual* fManual;
