/*
 * Builds the supplier-details dialog: seventeen text fields, a two-row notes grid, a VAT-payer
 * box, and two picture boxes with their path editors. FormCreate loads the details through
 * dodavatel::citaj into the controls and then clears zmenaUdajov. Every field, the box, the grid
 * and the path editors set that flag again when they change. udaje gathers the controls into
 * UdajeDodavatela for saving or for the invoice, and nastav does the reverse. The three commands
 * and Escape all leave through ponukniUlozenie, so unsaved edits are offered for saving first.
 */
#include "settings/uDodavatel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/uFaktura.h"
#include "platform/commands.h"
#include "platform/dialogs.h"
#include "platform/filenameedit.h"
#include "platform/named.h"
#include "platform/pictures.h"
#include "settings/dodavatelini.h"

// Set by the constructor. The destructor clears it only if it still points at the dialog being
// destroyed.
TfDodavatel* fDodavatel = nullptr;

namespace {

// The filter text is a label with its patterns, followed after the bar by the same patterns alone.
const QString filtrObrazkov = QStringLiteral(
    "Obrázky (*.bmp;*.xpm;*.png;*.pbm;*.pgm;*.ppm;*.ico;*.icns;*.cur;*.jpg;*.jpeg;*.jpe;*.jfif;*.tif;*.tiff;"
    "*.gif)|*.bmp;*.xpm;*.png;*.pbm;*.pgm;*.ppm;*.ico;*.icns;*.cur;*.jpg;*.jpeg;*.jpe;*.jfif;*.tif;*.tiff;*."
    "gif");

// Both picture requests require an existing file. Only the title, directory and preview differ
// between the logo and the signature.
dialogs::FileRequest dialogObrazka(const QString& title, const QString& directory, bool preview) {
    dialogs::FileRequest r;
    r.title = title;
    r.filter = filtrObrazkov;
    r.directory = directory;
    r.mustExist = true;
    r.picturePreview = preview;
    return r;
}

// Right-aligned so each caption sits against the field to its right in the grid.
QLabel* popis(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// A picture box of a fixed size; the picture is stretched to it.
QLabel* obrazok(QWidget* parent, const char* name, QSize size) {
    auto* box = named(new QLabel(parent), name);
    // The box's inside, its contentsRect less the frame, is the size ukazObrazok scales every
    // picture to.
    box->setFixedSize(size);
    box->setFrameShape(QFrame::StyledPanel);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// Shows the picture of the path in its box. When the path names no picture the message says so
// and the box keeps what it showed.
void ukazObrazok(QLabel* box, const QString& path, const QString& ktory) {
    const QImage picture = pictures::load(path);
    if (picture.isNull()) {
        dialogs::message(QStringLiteral("ZORVAN"),
                         QStringLiteral("Neplatná cesta k obrázku \"%1\"!").arg(ktory), dialogs::Kind::Error,
                         dialogs::Ok);
        return;
    }
    // With IgnoreAspectRatio the picture fills the box's inside exactly, even if that distorts it.
    box->setPixmap(QPixmap::fromImage(
        picture.scaled(box->contentsRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

const QString otazkaZmeny = QStringLiteral("Osobné údaje boli zmenené! Chcete zmeny uložiť?");

} // namespace

TfDodavatel::TfDodavatel(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("fDodavatel"));
    setWindowTitle(QStringLiteral("Osobné údaje dodávateľa"));
    // The pointer is published before any child is created.
    fDodavatel = this;

    Panel1 = named(new QGroupBox(this), "Panel1");
    // Spaced as tightly as the main window, so everything fits the window's 592 x 388.
    auto* g = new QGridLayout(Panel1);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(1);
    // Each line edit made here marks the details as changed on any text change, including the
    // changes nastav makes while loading.
    auto edit = [this](const char* name) {
        auto* e = named(new QLineEdit(Panel1), name);
        connect(e, &QLineEdit::textChanged, this, &TfDodavatel::Zmena);
        return e;
    };
    // Created in the order of the file's lines, which is also the order the Tab key follows.
    edDodavatel = edit("edDodavatel");
    edUlicaDod = edit("edUlicaDod");
    edPscDod = edit("edPscDod");
    edMestoDod = edit("edMestoDod");
    edTelDod = edit("edTelDod");
    edIcoDod = edit("edIcoDod");
    edMobilDod = edit("edMobilDod");
    edDicDod = edit("edDicDod");
    edFaxDod = edit("edFaxDod");
    edMailDod = edit("edMailDod");
    edBankaDod = edit("edBankaDod");
    edUcetDod = edit("edUcetDod");
    edKodDod = edit("edKodDod");
    edIcdphDod = edit("edIcdphDod");
    edWebDod = edit("edWebDod");
    edIbanDod = edit("edIbanDod");
    edSwiftDod = edit("edSwiftDod");
    chbNeDph = named(new QCheckBox(QStringLiteral("   Neplatca DPH"), Panel1), "chbNeDph");
    chbNeDph->setToolTip(QStringLiteral("Neuvedie sa DPH\na rekapitulácia DPH"));
    // The box changes the invoice as much as any field does, so leaving asks about it as well.
    connect(chbNeDph, &QCheckBox::toggled, this, &TfDodavatel::Zmena);

    // Each row: a field spanning the panel, or two fields side by side.
    struct Riadok {
        const char* popis1;
        QLineEdit* pole1;
        const char* popis2;
        QLineEdit* pole2;
    };
    // Column 0 holds the first caption, column 1 the first field, and columns 2 and 3 the second
    // pair. Rows with a single field span columns 1 to 3.
    const Riadok riadky[] = {
        {"Meno:", edDodavatel, nullptr, nullptr}, {"Ulica:", edUlicaDod, nullptr, nullptr},
        {"PSČ:", edPscDod, "Mesto:", edMestoDod}, {"Tel.:", edTelDod, "IČO:", edIcoDod},
        {"Mobil:", edMobilDod, "DIČ:", edDicDod}, {"Fax:", edFaxDod, "E-mail:", edMailDod},
        {"Banka:", edBankaDod, nullptr, nullptr}, {"Č. účtu:", edUcetDod, "Kód:", edKodDod},
        {"IČDPH:", edIcdphDod, "Web:", edWebDod}, {"IBAN:", edIbanDod, nullptr, nullptr},
        {"BIC:", edSwiftDod, nullptr, nullptr},
    };
    int r = 0;
    for (const Riadok& riadok : riadky) {
        g->addWidget(popis(QString::fromUtf8(riadok.popis1), Panel1), r, 0);
        if (riadok.pole2) {
            g->addWidget(riadok.pole1, r, 1);
            g->addWidget(popis(QString::fromUtf8(riadok.popis2), Panel1), r, 2);
            g->addWidget(riadok.pole2, r, 3);
        } else {
            // Only the BIC field keeps to column 1, which leaves columns 2 and 3 of its row free
            // for the VAT-payer box placed after the loop.
            g->addWidget(riadok.pole1, r, 1, 1, riadok.pole1 == edSwiftDod ? 1 : 3);
        }
        ++r;
    }
    // After the loop r is 11, so row r - 1 = 10 is the BIC row.
    g->addWidget(chbNeDph, r - 1, 2, 1, 2);
    // The caption takes row 11 and the notes grid row 12; each r++ moves past the row just filled.
    g->addWidget(new QLabel(QStringLiteral("Doplňujúce údaje:"), Panel1), r++, 0, 1, 4);
    sgPoznamky = named(new StringGrid(1, 2, {}, Panel1), "sgPoznamky");
    sgPoznamky->setHorizontalHeaderLabels({QStringLiteral("Poznámky:")});
    sgPoznamky->horizontalHeader()->show();
    sgPoznamky->horizontalHeader()->setStretchLastSection(true);
    sgPoznamky->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    sgPoznamky->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgPoznamky->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgPoznamky->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    // The height is the header, plus two default rows, plus the frame on both sides. Exactly the
    // two note rows show, with nothing to scroll to, which fits both scroll bars being off.
    sgPoznamky->setFixedHeight(sgPoznamky->horizontalHeader()->sizeHint().height() +
                               2 * sgPoznamky->verticalHeader()->defaultSectionSize() +
                               2 * sgPoznamky->frameWidth());
    sgPoznamky->setToolTip(QStringLiteral("Vložené údaje budú na faktúre\nzobrazené v sekcii \"Dodávateľ\""));
    // Notes count as a change only when an edit is finished, not on each keystroke.
    connect(sgPoznamky, &StringGrid::editingDone, this, &TfDodavatel::Zmena);
    g->addWidget(sgPoznamky, r++, 0, 1, 4);
    // The two field columns share any extra width equally. The stretch on the empty row below the
    // grid keeps all rows packed at the top.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(r, 1);

    // The two pictures, each with its path.
    auto skupina = [this](QGroupBox*& box, const char* name, const QString& title, QLabel*& img,
                          const char* imgName, QSize size, FileNameEdit*& fned, const char* fnedName,
                          const dialogs::FileRequest& request) {
        // box, img and fned are references to the member pointers, so each call fills in the
        // members of its own group.
        box = named(new QGroupBox(title, this), name);
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(6, 2, 6, 4);
        v->setSpacing(1);
        img = obrazok(box, imgName, size);
        v->addWidget(img, 0, Qt::AlignHCenter);
        auto* note =
            new QLabel(QStringLiteral("Obrázok %1 x %2 pixelov").arg(size.width()).arg(size.height()), box);
        note->setAlignment(Qt::AlignHCenter);
        v->addWidget(note);
        fned = named(new FileNameEdit(request, box), fnedName);
        v->addWidget(fned);
    };
    // The logo request opens in the parent folder with a preview; the signature request gives no
    // directory and no preview.
    skupina(gbLogo, "gbLogo", QStringLiteral(" Logo firmy "), imgLogo, "imgLogo", QSize(200, 80), fnedLogo,
            "fnedLogo", dialogObrazka(QStringLiteral("Obrázok - logo firmy"), QStringLiteral("../"), true));
    skupina(gbPodpis, "gbPodpis", QStringLiteral(" Podpis "), imgPodpis, "imgPodpis", QSize(200, 70),
            fnedPodpis, "fnedPodpis", dialogObrazka(QStringLiteral("Obrázok - podpis"), QString(), false));
    // A path whose text changes redraws its picture and marks the details changed. A repeated
    // choice of the same name is handled by the accepted-name handlers.
    connect(fnedLogo, &FileNameEdit::textChanged, this, &TfDodavatel::fnedLogoChange);
    connect(fnedPodpis, &FileNameEdit::textChanged, this, &TfDodavatel::fnedPodpisChange);
    connect(fnedLogo, &FileNameEdit::fileNameAccepted, this, &TfDodavatel::fnedLogoAcceptFileName);
    connect(fnedPodpis, &FileNameEdit::fileNameAccepted, this, &TfDodavatel::fnedPodpisAcceptFileName);

    auto tlacidlo = [this](const char* name, const QString& text, void (TfDodavatel::*command)()) {
        auto* b = named(new QPushButton(text, this), name);
        // Enter in a field confirms nothing: every command is a deliberate click.
        b->setAutoDefault(false);
        commands::connect(b, &QPushButton::clicked, this, command);
        return b;
    };
    btUlozit = tlacidlo("btUlozit", QStringLiteral(" Uložiť osobné údaje"), &TfDodavatel::btUlozitClick);
    btOK = tlacidlo("btOK", QStringLiteral(" Zapísať do faktúry"), &TfDodavatel::btOKClick);
    btCancel = tlacidlo("btCancel", QStringLiteral("  EXIT"), &TfDodavatel::btCancelClick);

    auto* right = new QVBoxLayout;
    right->setSpacing(3);
    right->addWidget(gbLogo);
    right->addWidget(gbPodpis);
    right->addStretch(1);
    // The three buttons sit under the pictures, pushed to the bottom by the stretch above them.
    for (QPushButton* b : {btUlozit, btOK, btCancel}) {
        b->setMinimumHeight(24);
        right->addWidget(b);
    }
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(4, 4, 4, 4);
    columns->setSpacing(6);
    columns->addWidget(Panel1, 1);
    columns->addLayout(right);
    // The fields take the width left; the window grows only if its controls cannot fit at all.
    setFixedSize(minimumSizeHint().expandedTo(QSize(592, 388)));
}

TfDodavatel::~TfDodavatel() {
    if (fDodavatel == this) fDodavatel = nullptr;
}

// Lists the fifteen fields in the order UdajeDodavatela::polia is indexed. IBAN and BIC are left
// out because they travel in their own members.
std::array<QLineEdit*, 15> TfDodavatel::polia() const {
    return {edDodavatel, edUlicaDod, edPscDod,   edMestoDod, edTelDod, edIcoDod,   edMobilDod, edDicDod,
            edFaxDod,    edMailDod,  edBankaDod, edUcetDod,  edKodDod, edIcdphDod, edWebDod};
}

UdajeDodavatela TfDodavatel::udaje() const {
    UdajeDodavatela u;
    const auto p = polia();
    for (size_t i = 0; i < p.size(); ++i)
        u.polia[i] = p[i]->text();
    // Cells (0, 0) and (0, 1) are the first and second rows of the grid's only column.
    u.poznamky = {sgPoznamky->cell(0, 0), sgPoznamky->cell(0, 1)};
    u.neplatcaDph = chbNeDph->isChecked();
    u.iban = edIbanDod->text();
    u.bic = edSwiftDod->text();
    u.logo = fnedLogo->text();
    u.podpis = fnedPodpis->text();
    return u;
}

// Setting texts that differ runs the change handlers, so the flag ends up set and a picture path
// is loaded and shown. FormCreate clears the flag afterwards.
void TfDodavatel::nastav(const UdajeDodavatela& u) {
    const auto p = polia();
    for (size_t i = 0; i < p.size(); ++i) {
        p[i]->setText(u.polia[i]);
        p[i]->setCursorPosition(0); // a long text shows its start
    }
    sgPoznamky->setCell(0, 0, u.poznamky[0]);
    sgPoznamky->setCell(0, 1, u.poznamky[1]);
    chbNeDph->setChecked(u.neplatcaDph);
    edIbanDod->setText(u.iban);
    edSwiftDod->setText(u.bic);
    fnedLogo->setText(u.logo);
    fnedPodpis->setText(u.podpis);
}

void TfDodavatel::FormCreate() {
    // The path is kept so that ulozUdaje writes back to the same file that was read.
    suborDodavatela = dodavatel::subor();
    if (const auto u = dodavatel::citaj(suborDodavatela)) nastav(*u);
    // Only now: filling the controls ran their change handlers.
    zmenaUdajov = false;
}

void TfDodavatel::ulozUdaje() {
    // If zapis throws, the next line is skipped and the flag stays set, so leaving still offers to
    // save.
    dodavatel::zapis(suborDodavatela, udaje());
    zmenaUdajov = false;
}

void TfDodavatel::ponukniUlozenie() {
    // Without edits no question appears. Choosing Cancel skips the save, but the caller still
    // leaves, so the edits are dropped.
    if (zmenaUdajov && dialogs::message(QStringLiteral("ZORVAN"), otazkaZmeny, dialogs::Kind::Confirmation,
                                        dialogs::Ok | dialogs::Cancel) == dialogs::Ok)
        ulozUdaje();
}

void TfDodavatel::btUlozitClick() {
    // Asks even when nothing changed, and saves on OK whatever the flag says.
    if (dialogs::message(QStringLiteral("ZORVAN"), QStringLiteral("Skutočne chcete zmeny uložiť?"),
                         dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel) == dialogs::Ok)
        ulozUdaje();
}

void TfDodavatel::btOKClick() {
    // Saving is offered first, but whatever the answer, the invoice gets the controls' current
    // details, saved or not. If the save throws, accept is not reached and the dialog stays open.
    ponukniUlozenie();
    const UdajeDodavatela u = udaje();
    fUdaje->nastavDodavatela(u);
    accept();
}

void TfDodavatel::btCancelClick() {
    // Makes the same offer as the invoice command, then closes with reject; nothing reaches the
    // invoice.
    ponukniUlozenie();
    reject();
}

void TfDodavatel::Zmena() {
    zmenaUdajov = true;
}

// The flag is set even when the new path names no picture and the box keeps its earlier image.
void TfDodavatel::fnedLogoChange() {
    ukazObrazok(imgLogo, fnedLogo->text(), QStringLiteral("loga"));
    zmenaUdajov = true;
}

void TfDodavatel::fnedPodpisChange() {
    ukazObrazok(imgPodpis, fnedPodpis->text(), QStringLiteral("podpisu"));
    zmenaUdajov = true;
}

// A name chosen anew that differs from the one in the field reaches the change handler; the same
// name changes nothing there, so the picture is read again here, as it may have changed on disk.
void TfDodavatel::fnedLogoAcceptFileName(const QString& fileName) {
    if (fileName == fnedLogo->text()) ukazObrazok(imgLogo, fileName, QStringLiteral("loga"));
}

void TfDodavatel::fnedPodpisAcceptFileName(const QString& fileName) {
    if (fileName == fnedPodpis->text()) ukazObrazok(imgPodpis, fileName, QStringLiteral("podpisu"));
}

void TfDodavatel::keyPressEvent(QKeyEvent* e) {
    // Only plain Escape is handled here; every other key, including Escape with modifiers, goes to
    // QDialog.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        btCancel->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfUdaje::MenuItem13Click() {
    // The dialog lives on the stack for the modal run. FormCreate runs before it shows, so the
    // flag is clear when the user starts. The destructor clears fDodavatel once the call returns.
    TfDodavatel okno(this);
    okno.FormCreate();
    dialogs::showModal(okno);
}
