#pragma once
// The preview window.
#include <QWidget>

class TfNahlad : public QWidget {
    Q_OBJECT
public:
    explicit TfNahlad(QWidget* parent = nullptr);
    ~TfNahlad() override;
};

extern TfNahlad* fNahlad;
