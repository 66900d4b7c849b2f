#pragma once
// The customer register window.
#include <QWidget>
#include <memory>

#include "platform/database.h"
#include "registers/binding.h"

class QToolButton;

class TfZoznam : public QWidget {
    Q_OBJECT
public:
    explicit TfZoznam(QWidget* parent = nullptr);
    ~TfZoznam() override;

    QToolButton *btNovaOdberatel, *btPripojDat;
    StatusBar* stbOdberatel;

    // The customer database and its table Zoznam, by name.
    db::Connection conOdberatel;
    db::Dataset* sqlOdberatel;
    // The path of the database in use, as the path file holds it.
    QString adresaDbOdberatelov;

    // Binding of the database (at creation, new database, connect database, the path file).
    void fZoznamCreate();
    void btNovaOdberatelClick();
    void btPripojDatClick();
    void ulozCestu(const QString& cesta);
    const registers::Binding& databaza() const { return *m_databaza; }

private:
    std::unique_ptr<registers::Binding> m_databaza;
};

extern TfZoznam* fZoznam;
