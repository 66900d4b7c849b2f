// The main window's toolbar and main menu: every entry clicked where the user clicks it, with the
// first dialog or window it brings, enabled or not with the registers unbound and bound.
#include <QtTest>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "editor/uFaktura.h"
#include "output/uNahlad.h"
#include "registers/uDoklady.h"
#include "registers/uPolozky.h"
#include "registers/uZoznam.h"
#include "settings/uDodavatel.h"
#include "settings/uManual.h"
#include "support/dialogscript.h"
#include "support/document.h"
#include "support/environment.h"

using dialogs::Kind;
using Script = void (*)(DialogScript&);

namespace {

// Filter in "description|pattern" form. Each Open or Save request for an invoice file is compared
// against it.
const QString invoiceFiles = QStringLiteral("Fakturačný súbor (*.fak)|*.fak");

// What an entry brings first, answered so that nothing changes; what may follow is answered too.
void savePromptThenNew(DialogScript& d) {
    // The prompt is answered No, its default, so New goes ahead without writing a file. everyEntry
    // then expects the invoice number cleared.
    d.message("ZORVAN", "Chcete uložiť vytvorenú faktúru?", Kind::Confirmation, dialogs::Yes | dialogs::No,
              dialogs::No);
}
void savePromptThenOpen(DialogScript& d) {
    savePromptThenNew(d);
    // The lambda checks the request that follows the prompt: an Open dialog carrying invoiceFiles
    // as its filter.
    d.file(std::nullopt, [](const dialogs::FileRequest& r) {
        QCOMPARE(r.mode, dialogs::FileRequest::Mode::Open);
        QCOMPARE(r.filter, invoiceFiles);
    });
}
void saveDialog(DialogScript& d) {
    // Both Save entries of mnSubor bring this same Save request with the invoice filter.
    d.file(std::nullopt, [](const dialogs::FileRequest& r) {
        QCOMPARE(r.mode, dialogs::FileRequest::Mode::Save);
        QCOMPARE(r.filter, invoiceFiles);
    });
}
void pdfDialog(DialogScript& d) {
    // The PDF request checks the mode and the default suffix "pdf", but not the filter.
    d.file(std::nullopt, [](const dialogs::FileRequest& r) {
        QCOMPARE(r.mode, dialogs::FileRequest::Mode::Save);
        QCOMPARE(r.defaultSuffix, "pdf");
    });
}
void storeQuestion(DialogScript& d) {
    // Answered No, so no invoice is stored by the click.
    d.message("ZORVAN - potvrdenie", "Chcete uložiť \"faktúru\" do zoznamu?", Kind::Confirmation,
              dialogs::Yes | dialogs::No, dialogs::No);
}
void customerQuestion(DialogScript& d) {
    // This prompt offers Ok|Cancel and is answered Cancel, while storing an invoice offers Yes|No.
    // The script must match the buttons each dialog really has.
    d.message("ZORVAN - potvrdenie", "Chcete uložiť odberateľa do zoznamu?", Kind::Confirmation,
              dialogs::Ok | dialogs::Cancel, dialogs::Cancel);
}
void deleteItemQuestion(DialogScript& d) {
    d.message("ZORVAN", "Chcete vymazať položku \"Tovar\"?", Kind::Confirmation,
              dialogs::Ok | dialogs::Cancel, dialogs::Cancel);
}
void clearItemsQuestion(DialogScript& d) {
    d.message("ZORVAN", "Skutočne chcete vymazať všetky položky?", Kind::Confirmation,
              dialogs::Ok | dialogs::Cancel, dialogs::Cancel);
}
void exitQuestion(DialogScript& d) {
    d.message("ZORVAN", "Chcete ukončiť program ZORVAN?", Kind::Confirmation, dialogs::Ok | dialogs::Cancel,
              dialogs::Cancel);
}
void printDialog(DialogScript& d) {
    d.print(dialogs::Handler::PrintKind::Print, false);
}
void printerSetup(DialogScript& d) {
    d.print(dialogs::Handler::PrintKind::PrinterSetup, false);
}
void pageSetup(DialogScript& d) {
    d.print(dialogs::Handler::PrintKind::PageSetup, false);
}
// The register word is put into the question with arg. The answer is always Cancel, so the bound
// database stays in place.
void newDatabase(DialogScript& d, const QString& word, dialogs::Buttons buttons) {
    d.message("ZORVAN",
              QStringLiteral("Skutočne chcete odpojiť aktívnu databázu \"%1\" a vytvoriť novú?").arg(word),
              Kind::Confirmation, buttons, dialogs::Cancel);
}
// Same shape as newDatabase, but the buttons are fixed to Ok|Cancel.
void connectDatabase(DialogScript& d, const QString& word) {
    d.message("ZORVAN",
              QStringLiteral("Skutočne chcete odpojiť aktívnu databázu \"%1\" a pripojiť inú?").arg(word),
              Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Cancel);
}
void newInvoices(DialogScript& d) {
    newDatabase(d, "faktúr", dialogs::Ok | dialogs::Cancel);
}
void connectInvoices(DialogScript& d) {
    connectDatabase(d, "faktúr");
}
void newCustomers(DialogScript& d) {
    // Written out in full because this question offers Yes|No and is answered No. The invoice and
    // stock versions pass Ok|Cancel to newDatabase.
    d.message("ZORVAN", "Skutočne chcete odpojiť aktívnu databázu \"odberateľov\" a vytvoriť novú?",
              Kind::Confirmation, dialogs::Yes | dialogs::No, dialogs::No);
}
void connectCustomers(DialogScript& d) {
    connectDatabase(d, "odberateľov");
}
void newStock(DialogScript& d) {
    newDatabase(d, "skladu", dialogs::Ok | dialogs::Cancel);
}
void connectStock(DialogScript& d) {
    connectDatabase(d, "skladu");
}
// The supplier window reads dodavatel.ini as it is created, before it shows.
void supplierWindow(DialogScript& d) {
    // The handler gets the created dialog and returns its result. The checks sit in an inner void
    // lambda because QVERIFY and QCOMPARE return from the function they are in, and the outer
    // lambda must return an int.
    d.window("fDodavatel", [](QDialog& w) {
        [&] {
            auto* okno = qobject_cast<TfDodavatel*>(&w);
            QVERIFY(okno);
            // The supplier name field must show the first line of sampleSupplier, which
            // everyEntry's setup wrote.
            QCOMPARE(okno->edDodavatel->text(), sampleSupplier().first());
        }();
        // Rejected closes the window without saving anything.
        return int(QDialog::Rejected);
    });
}
void preferencesWindow(DialogScript& d) {
    // Only the window's appearance is expected, with an empty handler.
    d.window("fNastavene", {});
}
void aboutBox(DialogScript& d) {
    d.window("fInfo", {});
}

// One row per toolbar button, menu item or separator, in the order the user meets them.
struct Entry {
    const char* place; // "tbHlavny", or the objectName of the entry's menu
    const char* name;  // objectName of the action; "-" a separator
    const char* text;
    // nullptr for menu items, so everyEntry skips their tool tip check.
    const char* hint;   // toolbar buttons
    bool needsDatabase; // a register command: enabled once its database binds
    // everyEntry also compares this pointer with savePromptThenNew to pick out the New entries.
    Script brings;      // the dialogs it brings; none when it shows a window beside the main one
    const char* shows;  // objectName of that window
};

constexpr Entry separator(const char* place) {
    // The name "-" matches what layoutOf writes for a separator action. everyEntry_data skips
    // these rows.
    return {place, "-", nullptr, nullptr, false, nullptr, nullptr};
}

// The toolbar left to right, then the menus top to bottom, as the user finds them.
const Entry entries[] = {
    {"tbHlavny", "btNova", "Nová", "Nová faktúra", false, savePromptThenNew, nullptr},
    {"tbHlavny", "btOtvor", "Otvoriť", "Otvoriť existujúcu faktúru", false, savePromptThenOpen, nullptr},
    {"tbHlavny", "btPdf", "Export", "Vytvorí faktúru v PDF formáte", false, pdfDialog, nullptr},
    separator("tbHlavny"),
    {"tbHlavny", "btDatabaza", "Faktúry", "Zobrazí databázu faktúr", true, nullptr, "fFaktury"},
    {"tbHlavny", "btUlozFakDB", "Uložiť faktúru", "Uloží faktúru do databázy", true, storeQuestion, nullptr},
    separator("tbHlavny"),
    {"tbHlavny", "btOdberatelia", "Odberatelia", "Zobrazí databázu odberateľov.", true, nullptr, "fZoznam"},
    {"tbHlavny", "btUlozOdb", "Uložiť odbrateľa ", "Uloží zadané údaje odberateľa do databázy odberateľov",
     true, customerQuestion, nullptr},
    separator("tbHlavny"),
    {"tbHlavny", "btPolozky", "Sklad", "Zobrazí databázu tovarov a služieb", true, nullptr, "fPolozky"},
    separator("tbHlavny"),
    {"tbHlavny", "btVymaz", "Odstrániť položku", "Vymaže položku v aktuálnom riadku", false,
     deleteItemQuestion, nullptr},
    {"tbHlavny", "btVymazVse", "Vyčistiť tabuľku", "Odstráni všetky položky z tabuľky", false,
     clearItemsQuestion, nullptr},
    separator("tbHlavny"),
    {"tbHlavny", "dtVytvor", "Náhľad", "Vytvorí a zobrazí faktúru na monitore tak, ako bude vytlačená.",
     false, nullptr, "fNahlad"},
    {"tbHlavny", "btTlac", "Tlačiť", "Zobrazí dialog pre nastavenie tlačiarne a tlač.", false, printDialog,
     nullptr},
    separator("tbHlavny"),
    {"tbHlavny", "btExit", " Exit", "Ukončí program KELVARO.", false, exitQuestion, nullptr},

    {"mnSubor", "MenuItem20", "Nová faktúra", nullptr, false, savePromptThenNew, nullptr},
    {"mnSubor", "MenuItem2", "Otvoriť", nullptr, false, savePromptThenOpen, nullptr},
    {"mnSubor", "sbUlozFak", "Uložiť do súboru", nullptr, false, saveDialog, nullptr},
    {"mnSubor", "MenuItem4", "Uložiť do súboru ako ...", nullptr, false, saveDialog, nullptr},
    separator("mnSubor"),
    {"mnSubor", "mnPDF", "Export do *.pdf", nullptr, false, pdfDialog, nullptr},
    separator("mnSubor"),
    {"mnSubor", "mnStrana", "Nastavenie strany", nullptr, false, pageSetup, nullptr},
    {"mnSubor", "mnNastavTlac", "Nastaviť tlačiareň", nullptr, false, printerSetup, nullptr},
    {"mnSubor", "mnTlac", "Tlačiť", nullptr, false, printDialog, nullptr},
    separator("mnSubor"),
    {"mnSubor", "MenuItem8", "Exit", nullptr, false, exitQuestion, nullptr},

    {"mnZoznamy", "mnFaktury", "Zoznam faktúr", nullptr, true, nullptr, "fFaktury"},
    {"mnZoznamy", "mnUlozFakDb", "Uložiť faktúru do zoznamu", nullptr, true, storeQuestion, nullptr},
    {"mnZoznamy", "mnNoveFaktury", "Nová databáza faktúr", nullptr, false, newInvoices, nullptr},
    {"mnZoznamy", "mnPripojFaktury", "Pripojiť databázu faktúr", nullptr, false, connectInvoices, nullptr},
    separator("mnZoznamy"),
    {"mnZoznamy", "mnZoznamOdber", "Zoznam odberateľov", nullptr, true, nullptr, "fZoznam"},
    {"mnZoznamy", "mnUlozOdber", "Uložiť odberateľa", nullptr, true, customerQuestion, nullptr},
    {"mnZoznamy", "mnNovaDBodberatel", "Nová databáza odberateľov", nullptr, false, newCustomers, nullptr},
    {"mnZoznamy", "mnPripojDBodberatel", "Pripojiť databázu odberateľov", nullptr, false, connectCustomers,
     nullptr},
    separator("mnZoznamy"),
    {"mnZoznamy", "mnSklad", "Sklad - služby", nullptr, true, nullptr, "fPolozky"},
    {"mnZoznamy", "mnNovySklad", "Nová databáza skladu", nullptr, false, newStock, nullptr},
    {"mnZoznamy", "mnPripojSklad", "Pripojiť databázu skladu", nullptr, false, connectStock, nullptr},

    {"mnDodavatel", "MenuItem13", "Osobné údaje", nullptr, false, supplierWindow, nullptr},

    {"mnNastroje", "mnVymaz", "Odstrániť položku", nullptr, false, deleteItemQuestion, nullptr},
    {"mnNastroje", "mnVymazVse", "Odstrániť všetky položky", nullptr, false, clearItemsQuestion, nullptr},
    separator("mnNastroje"),
    {"mnNastroje", "mnZobrazFakturu", "Zobraziť faktúru", nullptr, false, nullptr, "fNahlad"},
    separator("mnNastroje"),
    {"mnNastroje", "mnMoznosti", "Možnosti", nullptr, false, preferencesWindow, nullptr},

    {"mnPomoc", "mnManual", "Manuál", nullptr, false, nullptr, "fManual"},
    separator("mnPomoc"),
    {"mnPomoc", "mnAplikacia", "O aplikácii", nullptr, false, aboutBox, nullptr},
};

// Each menu's objectName and title, in menu bar order. The titles keep their surrounding blanks,
// because they are compared exactly.
const std::pair<const char*, const char*> menus[] = {
    {"mnSubor", " Súbor  "},         {"mnZoznamy", " Zoznamy - databázy  "},
    {"mnDodavatel", " Dodávateľ  "}, {"mnNastroje", " Nástroje  "},
    {"mnPomoc", " Pomoc  "},
};

// The windows that live beside the main one.
QList<QWidget*> besideWindows() {
    // Each of these must be hidden before the click, and only the entry's own window may be shown
    // after it.
    return {fFaktury, fZoznam, fPolozky, fNahlad, fManual};
}

bool shownNormally(const QWidget* w) {
    // A minimised window counts as not shown, so an entry that fails to restore its window fails
    // the check.
    return w->isVisible() && !(w->windowState() & Qt::WindowMinimized);
}

// What the user sees of a toolbar or a menu: the objectNames of its entries, "-" for a separator.
QStringList layoutOf(const QList<QAction*>& actions) {
    QStringList names;
    for (const QAction* a : actions)
        names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return names;
}

// The supplier without pictures: opening its window then brings the window first.
QStringList supplierWithoutPictures() {
    QStringList lines = sampleSupplier();
    lines[20].clear();
    lines[21].clear();
    return lines;
}

} // namespace

// The entries table drives both slots. The layout check runs on one started program, and each
// non-separator entry gets a fresh program in both the unbound and the bound state.
class TestCommands : public QObject {
    Q_OBJECT

    // Clicks an entry where the user does: its toolbar button, or its menu opened from the menu bar.
    static void click(const Entry& e, QAction* a) {
        if (QLatin1String(e.place) == QLatin1String("tbHlavny")) {
            // A toolbar entry is clicked on the button widget QToolBar made for its action.
            QTest::mouseClick(fUdaje->tbHlavny->widgetForAction(a), Qt::LeftButton);
            return;
        }
        // A menu entry is reached in two clicks: first the menu's title in the bar, at the centre
        // of its action rectangle, then the item inside the popup.
        auto* menu = fUdaje->findChild<QMenu*>(QLatin1String(e.place));
        QMenuBar* bar = fUdaje->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        // Polled, because the popup appears through the event loop rather than at once.
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        // A disabled entry takes no click and leaves its menu open.
        if (menu->isVisible()) QTest::keyClick(menu, Qt::Key_Escape);
        // Waiting for the popup to close keeps later checks and clicks from landing in an open
        // menu.
        QTRY_VERIFY(!menu->isVisible());
    }

private slots:
    void entriesStandWhereTheUserFindsThem() {
        StartedProgram p;
        QStringList toolbar;
        QMap<QString, QStringList> menuEntries;
        // The expected layouts are built from the entries table in order, so moving a row in the
        // table moves the expected entry.
        for (const Entry& e : entries) {
            if (QLatin1String(e.place) == QLatin1String("tbHlavny"))
                toolbar << e.name;
            else
                menuEntries[e.place] << e.name;
        }
        QCOMPARE(layoutOf(fUdaje->tbHlavny->actions()), toolbar);
        QCOMPARE(fUdaje->tbHlavny->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QStringList titles, expectedTitles;
        // Collects the menu bar titles in order, so an extra or missing menu fails the final
        // comparison against menus.
        for (const QAction* a : fUdaje->menuBar()->actions())
            titles << a->text();
        for (const auto& [name, title] : menus) {
            expectedTitles << QString::fromUtf8(title);
            const auto* menu = fUdaje->findChild<QMenu*>(QLatin1String(name));
            QVERIFY2(menu, name);
            QCOMPARE(menu->title(), QString::fromUtf8(title));
            QCOMPARE(layoutOf(menu->actions()), menuEntries.value(name));
        }
        QCOMPARE(titles, expectedTitles);
        VERIFY_DIALOGS(*p.dlg);
    }

    void everyEntry_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("bound");
        // Unbound rows come first, then bound rows. Each row holds an index into entries, and its
        // name reads like: tbHlavny "Nová", unbound.
        for (const bool bound : {false, true})
            for (int i = 0; i < int(std::size(entries)); ++i)
                if (QLatin1String(entries[i].name) != QLatin1String("-"))
                    QTest::addRow("%s \"%s\", %s", entries[i].place, entries[i].text,
                                  bound ? "bound" : "unbound")
                        << i << bound;
    }
    void everyEntry() {
        QFETCH(int, entry);
        QFETCH(bool, bound);
        const Entry& e = entries[entry];
        // The supplier file is written for every row; bezRegistrov runs only for the unbound rows.
        StartedProgram p([bound](TestFolders& f, DialogScript& d) {
            f.writeSupplier(supplierWithoutPictures());
            if (!bound) bezRegistrov(f, d);
        });
        // Start-up dialogs are checked before the window shows, so none are left over when the
        // entry's own script is queued.
        VERIFY_DIALOGS(*p.dlg);
        fUdaje->show();
        QVERIFY(QTest::qWaitForWindowExposed(fUdaje));
        vyplnJednuPolozku(*fUdaje);

        auto* a = fUdaje->findChild<QAction*>(QLatin1String(e.name));
        QVERIFY(a);
        QCOMPARE(a->text(), QString::fromUtf8(e.text));
        if (e.hint) QCOMPARE(a->toolTip(), QString::fromUtf8(e.hint));
        // Only needsDatabase entries depend on binding. For example, btDatabaza is disabled in its
        // unbound row and enabled in its bound row.
        const bool enabled = bound || !e.needsDatabase;
        QCOMPARE(a->isEnabled(), enabled);

        // A window the entry shows was left minimised by the user: the entry brings it back.
        QWidget* shows = nullptr;
        for (QWidget* w : besideWindows()) {
            QVERIFY(!w->isVisible());
            if (e.shows && w->objectName() == QLatin1String(e.shows)) shows = w;
        }
        // The window is minimised before the click, so its row checks that the entry brings it
        // back rather than merely keeping it open.
        if (shows) shows->showMinimized();
        // Scripts are queued only for enabled entries. A disabled entry takes no click and brings
        // nothing, so an unanswered queued dialog would fail VERIFY_DIALOGS.
        if (enabled && e.brings) e.brings(*p.dlg);

        click(e, a);
        VERIFY_DIALOGS(*p.dlg);
        // After the click, a window is shown normally exactly when the entry is enabled and shows
        // that window. For example, mnFaktury in its unbound row leaves fFaktury minimised, and
        // shownNormally is false as expected.
        for (QWidget* w : besideWindows())
            QVERIFY2(shownNormally(w) == (enabled && w == shows), qPrintable(w->objectName()));
        // New went ahead after the prompt; nothing else changed the invoice.
        const bool renewed = enabled && e.brings == savePromptThenNew;
        // New clears the invoice number; every other entry must leave it at 2024001.
        QCOMPARE(fUdaje->edFaktura->text(), renewed ? QString() : QStringLiteral("2024001"));
    }
};

// Unlike the catalogue test, this one needs a full GUI application for the windows and the mouse
// clicks.
QTEST_MAIN(TestCommands)
#include "test_commands.moc"
