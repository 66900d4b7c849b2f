#pragma once
// The stock register window: goods with the log of their stock movements, services with their
// deliveries; inserting an item into the invoice, the mass change of VAT rates and the import of
// the earlier program's items.
#include <QWidget>
#include <memory>

#include "platform/database.h"
#include "registers/binding.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class RadioGroup;

namespace db {
class DbGrid;
class DbNavigator;
} // namespace db

class TfPolozky : public QWidget {
    Q_OBJECT
public:
    explicit TfPolozky(QWidget* parent = nullptr);
    ~TfPolozky() override;

    QToolButton *btImportPolozky, *btNovaSklad, *btPripojDat, *btExit;
    StatusBar* stbSklad;
    QTabWidget* pgcPolozky;
    QWidget *tshTovar, *tshSluzby;

    // Goods page
    db::DbNavigator* dbnPolozky;
    QPushButton* btVlozTovar;
    db::DbGrid* dbGrid1;
    QLabel* lbZmeny;
    db::DbGrid* DBGrid2;
    QPushButton* btZmazTovar;
    RadioGroup* rgZorad;
    QGroupBox* gbDphTovaru;
    QPushButton* btZmenaDphTovaru;
    QSpinBox* seDphTovaru;

    // Services page
    db::DbGrid* dbgSluzby;
    db::DbNavigator* dbnPolozky1;
    QPushButton* btVlozSluzbu;
    RadioGroup* rgZoradSluzby;
    QGroupBox* gbDphSluzby;
    QPushButton* btZmenaDphSluzby;
    QSpinBox* seDphSluzby;
    QLabel* lbPraca;
    db::DbGrid* dbgPraca;
    QPushButton* btZmazPraca;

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

    // The window's own commands.
    void btExitClick();
    void rgZoradChangeBounds();
    void rgZoradSluzbySelectionChanged();
    void btZmazTovarClick();
    void btZmazPracaClick();
    void sqlSluzbyBeforePost();

    // The movement log of the goods and the mass change of VAT rates.
    void sqlSkladBeforeInsert();
    void sqlSkladAfterInsert();
    void sqlSkladBeforeEdit();
    void sqlSkladAfterEdit();
    void sqlSkladBeforePost();
    void sqlSkladAfterPost();
    void btZmenaDphTovaruClick();
    void btZmenaDphSluzbyClick();

    // Inserting the current goods item or service into the invoice.
    void btVlozTovarClick();
    void btVlozSluzbuClick();

    // Taking over the earlier program's items.
    void btImportPolozkyClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The controls of the goods and the services pages.
    void vytvorTovar();
    void vytvorSluzby();
    void spojUdalosti();
    void zmenDph(db::Dataset& d, int dph);
    void vlozPolozku(db::Dataset& d, bool tovar);

    std::unique_ptr<registers::Binding> m_databaza;
    bool m_umiestnene = false; // centred on the main window at its first showing
};

extern TfPolozky* fPolozky;
