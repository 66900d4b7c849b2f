#pragma once
// The customer register window.
#include <QWidget>

class TfZoznam : public QWidget {
    Q_OBJECT
public:
    explicit TfZoznam(QWidget* parent = nullptr);
    ~TfZoznam() override;
};

extern TfZoznam* fZoznam;
