// The invoice file and the main window: the writer takes the values from the controls, the reader
// puts them back in file order, so that each control's change handler runs as for a user's edit.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

#include "editor/invoicefile.h"
#include "editor/uFaktura.h"
#include "editor/validation.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/textfiles.h"

namespace {

// Where the newer-version message sends the user for the current program.
const QString adresaStranky = QStringLiteral("www.zorvan.example");

// A control of the document by its name. The document's controls all lie in the central widget;
// the preferences window, a child of the main window, has controls of the same names.
template <class T> T* ovladac(TfUdaje& w, const QString& meno) {
    T* o = w.centralWidget()->findChild<T*>(meno);
    if (!o) qFatal("The main window has no control %s", qPrintable(meno));
    return o;
}

QString textPola(TfUdaje& w, const QString& meno) {
    if (auto* e = w.centralWidget()->findChild<QLineEdit*>(meno)) return e->text();
    return ovladac<DateEdit>(w, meno)->text();
}

void nastavTextPola(TfUdaje& w, const QString& meno, const QString& text) {
    if (auto* e = w.centralWidget()->findChild<QLineEdit*>(meno))
        e->setText(text);
    else
        ovladac<DateEdit>(w, meno)->setText(text);
}

QString hodnota(TfUdaje& w, const faktura::Pole& p) {
    using D = faktura::Pole::Druh;
    const QString meno = QLatin1String(p.ovladac);
    switch (p.druh) {
    case D::Text:
        return textPola(w, meno);
    case D::Poznamka:
        return ovladac<StringGrid>(w, meno)->cell(0, p.riadok);
    case D::Index:
        return QString::number(ovladac<QComboBox>(w, meno)->currentIndex());
    case D::Slovo:
        return QLatin1String(ovladac<QCheckBox>(w, meno)->isChecked() ? p.ano : p.nie);
    case D::Mena:
        return ovladac<QCheckBox>(w, meno)->isChecked() ? w.cbMena->currentText() : QStringLiteral("€");
    case D::Kurz:
        return num::shortest(ovladac<QDoubleSpinBox>(w, meno)->value());
    case D::Sadzba:
        return QString::number(ovladac<QSpinBox>(w, meno)->value());
    case D::Nepouzity:
    case D::ZoznamDph:
        break; // no line the writer writes
    }
    return {};
}

void vykonajKrok(TfUdaje& w, const faktura::Krok& k) {
    using D = faktura::Krok::Druh;
    switch (k.druh) {
    case D::Text:
        nastavTextPola(w, k.ovladac, k.text);
        break;
    case D::Zaskrtni:
        ovladac<QCheckBox>(w, k.ovladac)->setChecked(k.zaskrtnute);
        break;
    case D::Index: {
        auto* c = ovladac<QComboBox>(w, k.ovladac);
        if (k.cislo >= 0 && k.cislo < c->count()) c->setCurrentIndex(int(k.cislo));
        break;
    }
    case D::Cislo:
        if (auto* s = w.centralWidget()->findChild<QSpinBox*>(k.ovladac))
            s->setValue(int(std::clamp(k.cislo, double(s->minimum()), double(s->maximum()))));
        else
            ovladac<QDoubleSpinBox>(w, k.ovladac)->setValue(k.cislo);
        break;
    case D::Bunka:
        ovladac<StringGrid>(w, k.ovladac)->setCell(k.stlpec, k.riadok, k.text);
        break;
    case D::ZoznamDph:
        w.obnovZoznamDph();
        break;
    }
}

} // namespace

void faktura::vykonaj(TfUdaje& w, const QList<Krok>& kroky) {
    for (const Krok& k : kroky)
        vykonajKrok(w, k);
}

void TfUdaje::uloz() {
    QStringList hodnoty;
    for (const faktura::Pole& p : faktura::rozlozenie21().polia)
        if (p.druh != faktura::Pole::Druh::ZoznamDph) hodnoty << hodnota(*this, p);
    textfiles::writeLines(suborFaktury, faktura::zostav(hodnoty, bunkyPoloziek(*sgPolozky)));
    zaznamenajCislo();
    dataZmenene = false;
}

void TfUdaje::citaj() {
    sgPolozky->clearCells();
    typPolozky.fill(PolozkaNeznama);
    // A file read only in part must not stay bound: the next Save would replace it with that part.
    QList<QByteArray> riadky;
    try {
        riadky = faktura::nacitaj(suborFaktury);
    } catch (const AppError&) {
        suborPriradeny = false;
        throw;
    }
    if (!kontrolaVerzie(riadky.value(0))) {
        nazovSuboru.clear();
        dataZmenene = false;
        MenuItem20Click();
        return;
    }
    const faktura::Citanie citanie = faktura::citaj(riadky);
    faktura::vykonaj(*this, citanie.kroky);
    if (citanie.chyba) {
        suborPriradeny = false;
        throw ConversionError(*citanie.chyba);
    }
}

bool TfUdaje::kontrolaVerzie(const QByteArray& prvyRiadok) {
    switch (faktura::overHlavicku(prvyRiadok)) {
    case faktura::Hlavicka::Platna:
        return true;
    case faktura::Hlavicka::Ziadna:
        return dialogs::message(
                   QString(),
                   QStringLiteral("Vybraný súbor je z verzie \"KELVARO 1.1a\" alebo je neplatný! Chcete "
                                  "tento súbor otvoriť?"),
                   dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel) == dialogs::Ok;
    case faktura::Hlavicka::Poskodena:
        dialogs::message(QStringLiteral("ZORVAN"),
                         QStringLiteral("Vybraný súbor je poškodený alebo neplatný!!!"),
                         dialogs::Kind::Warning, dialogs::Ok);
        return false;
    case faktura::Hlavicka::Novsia:
        dialogs::message(
            QStringLiteral("ZORVAN"),
            QStringLiteral("Verzia vybraného súboru je vyššia ako verzia programu vo vašom počítači! "
                           "Aktuálnu verziu programu nájdete na stránke ") +
                adresaStranky,
            dialogs::Kind::Information, dialogs::Ok);
        return false;
    }
    return false;
}
