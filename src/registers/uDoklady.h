#pragma once
// The invoice register window: the stored invoices, the item rows of the selected one, an
// overview of its header, its state and the income total. The class also holds the register's
// operations: storing the editor's invoice, overwriting a stored one and loading one back.
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "editor/validation.h"
#include "platform/database.h"
#include "registers/binding.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QToolButton;
class RadioGroup;

namespace db {
class DbGrid;
class DbNavigator;
class FieldLink;
} // namespace db

namespace doklady {
class Sklad;
}

class TfFaktury : public QWidget {
    Q_OBJECT
public:
    explicit TfFaktury(QWidget* parent = nullptr);
    ~TfFaktury() override;

    // Top bar
    QCheckBox* chbPrehlad;
    QToolButton *btNovaFaktury, *btPripojFaktury, *btVyber, *btExit;
    db::DbNavigator* dbnFaktury;
    // Overview of the current header, hidden at first
    QFrame* pPrehlad;
    RadioGroup *rgMena, *rgPlatba;
    // Invoices, the current invoice's item rows
    db::DbGrid *dbgFaktury, *dbgPolozky;
    // Bottom panel: the sort, the current invoice's state, the income total
    RadioGroup *rgZorad, *rgStav;
    QPushButton* btPrijem;
    StatusBar* stbFaktury;

    // The invoice database: the headers and the item rows of the current header.
    db::Connection conDoklady;
    db::Dataset *sqlFaktury, *sqlPolozky;
    // The path of the database in use, as the path file holds it.
    QString adresaDbFaktur;

    // Binding of the database (at creation, new database, connect database, the path file).
    void FormCreate();
    void btNovaFakturyClick();
    void btPripojFakturyClick();
    void ulozCestu(const QString& cesta);
    const registers::Binding& databaza() const { return *m_databaza; }

    // Stores the editor's invoice in the register: appended, or written over the stored invoice
    // of the same number. False when it was not stored (validation, the overwrite declined, no
    // register, an error of the file, which is reported and leaves both files as they were).
    bool uloz_DB();
    // Computes and posts the amount due and the VAT total of the current header from its stored
    // item rows.
    void vypocitajUhradu();
    // Marks the stored invoice with the key as issued ("Odpis skladu"); nothing when it is gone.
    // The register's current row stays where it is.
    void oznacVystavenu(qint64 idFaktury);

    // Handlers of the window
    void btVyberClick();
    void rgZoradSelectionChanged();
    void btPrijemClick();
    void chbPrehladChange();
    void btExitClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void vytvorOvladace();
    QWidget* vytvorPrehlad();
    QWidget* vytvorSpodnyPanel();
    void zmazFakturu();
    // Whether the current invoice's stored rows hold goods, whose movements the stock keeps.
    bool ulozeneZoSkladu();
    // The origins the store writes for the rows (see invoicestore.cpp).
    PovodyPoloziek povodyNaZapis(const BunkyPoloziek& bunky, const QList<int>& riadky, bool prepisat);
    // The store's two ways, inside its transaction; each returns the editor's new register state.
    quint8 pridajFakturu(doklady::Sklad& sklad, const BunkyPoloziek& bunky, const QList<int>& riadky,
                         const PovodyPoloziek& typy);
    quint8 prepisFakturu(doklady::Sklad& sklad, const BunkyPoloziek& bunky, const QList<int>& riadky,
                         const PovodyPoloziek& typy);
    // The number search: the row to write over, found and agreed to; false when the store stops.
    bool najdiNaPrepis(const QString& cislo, bool& prepisat);
    // The save offered before a load replaces an invoice with unsaved changes; false: stop.
    bool ulozPredNacitanim();

    // Controls of the overview bound to a field of the current header: the control shows the
    // field's text, `text` reads what the user chose. A radio group's checked item is the field's
    // number; an editable one takes input only while the header is being edited.
    db::FieldLink* vazba(QWidget* control, std::function<QString()> text,
                         std::function<void(const QString&, bool)> show, const char* stlpec);
    db::FieldLink* vazbaSkupiny(RadioGroup* g, const char* stlpec, bool upravitelna);

    std::unique_ptr<registers::Binding> m_databaza;
    std::vector<std::unique_ptr<db::FieldLink>> m_vazby;
    bool m_umiestnene = false; // centred on the main window at the first show
};

extern TfFaktury* fFaktury;
