// Binding the three registers to their database files: at start from the path files or the
// default databases, to a new database copied from a template, and to another existing file with
// its fall-back. Commands are run from the main window's menu and the register windows' buttons;
// the files are checked with plain SQL and by their bytes.
#include <QtTest>

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>
#include <memory>

#include "editor/uFaktura.h"
#include "platform/dataset.h"
#include "platform/statusbar.h"
#include "registers/binding.h"
#include "registers/schema.h"
#include "registers/uDoklady.h"
#include "registers/uPolozky.h"
#include "registers/uZoznam.h"
#include "support/customers.h"
#include "support/dialogscript.h"
#include "support/environment.h"
#include "support/registerfiles.h"

using dialogs::Kind;

namespace {

// Indices used by reg() and by the data rows. reg treats any value other than Customers and Stock
// as Invoices.
enum Register { Customers, Stock, Invoices };

// What the tests need to know of one register.
struct Reg {
    // The register's texts: its path file (in the working directory), its default database (in the
    // program's DB folder), its template (in format/), the word its messages quote, and the prefix
    // of its active-database message.
    QString pathFile, defaultDb, templateName, word, active;
    // The buttons its new-database question offers. consent and decline are the answers that
    // accept or refuse that question.
    dialogs::Buttons newButtons;
    dialogs::Button consent, decline;
    QWidget* window;
    QAction *newMenu, *connectMenu;
    QToolButton *newButton, *connectButton;
    StatusBar* status;
    // Pointers read from the window objects at the moment reg() is called, so a Reg is built after
    // start().
    const registers::Binding* binding;
    db::Connection* connection;
    // Actions that verifyBound expects enabled and verifyUnbound expects disabled.
    QList<QAction*> commands;
};

// Builds a fresh value on each call. Customers answer the new question with Yes/No and the other
// two with Ok/Cancel. Stock lists two commands, the others four.
Reg reg(int r) {
    switch (r) {
    case Customers:
        return {"odberatel.ini",
                "odberatel.db",
                "format_o.db",
                "odberateľov",
                "Aktívna databáza \"odberateľov\": ",
                dialogs::Yes | dialogs::No,
                dialogs::Yes,
                dialogs::No,
                fZoznam,
                fUdaje->mnNovaDBodberatel,
                fUdaje->mnPripojDBodberatel,
                fZoznam->btNovaOdberatel,
                fZoznam->btPripojDat,
                fZoznam->stbOdberatel,
                &fZoznam->databaza(),
                &fZoznam->conOdberatel,
                {fUdaje->btOdberatelia, fUdaje->btUlozOdb, fUdaje->mnZoznamOdber, fUdaje->mnUlozOdber}};
    case Stock:
        return {"sklad.ini",
                "polozky.db",
                "format_p.db",
                "skladu",
                "Aktívna databáza \"skladu\": ",
                dialogs::Ok | dialogs::Cancel,
                dialogs::Ok,
                dialogs::Cancel,
                fPolozky,
                fUdaje->mnNovySklad,
                fUdaje->mnPripojSklad,
                fPolozky->btNovaSklad,
                fPolozky->btPripojDat,
                fPolozky->stbSklad,
                &fPolozky->databaza(),
                &fPolozky->conPolozky,
                {fUdaje->btPolozky, fUdaje->mnSklad}};
    default:
        // The invoice register's active message quotes no register word, unlike the other two.
        return {"faktury.ini",
                "doklady.db",
                "format_d.db",
                "faktúr",
                "Aktívna databáza: ",
                dialogs::Ok | dialogs::Cancel,
                dialogs::Ok,
                dialogs::Cancel,
                fFaktury,
                fUdaje->mnNoveFaktury,
                fUdaje->mnPripojFaktury,
                fFaktury->btNovaFaktury,
                fFaktury->btPripojFaktury,
                fFaktury->stbFaktury,
                &fFaktury->databaza(),
                &fFaktury->conDoklady,
                {fUdaje->btDatabaza, fUdaje->btUlozFakDB, fUdaje->mnFaktury, fUdaje->mnUlozFakDb}};
    }
}

// Paths in the rows: "P:" in the program folder, "W:" in the working directory.
QString resolve(const TestFolders& f, const QString& marked) {
    // "P:DB/x.db" becomes the program folder's "DB/x.db". A value with neither mark, such as an
    // empty boundTo, is returned as it is.
    if (marked.startsWith("P:")) return f.inProgram(marked.mid(2));
    if (marked.startsWith("W:")) return f.inWork(marked.mid(2));
    return marked;
}

// Every file below a folder with its size: a snapshot to show that nothing was made or changed.
QStringList snapshot(const QString& dir) {
    QStringList out;
    // Hidden and system entries are listed too, so no file escapes the comparison. Only "." and
    // ".." are skipped.
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Each entry is the path relative to dir, plus the size only for a regular file that is
        // not a link: a 4096-byte "a.db" gives "a.db 4096". A folder or link gives its bare path,
        // so a changed size shows as a different entry.
        out << QDir(dir).relativeFilePath(info.filePath()) +
                   (info.isFile() && !info.isSymLink() ? QStringLiteral(" %1").arg(info.size()) : QString());
    }
    // Sorted, so two snapshots of the same tree are equal whatever order the iterator used.
    out.sort();
    return out;
}

QStringList snapshot(const TestFolders& f) {
    QStringList all;
    // The marks keep the two folders apart in one list and match the marks resolve() reads.
    for (const QString& s : snapshot(f.programDir()))
        all << "P:" + s;
    for (const QString& s : snapshot(f.workDir()))
        all << "W:" + s;
    return all;
}

// The entries differing between two snapshots.
QStringList changes(const QStringList& before, const QStringList& after) {
    QStringList out;
    // Additions come first, then removals. A file whose size changed shows twice: "+a.db 8192" and
    // "-a.db 4096".
    for (const QString& s : after)
        if (!before.contains(s)) out << "+" + s;
    for (const QString& s : before)
        if (!after.contains(s)) out << "-" + s;
    return out;
}

// A file's bytes; nothing for a folder or a device, which would never end.
QByteArray contents(const QString& path) {
    // isFile follows links, so a link to /dev/zero or to a folder is not read and gives an empty
    // array.
    return QFileInfo(path).isFile() ? TestFolders::read(path) : QByteArray();
}

QString sizeOf(const QString& path) {
    return QString::number(QFileInfo(path).size());
}

QString describe(const dialogs::FileRequest& q) {
    // Puts every field of the request on one line so a single QCOMPARE checks them all; the bool
    // fields print as 1 or 0.
    return QStringLiteral("save=%1 title=%2 filter=%3 suffix=%4 create=%5 overwrite=%6 exist=%7")
        .arg(q.mode == dialogs::FileRequest::Mode::Save)
        .arg(q.title, q.filter, q.defaultSuffix)
        .arg(q.confirmCreate)
        .arg(q.confirmOverwrite)
        .arg(q.mustExist);
}

void expectWarning(DialogScript& d, const QString& text) {
    // Queues an expected warning with the given text, offering only Ok and answered Ok.
    d.message("ZORVAN", text, Kind::Warning, dialogs::Ok, dialogs::Ok);
}

QString invalidAddress(const QString& word) {
    // The text several start rows expect when the path file's content leads to no usable database.
    return QStringLiteral("Neplatná adresa databázy \"%1\"!").arg(word);
}

void expectNewQuestion(DialogScript& d, const Reg& r, dialogs::Button answer) {
    // The question asked before a new database. Its buttons come from the register; the answer is
    // the caller's.
    d.message("ZORVAN",
              QStringLiteral("Skutočne chcete odpojiť aktívnu databázu \"%1\" a vytvoriť novú?").arg(r.word),
              Kind::Confirmation, r.newButtons, answer);
}

void expectConnectQuestion(DialogScript& d, const Reg& r, dialogs::Button answer) {
    // Unlike the new question, the connect question offers Ok/Cancel for every register.
    d.message("ZORVAN",
              QStringLiteral("Skutočne chcete odpojiť aktívnu databázu \"%1\" a pripojiť inú?").arg(r.word),
              Kind::Confirmation, dialogs::Ok | dialogs::Cancel, answer);
}

void expectActive(DialogScript& d, const Reg& r, const QString& path) {
    // The information shown after a successful bind: the register's prefix followed at once by the
    // full path.
    d.message("ZORVAN", r.active + path, Kind::Information, dialogs::Ok, dialogs::Ok);
}

using Prepare = std::function<void(TestFolders&, DialogScript&)>;

} // namespace

// Lets a Prepare callback be stored in a column of a QTest data table.
Q_DECLARE_METATYPE(Prepare)

class TestBinding : public QObject {
    Q_OBJECT

    std::unique_ptr<StartedProgram> program;
    // Valid only after start(); before it, program is null.
    TestFolders& folders() { return program->folders; }
    DialogScript& dlg() { return *program->dlg; }

    // Each call replaces the program. Callers use prepare to lay out files and to queue the
    // dialogs that start is expected to show.
    void start(const Prepare& prepare = {}) { program = std::make_unique<StartedProgram>(prepare); }

    // Runs a command the way the user does: the main window's menu, or the register window's
    // button with the window shown.
    void run(const QString& via, QAction* menu, QToolButton* button, QWidget* window) {
        // Any via other than "menu" takes the button path.
        if (via == "menu") {
            menu->trigger();
        } else {
            // The window is shown and waited for until exposed, so the click reaches a button on
            // screen.
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    void verifyBound(const Reg& r, const QString& path) {
        // On failure the message is the dialog log joined with " || ".
        QVERIFY2(r.binding->isBound(), qPrintable(dlg().log.join(" || ")));
        QCOMPARE(r.connection->path(), path);
        // Bound means all of these agree: the binding flag, the connection's path, the first
        // status panel and every command action.
        QCOMPARE(r.status->panelText(0), path);
        for (QAction* a : r.commands)
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    }

    void verifyUnbound(const Reg& r) {
        QVERIFY(!r.binding->isBound());
        for (QAction* a : r.commands)
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    }

    // Rows of a command for each register, run from the main menu and from the window's button.
    static void everyRegisterBothWays() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("via");
        // Six rows, named for example "stock, button", with which = 1 and via = "button".
        for (const auto& [r, name] :
             {std::pair{Customers, "customers"}, {Stock, "stock"}, {Invoices, "invoices"}})
            for (const char* via : {"menu", "button"})
                QTest::addRow("%s, %s", name, via) << int(r) << QString(via);
    }

    // The raw bytes of the register's path file; empty when it is absent or not a regular file.
    QByteArray pathFile(const Reg& r) { return contents(folders().inWork(r.pathFile)); }

    // Connects a file that binds, through the main window's menu.
    void connectTo(const Reg& r, const QString& path) {
        // Queues the question, the file choice and the active message in the order connect shows
        // them, then triggers the main window's menu entry.
        expectConnectQuestion(dlg(), r, dialogs::Ok);
        dlg().file(path);
        expectActive(dlg(), r, path);
        r.connectMenu->trigger();
        VERIFY_DIALOGS(dlg());
        verifyBound(r, path);
    }

private slots:
    // Runs after each test function and after each data row, so every row starts its own program.
    void cleanup() { program.reset(); }

    void startBindsTheThreeDefaultDatabases() {
        start();
        VERIFY_DIALOGS(dlg());
        for (int i : {Customers, Stock, Invoices}) {
            const Reg r = reg(i);
            const QString path = folders().inProgram("DB/" + r.defaultDb);
            verifyBound(r, path);
            // A default binding writes the path and a CRLF, e.g. "<program>/DB/odberatel.db\r\n".
            QCOMPARE(pathFile(r), path.toUtf8() + "\r\n");
        }
        // All seven datasets of the three windows must be open after a default start.
        for (db::Dataset* d :
             {fZoznam->sqlOdberatel, fPolozky->sqlSklad, fPolozky->sqlSluzby, fPolozky->sqlTovar,
              fPolozky->sqlPraca, fFaktury->sqlFaktury, fFaktury->sqlPolozky})
            QVERIFY2(d->isActive(), qPrintable(d->objectName()));
        for (QAction* a : {fUdaje->mnNoveFaktury, fUdaje->mnPripojFaktury, fUdaje->mnNovaDBodberatel,
                           fUdaje->mnPripojDBodberatel, fUdaje->mnNovySklad, fUdaje->mnPripojSklad})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        // These start values are the ones newDatabase expects the stock register to restore when
        // it is made new.
        QCOMPARE(fPolozky->typZmeny, 2);
        QVERIFY(!fPolozky->hromadnaZmena);
    }

    void startWarnsInTheOrderInvoicesStockCustomers() {
        // With bezRegistrov as prepare, no register binds and no path file is written. The dialogs
        // it queues are checked in the order they were queued.
        start(bezRegistrov);
        VERIFY_DIALOGS(dlg());
        for (int i : {Customers, Stock, Invoices}) {
            const Reg r = reg(i);
            verifyUnbound(r);
            QCOMPARE(r.status->panelText(0), "Adresa databázy");
            QVERIFY(!QFile::exists(folders().inWork(r.pathFile)));
        }
        // New and connect stay available to make or pick a database.
        for (QAction* a : {fUdaje->mnNoveFaktury, fUdaje->mnPripojDBodberatel, fUdaje->mnNovySklad})
            QVERIFY(a->isEnabled());
        // Of the datasets, only the invoice one is checked inactive here.
        QCOMPARE(fFaktury->sqlFaktury->isActive(), false);
    }

    // The customer register at start, in every case its files can be in. The other registers bind
    // their default databases.
    void startCases_data() {
        // prepare lays out the files and queues the dialogs that start must show. boundTo uses
        // resolve's P:/W: marks. writesPathFile says the customer path file must end up naming the
        // default database.
        QTest::addColumn<Prepare>("prepare");
        QTest::addColumn<QString>("boundTo"); // empty: unbound
        QTest::addColumn<bool>("writesPathFile");

        // pathFile(bytes) writes exactly those bytes as the customer path file. naming(mark)
        // writes the resolved path followed by CRLF.
        const auto pathFile = [](const QByteArray& bytes) {
            return [bytes](TestFolders& f) { TestFolders::write(f.inWork("odberatel.ini"), bytes); };
        };
        const auto naming = [](const QString& marked) {
            return [marked](TestFolders& f) {
                TestFolders::write(f.inWork("odberatel.ini"), resolve(f, marked).toUtf8() + "\r\n");
            };
        };
        // report and warning queue one dialog each. both joins a file step and a dialog step into
        // one Prepare, running the files first.
        const auto report = [](const QString& part) {
            return [part](TestFolders&, DialogScript& d) { d.errorReport(part); };
        };
        const auto warning = [](const QString& text) {
            return [text](TestFolders&, DialogScript& d) { expectWarning(d, text); };
        };
        const auto both = [](auto files, auto dialogs) {
            return Prepare([files, dialogs](TestFolders& f, DialogScript& d) {
                files(f);
                dialogs(f, d);
            });
        };
        const auto nothing = [](TestFolders&, DialogScript&) {};

        // With no path file, the default database binds and its path is written to a new path
        // file.
        QTest::newRow("default database, no path file") << Prepare() << "P:DB/odberatel.db" << true;
        // With neither file present, nothing binds and no path file is written.
        QTest::newRow("no path file, no default database") << Prepare([](TestFolders& f, DialogScript& d) {
            bezRegistra(f, d, "odberatel.db", "odberateľov");
        }) << "" << false;
        QTest::newRow("path file names a database")
            << both(
                   [=](TestFolders& f) {
                       // A name with spaces, diacritics and '#' shows that the path survives the
                       // trip through the path file unchanged.
                       addCustomers(copyTemplate("format_o.db", f.inWork("môj zoznam #1.db")), {"Eva"});
                       naming("W:môj zoznam #1.db")(f);
                   },
                   nothing)
            << "W:môj zoznam #1.db" << false;
        // The default database exists but stays unused: a path file naming an absent file leaves
        // the register unbound.
        QTest::newRow("path file names a deleted file, default not tried")
            << both(naming("W:zmazaná.db"), warning(invalidAddress("odberateľov"))) << "" << false;
        QTest::newRow("empty path file")
            << both(pathFile(""), warning(invalidAddress("odberateľov"))) << "" << false;
        QTest::newRow("path file names a folder")
            << both(naming("P:DB"), warning(invalidAddress("odberateľov"))) << "" << false;
        // The 13 bytes are taken with an explicit length, so the NUL bytes inside stay in the
        // array.
        QTest::newRow("binary path file")
            << both(pathFile(QByteArray("\x00\xff\xfe\x01/tmp\x00x.db", 13) + "\r\n"),
                    warning(invalidAddress("odberateľov")))
            << "" << false;
        // 8 << 20 is 8388608 bytes of 'a' with no CRLF, so there is no line to end the read.
        QTest::newRow("huge path file without a line end")
            << both(pathFile(QByteArray(8 << 20, 'a')), warning(invalidAddress("odberateľov"))) << ""
            << false;
        // A folder in the path file's place is reported by name instead of getting the
        // invalid-address warning.
        QTest::newRow("path file is a folder")
            << both([](TestFolders& f) { QDir(f.workDir()).mkdir("odberatel.ini"); }, report("odberatel.ini"))
            << "" << false;
        // The path file is a link to an endless device, and start must report it rather than read
        // it.
        QTest::newRow("path file is a device")
            << both([](TestFolders& f) { QFile::link("/dev/zero", f.inWork("odberatel.ini")); },
                    report("odberatel.ini"))
            << "" << false;
        // Each component "priečinok s dlhým názvom/" is 25 characters but 28 bytes (č, ý and á
        // take two each). Twelve give 336 bytes before the file name, so only the whole path, not
        // any single name, is long.
        const QString deep = QString("priečinok s dlhým názvom/").repeated(12) + "zákazníci.db";
        QTest::newRow("path longer than 255 bytes")
            << both(
                   [=](TestFolders& f) {
                       // mkpath creates all twelve nested folders before the template is copied
                       // into the deepest one.
                       QDir(f.workDir()).mkpath(QFileInfo(f.inWork(deep)).path());
                       addCustomers(copyTemplate("format_o.db", f.inWork(deep)), {"Eva"});
                       naming("W:" + deep)(f);
                   },
                   nothing)
            << "W:" + deep << false;
        QTest::newRow("zero-byte database") << both(
                                                   [=](TestFolders& f) {
                                                       // A zero-byte file is reported as missing the table,
                                                       // not as not a database.
                                                       TestFolders::write(f.inWork("prázdna.db"), {});
                                                       naming("W:prázdna.db")(f);
                                                   },
                                                   report("chýba tabuľka Zoznam"))
                                            << "" << false;
        QTest::newRow("not a database")
            << both(
                   [=](TestFolders& f) {
                       // 5000 bytes of 'x' make a file the report calls not a database.
                       TestFolders::write(f.inWork("text.db"), QByteArray(5000, 'x'));
                       naming("W:text.db")(f);
                   },
                   report("nie je databáza. Pripojte súbor databázy programu"))
            << "" << false;
        // A real database of another register is refused for lacking the customer table.
        QTest::newRow("another register's database")
            << both(naming("P:DB/doklady.db"), report("chýba tabuľka Zoznam")) << "" << false;
        QTest::newRow("a column missing")
            << both(
                   [=](TestFolders& f) {
                       copyTemplate("format_o.db", f.inWork("stará.db"));
                       // Dropping the Web column from a template copy gives a report naming that
                       // column.
                       SqlFile(f.inWork("stará.db")).exec("ALTER TABLE Zoznam DROP COLUMN Web");
                       naming("W:stará.db")(f);
                   },
                   report("chýba stĺpec Web"))
            << "" << false;
        // Files no record could ever be written into, and one that takes records.
        const auto shaped = [=](const QString& name, const QStringList& sql) {
            // shaped(name, sql) copies the template under name, runs the statements on it in
            // order, then names it in the path file.
            return [=](TestFolders& f) {
                SqlFile file(copyTemplate("format_o.db", f.inWork(name)));
                for (const QString& statement : sql)
                    file.exec(statement);
                naming("W:" + name)(f);
            };
        };
        // The bare column names, with no types, used to rebuild the table without row ids.
        QStringList columns;
        for (const db::Column& c : schema::zoznam().columns)
            columns << c.name;
        // The table's first create statement. Below, chopped(1) drops its last character so a
        // column can be added before a closing ')' written again.
        const QString created = schema::createStatements(schema::zoznam()).constFirst();
        const QString unwritable = "sa do tabuľky Zoznam nedá zapisovať: ";
        // The table is renamed and a view takes its name, so the name resolves but cannot take
        // records.
        QTest::newRow("a view named like the table")
            << both(shaped("pohľad.db", {"ALTER TABLE Zoznam RENAME TO Udaje",
                                         "CREATE VIEW Zoznam AS SELECT * FROM Udaje"}),
                    report(unwritable + "je to pohľad (view), nie tabuľka."))
            << "" << false;
        // Same columns and a primary key on Cislo, but WITHOUT ROWID.
        QTest::newRow("a table without row numbers")
            << both(
                   shaped("bez rowid.db", {"DROP TABLE Zoznam", "CREATE TABLE Zoznam (" + columns.join(", ") +
                                                                    ", PRIMARY KEY (Cislo)) WITHOUT ROWID"}),
                   report(unwritable + "je vytvorená bez čísel riadkov (WITHOUT ROWID)."))
            << "" << false;
        // The table is recreated with an extra NOT NULL column that has no default, which the
        // program never fills.
        QTest::newRow("an extra column that must have a value")
            << both(shaped("povinný stĺpec.db",
                           {"DROP TABLE Zoznam", created.chopped(1) + ", Extra1 TEXT NOT NULL)"}),
                    report(unwritable +
                           "jej stĺpec Extra1 musí mať hodnotu a nemá predvolenú, program ho však nevypĺňa."))
            << "" << false;
        // With a default, the extra NOT NULL column blocks nothing and the file binds.
        QTest::newRow("an extra column that must have a value, with a default")
            << both(shaped("predvolený stĺpec.db",
                           {"ALTER TABLE Zoznam ADD COLUMN Extra1 TEXT NOT NULL DEFAULT ''"}),
                    nothing)
            << "W:predvolený stĺpec.db" << false;
        // The journal beside the file takes the name and "-journal": 255 bytes at most.
        const auto named = [=](const QString& name) {
            // named(name) copies the template under that name and points the path file at it.
            return [=](TestFolders& f) {
                copyTemplate("format_o.db", f.inWork(name));
                naming("W:" + name)(f);
            };
        };
        // 241 'z' plus "ák.db" (6 bytes, á taking two) is 247 bytes. Adding "-journal" (8) gives
        // 255.
        const QString longest = QString(241, 'z') + "ák.db"; // 247 bytes
        QTest::newRow("a file name of 247 bytes") << both(named(longest), nothing) << "W:" + longest << false;
        // One more 'z' makes 248 bytes and a 256-byte journal name, so the file is refused before
        // binding.
        QTest::newRow("a file name of 248 bytes")
            << both(named("z" + longest),
                    report("\" je príliš dlhý (248 bajtov): do databázy by sa nedalo zapisovať, lebo jej "
                           "pomocný súbor (názov a \"-journal\") by mal dlhší názov, než systém dovolí. "
                           "Premenujte súbor tak, aby jeho názov mal najviac 247 bajtov."))
            << "" << false;
        // The template in the program's format folder is refused as the register's database.
        QTest::newRow("a template") << both(naming("P:format/format_o.db"),
                                            report("zdrojový formát databázy"))
                                    << "" << false;
        // The only row besides the first where the path file is written. With no path file the
        // default database is tried, and its path is recorded even though the empty file then
        // fails.
        QTest::newRow("default database of zero bytes")
            << both([](TestFolders& f) { TestFolders::write(f.inProgram("DB/odberatel.db"), {}); },
                    report("chýba tabuľka Zoznam"))
            << "" << true;
    }
    void startCases() {
        QFETCH(Prepare, prepare);
        QFETCH(QString, boundTo);
        QFETCH(bool, writesPathFile);
        QStringList before;
        QByteArray pathFileBefore;
        // The snapshot is taken inside prepare, after the row's files exist and before start reads
        // them, so only what start itself does counts as a change.
        start([&](TestFolders& f, DialogScript& d) {
            if (prepare) prepare(f, d);
            before = snapshot(f);
            pathFileBefore = contents(f.inWork("odberatel.ini"));
        });
        VERIFY_DIALOGS(dlg());
        const Reg r = reg(Customers);
        if (boundTo.isEmpty()) {
            verifyUnbound(r);
            QCOMPARE(r.status->panelText(0), "Adresa databázy");
            QCOMPARE(fZoznam->sqlOdberatel->isActive(), false);
        } else {
            verifyBound(r, resolve(folders(), boundTo));
        }
        // The other two registers are bound whatever became of this one.
        QVERIFY(reg(Stock).binding->isBound() && reg(Invoices).binding->isBound());

        // Nothing but the path files of a default binding was made, and no file was changed.
        QStringList made = changes(before, snapshot(folders()));
        // The other registers' path files, written by their default binding, are allowed
        // additions; each is removed with its current size.
        for (const char* name : {"sklad.ini", "faktury.ini"})
            made.removeAll(QStringLiteral("+W:%1 %2").arg(name, sizeOf(folders().inWork(name))));
        if (writesPathFile) {
            const QString expected = resolve(folders(), "P:DB/odberatel.db");
            QCOMPARE(pathFile(r), expected.toUtf8() + "\r\n");
            made.removeAll("+W:odberatel.ini " + sizeOf(folders().inWork("odberatel.ini")));
        } else {
            // Otherwise the customer path file keeps its exact bytes, including being absent
            // (empty).
            QCOMPARE(pathFile(r), pathFileBefore);
        }
        // Whatever remains is a file that start made or changed beyond the allowed path files.
        QCOMPARE(made, QStringList());
    }

    void newDatabase_data() { everyRegisterBothWays(); }
    void newDatabase() {
        QFETCH(int, which);
        QFETCH(QString, via);
        start();
        Reg r = reg(which);
        const QString target = folders().inWork("nová databáza.db");
        // An invoice marked as stored and a stock change marked as under way. The checks at the
        // end show which of them making a new database resets.
        fUdaje->fakturaVDb = 1;
        fUdaje->stavFaktury = 3;
        fUdaje->idFakturyVDb = 42;
        fPolozky->typZmeny = 4;
        fPolozky->hromadnaZmena = true;

        // Declined, then the dialog cancelled: nothing changes.
        expectNewQuestion(dlg(), r, r.decline);
        // First run: the question is declined. Second run: it is accepted, but the file dialog
        // answers std::nullopt, as a cancelled dialog does.
        run(via, r.newMenu, r.newButton, r.window);
        expectNewQuestion(dlg(), r, r.consent);
        dlg().file(std::nullopt);
        run(via, r.newMenu, r.newButton, r.window);
        VERIFY_DIALOGS(dlg());
        verifyBound(r, folders().inProgram("DB/" + r.defaultDb));
        // The stored invoice id survives both abandoned attempts, even on the invoice register.
        QCOMPARE(fUdaje->idFakturyVDb, 42);

        // A new file: a copy of the template, bound, named in the path file.
        QString request;
        expectNewQuestion(dlg(), r, r.consent);
        dlg().file(target, [&](const dialogs::FileRequest& q) { request = describe(q); });
        expectActive(dlg(), r, target);
        run(via, r.newMenu, r.newButton, r.window);
        VERIFY_DIALOGS(dlg());
        // Every row, whatever its register, expects this same request text, invoice wording
        // included.
        QCOMPARE(request, "save=1 title=Vytvoriť novú databázu faktúr filter=Databáza faktúr (*.db)|*.db "
                          "suffix=db create=1 overwrite=0 exist=0");
        verifyBound(r, target);
        // The new file is byte for byte the register's template.
        QCOMPARE(TestFolders::read(target),
                 TestFolders::read(folders().inProgram("format/" + r.templateName)));
        QCOMPARE(pathFile(r), target.toUtf8() + "\r\n");
        // The register left its file: the editor's invoice is no longer a stored one, and no
        // change of goods is under way.
        QCOMPARE(fUdaje->fakturaVDb, which == Invoices ? 0 : 1);
        QCOMPARE(fUdaje->stavFaktury, which == Invoices ? 0 : 3);
        QCOMPARE(fUdaje->idFakturyVDb, which == Invoices ? 0 : 42);
        QCOMPARE(fPolozky->typZmeny, which == Stock ? 2 : 4);
        QCOMPARE(fPolozky->hromadnaZmena, which != Stock);
    }

    // The real save dialog of a new database, driven as the user does: a name in a folder that
    // does not exist is refused with a Slovak message and the dialog comes back, before the
    // question about creating the file.
    void newDatabaseDialogRefusesAMissingFolder() {
        // The temporary folder exists but "chýba" inside it does not, so the typed name lies in a
        // missing folder.
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("chýba/nová.db"));
        QStringList seen;
        int dialogsShown = 0;
        QTimer user;
        // Every 20 ms: a message box is recorded and closed with Escape. A visible file dialog
        // gets the name and Return the first time it is seen, and Escape afterwards.
        connect(&user, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen << box->windowTitle() + " | " + box->text();
                QTest::keyClick(box, Qt::Key_Escape);
            } else if (auto* files = qobject_cast<QFileDialog*>(modal); files && files->isVisible()) {
                auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                // The count shows the file dialog came back after the refusal instead of ending.
                if (++dialogsShown == 1) {
                    name->setText(chosen);
                    QTest::keyClick(name, Qt::Key_Return);
                } else {
                    QTest::keyClick(name, Qt::Key_Escape);
                }
            }
        });
        user.start(20);
        dialogs::FileRequest request;
        request.mode = dialogs::FileRequest::Mode::Save;
        request.title = QStringLiteral("Vytvoriť novú databázu faktúr");
        request.defaultSuffix = QStringLiteral("db");
        request.confirmCreate = true;
        // The Escape in the second dialog makes dialogs::file return no path.
        QCOMPARE(dialogs::file(request), std::nullopt);
        // Exactly one box, titled like the request, with the chosen path and the missing-folder
        // text.
        QCOMPARE(seen, QStringList{"Vytvoriť novú databázu faktúr | " + chosen +
                                   "\nPriečinok neexistuje. Skontrolujte zadanú cestu."});
        QCOMPARE(dialogsShown, 2);
    }

    // A path file that cannot be written: reported; the register stays bound to the file chosen,
    // and the path file's place is left as it was.
    void pathFileThatCannotBeWrittenIsReported() {
        start();
        const Reg r = reg(Stock);
        const QString other = copyTemplate("format_p.db", folders().inWork("iný sklad.db"));
        // A folder takes the path file's name, so writing the path file fails while the connect
        // itself succeeds.
        QFile::remove(folders().inWork("sklad.ini"));
        QDir(folders().workDir()).mkdir("sklad.ini");
        expectConnectQuestion(dlg(), r, dialogs::Ok);
        dlg().file(other);
        dlg().errorReport("sklad.ini");
        r.connectMenu->trigger();
        VERIFY_DIALOGS(dlg());
        verifyBound(r, other);
        // The folder is still there: nothing removed it to write the file.
        QVERIFY(QFileInfo(folders().inWork("sklad.ini")).isDir());
    }

    // New over a file that exists, and the failures of new; all on the customer register.
    void newOverAnExistingFile_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("answer");      // to the question about replacing; 0: not asked
        QTest::addColumn<QString>("refusal"); // the warning or report instead; empty: none
        QTest::addColumn<bool>("replaced");
        QTest::newRow("replace: yes") << "W:zoznam.db" << int(dialogs::Yes) << "" << true;
        QTest::newRow("replace: no") << "W:zoznam.db" << int(dialogs::No) << "" << false;
        // The in-use rows: the bound database, another register's database, a template, and a link
        // to the bound file. Each is refused with the in-use warning and no replace question.
        QTest::newRow("bound by this register") << "P:DB/odberatel.db" << 0 << "in use" << false;
        QTest::newRow("bound by another register") << "P:DB/polozky.db" << 0 << "in use" << false;
        QTest::newRow("a template") << "P:format/format_d.db" << 0 << "in use" << false;
        QTest::newRow("a link to the database in use") << "W:odkaz.db" << 0 << "in use" << false;
        // A target in a missing folder gets an error report naming the path instead of the
        // warning.
        QTest::newRow("folder missing") << "W:chýba/nová.db" << 0 << "report" << false;
    }
    void newOverAnExistingFile() {
        QFETCH(QString, target);
        QFETCH(int, answer);
        QFETCH(QString, refusal);
        QFETCH(bool, replaced);
        start([](TestFolders& f, DialogScript&) {
            // zoznam.db holds "Jano" and the default database holds "Eva"; odkaz.db is a link to
            // the default database.
            addCustomers(copyTemplate("format_o.db", f.inWork("zoznam.db")), {"Jano"});
            addCustomers(copyTemplate("format_o.db", f.inProgram("DB/odberatel.db")), {"Eva"});
            QFile::link(f.inProgram("DB/odberatel.db"), f.inWork("odkaz.db"));
        });
        const Reg r = reg(Customers);
        const QString path = resolve(folders(), target);
        const QStringList before = snapshot(folders());
        const QByteArray pathFileBefore = pathFile(r);

        // Queued in the order the command shows them: the new question, the file, the replace
        // question if any, then the refusal or the active message.
        expectNewQuestion(dlg(), r, dialogs::Yes);
        dlg().file(path);
        if (answer)
            dlg().message("ZORVAN", QStringLiteral("Súbor %1 už existuje. Chcete ho nahradiť?").arg(path),
                          Kind::Confirmation, dialogs::Yes | dialogs::No, dialogs::Button(answer));
        if (refusal == "in use")
            expectWarning(dlg(),
                          QStringLiteral("Databáza %1 sa práve používa a nedá sa nahradiť.").arg(path));
        if (refusal == "report") dlg().errorReport(path);
        if (replaced) expectActive(dlg(), r, path);
        run("menu", r.newMenu, r.newButton, r.window);
        VERIFY_DIALOGS(dlg());

        if (replaced) {
            verifyBound(r, path);
            // The replaced file is a fresh template copy, so it holds no names.
            QCOMPARE(customerRows(path, "Meno").join(","), "");
            QCOMPARE(pathFile(r), path.toUtf8() + "\r\n");
            return;
        }
        // Not replaced: still bound to the default database, which still holds "Eva". The path
        // file is unchanged and neither folder gained or changed a file.
        verifyBound(r, folders().inProgram("DB/odberatel.db"));
        QCOMPARE(customerRows(folders().inProgram("DB/odberatel.db"), "Meno").join(","), "Eva");
        QCOMPARE(pathFile(r), pathFileBefore);
        QCOMPARE(changes(before, snapshot(folders())), QStringList());
    }

    void newWithoutTemplateKeepsTheBinding() {
        // The stock template is removed before start, so new has nothing to copy.
        start([](TestFolders& f, DialogScript&) { QFile::remove(f.inProgram("format/format_p.db")); });
        const Reg r = reg(Stock);
        const QStringList before = snapshot(folders());
        expectNewQuestion(dlg(), r, dialogs::Ok);
        dlg().file(folders().inWork("nový sklad.db"));
        expectWarning(dlg(), "Chýba zdrojový formát databázy. Preinštalujte program!");
        run("button", r.newMenu, r.newButton, r.window);
        VERIFY_DIALOGS(dlg());
        verifyBound(r, folders().inProgram("DB/polozky.db"));
        // No "nový sklad.db" appears, and nothing else changes either.
        QCOMPARE(changes(before, snapshot(folders())), QStringList());
    }

    // A copy that breaks off half-way: reported, the target as it was, no partial file anywhere.
    void failedCopyLeavesNothingAndKeepsTheBinding() {
        start([](TestFolders& f, DialogScript&) {
            addCustomers(copyTemplate("format_o.db", f.inWork("zoznam.db")), {"Jano"});
        });
        // The invoice register is made new over an existing customer database, which is why the
        // replace question comes.
        const Reg r = reg(Invoices);
        const QString target = folders().inWork("zoznam.db");
        const QStringList before = snapshot(folders());
        expectNewQuestion(dlg(), r, dialogs::Ok);
        dlg().file(target);
        dlg().message("ZORVAN", QStringLiteral("Súbor %1 už existuje. Chcete ho nahradiť?").arg(target),
                      Kind::Confirmation, dialogs::Yes | dialogs::No, dialogs::Yes);
        dlg().errorReport(target);
        // Set just before the command, so seeing it unchanged at the end shows the register never
        // left its file.
        fUdaje->fakturaVDb = 1;
        {
            // With this FileSizeLimit in scope the template copy breaks off. The braces end the
            // limit before the checks.
            FileSizeLimit limit(1000);
            r.newMenu->trigger();
        }
        VERIFY_DIALOGS(dlg());
        verifyBound(r, folders().inProgram("DB/doklady.db"));
        // The target still holds "Jano": the failed replace did not touch it.
        QCOMPARE(customerRows(target, "Meno").join(","), "Jano");
        QCOMPARE(changes(before, snapshot(folders())), QStringList());
        // Still bound to its file: the editor's invoice keeps its place in the register.
        QCOMPARE(fUdaje->fakturaVDb, 1);
    }

    void connectDatabase_data() { everyRegisterBothWays(); }
    void connectDatabase() {
        QFETCH(int, which);
        QFETCH(QString, via);
        start();
        const Reg r = reg(which);
        // A fresh copy of this register's own template, so connecting to it succeeds.
        const QString other = copyTemplate(r.templateName, folders().inWork("iná databáza.db"));
        const QString defaultDb = folders().inProgram("DB/" + r.defaultDb);

        // A cancelled question, then an accepted one with a cancelled file dialog; the default
        // database stays bound after both.
        expectConnectQuestion(dlg(), r, dialogs::Cancel);
        run(via, r.connectMenu, r.connectButton, r.window);
        expectConnectQuestion(dlg(), r, dialogs::Ok);
        dlg().file(std::nullopt);
        run(via, r.connectMenu, r.connectButton, r.window);
        VERIFY_DIALOGS(dlg());
        verifyBound(r, defaultDb);

        QString request;
        expectConnectQuestion(dlg(), r, dialogs::Ok);
        dlg().file(other, [&](const dialogs::FileRequest& q) { request = describe(q); });
        expectActive(dlg(), r, other);
        run(via, r.connectMenu, r.connectButton, r.window);
        VERIFY_DIALOGS(dlg());
        // Open mode, mustExist set, no create or overwrite confirmation, and the same invoice
        // wording for every register.
        QCOMPARE(request,
                 "save=0 title=Pripojiť existujúcu databázu faktúr filter=Databáza faktúr (*.db)|*.db "
                 "suffix=db create=0 overwrite=0 exist=1");
        verifyBound(r, other);
        QCOMPARE(pathFile(r), other.toUtf8() + "\r\n");
    }

    // A file that cannot be used: the error, then the database the path file names is bound again
    // and the path file stays as it was; without a path file the register stays unbound.
    void connectFailure_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("withPathFile");
        // The fall-back rows have a path file naming moji.db; the last two rows remove it.
        QTest::newRow("not a database, fall-back") << "W:text.db" << true;
        QTest::newRow("another register's database, fall-back") << "P:DB/doklady.db" << true;
        QTest::newRow("a template, fall-back") << "P:format/format_o.db" << true;
        // A path that names no file fails like an unusable one.
        QTest::newRow("a missing file, fall-back") << "W:nie je.db" << true;
        QTest::newRow("not a database, no path file") << "W:text.db" << false;
        QTest::newRow("a template, no path file") << "P:format/format_o.db" << false;
    }
    void connectFailure() {
        QFETCH(QString, chosen);
        QFETCH(bool, withPathFile);
        start([](TestFolders& f, DialogScript&) {
            // text.db holds SQL text, not a database; moji.db holds "Eva" and is named by the path
            // file.
            TestFolders::write(f.inWork("text.db"), "CREATE TABLE Zoznam (Meno);\r\n");
            addCustomers(copyTemplate("format_o.db", f.inWork("moji.db")), {"Eva"});
            TestFolders::write(f.inWork("odberatel.ini"), f.inWork("moji.db").toUtf8() + "\r\n");
        });
        const Reg r = reg(Customers);
        // The path file is removed after start, so the register is still bound to moji.db until
        // the failed connect, which then has nothing to fall back to.
        if (!withPathFile) QFile::remove(folders().inWork("odberatel.ini"));
        const QStringList before = snapshot(folders());
        const QString path = resolve(folders(), chosen);

        expectConnectQuestion(dlg(), r, dialogs::Ok);
        dlg().file(path);
        dlg().message("ZORVAN", "Neplatná databáza \"odberateľov\"!", Kind::Error, dialogs::Ok, dialogs::Ok);
        // The window's own button is clicked directly, without showing the window as run() does.
        QTest::mouseClick(r.connectButton, Qt::LeftButton);
        VERIFY_DIALOGS(dlg());
        // Neither the refused file nor the path file changes.
        QCOMPARE(changes(before, snapshot(folders())), QStringList());
        if (withPathFile) {
            verifyBound(r, folders().inWork("moji.db"));
            QCOMPARE(customerRows(folders().inWork("moji.db"), "Meno").join(","), "Eva");
            return;
        }
        verifyUnbound(r);
        // Unbound, yet the status panel still shows the last bound path.
        QCOMPARE(r.status->panelText(0), folders().inWork("moji.db"));
        // The window's data commands then say why they do nothing.
        expectWarning(dlg(), "Databáza odberateľov nie je pripojená.");
        QVERIFY(!registers::registerBound(fZoznam->databaza()));
        VERIFY_DIALOGS(dlg());
        QCOMPARE(fZoznam->sqlOdberatel->isActive(), false);
    }

    // A file left in WAL mode is bound in rollback-journal mode, at start and through connect:
    // only then does a store commit the invoice and the stock movement together.
    void walFileIsBoundInRollbackJournalMode_data() {
        QTest::addColumn<bool>("atStart");
        QTest::newRow("at start") << true;
        QTest::newRow("connect") << false;
    }
    void walFileIsBoundInRollbackJournalMode() {
        QFETCH(bool, atStart);
        // Makes a customer database holding one record and switches it to WAL mode.
        const auto walFile = [](TestFolders& f) {
            const QString path = copyTemplate("format_o.db", f.inWork("wal.db"));
            addCustomers(path, {"Eva"});
            SqlFile(path).exec("PRAGMA journal_mode = WAL");
            return path;
        };
        start([&](TestFolders& f, DialogScript&) {
            // At start the file is made and named in the path file before the program reads it.
            // For connect it is made after start.
            if (atStart) TestFolders::write(f.inWork("odberatel.ini"), walFile(f).toUtf8() + "\r\n");
        });
        const Reg r = reg(Customers);
        const QString path = folders().inWork("wal.db");
        VERIFY_DIALOGS(dlg());
        if (atStart) {
            verifyBound(r, path);
        } else {
            walFile(folders());
            connectTo(r, path);
        }
        // The record is visible, the file is now in the rollback "delete" journal mode, and no
        // -wal file is left.
        QCOMPARE(fZoznam->sqlOdberatel->recordCount(), 1);
        QCOMPARE(SqlFile(path).value("PRAGMA journal_mode").toString(), "delete");
        QVERIFY(!QFile::exists(path + "-wal"));
    }

    // Another program holding the file open in WAL mode: the file is refused, at start and through
    // connect, and left as it is; once that program ends, the file binds.
    void walFileHeldByAnotherProgramIsRefused() {
        std::unique_ptr<SqliteProcess> holder;
        QString path;
        const QString refusal = "je v režime WAL a nedá sa prepnúť";
        start([&](TestFolders& f, DialogScript& d) {
            path = copyTemplate("format_o.db", f.inWork("wal.db"));
            addCustomers(path, {"Eva"});
            // A separate SqliteProcess holds the file open in WAL mode, so the switch to rollback
            // mode fails.
            holder = std::make_unique<SqliteProcess>(
                path, "PRAGMA journal_mode = WAL; SELECT count(*) FROM Zoznam;");
            TestFolders::write(f.inWork("odberatel.ini"), path.toUtf8() + "\r\n");
            d.errorReport(refusal);
        });
        VERIFY_DIALOGS(dlg());
        const Reg r = reg(Customers);
        verifyUnbound(r);

        expectConnectQuestion(dlg(), r, dialogs::Ok);
        dlg().file(path);
        dlg().message("ZORVAN", "Neplatná databáza \"odberateľov\"!", Kind::Error, dialogs::Ok, dialogs::Ok);
        dlg().errorReport(refusal); // the fall-back to the path file's database
        r.connectMenu->trigger();
        VERIFY_DIALOGS(dlg());
        verifyUnbound(r);

        // Ending the holder leaves the file still in WAL mode; only this program's connect
        // switches it.
        holder.reset();
        QCOMPARE(SqlFile(path).value("PRAGMA journal_mode").toString(), "wal");
        connectTo(r, path);
        QCOMPARE(customerRows(path, "Meno").join(","), "Eva");
        // The record survives the switch to "delete" mode.
        QCOMPARE(SqlFile(path).value("PRAGMA journal_mode").toString(), "delete");
    }

    void unboundInvoiceRegisterForgetsTheStoredInvoice() {
        start();
        const Reg r = reg(Invoices);
        // Without the invoice path file, the failed connect has no database to fall back to.
        QFile::remove(folders().inWork("faktury.ini"));
        fUdaje->fakturaVDb = 1;
        fUdaje->stavFaktury = 1;
        fUdaje->idFakturyVDb = 7;
        expectConnectQuestion(dlg(), r, dialogs::Ok);
        // The stock database is not an invoice database, so the connect fails.
        dlg().file(folders().inProgram("DB/polozky.db"));
        dlg().message("ZORVAN", "Neplatná databáza \"faktúr\"!", Kind::Error, dialogs::Ok, dialogs::Ok);
        r.connectMenu->trigger();
        VERIFY_DIALOGS(dlg());
        verifyUnbound(r);
        // Becoming unbound clears all three stored-invoice fields set above.
        QCOMPARE(fUdaje->fakturaVDb, 0);
        QCOMPARE(fUdaje->stavFaktury, 0);
        QCOMPARE(fUdaje->idFakturyVDb, 0);
        // The registers still bound pass without a word.
        QVERIFY(registers::registerBound(*reg(Customers).binding));
        QVERIFY(registers::registerBound(*reg(Stock).binding));
        expectWarning(dlg(), "Databáza faktúr nie je pripojená.");
        QVERIFY(!registers::registerBound(*r.binding));
        VERIFY_DIALOGS(dlg());
    }

    // A record still in editing is written before the register leaves its file; one that cannot be
    // written stops the command with the register as it was.
    void editedRecordIsPostedBeforeConnect() {
        start();
        const Reg r = reg(Customers);
        const QString first = folders().inProgram("DB/odberatel.db");
        const QString other = copyTemplate("format_o.db", folders().inWork("iný.db"));
        db::Dataset& customers = *fZoznam->sqlOdberatel;

        // A new record left in editing must be written to the first file before connect switches
        // away.
        customers.append();
        customers.field("Meno").setText("Ján Kováč");
        expectConnectQuestion(dlg(), r, dialogs::Ok);
        dlg().file(other);
        expectActive(dlg(), r, other);
        r.connectMenu->trigger();
        VERIFY_DIALOGS(dlg());
        // The name reached the previously bound file, not the new one.
        QCOMPARE(customerRows(first, "Meno").join(","), "Ján Kováč");
        verifyBound(r, other);

        customers.append();
        customers.field("Ulica").setText("Hlavná 1"); // no name: the post is refused
        // The post is tried after the question and the file choice. Its refusal stops the command:
        // still bound to other, the record still in editing with its text, and nový.db never made.
        expectNewQuestion(dlg(), r, dialogs::Yes);
        dlg().file(folders().inWork("nový.db"));
        dlg().errorReport("Meno");
        r.newMenu->trigger();
        VERIFY_DIALOGS(dlg());
        verifyBound(r, other);
        QVERIFY(customers.isEditing());
        QCOMPARE(customers.field("Ulica").text(), "Hlavná 1");
        QVERIFY(!QFile::exists(folders().inWork("nový.db")));
    }

    void editedRecordIsPostedAtExit() {
        start();
        db::Dataset& goods = *fPolozky->sqlSklad;
        goods.append();
        goods.field("Cislo").setText("7");
        goods.field("Nazov").setText("Skrutka");
        goods.field("MJ").setText("ks");
        // Exit asks first; the record still in editing is posted after the answer.
        dlg().message("ZORVAN", "Chcete ukončiť program ZORVAN?", Kind::Confirmation,
                      dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        // No price: the post is refused, the program stays open with the record as typed.
        dlg().errorReport("Cena");
        fUdaje->MenuItem8->trigger();
        VERIFY_DIALOGS(dlg());
        QVERIFY(goods.isEditing());
        // Its absence shows the first exit did not go through. After the second exit the file
        // exists.
        QVERIFY(!QFile::exists(folders().inProgram("oldcislo.ini")));

        // Typed with a decimal comma; the table stores 0.25.
        goods.field("Cena").setText("0,25");
        dlg().message("ZORVAN", "Chcete ukončiť program ZORVAN?", Kind::Confirmation,
                      dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        // Posting the new item asks for its movement's description. Answering std::nullopt still
        // lets the post and the exit complete.
        dlg().input(std::nullopt); // the description of the new item's movement
        fUdaje->MenuItem8->trigger();
        VERIFY_DIALOGS(dlg());
        // The single stock row holds exactly the typed number, name and price.
        QCOMPARE(SqlFile(folders().inProgram("DB/polozky.db")).rows("SELECT Cislo, Nazov, Cena FROM SKLAD"),
                 QStringList{"7|Skrutka|0.25"});
        QVERIFY(QFile::exists(folders().inProgram("oldcislo.ini")));
    }
};

QTEST_MAIN(TestBinding)
#include "test_binding.moc"
