#pragma once
// The main window: the invoice lives in its controls. Every other window reads and writes them
// by name, together with the shared values below.
#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>

#include "platform/dateedit.h"
#include "platform/stringgrid.h"

class ClickLabel;
class PageCanvas;
class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QSpinBox;
class QToolBar;
class QWidget;

struct UdajeDodavatela;
enum class Vydanie; // the edition of the invoice page: its picture or the printed page

// Row origin of an item row. An invoice file keeps no origin: its rows' origin is unknown
// (PolozkaNeznama) until the register tells it, and meanwhile they count as typed.
enum : quint8 { PolozkaRucne = 0, PolozkaTovar = 1, PolozkaSluzba = 2, PolozkaNeznama = 3 };

// Item grid columns.
enum StlpecPolozky : int {
    stKod = 0,
    stNazov = 1,
    stPocet = 2,
    stMJ = 3,
    stCena = 4,
    stDph = 5,
    stZaloha = 6,
    stZlava = 7,
};

constexpr int pocetRiadkov = 30;

class TfUdaje : public QMainWindow {
    Q_OBJECT
public:
    explicit TfUdaje(QWidget* parent = nullptr);
    ~TfUdaje() override;

    // Header panel
    QWidget* pUdaje;
    QLineEdit* edFaktura;
    QLabel* lnaposledy;
    QPushButton* btPoradove;
    QCheckBox* chbZalohova;
    DateEdit* edDatVyst;
    DateEdit* edDatSplat;
    QComboBox* cbPlatba;
    ClickLabel* Label30; // caption of edVariab, clickable
    QLineEdit* edVariab;
    QLineEdit* edKonst;
    QLineEdit* edSpecif;
    QCheckBox* chbDualne;
    QCheckBox* chbInaMena;
    QComboBox* cbMena;
    QDoubleSpinBox* edEuro;

    // VAT panel
    QWidget* pDPH;
    DateEdit* edDatPlnenie;
    QSpinBox* seDph20;
    QSpinBox* seDph10;

    // Customer panel and delivery address
    QWidget* pOdberatel;
    QLineEdit *edMenoOdb, *edUlicaOdb, *edMestoOdb, *edPscOdb, *edIcoOdb, *edDicOdb, *edIcdphOdb, *edBankaOdb,
        *edUcetOdb, *edKodOdb, *edIbanOdb, *edTelefonOdb, *edMobilOdb, *edFaxOdb, *edMailOdb;
    QLineEdit *edOdbDodat, *edUlicaOdbDodat, *edMestoOdbDodat, *edPscOdbDodat;

    // Supplier panel
    QWidget* pDodavatel;
    QCheckBox* chbZobrazDod;
    QLineEdit *edDodavatel, *edUlicaDod, *edMestoDod, *edPscDod, *edTelDod, *edMobilDod, *edMailDod,
        *edFaxDod, *edIcoDod, *edWebDod, *edDicDod, *edIcdphDod, *edBankaDod, *edUcetDod, *edKodDod,
        *edIbanDod, *edSwiftDod;
    StringGrid* sgPoznamky;
    QCheckBox* chbNeDph;

    // Items and note
    StringGrid* sgPolozky;
    QLineEdit* edPoznamka;

    // Toolbar
    QToolBar* tbHlavny;
    QAction *btNova, *btOtvor, *btPdf, *btDatabaza, *btUlozFakDB, *btOdberatelia, *btUlozOdb, *btPolozky,
        *btVymaz, *btVymazVse, *dtVytvor, *btTlac, *btExit;
    // Main menu
    QMenu *mnSubor, *mnZoznamy, *mnDodavatel, *mnNastroje, *mnPomoc;
    QAction *MenuItem20, *MenuItem2, *sbUlozFak, *MenuItem4, *mnPDF, *mnStrana, *mnNastavTlac, *mnTlac,
        *MenuItem8;
    QAction *mnFaktury, *mnUlozFakDb, *mnNoveFaktury, *mnPripojFaktury, *mnZoznamOdber, *mnUlozOdber,
        *mnNovaDBodberatel, *mnPripojDBodberatel, *mnSklad, *mnNovySklad, *mnPripojSklad;
    QAction* MenuItem13;
    QAction *mnVymaz, *mnVymazVse, *mnZobrazFakturu, *mnMoznosti;
    QAction *mnManual, *mnAplikacia;

    // Shared values of the invoice
    std::array<quint8, pocetRiadkov + 1> typPolozky{}; // index 1..30
    quint8 stavFaktury = 0;
    quint8 fakturaVDb = 0;
    // The ID_Faktury of the register row the editor's invoice was stored in, overwrote or was
    // loaded from; 0: none. Only that row is overwritten without asking.
    qint64 idFakturyVDb = 0;
    bool dataZmenene = false;
    bool suborPriradeny = false;
    QString nazovSuboru;
    QString suborFaktury; // the file the bound invoice is written to and read from
    bool tlacDoPdf = false;
    QString cestaLogo;
    QString cestaPodpis;
    std::array<QString, 6> kodyMien;
    int riadokKlik = 0;
    int stlpecKlik = 0;
    QString cestaOldCislo;
    // oldcislo.ini exists but could not be read, and no number has been recorded since.
    bool oldCisloNeprecitane = false;
    // What this program last read from or wrote to oldcislo.ini; none while it has read nothing
    // there. Text that differs is a number another running copy recorded.
    std::optional<QString> oldCisloZnamy;
    // The invoice was begun here, at start or by New, not loaded from the register or opened from a
    // file: only its number may take the last used one back (the user undoing a mistyped number).
    bool novaFaktura = true;

    // Start-up and shut-down
    void fUdajeCreate();
    void MenuItem8Click();
    // The close handler: true when the window may close.
    bool fUdajeClose();
    // Writes oldcislo.ini with one line and shows it as the last used number.
    void zapisOldCislo(const QString& cislo);
    // Records the invoice's number as the last used one after it was saved, stored or output. An
    // older invoice never takes the last used number back: its number is recorded only when it is
    // past the last used one.
    void zaznamenajCislo();
    // The supplier details from dodavatel.ini, and the last used number from oldcislo.ini.
    void nacitajDodavatela();
    void nacitajOldCislo();
    // The number another running copy recorded in oldcislo.ini since this program last read or
    // wrote it; none when the file holds what this program knows, or is missing. Throws FileError
    // when the file cannot be read.
    std::optional<QString> cisloInejKopie() const;
    // Takes a number read from oldcislo.ini as the last used one.
    void prevezmiOldCislo(const QString& cislo);
    // Puts the supplier details into the supplier block, in the order of the file's lines, through
    // the controls' own change handlers, and sets the two picture paths.
    void nastavDodavatela(const UdajeDodavatela& u);

    // Editing rules
    void ZmenaDat();
    void chbNeDphChange();
    void chbZobrazDodChange();
    void chbInaMenaChange();
    void cbMenaChange();
    void seDph10Change();
    void seDph20Change();
    void btVymazClick();
    void btVymazVseClick();
    void sgPolozkyMouseDown(int column, int row);
    void sgPolozkyDblClick();
    // Rebuilds the VAT pick list from the two rates: "0", reduced, basic.
    void obnovZoznamDph();
    // The exchange rate of currency k from the preferences into edEuro. An empty rate cell is
    // no rate and leaves edEuro as it is; a cell that is no number, or no currency (k = -1),
    // raises ConversionError.
    void nastavKurzZPredvolieb(int k);

    // Validation
    bool kontrola();

    // Save prompt and document commands (invoice file)
    bool ZapisFakturu();
    // Saves an invoice bound to no file: one of the register into the register, any other where
    // the user chooses (a question captioned `nadpis`), the register or a file picked in the save
    // dialog. False when it was not saved.
    bool ulozDoRegistraAleboSuboru(const QString& nadpis);
    void MenuItem20Click();
    void MenuItem2Click();
    void sbUlozFakClick();
    void MenuItem4Click();
    void uloz();
    void citaj();
    bool kontrolaVerzie(const QByteArray& prvyRiadok);

    // Numbering and commands to other windows
    void btPoradoveClick();
    void Label30Click();
    void MenuItem13Click();
    void btDatabazaClick();
    void btUlozFakDBClick();
    // A new or another database for a register, whether or not its window is shown.
    void mnNoveFakturyClick();
    void mnPripojFakturyClick();
    void mnNovaDBodberatelClick();
    void mnPripojDBodberatelClick();
    void mnNovySkladClick();
    void mnPripojSkladClick();
    void mnMoznostiClick();
    void mnManualClick();
    void mnAplikaciaClick();
    // The customer register: shown, and the invoice's customer saved into it after a question.
    void btOdberateliaClick();
    void btUlozOdbClick();
    // The stock register, shown.
    void btPolozkyClick();

    // Invoice page and preview
    // Draws the invoice into the preview's page picture at scale s, on a fresh white page.
    void kresliFakturu(float s);
    // Draws the invoice on any canvas. Coded rows get "0" in their empty numeric cells.
    void kresliFakturu(PageCanvas& c);
    void kresliFakturu(PageCanvas& c, Vydanie v);
    void dtVytvorClick();

    // Stock write-off of the invoice being issued: true when it ran to its end or the user
    // declined it, false when it cannot run.
    bool kontrolaOdpisu();

    // Printing
    void btTlacClick();
    void mnNastavTlacClick();
    void mnStranaClick();
    // The printer of the run. The print, printer set-up and page set-up dialogs change it for the
    // jobs that follow; nothing of it is saved.
    QPrinter& tlaciaren();

    // PDF export
    void btPdfClick();
    // Records the resolution in the picture: dpi dots per inch as whole pixels per metre, both ways.
    static void nastavDpi(QImage& bitmapa, int dpi);
    // The PDF file confirmed last in the save dialog, which proposes it next time; empty at first.
    QString poslednyPdf;
    // The invoice file chosen last in an open or save dialog, where the next one starts; empty at first.
    QString poslednaFaktura;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void vytvorOvladace();
    void vytvorMenu();
    void spojUdalosti();
    void vatRule(QSpinBox* field);
    std::unique_ptr<QPrinter> m_tlaciaren;
};

extern TfUdaje* fUdaje;
