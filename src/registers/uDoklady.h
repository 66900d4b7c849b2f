#pragma once
// The invoice register window.
#include <QWidget>

class TfFaktury : public QWidget {
    Q_OBJECT
public:
    explicit TfFaktury(QWidget* parent = nullptr);
    ~TfFaktury() override;

    // Stores the editor's invoice in the register; false when it was not stored.
    bool uloz_DB();
};

extern TfFaktury* fFaktury;
