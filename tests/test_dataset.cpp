// The dataset layer over the register files: what reaches the file and when, keys, hooks,
// master-detail, sorting, typed values and failed writes. Every write is checked through a second
// connection to the file.
#include <QtTest>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "platform/database.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "registers/schema.h"
#include "support/environment.h"
#include "support/registerfiles.h"

using db::Dataset;

namespace {

// Turns a state into the word the hook log records, so a failing comparison shows readable names.
// The switch has no default, so a value outside the four listed states falls through to the empty
// string.
QString stateName(Dataset::State s) {
    switch (s) {
    case Dataset::State::Inactive:
        return QStringLiteral("Inactive");
    case Dataset::State::Browse:
        return QStringLiteral("Browse");
    case Dataset::State::Edit:
        return QStringLiteral("Edit");
    case Dataset::State::Insert:
        return QStringLiteral("Insert");
    }
    return {};
}

// The message of the error a call raises; empty when it raises none.
QString errorOf(const std::function<void()>& call) {
    // Only AppError is caught and turned into its message. Any other exception passes through to
    // the caller. When the call finishes normally, the result is empty, so callers can test for
    // "no error" with isEmpty().
    try {
        call();
    } catch (const AppError& e) {
        return e.message();
    }
    return {};
}

// Values of one field, in the dataset's order.
QStringList column(Dataset& d, const QString& field) {
    QStringList out;
    // Starts from the first record and walks forward, so the cursor ends past the last record. A
    // test that reads a column and then relies on the cursor's position has to move it again
    // first.
    d.first();
    while (!d.eof()) {
        // A null field is written as "-" so it can be told apart from an empty text. For example,
        // an unreadable Zmena and an empty Nazov give "-" and "" respectively.
        out << (d.field(field).isNull() ? QStringLiteral("-") : d.field(field).text());
        d.next();
    }
    return out;
}

// A register table as a file made elsewhere may hold it: the key a plain column, so it may repeat
// or be empty. `name` tells its rows apart, an edit changes `changed`, and `required` and `values`
// fill the other columns a post needs.
struct ForeignTable {
    // Holds a reference to a schema table, so the table object returned by the schema function has
    // to outlive this struct.
    const db::Table& table;
    // The strings in `required` and `values` either start with a comma or are empty. They are
    // pasted after the name column and its placeholder in the INSERT that makeForeignTable builds.
    QString name, changed, required, values;
};

// Chooses the columns for each table name. Any name other than Zoznam and SKLAD falls through to
// the Faktury table.
ForeignTable foreignTable(const QString& name) {
    if (name == "Zoznam") return {schema::zoznam(), "Meno", "Ulica", "", ""};
    // SKLAD is the only one of the three tables that needs more columns for a row to be accepted.
    // Cislo, MJ and Cena are filled with literal values, while the key and Nazov are bound.
    if (name == "SKLAD") return {schema::sklad(), "Nazov", "MJ", ", Cislo, MJ, Cena", ", 1, 'ks', 1"};
    return {schema::faktury(), "Doklad", "Meno_odb", "", ""};
}

// Makes the table in a new file at `path` with rows named A, B and C, all with `key` as their key.
void makeForeignTable(const QString& path, const ForeignTable& t, const QVariant& key) {
    // Creates the file and table directly through SqlFile rather than a Connection. The rows
    // should look as if another program wrote them, without the dataset layer's own rules.
    SqlFile file(path);
    // Removing " PRIMARY KEY AUTOINCREMENT" makes the key an ordinary column. It then accepts a
    // repeated value or NULL, and only SQLite's rowid still tells the three rows apart.
    for (const QString& statement : schema::createStatements(t.table))
        file.exec(QString(statement).replace(QStringLiteral(" PRIMARY KEY AUTOINCREMENT"), QString()));
    // For SKLAD the statement becomes "INSERT INTO SKLAD (<key>, Nazov, Cislo, MJ, Cena) VALUES
    // (?, ?, 1, 'ks', 1)". The same `key` is bound for A, B and C, and each name is bound in turn.
    for (const QString& name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        file.exec(QStringLiteral("INSERT INTO %1 (%2, %3%4) VALUES (?, ?%5)")
                      .arg(t.table.name, t.table.key, t.name, t.required, t.values),
                  {key, name});
}

// Appends one SKLAD record and posts it, so the cursor is left on the record just stored. Other
// tests depend on this when they read ID_Sklad right after the call. A `stock` left as an empty
// QVariant sets no value for Stav.
void addGoods(Dataset& goods, int code, const QString& name, double price, const QVariant& stock = {}) {
    goods.append();
    goods.field(QStringLiteral("Cislo")).setInteger(code);
    goods.field(QStringLiteral("Nazov")).setText(name);
    goods.field(QStringLiteral("MJ")).setText(QStringLiteral("ks"));
    goods.field(QStringLiteral("Cena")).setNumber(price);
    goods.field(QStringLiteral("Stav")).setValue(stock);
    goods.post();
}

} // namespace

// Each test function gets a fresh copy of the stock template. It also gets one connection, a SKLAD
// dataset as master and a TOVAR dataset as its detail, linked through ID_Sklad. The datasets hold
// the connection by reference and the detail holds a pointer to the master, so the order of
// creation and destruction matters.
class TestDataset : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Path of this test's copy of the stock template. The tests also open it through SqlFile to
    // check what actually reached the file.
    QString stockPath;
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<Dataset> goods;
    // The detail of `goods`. It is sorted by ID_Tovar descending, so its newest movement comes
    // first.
    std::unique_ptr<Dataset> movements;

private slots:
    // QtTest runs this before every test function, so no test sees rows or hooks that another test
    // left behind.
    void init() {
        // The template is copied over the same path in `dir` each time. This gives every test
        // function an empty register file of the expected format.
        stockPath = copyTemplate(QStringLiteral("format_p.db"), dir.filePath(QStringLiteral("polozky.db")));
        connection = std::make_unique<db::Connection>();
        connection->open(stockPath);
        goods = std::make_unique<Dataset>(*connection, schema::sklad());
        movements = std::make_unique<Dataset>(*connection, schema::tovar());
        // The master link is set before either dataset opens. The detail's first read is then
        // already limited to the current master record.
        movements->setMaster(goods.get(), QStringLiteral("ID_Sklad"), QStringLiteral("ID_Sklad"));
        // The second member of the sort entry is the descending flag, as in the sortsRows data.
        // Detail rows therefore come newest first.
        movements->setSort({{QStringLiteral("ID_Tovar"), true}});
        goods->open();
        movements->open();
    }
    // Destroys the detail, then the master, then the connection. Each object is gone before
    // anything it refers to.
    void cleanup() {
        movements.reset();
        goods.reset();
        connection.reset();
    }

    // Each name holds a character that a file URI or a query string would read differently: a
    // blank, letters outside ASCII, '?', '#' or a "%20" sequence.
    void opensAnyPathOfAnExistingFile_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks") << "moje dáta/sklad 2024.db";
        QTest::newRow("Slovak letters") << "účtovníctvo/ľad čaj.db";
        // Read as a URI, this name would end at the '?' and pass "mode=ro" as an option instead of
        // naming the file.
        QTest::newRow("question mark") << "a?mode=ro.db";
        QTest::newRow("hash") << "sklad#1.db";
        // Read as a URI, "%20" would be decoded to a blank and lead to another file name.
        QTest::newRow("percent") << "100%20zľava.db";
    }
    // Opens the named file, stores one record and reads it back through a second connection.
    // Success means the name was taken literally.
    void opensAnyPathOfAnExistingFile() {
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        // Some names include a folder, so the folder is created before the template is copied into
        // it.
        QDir().mkpath(QFileInfo(path).path());
        copyTemplate(QStringLiteral("format_p.db"), path);
        db::Connection c;
        c.open(path);
        Dataset d(c, schema::sklad());
        d.open();
        addGoods(d, 1, QStringLiteral("Klinec"), 0.1);
        // The connection is closed before the check, so the comparison reads what is on disk and
        // not what the connection still holds open.
        c.close();
        QCOMPARE(SqlFile(path).value(QStringLiteral("SELECT Nazov FROM SKLAD")).toString(),
                 QStringLiteral("Klinec"));
        // The name reached SQLite whole: no other file was made beside it.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files),
                 QStringList{QFileInfo(path).fileName()});
    }

    // Each row gives a file name, what to put at that path, and a piece of the error message
    // expected when the dataset is opened.
    void refusesWhatIsNoUsableDatabase_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // "-" no file, "/" a folder, "T" the template
        QTest::addColumn<QString>("error");
        QTest::newRow("missing file") << "chyba.db" << QByteArray("-") << "neexistuje";
        // An empty name never reaches SQLite. The path becomes an empty string and the error asks
        // for a path.
        QTest::newRow("empty name") << "" << QByteArray("-") << "Nie je zadaná cesta k databáze.";
        QTest::newRow("a folder") << "priecinok.db" << QByteArray("/") << "nie je súbor databázy";
        QTest::newRow("not a database")
            << "text.db" << QByteArray("Toto nie je databáza, len text.\r\n" + QByteArray(200, 'x'))
            << "nie je databáza";
        // A zero-byte file is accepted by SQLite as an empty database. The failure therefore comes
        // from the missing SKLAD table, not from an unreadable header.
        QTest::newRow("zero bytes") << "prazdny.db" << QByteArray() << "chýba tabuľka SKLAD";
        // "O" copies the template of another register, which is a real database but has no SKLAD
        // table.
        QTest::newRow("another register") << "zoznam.db" << QByteArray("O") << "chýba tabuľka SKLAD";
        // "T" copies the stock template and then drops the Zmena column, so the table exists but
        // lacks a column the schema expects.
        QTest::newRow("a column missing") << "stary.db" << QByteArray("T") << "chýba stĺpec Zmena";
    }
    void refusesWhatIsNoUsableDatabase() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        QTemporaryDir folder;
        // An empty name stays an empty path instead of becoming the folder's own path.
        const QString path = name.isEmpty() ? QString() : folder.filePath(name);
        if (content == "/") {
            QDir().mkpath(path);
        } else if (content == "O") {
            copyTemplate(QStringLiteral("format_o.db"), path);
        } else if (content == "T") {
            copyTemplate(QStringLiteral("format_p.db"), path);
            SqlFile(path).exec(QStringLiteral("ALTER TABLE SKLAD DROP COLUMN Zmena"));
        } else if (content != "-") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        db::Connection c;
        Dataset d(c, schema::sklad());
        // Both calls are inside one guarded call. An error from either opening the connection or
        // opening the dataset becomes the message.
        const QString message = errorOf([&] {
            c.open(path);
            d.open();
        });
        // The test checks only that the expected piece is contained in the message, because the
        // full message also carries the path.
        QVERIFY2(message.contains(error), qPrintable(message));
        QVERIFY(!d.isActive());
        // For a missing file, opening must not create one. Creating it would turn the next attempt
        // into the zero-byte case.
        if (content == "-" && !path.isEmpty()) QVERIFY(!QFile::exists(path)); // never created
    }

    // The common results SQLite gives reach the user as a Slovak sentence naming the file and what
    // to do, the engine's text after it.
    void sqliteResultsInTheUsersWords_data() {
        // Each row names a situation set up below, and the full sentence expected. The sentence
        // ends with SQLite's own text in parentheses where the engine gives one.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("message"); // %1: the file
        QTest::newRow("not a database")
            << "text"
            << "Súbor \"%1\" nie je databáza. Pripojte súbor databázy programu alebo vytvorte novú "
               "databázu. (file is not a database)";
        QTest::newRow("damaged")
            << "damaged"
            << "Údaje tabuľky SKLAD sa nepodarilo načítať: Databáza \"%1\" je poškodená. "
               "Obnovte ju zo zálohy alebo pripojte inú databázu. (database disk image is "
               "malformed)";
        // Shared by two rows. At a post it is prefixed by the sentence about saving into SKLAD.
        // The 0,05 s in it matches the 50 passed to Connection below.
        const QString inUse =
            "Databázu \"%1\" práve používa iný program a ani po 0,05 s čakania ju neuvoľnil. "
            "Skúste to znova, keď ten program skončí prácu s databázou. (database is locked)";
        QTest::newRow("in use, at opening") << "locked at opening" << inUse;
        QTest::newRow("in use, at a post") << "locked"
                                           << "Záznam sa nepodarilo uložiť do tabuľky SKLAD: " + inUse;
        // Needs the file to be immutable, which the test tries to arrange with chattr. If that
        // cannot be done, the row is skipped.
        QTest::newRow("read-only")
            << "read-only"
            << "Záznam sa nepodarilo uložiť do tabuľky SKLAD: Do databázy \"%1\" sa nedá "
               "zapisovať: súbor alebo jeho priečinok je len na čítanie. Povoľte zápis alebo "
               "pripojte databázu, do ktorej sa zapisovať dá. (attempt to write a readonly "
               "database)";
        QTest::newRow("a write the disk refuses")
            << "file size limit"
            << "Záznam sa nepodarilo uložiť do tabuľky SKLAD: Databázu \"%1\" sa nepodarilo "
               "prečítať alebo zapísať: disk je plný alebo zlyhal. Uvoľnite miesto na disku "
               "alebo skontrolujte disk a skúste to znova. (disk I/O error)";
        // This sentence ends without an engine text in parentheses, unlike the other rows.
        QTest::newRow("no more keys")
            << "keys used up"
            << "Záznam sa nepodarilo uložiť do tabuľky SKLAD: V databáze \"%1\" už nie je "
               "voľné číslo pre nový záznam: kľúč ID_Sklad dosiahol najväčšiu možnú hodnotu. "
               "Nové záznamy ukladajte do novej databázy.";
    }
    // Builds the situation in a fresh file, opens it with a 50 ms wait, and then compares the
    // sentence raised either at opening or at posting one record.
    void sqliteResultsInTheUsersWords() {
        QFETCH(QString, situation);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sklad.db"));
        if (situation == "text") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 8192 bytes of 'x' do not begin with a database header, so SQLite refuses the file
            // itself.
            f.write(QByteArray(8192, 'x'));
        } else {
            // The template gets one SKLAD row, so the table's root page holds data that the
            // "damaged" case can destroy.
            copyTemplate(QStringLiteral("format_p.db"), path);
            SqlFile(path).exec(
                QStringLiteral("INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena) VALUES (1, 'Klinec', "
                               "'ks', 1)"));
        }
        if (situation == "damaged") {
            // Finds the SKLAD table's root page. Page numbers start at 1 and 4096-byte pages are
            // assumed, so page 3 starts at byte 8192. The whole page is then overwritten with
            // 0xff.
            const int page =
                SqlFile(path)
                    .value(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'SKLAD'"))
                    .toInt();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(qint64(page - 1) * 4096));
            f.write(QByteArray(4096, '\xff'));
        }
        // Puts the only key at the largest 64-bit value. With AUTOINCREMENT, SQLite then has no
        // larger key to give a new row.
        if (situation == "keys used up")
            SqlFile(path).exec(QStringLiteral("UPDATE SKLAD SET ID_Sklad = 9223372036854775807"));
        // Removes the immutable flag again on every exit, including a skip or a failed comparison.
        // The temporary folder can then still be deleted.
        const auto immutable = qScopeGuard([&] {
            if (situation == "read-only")
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        });
        // Skips only when chattr failed and the file is still writable. If the file is not
        // writable for another reason, the test goes on.
        if (situation == "read-only" &&
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) != 0 &&
            QFileInfo(path).isWritable())
            QSKIP("the file cannot be made read-only here");
        // Holds a separate sqlite3 process with an exclusive transaction open. The other process
        // keeps it locked for as long as the pointer lives.
        std::unique_ptr<SqliteProcess> other;
        // For the opening case, the lock is taken before the file is read, so opening meets it.
        if (situation == "locked at opening")
            other = std::make_unique<SqliteProcess>(path, QStringLiteral("BEGIN EXCLUSIVE;"));

        // The 50 passed here is the wait that the "0,05 s" in the expected sentence reports.
        db::Connection c(50);
        Dataset d(c, schema::sklad());
        const QString opening = errorOf([&] {
            c.open(path);
            d.open();
        });
        // If opening failed, the sentence must be the expected one and the test ends there. A row
        // that should fail only at post therefore fails this comparison when it breaks early.
        if (!opening.isEmpty()) {
            QCOMPARE(opening, message.arg(path));
            return;
        }
        // For the post case, the lock is taken after the rows were read, so only the write meets
        // it.
        if (situation == "locked")
            other = std::make_unique<SqliteProcess>(path, QStringLiteral("BEGIN EXCLUSIVE;"));
        std::unique_ptr<FileSizeLimit> limit;
        if (situation == "file size limit") limit = std::make_unique<FileSizeLimit>(1000);
        d.append();
        d.field(QStringLiteral("Cislo")).setInteger(2);
        d.field(QStringLiteral("Nazov")).setText(QStringLiteral("Skrutka"));
        d.field(QStringLiteral("MJ")).setText(QStringLiteral("ks"));
        d.field(QStringLiteral("Cena")).setNumber(2);
        // The post must raise exactly the expected sentence, with the path put in.
        QCOMPARE(errorOf([&] { d.post(); }), message.arg(path));
        // A failed post leaves the dataset in Insert, so the values typed for the new record are
        // kept for another try.
        QCOMPARE(d.state(), Dataset::State::Insert);
    }

    // A detail with no master record reads nothing, yet a column its table lacks is named at once
    // (reading alone would not notice: SQLite takes a quoted name it cannot find for a text).
    void detailWithoutMasterRecordNamesAMissingColumn() {
        // Drops Objem from TOVAR in a copy, giving a detail table that lacks one column the schema
        // expects.
        QTemporaryDir folder;
        const QString path =
            copyTemplate(QStringLiteral("format_p.db"), folder.filePath(QStringLiteral("stary.db")));
        SqlFile(path).exec(QStringLiteral("ALTER TABLE TOVAR DROP COLUMN Objem"));
        db::Connection c;
        c.open(path);
        Dataset stock(c, schema::sklad());
        Dataset moves(c, schema::tovar());
        moves.setMaster(&stock, QStringLiteral("ID_Sklad"), QStringLiteral("ID_Sklad"));
        // The master opens on an empty SKLAD, so the detail has no master record and reads no
        // rows.
        stock.open();
        // Opening the detail must still report the missing Objem column, even though it reads no
        // rows.
        const QString message = errorOf([&] { moves.open(); });
        QVERIFY2(message.contains(QStringLiteral("chýba stĺpec Objem")), qPrintable(message));
        QVERIFY(!moves.isActive());
    }

    // Only a plain name goes into a statement: anything else could change what the statement does.
    void quotesOnlyPlainNames_data() {
        // Each name is paired with the quoted form quoteName must return, or with an empty string
        // where it must raise instead.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("quoted"); // empty: refused
        QTest::newRow("name") << "ID_Sklad"
                              << "\"ID_Sklad\"";
        // A leading underscore is allowed, while a leading digit is refused.
        QTest::newRow("underscore first") << "_a1"
                                          << "\"_a1\"";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("digit first") << "1a"
                                     << "";
        QTest::newRow("quote") << "a\"b"
                               << "";
        QTest::newRow("blank") << "a b"
                               << "";
        // Letters outside ASCII are refused, even though SQLite would accept them in a quoted
        // name.
        QTest::newRow("Slovak letter") << "Číslo"
                                       << "";
        // A name holding a semicolon and a second statement must be refused, not quoted.
        QTest::newRow("statement") << "x; DROP TABLE SKLAD"
                                   << "";
    }
    void quotesOnlyPlainNames() {
        QFETCH(QString, name);
        QFETCH(QString, quoted);
        QString got;
        // `got` keeps its empty value when quoteName raises, so the first comparison also covers
        // the refused rows.
        const QString message = errorOf([&] { got = db::quoteName(name); });
        QCOMPARE(got, quoted);
        // An error is expected exactly for the rows whose quoted form is empty.
        QCOMPARE(message.isEmpty(), !quoted.isEmpty());
    }

    // After an insert is posted, the record holds the key the file gave it, and the detail can use
    // it straight away.
    void postedInsertHoldsItsKeyForTheDetail() {
        addGoods(*goods, 7, QStringLiteral("Skrutka"), 0.25, 10.0);
        // After the post, the cursor is on the new record, and its key field holds the value the
        // file assigned.
        const qint64 key = goods->field(QStringLiteral("ID_Sklad")).integer();
        SqlFile file(stockPath);
        // The file's largest key is the one the dataset reports, so the dataset did not make up a
        // key of its own.
        QCOMPARE(file.value(QStringLiteral("SELECT max(ID_Sklad) FROM SKLAD")).toLongLong(), key);
        // Right after the post, a movement appended to the detail belongs to the new item.
        movements->append();
        // The detail's link field is filled from the master's key when appending, without the test
        // setting it.
        QCOMPARE(movements->field(QStringLiteral("ID_Sklad")).integer(), key);
        movements->field(QStringLiteral("Pohyb")).setBoolean(true);
        movements->field(QStringLiteral("Objem")).setNumber(10);
        movements->post();
        // SqlFile::rows joins a row's columns with "|", so one movement of item 1 with Objem 10
        // gives "1|10".
        QCOMPARE(file.rows(QStringLiteral("SELECT ID_Sklad, Objem FROM TOVAR")),
                 QStringList{QStringLiteral("%1|10").arg(key)});
    }

    // The detail shows only the movements of the current master record and follows the master as
    // it moves.
    void detailHoldsOnlyTheMastersRows() {
        addGoods(*goods, 1, QStringLiteral("A"), 1);
        addGoods(*goods, 2, QStringLiteral("B"), 1);
        SqlFile file(stockPath);
        // Writes movements with ID_Tovar 1 to 4 for items 1, 1, 2 and 1, each with Objem ten times
        // its item. Item 1 therefore has movements 1, 2 and 4, all with Objem 10.
        for (int sklad : {1, 1, 2, 1})
            file.exec(QStringLiteral("INSERT INTO TOVAR (ID_Sklad, Pohyb, Objem) VALUES (?, 1, ?)"),
                      {sklad, sklad * 10});
        // Moving the master is enough to reselect the detail's rows, with no call on the detail
        // itself.
        goods->first();
        QCOMPARE(movements->recordCount(), 3);
        QCOMPARE(column(*movements, QStringLiteral("ID_Tovar")),
                 (QStringList{"4", "2", "1"})); // newest first
        // Item 2 has only the third movement, whose Objem is 20.
        goods->next();
        QCOMPARE(column(*movements, QStringLiteral("Objem")), QStringList{"20"});
        // A new master record has no detail rows, and none can be appended before it is posted.
        goods->append();
        QCOMPARE(movements->recordCount(), 0);
        // The detail refuses an append while its master is still unposted, because there is no key
        // yet to link to.
        QVERIFY(errorOf([&] { movements->append(); }).contains(QStringLiteral("Najprv uložte")));
        // Cancelling the master's append returns the cursor to B and brings back B's single
        // movement.
        goods->cancel();
        QCOMPARE(goods->field(QStringLiteral("Nazov")).text(), QStringLiteral("B"));
        QCOMPARE(movements->recordCount(), 1);
    }

    // Two rows hold the same values and differ only in their keys. The edit and the delete must
    // each touch the second row alone.
    void rowsAreTheirKeysNotTheirValues() {
        SqlFile file(stockPath);
        for (int i = 0; i < 2; ++i)
            file.exec(
                QStringLiteral("INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena) VALUES (5, 'Rovnaký', 'ks', 1)"));
        // The rows were written through another connection, so a refresh is needed before the
        // dataset sees them.
        goods->refresh();
        goods->last();
        goods->edit();
        // The decimal comma is read as a decimal point, so the file stores 2.5 for the second key
        // only.
        goods->field(QStringLiteral("Cena")).setText(QStringLiteral("2,5"));
        goods->post();
        QCOMPARE(file.rows(QStringLiteral("SELECT ID_Sklad, Cena FROM SKLAD ORDER BY ID_Sklad")),
                 (QStringList{"1|1", "2|2.5"}));
        // Deletes the record under the cursor, which is still the second one, leaving key 1 with
        // its old price.
        goods->deleteRecord();
        QCOMPARE(file.rows(QStringLiteral("SELECT ID_Sklad, Cena FROM SKLAD")), QStringList{"1|1"});
        // A deleted key never comes back.
        addGoods(*goods, 6, QStringLiteral("Nový"), 1);
        // Keys 1 and 2 have been used, so the new record gets 3 and the deleted 2 is not reused.
        QCOMPARE(goods->field(QStringLiteral("ID_Sklad")).integer(), 3);
    }

    // Records the hook calls and uses the post hook to write a movement of the stock difference.
    // This checks the order of the hooks and the state and key each one sees.
    void hooksRunInTheOrderTheMovementLogNeeds() {
        QStringList log;
        double stockBefore = 0;
        // Builds a hook that appends its label, the dataset state and the current ID_Sklad to
        // `log`. The label is a literal, so storing its pointer is enough.
        auto note = [&](const char* what) {
            return [&log, what](Dataset& d) {
                log << QStringLiteral("%1 %2 key=%3")
                           .arg(QLatin1String(what), stateName(d.state()),
                                d.field(QStringLiteral("ID_Sklad")).text());
            };
        };
        // A new item starts from zero stock, so its first movement is its whole Stav.
        goods->hooks.beforeInsert = [&](Dataset& d) {
            note("beforeInsert")(d);
            stockBefore = 0;
        };
        goods->hooks.afterInsert = note("afterInsert");
        goods->hooks.beforeEdit = [&](Dataset& d) {
            note("beforeEdit")(d);
            // Saved when editing starts, before any field changes. Example: Stav 25 here and 22
            // after the edit give a movement of 22 - 25 = -3.
            stockBefore = d.field(QStringLiteral("Stav")).number(); // the value before the change
        };
        goods->hooks.afterEdit = note("afterEdit");
        goods->hooks.beforePost = [&](Dataset& d) {
            note("beforePost")(d);
            // A value set in beforePost still reaches the file, as the Zmena check below shows.
            d.field(QStringLiteral("Zmena")).setDate(QDate(2024, 3, 5));
        };
        // Runs after the master is back in Browse with its key. The detail appended here therefore
        // links to the record just posted.
        goods->hooks.afterPost = [&](Dataset& d) {
            note("afterPost")(d);
            movements->append(); // the movement of the record just posted
            movements->field(QStringLiteral("Pohyb")).setBoolean(true);
            movements->field(QStringLiteral("Objem"))
                .setNumber(d.field(QStringLiteral("Stav")).number() - stockBefore);
            movements->post();
        };
        goods->hooks.beforeDelete = note("beforeDelete");
        goods->hooks.afterDelete = note("afterDelete");

        addGoods(*goods, 1, QStringLiteral("Klinec"), 0.1, 25.0);
        // In beforeInsert the dataset is still in Browse with no key. The key only appears in
        // afterPost, once the file has given it.
        QCOMPARE(log, (QStringList{"beforeInsert Browse key=", "afterInsert Insert key=",
                                   "beforePost Insert key=", "afterPost Browse key=1"}));
        log.clear();
        goods->edit();
        goods->field(QStringLiteral("Stav")).setNumber(22);
        goods->post();
        QCOMPARE(log, (QStringList{"beforeEdit Browse key=1", "afterEdit Edit key=1", "beforePost Edit key=1",
                                   "afterPost Browse key=1"}));
        SqlFile file(stockPath);
        // One movement for the insert (+25) and one for the edit (-3), both on item 1 and in the
        // order they were written.
        QCOMPARE(file.rows(QStringLiteral("SELECT ID_Sklad, Objem FROM TOVAR ORDER BY ID_Tovar")),
                 (QStringList{"1|25", "1|-3"}));
        QCOMPARE(file.value(QStringLiteral("SELECT Zmena FROM SKLAD")).toString(),
                 QStringLiteral("2024-03-05"));
        log.clear();
        goods->deleteRecord();
        // After the delete the only record is gone, so afterDelete sees no key. No movement is
        // added because only afterPost writes movements.
        QCOMPARE(log, (QStringList{"beforeDelete Browse key=1", "afterDelete Browse key="}));
        // Deleting an item leaves its movements.
        QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM TOVAR")).toInt(), 2);
    }

    // A beforePost hook that moves the cursor must make the post fail, not store the edit into
    // another record.
    void beforeHookCannotMoveTheRecordUnderThePost() {
        addGoods(*goods, 1, QStringLiteral("A"), 1);
        addGoods(*goods, 2, QStringLiteral("B"), 1);
        // Moves to the first record while the second is being edited.
        goods->hooks.beforePost = [](Dataset& d) { d.first(); };
        goods->edit();
        goods->field(QStringLiteral("Nazov")).setText(QStringLiteral("B2"));
        // The post raises and keeps the edit. The dataset stays in Edit on record 2, and the typed
        // name is not lost.
        QVERIFY(errorOf([&] { goods->post(); }).contains(QStringLiteral("ešte neskončila")));
        QCOMPARE(goods->state(), Dataset::State::Edit);
        QCOMPARE(goods->recNo(), 2);
        // Without the hook, the same post stores B2 into the record whose Cislo is 2.
        goods->hooks.beforePost = nullptr;
        goods->post();
        QCOMPARE(
            SqlFile(stockPath).value(QStringLiteral("SELECT Nazov FROM SKLAD WHERE Cislo = 2")).toString(),
            QStringLiteral("B2"));
    }

    // Each row gives a sort field, its direction, whether to compare as text, and the expected
    // Nazov order. Keys follow the insertion order of the rows below, 1 (h) to 8 (ž).
    void sortsRows_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<bool>("asText");
        QTest::addColumn<QStringList>("names");
        // Rows in key order: (Cislo, Nazov, Cena, Stav)
        QTest::newRow("Slovak letters")
            << "Nazov" << false << false << QStringList{"c", "čaj", "d", "h", "chlieb", "i", "Z", "ž"};
        // Cena ties are broken by key. d (key 2) comes before chlieb (5) at 1.0, and čaj (6)
        // before c (7) at 2.0.
        QTest::newRow("ties by key") << "Cena" << false << false
                                     << QStringList{"ž", "d", "chlieb", "čaj", "c", "i", "h", "Z"};
        // Descending reverses the key tie-break as well, so c (7) comes before čaj (6) and chlieb
        // (5) before d (2).
        QTest::newRow("descending, ties by key")
            << "Cena" << true << false << QStringList{"Z", "h", "i", "c", "čaj", "chlieb", "d", "ž"};
        // čaj has no Stav and comes first. The rest follow their Stav from 1 to 9.5.
        QTest::newRow("no value first")
            << "Stav" << false << false << QStringList{"čaj", "i", "d", "h", "chlieb", "c", "Z", "ž"};
        // As numbers, 100 comes last. The tie at 9 keeps h (key 1) before ž (key 8).
        QTest::newRow("numbers as numbers")
            << "Cislo" << false << false << QStringList{"chlieb", "i", "h", "ž", "d", "čaj", "c", "Z"};
        // As text, "10", "100", "11" and "12" all come before "7", "8" and "9".
        QTest::newRow("numbers as text")
            << "Cislo" << false << true << QStringList{"d", "Z", "čaj", "c", "chlieb", "i", "h", "ž"};
    }
    // Writes the eight rows through SqlFile, refreshes, sorts, and reads Nazov in the resulting
    // order.
    void sortsRows() {
        QFETCH(QString, field);
        QFETCH(bool, descending);
        QFETCH(bool, asText);
        QFETCH(QStringList, names);
        SqlFile file(stockPath);
        const QVariant none;
        const QList<QVariantList> rows = {
            {9, "h", 3.0, 4.0},      {10, "d", 1.0, 2.0},    {8, "i", 2.5, 1.0},  {100, "Z", 7.0, 9.0},
            {7, "chlieb", 1.0, 5.0}, {11, "čaj", 2.0, none}, {12, "c", 2.0, 6.0}, {9, "ž", 0.5, 9.5},
        };
        for (const QVariantList& r : rows)
            file.exec(
                QStringLiteral("INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena, Stav) VALUES (?, ?, 'ks', ?, ?)"),
                {r[0], r[1], r[2], r[3]});
        goods->refresh();
        // The third member asks for the field's text to be compared instead of its number.
        goods->setSort({{field, descending, asText}});
        QCOMPARE(column(*goods, QStringLiteral("Nazov")), names);
    }

    // After a sort or a refresh, the cursor stays on the same record, and recNo follows wherever
    // that record moved.
    void cursorStaysOnItsRecordAcrossSortAndRefresh() {
        // Cislo 1 to 4 get names Tovar 4 to Tovar 1, so sorting by name reverses the key order.
        for (int i = 1; i <= 4; ++i)
            addGoods(*goods, i, QStringLiteral("Tovar %1").arg(5 - i), 1);
        QVERIFY(goods->locate(QStringLiteral("Cislo"), 3));
        goods->setSort({{QStringLiteral("Nazov")}});
        // Cislo 3 is named Tovar 2, the second name in order, so recNo (counted from 1) is 2.
        QCOMPARE(goods->recNo(), 2);
        QCOMPARE(goods->field(QStringLiteral("cislo")).integer(), 3); // fields by name in any case
        SqlFile(stockPath).exec(
            QStringLiteral("INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena) VALUES (0, 'A', 'ks', 1)"));
        // The new row "A" sorts before every "Tovar" name, pushing the kept record from 2 to 3.
        goods->refresh();
        QCOMPARE(goods->recordCount(), 5);
        QCOMPARE(goods->field(QStringLiteral("Cislo")).integer(), 3);
        QCOMPARE(goods->recNo(), 3);
    }

    // A posted record takes its place in the current order at once, the cursor on it, and a grid's
    // model moves its row along (an index kept on the row follows it).
    void postedRecordTakesItsPlace_data() {
        // Each row says how the three file rows are sorted, whether a record is appended, inserted
        // or edited, the code and name it gets, the expected names, and where the cursor must end.
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<bool>("asText");
        QTest::addColumn<QString>("change"); // append, insert or edit; the record's code and name
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("recNo");
        // Rows in the file: (5, B), (20, D), (300, F)
        QTest::newRow("appended, by name")
            << "Nazov" << false << false << "append" << 7 << "C" << QStringList{"B", "C", "D", "F"} << 2;
        // Although it is inserted before the first record, Z sorts last and ends at 4.
        QTest::newRow("inserted before the first, by name")
            << "Nazov" << false << false << "insert" << 7 << "Z" << QStringList{"B", "D", "F", "Z"} << 4;
        QTest::newRow("edited, by name")
            << "Nazov" << false << false << "edit" << 5 << "E" << QStringList{"D", "E", "F"} << 2;
        // B (key 1) renamed to F ties with the F of key 3. The lower key sorts first, so the
        // edited record is at 2.
        QTest::newRow("edited to a tie: by key")
            << "Nazov" << false << false << "edit" << 5 << "F" << QStringList{"D", "F", "F"} << 2;
        // As text, "1000" sorts before "20", "300" and "5", so X comes first.
        QTest::newRow("numbers as text")
            << "Cislo" << false << true << "append" << 1000 << "X" << QStringList{"X", "D", "F", "B"} << 1;
        // Descending numbers: 300, 20, 10, 5, so the new 10 is third.
        QTest::newRow("numbers descending")
            << "Cislo" << true << false << "append" << 10 << "X" << QStringList{"F", "D", "X", "B"} << 3;
    }
    // Makes one change, posts it, and checks where the cursor is, where a persistent model index
    // points, what the model shows, and that a fresh sort gives the same order.
    void postedRecordTakesItsPlace() {
        QFETCH(QString, field);
        QFETCH(bool, descending);
        QFETCH(bool, asText);
        QFETCH(QString, change);
        QFETCH(int, code);
        QFETCH(QString, name);
        QFETCH(QStringList, names);
        QFETCH(int, recNo);
        SqlFile(stockPath).exec(QStringLiteral("INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena) VALUES "
                                               "(5, 'B', 'ks', 1), (20, 'D', 'ks', 1), (300, 'F', 'ks', 1)"));
        goods->refresh();
        goods->setSort({{field, descending, asText}});
        // The model is created over the already sorted dataset and shows just the Nazov column.
        db::DatasetModel model(*goods);
        model.setColumns({{QStringLiteral("Nazov"), QStringLiteral("Názov")}});
        if (change == "edit") {
            QVERIFY(goods->locate(QStringLiteral("Cislo"), code));
            goods->edit();
        } else {
            // Moving to the first record makes the difference between insert (before it) and
            // append visible in the data rows.
            goods->first();
            change == "append" ? goods->append() : goods->insert();
            goods->field(QStringLiteral("Cislo")).setInteger(code);
            goods->field(QStringLiteral("MJ")).setText(QStringLiteral("ks"));
            goods->field(QStringLiteral("Cena")).setNumber(1);
        }
        goods->field(QStringLiteral("Nazov")).setText(name);
        // Model rows start at 0 and recNo at 1. The persistent index marks the record being
        // posted, so it must follow the record if the model moves it.
        const QPersistentModelIndex kept = model.index(goods->recNo() - 1, 0);
        goods->post();
        QCOMPARE(goods->recNo(), recNo);
        // The index follows the row only if the model reported a move, not a reset that would
        // invalidate it.
        QCOMPARE(kept.row(), recNo - 1);
        QCOMPARE(goods->field(QStringLiteral("Cislo")).integer(), code);
        QStringList shown;
        for (int r = 0; r < model.rowCount(); ++r)
            shown << model.index(r, 0).data().toString();
        QCOMPARE(shown, names);
        QCOMPARE(column(*goods, QStringLiteral("Nazov")), names);
        // What a sort of the same rows would give.
        goods->setSort({{field, descending, asText}});
        QCOMPARE(column(*goods, QStringLiteral("Nazov")), names);
    }

    // Rows the dataset knows to match the file are ordered again, not read; any other change is read.
    void refreshReadsWhatOthersChanged_data() {
        // "self" edits through `goods`, "other" writes through a second connection, and "sibling"
        // edits through another dataset on the same connection.
        QTest::addColumn<QString>("zmena"); // who changes the file after the rows were read
        QTest::addColumn<QStringList>("nazvy");
        // Renaming Tovar 2 to Zzz moves it last. The refresh after that needs no read to stay
        // correct.
        QTest::newRow("nobody: the rows are only ordered again")
            << "self" << QStringList{"Tovar 1", "Tovar 3", "Zzz"};
        // Iný sorts before the Tovar names, so the other connection's change can only show up if
        // the refresh really reads the file.
        QTest::newRow("another connection") << "other" << QStringList{"Iný", "Tovar 2", "Tovar 3"};
        QTest::newRow("another dataset of the same connection")
            << "sibling" << QStringList{"Súrodenec", "Tovar 2", "Tovar 3"};
    }
    // The refresh after each change must give the order and names of the file as it is now.
    void refreshReadsWhatOthersChanged() {
        QFETCH(QString, zmena);
        QFETCH(QStringList, nazvy);
        for (int i = 1; i <= 3; ++i)
            addGoods(*goods, i, QStringLiteral("Tovar %1").arg(i), 1);
        // Sorting and then refreshing leaves rows the dataset knows to match the file, the state
        // the "self" row starts from.
        goods->setSort({{QStringLiteral("Nazov")}});
        goods->refresh();
        if (zmena == "self") {
            QVERIFY(goods->locate(QStringLiteral("Cislo"), 2));
            goods->edit();
            goods->field(QStringLiteral("Nazov")).setText(QStringLiteral("Zzz"));
            goods->post();
            QCOMPARE(goods->recNo(), 3); // takes its place at once
        } else if (zmena == "other") {
            SqlFile(stockPath).exec(QStringLiteral("UPDATE SKLAD SET Nazov = 'Iný' WHERE Cislo = 1"));
        } else {
            // Shares the connection with `goods`, yet its post must still cause `goods` to read
            // again on refresh.
            Dataset sibling(*connection, schema::sklad());
            sibling.open();
            QVERIFY(sibling.locate(QStringLiteral("Cislo"), 1));
            sibling.edit();
            sibling.field(QStringLiteral("Nazov")).setText(QStringLiteral("Súrodenec"));
            sibling.post();
        }
        goods->refresh();
        QCOMPARE(column(*goods, QStringLiteral("Nazov")), nazvy);
    }

    // Values that cannot be read are marked and hold no value. Null or valid values are not
    // marked, and editing or reading again clears the mark.
    void unreadableValuesAreMarked() {
        // Row 1 holds a word as its price and a day past the month's end as its date. Row 2 has no
        // Stav and a date followed by a time.
        SqlFile(stockPath).exec(
            QStringLiteral("INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena, Stav, Zmena) VALUES "
                           "(1, 'A', 'ks', 'lacný', 2, '2024-02-30'), (2, 'B', 'ks', 1, NULL, "
                           "'2024-02-29 10:00')"));
        goods->refresh();
        auto marked = [&](const QString& f) { return goods->field(f).isUnreadable(); };
        QVERIFY(marked(QStringLiteral("Cena")));
        QVERIFY(marked(QStringLiteral("Zmena"))); // no such day
        QVERIFY(!marked(QStringLiteral("Stav")));
        // An unreadable value also counts as null, so nothing shows or stores a guess.
        QVERIFY(goods->field(QStringLiteral("Cena")).isNull());
        goods->edit();
        goods->field(QStringLiteral("Cena")).setNumber(3);
        // Setting a new value clears the mark at once, before the post.
        QVERIFY(!marked(QStringLiteral("Cena")));
        goods->post();
        QVERIFY(!marked(QStringLiteral("Cena")));
        // Zmena was not edited, so after the post it keeps its mark.
        QVERIFY(marked(QStringLiteral("Zmena")));
        goods->next();
        QVERIFY(!marked(QStringLiteral("Stav"))); // no value is no unreadable value
        // A date stored with a time part reads as the date alone, shown as dd.MM.yyyy.
        QCOMPARE(goods->field(QStringLiteral("Zmena")).text(), QStringLiteral("29.02.2024"));
        QVERIFY(!marked(QStringLiteral("Zmena")));
        // Read again into the same rows: what another program mended is no longer marked.
        SqlFile(stockPath).exec(QStringLiteral("UPDATE SKLAD SET Zmena = '2024-03-01' WHERE Cislo = 1"));
        goods->refresh();
        goods->first();
        QVERIFY(!marked(QStringLiteral("Zmena")));
        QCOMPARE(goods->field(QStringLiteral("Zmena")).text(), QStringLiteral("01.03.2024"));
    }

    // A number the column's kind cannot hold exactly is no value of it: rounding it would show, match
    // and store another value than the file's.
    void inexactNumbersAreUnreadable_data() {
        // Each row names a column, an SQL expression to store in it, and whether reading must mark
        // it unreadable.
        QTest::addColumn<QString>("stlpec");
        QTest::addColumn<QString>("hodnota");
        QTest::addColumn<bool>("necitatelna");
        QTest::newRow("a fraction as a code") << "Cislo" << "3.7" << true;
        QTest::newRow("beyond 64 bits") << "Cislo" << "1e300" << true;
        // A real with no fraction fits an integer column exactly, so it reads as the code 4.
        QTest::newRow("a whole real as a code") << "Cislo" << "CAST(4 AS REAL)" << false;
        QTest::newRow("a fraction as a rate") << "DPH" << "20.4" << true;
        // In SQLite a literal this large becomes infinity, which no price can hold.
        QTest::newRow("infinity as a price") << "Cena" << "9e999" << true;
        QTest::newRow("a word as a price") << "Cena" << "'sto'" << true;
        QTest::newRow("a price") << "Cena" << "2.5" << false;
        QTest::newRow("a whole number as a price") << "Cena" << "7" << false;
    }
    // Stores the expression and checks both ways of reading, SQLite's own interface and Qt SQL,
    // for the same mark and nullness.
    void inexactNumbersAreUnreadable() {
        QFETCH(QString, stlpec);
        QFETCH(QString, hodnota);
        QFETCH(bool, necitatelna);
        SqlFile file(stockPath);
        file.exec(QStringLiteral("INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena) VALUES (1, 'A', 'ks', 1)"));
        // The value is pasted in as SQL text, not bound, so SQLite stores the expression's result
        // with its own type.
        file.exec(QStringLiteral("UPDATE SKLAD SET %1 = %2").arg(stlpec, hodnota));
        db::Connection viaQt;
        viaQt.open(stockPath);
        // This second connection reads through Qt SQL, so both reading paths are compared on the
        // same file.
        viaQt.readThroughQt();
        goods->refresh();
        Dataset qt(viaQt, schema::sklad());
        qt.open();
        for (Dataset* d : {goods.get(), &qt}) {
            QCOMPARE(d->field(stlpec).isUnreadable(), necitatelna);
            QCOMPARE(d->field(stlpec).isNull(), necitatelna);
        }
    }

    // A file made elsewhere may hold megabytes where the program keeps a hundred bytes: the rows
    // carry no more than the column keeps, and what is not edited stays in the file as it was.
    void longTextsAreReadCutToTheColumn() {
        // A name far longer than the column keeps is read cut to the column's length. An edit of
        // another field leaves the long name in the file unchanged.
        SqlFile file(stockPath);
        // hex(zeroblob(500000)) gives 1,000,000 zeros. Each "00" pair becomes 'ž', giving 500,000
        // letters or 1,000,000 bytes of UTF-8.
        file.exec(QStringLiteral("INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena) VALUES "
                                 "(1, replace(hex(zeroblob(500000)), '00', 'ž'), 'ks', 1)"));
        db::Connection viaQt;
        viaQt.open(stockPath);
        viaQt.readThroughQt();
        goods->refresh();
        Dataset qt(viaQt, schema::sklad());
        qt.open();
        const QString cut = QString(200, QChar(u'ž')); // the 400 bytes the column keeps, of two-byte letters
        for (Dataset* d : {goods.get(), &qt})
            QCOMPARE(d->field(QStringLiteral("Nazov")).text(), cut);
        // Only Cena is changed, so the post must not write the cut name back.
        goods->edit();
        goods->field(QStringLiteral("Cena")).setNumber(2);
        goods->post();
        // SQLite's length() counts characters, so 500000 shows that the whole original name is
        // still in the file.
        QCOMPARE(file.value(QStringLiteral("SELECT length(Nazov) FROM SKLAD")).toInt(), 500000);
    }

    // Rows are read through SQLite's own interface where the driver runs on the same library, and
    // through Qt SQL otherwise: every stored value, odd ones included, must read the same both ways.
    void bothWaysOfReadingGiveTheSameValues() {
        // The fixture's connection must read natively, or the comparison below would compare Qt
        // SQL with itself.
        QVERIFY(connection->readsNatively());
        SqlFile file(stockPath);
        // Rows mixing texts, numbers, blobs, blanks, commas, NULL and badly formed dates in the
        // SKLAD columns. Both ways of reading must handle each one the same.
        file.exec(QStringLiteral("INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena, DPH, Stav, Zmena) VALUES "
                                 "(7, 'Čučoriedky ľadové', 'ks', 2.5, 20, 3, '2024-02-29'),"
                                 "('8', 12, '', 3, '20', -1.5, '2024-02-29 10:00'),"
                                 "(' 9', 1.25, X'C5BE', '2,5', 2.6, 'veľa', '2024-02-30'),"
                                 "('9.0', X'4B6F6C6163', 'ks', 'abc', NULL, 4, 20240229),"
                                 "(10.0, '', NULL, 1e300, 'x', '1e3', '2024-1-05'),"
                                 "(-3, 'Ž', 'ks', -0.0, 7.6, 0, 'ž024-01-01')"));
        // Pohyb gets integers, words, a real, a blob and text, so the reading of booleans is
        // compared across stored types.
        file.exec(QStringLiteral("INSERT INTO TOVAR (ID_Sklad, Pohyb, Objem, Doklad) VALUES "
                                 "(1, 1, 1, 'A'), (1, 0, 2, 5), (1, 'true', 3, 2.5), (1, 'FALSE', 4, NULL),"
                                 "(1, 2, 5, ''), (1, 0.0, 6, 'x'), (1, 'áno', 7, 'y'), (1, X'31', 8, 'z')"));
        db::Connection viaQt;
        viaQt.open(stockPath);
        viaQt.readThroughQt();
        QVERIFY(!viaQt.readsNatively());
        for (const db::Table* table : {&schema::sklad(), &schema::tovar()}) {
            Dataset native(*connection, *table), qt(viaQt, *table);
            native.open();
            qt.open();
            QCOMPARE(native.recordCount(), qt.recordCount());
            QVERIFY(native.recordCount() >= 6);
            // Both datasets are walked in step. Their counts were compared first, so `qt` never
            // runs past its last record.
            for (native.first(), qt.first(); !native.eof(); native.next(), qt.next())
                for (int c = 0; c < table->columns.size(); ++c) {
                    const QVariant a = native.field(c).value(), b = qt.field(c).value();
                    const QString where =
                        table->name + QStringLiteral(" row %1 ").arg(native.recNo()) + table->columns[c].name;
                    // The type is compared as well as the value, so two reads of the same value in
                    // different types still count as a mismatch.
                    QVERIFY2(a.typeId() == b.typeId() && a == b,
                             qPrintable(where + QStringLiteral(": ") + a.toString() + QStringLiteral(" / ") +
                                        b.toString()));
                    QVERIFY2(native.field(c).isUnreadable() == qt.field(c).isUnreadable(), qPrintable(where));
                }
        }
        goods->refresh();
        // Numbers stored in Nazov read as their text, for example 12 as "12" and 1.25 as "1.25".
        QCOMPARE(column(*goods, QStringLiteral("Nazov")),
                 (QStringList{"Čučoriedky ľadové", "12", "1.25", "Kolac", "", "Ž"}));
        // Only the plain date and the date followed by a time read as dates. A day past the
        // month's end, an integer, a one-digit month and a non-digit year give "-".
        QCOMPARE(column(*goods, QStringLiteral("Zmena")),
                 (QStringList{"29.02.2024", "29.02.2024", "-", "-", "-", "-"}));
        // Text with digits, text with a leading blank, "9.0" and 10.0 all read as whole codes.
        QCOMPARE(column(*goods, QStringLiteral("Cislo")), (QStringList{"7", "8", "9", "9", "10", "-3"}));
    }

    // A search by text finds the first equal record in the current order however the rows changed
    // since the previous search.
    void locateByTextFollowsEveryChange() {
        // Odd codes are named Skrutka and even codes Matica. With Cislo descending, the order is
        // 4, 3, 2, 1.
        for (int i = 1; i <= 4; ++i)
            addGoods(*goods, i, i % 2 ? QStringLiteral("Skrutka") : QStringLiteral("Matica"), 1);
        goods->setSort({{QStringLiteral("Cislo"), true}});
        // find returns a position counted from 1, or a negative value when nothing matches. The
        // Cislo at that position is returned, or -1.
        const auto found = [&](const QString& name) {
            const int at = goods->find(QStringLiteral("Nazov"), name);
            return at < 0 ? -1 : goods->valueAt(at - 1, goods->fieldIndex(QStringLiteral("Cislo"))).toInt();
        };
        QCOMPARE(found(QStringLiteral("Skrutka")), 3);
        // The search compares case, so a lower-case name finds nothing.
        QCOMPARE(found(QStringLiteral("skrutka")), -1);
        QVERIFY(goods->locate(QStringLiteral("Cislo"), 3));
        goods->edit();
        goods->field(QStringLiteral("Nazov")).setText(QStringLiteral("Podložka"));
        // The edited name is not posted yet, so the search still finds the stored Skrutka at code
        // 3.
        QCOMPARE(found(QStringLiteral("Skrutka")), 3); // not posted yet
        goods->post();
        QCOMPARE(found(QStringLiteral("Skrutka")), 1);
        QCOMPARE(found(QStringLiteral("Podložka")), 3);
        addGoods(*goods, 5, QStringLiteral("Skrutka"), 1);
        // Code 5 is the highest and sorts first in descending order, so it is the first Skrutka.
        QCOMPARE(found(QStringLiteral("Skrutka")), 5); // the new one takes its place at once
        goods->refresh();
        QCOMPARE(found(QStringLiteral("Skrutka")), 5);
        goods->append();
        goods->field(QStringLiteral("Nazov")).setText(QStringLiteral("Klinec"));
        goods->cancel();
        // A cancelled append leaves nothing to find.
        QCOMPARE(found(QStringLiteral("Klinec")), -1);
        QVERIFY(goods->locate(QStringLiteral("Cislo"), 5));
        goods->deleteRecord();
        QCOMPARE(found(QStringLiteral("Skrutka")), 1);
        SqlFile(stockPath).exec(QStringLiteral("UPDATE SKLAD SET Nazov = 'Skrutka' WHERE Cislo = 4"));
        goods->refresh();
        // After the outside update and the refresh, code 4, the first in order, is a Skrutka
        // again. Code 2 is then the first Matica.
        QCOMPARE(found(QStringLiteral("Skrutka")), 4);
        QCOMPARE(found(QStringLiteral("Matica")), 2);
    }

    // A dataset opened for appending starts with no rows. It holds only what it appends itself,
    // while the file keeps every row.
    void datasetForAppendingReadsNothing() {
        addGoods(*goods, 1, QStringLiteral("Stará"), 1);
        Dataset nove(*connection, schema::sklad());
        nove.openForAppending();
        QCOMPARE(nove.recordCount(), 0);
        addGoods(nove, 2, QStringLiteral("Nová"), 2);
        QCOMPARE(column(nove, QStringLiteral("Nazov")), QStringList{"Nová"});
        QCOMPARE(SqlFile(stockPath).rows(QStringLiteral("SELECT Nazov FROM SKLAD ORDER BY ID_Sklad")),
                 (QStringList{"Stará", "Nová"}));
        QCOMPARE(goods->find(QStringLiteral("Nazov"), QStringLiteral("Stará")), 1);
        // `goods` has not been refreshed since the other dataset wrote, so it does not find the
        // new name.
        QCOMPARE(goods->find(QStringLiteral("Nazov"), QStringLiteral("Nová")), -1); // not read yet
    }

    // On an empty dataset both bof and eof hold. Stepping past the last record sets eof but leaves
    // recNo on that record.
    void cursorWalksAndLocates() {
        QVERIFY(goods->bof() && goods->eof());
        // Codes are 7, 14 and 21 with names Vec 1 to Vec 3.
        for (int i = 1; i <= 3; ++i)
            addGoods(*goods, i * 7, QStringLiteral("Vec %1").arg(i), 1);
        goods->first();
        QVERIFY(goods->bof() && !goods->eof());
        goods->next();
        goods->next();
        QVERIFY(!goods->eof());
        goods->next();
        // The third next goes past the end. eof is now true while recNo still reports 3.
        QVERIFY(goods->eof());
        QCOMPARE(goods->recNo(), 3);
        goods->prior();
        QCOMPARE(goods->recNo(), 2);
        QVERIFY(goods->locate(QStringLiteral("Nazov"), QStringLiteral("Vec 1")));
        QCOMPARE(goods->recNo(), 1);
        QVERIFY(!goods->locate(QStringLiteral("Nazov"), QStringLiteral("vec 3"))); // letter case counts
        QCOMPARE(goods->recNo(), 1);
        // locateText compares the field's text, so "14" matches and "014" does not, though both
        // are the number 14.
        QVERIFY(goods->locateText(QStringLiteral("Cislo"), QStringLiteral("14")));
        QVERIFY(!goods->locateText(QStringLiteral("Cislo"), QStringLiteral("014")));
        QVERIFY(goods->locate(QStringLiteral("Cislo"), 21));
        QCOMPARE(goods->recNo(), 3);
    }

    // Checks the stored values with the sqlite3 command-line tool, so the file is read by a
    // program outside the dataset layer.
    void storesValuesAsTheSqliteToolShowsThem() {
        if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty()) QSKIP("no sqlite3 tool");
        addGoods(*goods, 1, QStringLiteral("Matica \"M8\" d'Artagnan"), 12.5);
        goods->edit();
        // The date is typed in day.month.year form, but the file must receive it in ISO text form.
        goods->field(QStringLiteral("Zmena")).setText(QStringLiteral("5.3.2024"));
        goods->post();
        for (bool applied : {true, false}) {
            movements->append();
            movements->field(QStringLiteral("Pohyb")).setBoolean(applied);
            // Typed with a decimal comma, the value is stored as the number -2.5.
            movements->field(QStringLiteral("Objem")).setText(QStringLiteral("-2,5"));
            movements->post();
        }
        // Closing first makes sure the tool reads a file with nothing left open in this process.
        connection->close();
        QProcess sqlite;
        sqlite.start(
            QStringLiteral("sqlite3"),
            {stockPath, QStringLiteral("SELECT Nazov, Cena, Zmena, typeof(Zmena) FROM SKLAD;"
                                       "SELECT Pohyb, typeof(Pohyb), Objem FROM TOVAR ORDER BY ID_Tovar;")});
        QVERIFY(sqlite.waitForFinished());
        // The tool's default list output separates columns with "|". It shows the quotes in the
        // name verbatim, the date as text and the booleans as integers 1 and 0.
        QCOMPARE(QString::fromUtf8(sqlite.readAllStandardOutput()),
                 QStringLiteral(
                     "Matica \"M8\" d'Artagnan|12.5|2024-03-05|text\n1|integer|-2.5\n0|integer|-2.5\n"));
    }

    void typedValues_data() {
        // Each row names the field, what is typed into it, and either the field's text afterwards
        // or the whole error sentence.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result"); // the field's text afterwards, or the error
        // 399 one-byte letters, one byte short of the 400 bytes the Nazov column keeps.
        const QString a399(399, QLatin1Char('a'));
        QTest::newRow("decimal comma") << "Cena"
                                       << "12,50"
                                       << "12,5";
        QTest::newRow("blanks around a number") << "Cena"
                                                << " 3 "
                                                << "3";
        // A decimal point is refused, and the message asks for a comma.
        QTest::newRow("dot")
            << "Cena"
            << "12.50"
            << "\"12.50\" nie je platné číslo pre pole \"Cena\". Desatinnú časť oddeľte čiarkou.";
        QTest::newRow("grouped") << "Cena"
                                 << "1 200"
                                 << "\"1 200\" nie je platné číslo pre pole \"Cena\".";
        QTest::newRow("16-bit range")
            << "DPH"
            << "40000"
            << "Hodnota 40000 je pre pole \"DPH\" mimo rozsahu (od -32768 do 32767).";
        // 2147483648 is one past the 32-bit maximum.
        QTest::newRow("32-bit range")
            << "Cislo"
            << "2147483648"
            << "Hodnota 2147483648 je pre pole \"Cislo\" mimo rozsahu (od -2147483648 do 2147483647).";
        // A value too large even for 64 bits still reports the column's 32-bit range.
        QTest::newRow("beyond 64 bits") << "Cislo"
                                        << "99999999999999999999"
                                        << "Hodnota 99999999999999999999 je pre pole \"Cislo\" mimo rozsahu "
                                           "(od -2147483648 do 2147483647).";
        QTest::newRow("whole number with comma") << "DPH"
                                                 << "2,5"
                                                 << "\"2,5\" nie je celé číslo pre pole \"DPH\".";
        QTest::newRow("date") << "Zmena"
                              << "5.3.2024"
                              << "05.03.2024";
        QTest::newRow("no such day")
            << "Zmena"
            << "31.02.2024"
            << "\"31.02.2024\" nie je platný dátum pre pole \"Zmena\". Dátum zadajte v tvare dd.mm.rrrr.";
        // Stav starts at 4 in the test. Typing nothing clears it, giving empty text.
        QTest::newRow("empty is no value") << "Stav"
                                           << ""
                                           << "";
        // 399 bytes plus the two bytes of 'č' make 401. The cut falls before 'č' instead of
        // splitting it, leaving the 399 a's.
        QTest::newRow("cut before a split letter") << "Nazov" << a399 + "čaj" << a399;
        // 3 + 394 = 397 bytes plus a 4-byte emoji make 401, so the emoji is dropped whole.
        QTest::newRow("cut before a 4-byte character") << "Nazov"
                                                       << "aaa" + a399.left(394) + "😀"
                                                       << "aaa" + a399.left(394);
        // 396 + 4 = 400 bytes, which fits exactly.
        QTest::newRow("4-byte character that fits")
            << "Nazov" << a399.left(396) + "😀" << a399.left(396) + "😀";
        // Quotes and a statement-like text are stored as typed.
        QTest::newRow("quotes") << "Nazov"
                                << "'; DROP TABLE SKLAD; --\""
                                << "'; DROP TABLE SKLAD; --\"";
    }
    void typedValues() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        // Starts from one record with Stav 4, so the "empty is no value" row really changes
        // something.
        addGoods(*goods, 1, QStringLiteral("Pôvodný"), 1, 4.0);
        goods->edit();
        // Kept to check that a refused value leaves the field as it was.
        const QString before = goods->field(field).text();
        const QString error = errorOf([&] { goods->field(field).setText(typed); });
        if (error.isEmpty()) {
            QCOMPARE(goods->field(field).text(), result);
            goods->post();
            // The only record is read back from the file, so the comparison checks what was
            // stored, not the dataset's copy.
            goods->refresh();
            QCOMPARE(goods->field(field).text(), result); // read back from the file
        } else {
            QCOMPARE(error, result);
            QCOMPARE(goods->field(field).text(), before);
            QCOMPARE(goods->state(), Dataset::State::Edit);
        }
    }

    // A post missing a required column names that column. It stays in Insert with the typed values
    // and writes nothing.
    void requiredColumnsNameThemselves() {
        goods->append();
        goods->field(QStringLiteral("Cislo")).setInteger(4);
        goods->field(QStringLiteral("Cena")).setNumber(1);
        QCOMPARE(errorOf([&] { goods->post(); }), QStringLiteral("Pole \"Nazov\" musí mať hodnotu."));
        QCOMPARE(goods->state(), Dataset::State::Insert);
        QCOMPARE(goods->field(QStringLiteral("Cislo")).integer(), 4); // nothing typed is lost
        QCOMPARE(SqlFile(stockPath).value(QStringLiteral("SELECT count(*) FROM SKLAD")).toInt(), 0);
    }

    // For each write, a trigger makes SQLite abort that operation on SKLAD.
    void failedWriteLeavesDatasetAndFileAsTheyWere_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("insert") << "insert"
                                << "BEFORE INSERT";
        QTest::newRow("update") << "update"
                                << "BEFORE UPDATE";
        QTest::newRow("delete") << "delete"
                                << "BEFORE DELETE";
    }
    // A write the file refuses must leave the dataset's state, its row count, the typed values and
    // the file unchanged. Once the trigger is gone, the same change must go through.
    void failedWriteLeavesDatasetAndFileAsTheyWere() {
        QFETCH(QString, operation);
        QFETCH(QString, trigger);
        addGoods(*goods, 1, QStringLiteral("Klinec"), 1);
        SqlFile file(stockPath);
        // RAISE(ABORT, ...) inside the trigger makes SQLite fail the statement with that text,
        // which the error message must carry.
        file.exec(
            QStringLiteral(
                "CREATE TRIGGER zamietni %1 ON SKLAD BEGIN SELECT RAISE(ABORT, 'zápis zamietnutý'); END")
                .arg(trigger));
        const QStringList fileBefore = file.rows(QStringLiteral("SELECT * FROM SKLAD"));
        std::function<void()> change;
        if (operation == "insert") {
            goods->append();
            goods->field(QStringLiteral("Cislo")).setInteger(2);
            goods->field(QStringLiteral("Nazov")).setText(QStringLiteral("Skrutka"));
            goods->field(QStringLiteral("MJ")).setText(QStringLiteral("ks"));
            goods->field(QStringLiteral("Cena")).setNumber(2);
            change = [&] { goods->post(); };
        } else if (operation == "update") {
            goods->edit();
            goods->field(QStringLiteral("Nazov")).setText(QStringLiteral("Skrutka"));
            change = [&] { goods->post(); };
        } else {
            // The delete needs no preparation. The state stays Browse and the cursor stays on
            // Klinec.
            change = [&] { goods->deleteRecord(); };
        }
        // Captured after the record is put into editing, so the comparison below checks the state
        // the failed write must return to.
        const Dataset::State state = goods->state();
        const int count = goods->recordCount();
        QVERIFY(errorOf(change).contains(QStringLiteral("zápis zamietnutý")));
        QCOMPARE(goods->state(), state);
        QCOMPARE(goods->recordCount(), count);
        QCOMPARE(file.rows(QStringLiteral("SELECT * FROM SKLAD")), fileBefore);
        if (operation != "delete")
            QCOMPARE(goods->field(QStringLiteral("Nazov")).text(), QStringLiteral("Skrutka"));
        // Once the file takes it, the same record goes through.
        file.exec(QStringLiteral("DROP TRIGGER zamietni"));
        // Runs the same prepared post or delete again, now without the trigger.
        change();
        QCOMPARE(goods->state(), Dataset::State::Browse);
        QCOMPARE(file.rows(QStringLiteral("SELECT Nazov FROM SKLAD ORDER BY ID_Sklad")),
                 operation == "insert"   ? QStringList({"Klinec", "Skrutka"})
                 : operation == "update" ? QStringList{"Skrutka"}
                                         : QStringList());
    }

    // An edit of a row deleted from the file by someone else must raise, not report success for an
    // update that changed nothing.
    void recordGoneFromTheFileIsNoSilentSuccess() {
        addGoods(*goods, 1, QStringLiteral("Klinec"), 1);
        SqlFile(stockPath).exec(QStringLiteral("DELETE FROM SKLAD"));
        goods->edit();
        goods->field(QStringLiteral("Cena")).setNumber(2);
        // The message asks the user to refresh the list.
        QCOMPARE(errorOf([&] { goods->post(); }),
                 QStringLiteral("Záznam sa v tabuľke SKLAD už nenachádza. Obnovte zoznam."));
        QCOMPARE(goods->state(), Dataset::State::Edit);
        // After cancelling and refreshing, the dataset agrees with the now empty file.
        goods->cancel();
        goods->refresh();
        QVERIFY(goods->isEmpty());
    }

    // A key column that repeats or is empty tells no row apart: each write finds its row by the
    // rowid and changes that row alone. A row another program deleted meanwhile is reported, and
    // nothing else changes.
    void writesFindTheirRowByRowid_data() {
        // Each row names a table, the key value all three rows get, an operation, and whether row
        // B is deleted from the file before the write.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("gone");
        // Three tables, two kinds of key and two operations give twelve rows where B is still in
        // the file.
        for (const QString table : {"Zoznam", "SKLAD", "Faktury"})
            for (const auto& [keys, key] :
                 {std::pair("repeated", QVariant(1)), std::pair("empty", QVariant())})
                for (const QString operation : {"edit", "delete"})
                    QTest::addRow("%s, key %s, %s", qPrintable(table), keys, qPrintable(operation))
                        << table << key << operation << false;
        // Two more rows where B is gone from the file before the write.
        for (const QString operation : {"edit", "delete"})
            QTest::addRow("SKLAD, key repeated, %s of a row deleted meanwhile", qPrintable(operation))
                << "SKLAD" << QVariant(1) << operation << true;
    }
    // Builds the table with A, B and C sharing one key, moves the cursor to B, and either edits or
    // deletes it. The file is then compared row by row in rowid order.
    void writesFindTheirRowByRowid() {
        QFETCH(QString, table);
        QFETCH(QVariant, key);
        QFETCH(QString, operation);
        QFETCH(bool, gone);
        const ForeignTable t = foreignTable(table);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("cudzi.db"));
        makeForeignTable(path, t, key);
        db::Connection c;
        c.open(path);
        Dataset d(c, t.table);
        d.open();
        QVERIFY(d.locate(t.name, QStringLiteral("B")));
        SqlFile file(path);
        // The name is pasted into the statement as a literal, and only B is removed, after the
        // dataset has read all three rows.
        if (gone) file.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = 'B'").arg(table, t.name));
        // Ordering by rowid keeps A, B and C at indexes 0, 1 and 2, which the expected list below
        // relies on.
        const QString rows =
            QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY rowid").arg(t.name, t.changed, table);
        const QStringList before = file.rows(rows);
        QString error;
        if (operation == "edit") {
            d.edit();
            d.field(t.changed).setText(QStringLiteral("zmenené"));
            error = errorOf([&] { d.post(); });
        } else {
            error = errorOf([&] { d.deleteRecord(); });
        }
        if (gone) {
            QCOMPARE(error,
                     QStringLiteral("Záznam sa v tabuľke %1 už nenachádza. Obnovte zoznam.").arg(table));
            QCOMPARE(file.rows(rows), before);
            // A failed edit stays in Edit for another try. A failed delete leaves the dataset in
            // Browse.
            QCOMPARE(d.state(), operation == "edit" ? Dataset::State::Edit : Dataset::State::Browse);
            d.cancel();
            // The dataset still lists B, so nothing was removed from its rows for a write the file
            // did not carry out.
            QCOMPARE(column(d, t.name), (QStringList{"A", "B", "C"}));
            return;
        }
        QCOMPARE(error, QString());
        // Only row B's line, at index 1, changes or disappears. A and C must be as before.
        QStringList after = before;
        if (operation == "edit")
            after[1] = QStringLiteral("B|zmenené");
        else
            after.removeAt(1);
        QCOMPARE(file.rows(rows), after);
        QCOMPARE(column(d, t.name),
                 operation == "edit" ? QStringList({"A", "B", "C"}) : QStringList({"A", "C"}));
    }

    // A write blocked by another connection's exclusive transaction fails after the 50 ms wait,
    // keeps the edit, and succeeds once the lock is gone.
    void lockedFileKeepsTheRecordInEditing() {
        db::Connection c(50);
        c.open(stockPath);
        Dataset d(c, schema::sklad());
        d.open();
        addGoods(d, 1, QStringLiteral("Klinec"), 1);
        d.edit();
        d.field(QStringLiteral("Cena")).setNumber(3);
        {
            SqlFile other(stockPath);
            // BEGIN EXCLUSIVE keeps other connections from writing until this transaction ends.
            other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
            QVERIFY(errorOf([&] { d.post(); }).contains(QStringLiteral("locked")));
            QCOMPARE(d.state(), Dataset::State::Edit);
            // Rolling back releases the lock, so the post after the block can store the price.
            other.exec(QStringLiteral("ROLLBACK"));
        }
        d.post();
        QCOMPARE(SqlFile(stockPath).value(QStringLiteral("SELECT Cena FROM SKLAD")).toDouble(), 3.0);
    }

    // Another program holds the file while a store fails: the rollback cannot read the rows back,
    // so every dataset of the connection keeps them, and a use reads the file again first.
    void rowsSurviveARollbackThatCannotReadThem() {
        // Creates three items through the fixture's connection, before the second connection reads
        // them.
        for (int i = 1; i <= 3; ++i)
            addGoods(*goods, i, QStringLiteral("Vec %1").arg(i), 1);
        db::Connection c(50);
        c.open(stockPath);
        // Both datasets share the connection whose transaction fails, so both are checked after
        // the rollback.
        Dataset first(c, schema::sklad()), second(c, schema::sklad());
        first.setSort({{QStringLiteral("Cislo")}});
        first.open();
        second.open();
        QVERIFY(first.locate(QStringLiteral("Cislo"), 2));
        {
            // Another program holds the file during the store. Its release, taking a statement,
            // runs that statement and ends the hold at the block's end.
            LockingProgram other(stockPath);
            const QString failure = errorOf([&] {
                // The edit and post run inside a transaction. The failure is raised before commit,
                // so the transaction is not committed.
                db::Transaction t(c);
                first.edit();
                first.field(QStringLiteral("Cena")).setNumber(5);
                first.post();
                t.commit();
            });
            QVERIFY(!failure.isEmpty());
            for (Dataset* d : {&first, &second}) {
                // After the failed store both datasets are back in Browse and keep their three
                // rows. first is still on the record it was editing.
                QCOMPARE(d->state(), Dataset::State::Browse);
                QCOMPARE(d->recordCount(), 3);
            }
            QCOMPARE(first.field(QStringLiteral("Nazov")).text(), QStringLiteral("Vec 2"));
            // Still held: a search reports instead of looking through rows that may be old.
            QVERIFY(!errorOf([&] { second.locate(QStringLiteral("Cislo"), 1); }).isEmpty());
            QCOMPARE(second.recordCount(), 3);
            // The released program adds code 9, which the datasets can only see by reading the
            // file again.
            other.release(QStringLiteral("INSERT INTO SKLAD (Cislo, Nazov, MJ, Cena) VALUES (9, 'Nová', 'ks', 1)"));
        }
        for (Dataset* d : {&first, &second})
            QVERIFY(d->locate(QStringLiteral("Cislo"), 9));
        QCOMPARE(first.recordCount(), 4);
        QVERIFY(first.locate(QStringLiteral("Cislo"), 2));
        // The failed edit's price 5 never reached the file, so code 2 still costs 1.
        QCOMPARE(first.field(QStringLiteral("Cena")).number(), 1.0);
    }

    // A file another program blocks for a while: a lock for a moment is waited out; one longer
    // than the wait, or a file made read-only after it was read, is reported, the record stays in
    // editing and goes through once the file takes it again.
    void blockedFileLosesNothing_data() {
        // "moment" locks briefly, "lock" holds until released, and "readonly" sets the immutable
        // flag after the rows are read.
        QTest::addColumn<QString>("blokada");
        QTest::newRow("locked for a moment") << "moment";
        QTest::newRow("locked longer than the wait") << "lock";
        QTest::newRow("made read-only after reading") << "readonly";
    }
    void blockedFileLosesNothing() {
        QFETCH(QString, blokada);
        addGoods(*goods, 1, QStringLiteral("Klinec"), 1);
        addGoods(*goods, 2, QStringLiteral("Skrutka"), 2);
        // A 5000 ms wait outlasts the brief lock, while 50 ms is shorter than either of the longer
        // blocks.
        db::Connection c(blokada == "moment" ? 5000 : 50);
        c.open(stockPath);
        Dataset d(c, schema::sklad());
        d.open();
        d.edit();
        d.field(QStringLiteral("Cena")).setNumber(3);
        std::unique_ptr<LockingProgram> other;
        bool immutable = false;
        if (blokada == "readonly") {
            // chattr needs enough rights and a file system that supports it. If it fails, the row
            // is skipped.
            immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), stockPath}) == 0;
            if (!immutable) QSKIP("the file cannot be made read-only here");
        } else {
            // The second argument is 0.3 for the brief lock and -1 for the lock held until the
            // pointer is reset.
            other = std::make_unique<LockingProgram>(stockPath, blokada == "moment" ? 0.3 : -1);
        }
        // Clears the flag on any exit, including a failed comparison, so the temporary folder can
        // be removed.
        const auto writable = qScopeGuard([&] {
            if (immutable) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), stockPath});
        });
        const QString failure = errorOf([&] { d.post(); });
        if (blokada == "moment") {
            QCOMPARE(failure, QString());
        } else {
            QVERIFY(!failure.isEmpty());
            // The failed post keeps the record in Edit with its price of 3, and the dataset still
            // has both rows.
            QCOMPARE(d.state(), Dataset::State::Edit);
            QCOMPARE(d.field(QStringLiteral("Cena")).number(), 3.0);
            QCOMPARE(d.recordCount(), 2);
            // Ending the other program's lock, or clearing the flag on the next line, makes the
            // file writable again before the retry.
            other.reset();
            if (immutable) immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), stockPath}) != 0;
            d.post();
        }
        // Whichever way the post went through, only Klinec's price changed in the file.
        QCOMPARE(SqlFile(stockPath).rows(QStringLiteral("SELECT Nazov, Cena FROM SKLAD ORDER BY Cislo")),
                 (QStringList{"Klinec|3", "Skrutka|2"}));
        d.refresh();
        QCOMPARE(d.recordCount(), 2);
    }

    void readOnlyFileKeepsTheRecordInEditing() {
        addGoods(*goods, 1, QStringLiteral("Klinec"), 1);
        // Closed before the permissions change, so the next open finds the file read-only.
        connection->close();
        QFile::setPermissions(stockPath, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        // Permissions do not bind an administrator; the file system's immutable flag does.
        const bool immutable =
            QFileInfo(stockPath).isWritable() &&
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), stockPath}) == 0;
        const auto writable = qScopeGuard([&] {
            if (immutable) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), stockPath});
            // Restores owner read and write, so the temporary folder can be cleaned up after the
            // test.
            QFile::setPermissions(stockPath, QFile::ReadOwner | QFile::WriteOwner);
        });
        // Skips when the file stayed writable and could not be made immutable, since nothing would
        // then refuse the write.
        if (QFileInfo(stockPath).isWritable() && !immutable) QSKIP("the file cannot be made read-only here");
        connection->open(stockPath); // SQLite opens it for reading only
        goods->open();
        goods->edit();
        goods->field(QStringLiteral("Nazov")).setText(QStringLiteral("Skrutka"));
        // The engine's text names the read-only database, and the edit stays in Edit with the
        // typed name.
        QVERIFY(errorOf([&] { goods->post(); }).contains(QStringLiteral("readonly")));
        QCOMPARE(goods->state(), Dataset::State::Edit);
        QCOMPARE(goods->field(QStringLiteral("Nazov")).text(), QStringLiteral("Skrutka"));
        goods->cancel();
        // Cancelling brings back the stored name.
        QCOMPARE(goods->field(QStringLiteral("Nazov")).text(), QStringLiteral("Klinec"));
    }

    // Writes one invoice header into one file and one stock movement into an attached file within
    // a single transaction. An error before commit must leave both files without the rows.
    void storeCommitsBothFilesOrNeither() {
        const QString invoicePath =
            copyTemplate(QStringLiteral("format_d.db"), dir.filePath(QStringLiteral("doklady.db")));
        db::Connection invoices;
        invoices.open(invoicePath);
        // Attaching a path that does not exist must fail and must not create the file.
        QVERIFY(errorOf([&] {
                    invoices.attach(dir.filePath(QStringLiteral("nie je.db")), QStringLiteral("sklad"));
                }).contains(QStringLiteral("neexistuje")));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nie je.db"))));
        invoices.attach(stockPath, QStringLiteral("sklad"));
        Dataset headers(invoices, schema::faktury());
        // The third argument names the attached database, so this dataset works on the stock
        // file's TOVAR.
        Dataset stock(invoices, schema::tovar(), QStringLiteral("sklad"));
        headers.open();
        stock.open();
        // With `fail` set, the store throws after both posts and before commit, so the transaction
        // ends uncommitted.
        auto store = [&](bool fail) {
            db::Transaction t(invoices);
            headers.append();
            headers.field(QStringLiteral("Doklad")).setText(QStringLiteral("2024001"));
            headers.post();
            stock.append();
            stock.field(QStringLiteral("Pohyb")).setBoolean(false);
            stock.field(QStringLiteral("Objem")).setNumber(-2);
            stock.field(QStringLiteral("Doklad")).setText(QStringLiteral("2024001"));
            stock.post();
            if (fail) throw db::Error(QStringLiteral("výpadok"));
            t.commit();
        };
        // The message of the thrown error reaches the caller unchanged.
        QCOMPARE(errorOf([&] { store(true); }), QStringLiteral("výpadok"));
        QCOMPARE(headers.recordCount(), 0); // reloaded: the rows are gone from the file
        QCOMPARE(stock.recordCount(), 0);
        QCOMPARE(SqlFile(invoicePath).value(QStringLiteral("SELECT count(*) FROM Faktury")).toInt(), 0);
        QCOMPARE(SqlFile(stockPath).value(QStringLiteral("SELECT count(*) FROM TOVAR")).toInt(), 0);
        // The same store without the throw commits both rows.
        store(false);
        QCOMPARE(SqlFile(invoicePath)
                     .rows(QStringLiteral("SELECT Doklad, Platca_dph, Uhrada, Vystavena FROM Faktury")),
                 QStringList{"2024001|1|0|0"}); // the columns' defaults
        QCOMPARE(SqlFile(stockPath).rows(QStringLiteral("SELECT Pohyb, Objem, Doklad FROM TOVAR")),
                 QStringList{"0|-2|2024001"});
        // The journal mode is still delete after the attach and the transactions.
        QCOMPARE(SqlFile(stockPath).value(QStringLiteral("PRAGMA journal_mode")).toString(),
                 QStringLiteral("delete"));
    }

    // Each disableControls needs its own enableControls. Only the last enable emits reset, once
    // per dataset, while the detail keeps following the master in between.
    void suspendedControlsLetTheDetailCatchUpOnce() {
        for (int i = 1; i <= 3; ++i)
            addGoods(*goods, i, QStringLiteral("Vec %1").arg(i), 1);
        SqlFile file(stockPath);
        // Only item 3 gets a movement, with Objem 33.
        file.exec(QStringLiteral("INSERT INTO TOVAR (ID_Sklad, Pohyb, Objem) VALUES (3, 1, 33)"));
        int goodsResets = 0, detailResets = 0;
        connect(goods.get(), &Dataset::reset, this, [&] { ++goodsResets; });
        connect(movements.get(), &Dataset::reset, this, [&] { ++detailResets; });
        goods->disableControls();
        goods->disableControls();
        goods->first();
        // Steps past the last record. The cursor stays on item 3, whose movement the detail must
        // hold.
        while (!goods->eof())
            goods->next();
        // Read while suspended: the detail still holds the current master's rows.
        QCOMPARE(column(*movements, QStringLiteral("Objem")), QStringList{"33"});
        // One enable of two leaves the controls suspended, so no reset is emitted yet.
        goods->enableControls();
        QCOMPARE(goodsResets + detailResets, 0);
        goods->enableControls();
        // The master and the detail each emit a single reset, however many moves happened while
        // suspended.
        QCOMPARE(goodsResets, 1);
        QCOMPARE(detailResets, 1);
        QCOMPARE(movements->recordCount(), 1);
    }

    // Closing the connection makes its datasets inactive and drops an unposted edit. Any later use
    // reports that no database is connected.
    void closingTheConnectionClosesItsDatasets() {
        addGoods(*goods, 1, QStringLiteral("A"), 1);
        goods->edit();
        goods->field(QStringLiteral("Nazov")).setText(QStringLiteral("neuložené"));
        connection->close();
        QVERIFY(!goods->isActive() && !movements->isActive());
        QCOMPARE(errorOf([&] { goods->first(); }), QStringLiteral("Databáza nie je pripojená."));
        // The unposted name never reaches the file, which still holds "A".
        QCOMPARE(SqlFile(stockPath).value(QStringLiteral("SELECT Nazov FROM SKLAD")).toString(),
                 QStringLiteral("A"));
    }
};

// Runs the tests under QCoreApplication, without a GUI application, which is enough for the
// datasets and the model.
QTEST_GUILESS_MAIN(TestDataset)
#include "test_dataset.moc"
