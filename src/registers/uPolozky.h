#pragma once
// The stock register window.
#include <QWidget>
#include <memory>

#include "platform/database.h"
#include "registers/binding.h"

class QToolButton;

class TfPolozky : public QWidget {
    Q_OBJECT
public:
    explicit TfPolozky(QWidget* parent = nullptr);
    ~TfPolozky() override;

    QToolButton *btNovaSklad, *btPripojDat;
    StatusBar* stbSklad;

    // The stock database: goods with their movements, services with their deliveries.
    db::Connection conPolozky;
    db::Dataset *sqlSklad, *sqlSluzby, *sqlTovar, *sqlPraca;
    // The path of the database in use, as the path file holds it.
    QString adresaDbSkladu;

    // The change of a goods record under way: 0 insert, 1 write-off on issue, 2 change by the
    // user, 4 mass change of the VAT rate; whether a mass change runs; Stav before the change.
    quint8 typZmeny = 2;
    bool hromadnaZmena = false;
    double stavPredZmenou = 0;

    // Binding of the database (at creation, new database, connect database, the path file).
    void FormCreate();
    void btNovaSkladClick();
    void btPripojDatClick();
    void ulozCestu(const QString& cesta);
    const registers::Binding& databaza() const { return *m_databaza; }

private:
    std::unique_ptr<registers::Binding> m_databaza;
};

extern TfPolozky* fPolozky;
