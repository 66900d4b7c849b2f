#pragma once
// The stock register window.
#include <QWidget>

class TfPolozky : public QWidget {
    Q_OBJECT
public:
    explicit TfPolozky(QWidget* parent = nullptr);
    ~TfPolozky() override;
};

extern TfPolozky* fPolozky;
