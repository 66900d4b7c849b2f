#pragma once
// The customer register window: browsing and editing the customers, choosing one into the
// invoice, storing the invoice's customer, and taking over the customers of the earlier program.
#include <QWidget>
#include <memory>

#include "platform/database.h"
#include "registers/binding.h"

class QGroupBox;
class QToolButton;

namespace db {
class DbEdit;
class DbGrid;
class DbMemo;
class DbNavigator;
} // namespace db

class TfZoznam : public QWidget {
    Q_OBJECT
public:
    explicit TfZoznam(QWidget* parent = nullptr);
    ~TfZoznam() override;

    QToolButton *btImportZoznam, *btNovaOdberatel, *btPripojDat, *btVyber, *btExit;
    db::DbNavigator* dbnZoznam;
    // The detail panel: an edit for every column but Cislo and Poznamka, the delivery address
    // in its group, the note.
    QWidget* pPrehlad;
    QGroupBox* gbDodacia;
    QList<db::DbEdit*> detailEdits;
    db::DbMemo* memPoznamka;
    db::DbGrid* dbgZoznam;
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

    // Copies the current customer into the main window's customer block and hides the window.
    void btVyberClick();
    // Stores the main window's customer: overwrites the first customer of the same name after
    // asking, or appends a new one.
    void Uloz();
    void btExitClick();
    // Takes over the customers of the earlier program's odberatel.dbf from a folder.
    void btImportZoznamClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void vytvorPrehlad();
    void vytvorMriezku();

    std::unique_ptr<registers::Binding> m_databaza;
    bool m_umiestnene = false; // placed over the main window at its first showing
};

extern TfZoznam* fZoznam;
