#pragma once
// The invoice register window.
#include <QWidget>
#include <memory>

#include "platform/database.h"
#include "registers/binding.h"

class QToolButton;

class TfFaktury : public QWidget {
    Q_OBJECT
public:
    explicit TfFaktury(QWidget* parent = nullptr);
    ~TfFaktury() override;

    QToolButton *btNovaFaktury, *btPripojFaktury;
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

    // Stores the editor's invoice in the register; false when it was not stored.
    bool uloz_DB();

private:
    std::unique_ptr<registers::Binding> m_databaza;
};

extern TfFaktury* fFaktury;
