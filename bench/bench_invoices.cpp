// How fast the invoice register is at a realistic size: 10 000 invoices of up to 30 rows, with a
// stock of 1 000 goods and the movements of their invoices. Prints the times to bind the register
// at start, to show its window, to sort by each order, to sum the income, and to store a 30-row
// invoice through the store command's operation against raw SQLite inserting the same header,
// rows and movements in one transaction on the same files with the same settings.
// Targets (Release build): binding, showing and each sort within 200 ms; the income total within
// 50 ms; the store at most twice the raw insert.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "benchtime.h"
#include "editor/uFaktura.h"
#include "platform/dataset.h"
#include "platform/radiogroup.h"
#include "registers/uDoklady.h"
#include "support/document.h"
#include "support/environment.h"

namespace {

// Also bounds the invoice numbers: header i gets the number 2020000 + i, so the fill's numbers run
// from 2020001 to 2030000, all digits, and never match the S or R numbers counted at the end.
const int invoices = 10000;
const int goodsCount = 1000;
// Serves twice: each filled invoice gets 1 + i % 30 rows (i = 1 gives 2, i = 29 gives 30, i = 30
// gives 1), and the invoice stored through the editor has exactly 30 rows.
const int rowsPerStore = 30;

QString customer(int i) {
    return syllableName(i) + QStringLiteral(" s.r.o.");
}

// Any failed statement ends the benchmark with the SQL and the driver's error, so a schema
// mismatch stops the run instead of being timed.
void run(QSqlQuery& q, const QString& sql) {
    if (!q.exec(sql)) qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

// A plain connection to the invoice file with the stock file attached as "sklad".
QSqlDatabase withStock(const QString& name, const QString& invoicePath, const QString& stockPath) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(invoicePath);
    if (!db.open()) qFatal("cannot open %s", qPrintable(invoicePath));
    QSqlQuery q(db);
    // Statements on this connection reach the stock tables as sklad.SKLAD and sklad.TOVAR, while
    // plain table names go to the invoice file.
    q.prepare(QStringLiteral("ATTACH DATABASE ? AS sklad"));
    q.addBindValue(stockPath);
    if (!q.exec()) qFatal("cannot attach %s", qPrintable(stockPath));
    return db;
}

void fill(const QString& invoicePath, const QString& stockPath) {
    {
        QSqlDatabase db = withStock(QStringLiteral("fill"), invoicePath, stockPath);
        QSqlQuery q(db);
        // One transaction spans both files, so the whole fill commits once.
        run(q, QStringLiteral("BEGIN"));
        QSqlQuery goods(db);
        goods.prepare(QStringLiteral(
            "INSERT INTO sklad.SKLAD (Cislo, Nazov, MJ, Cena, DPH, Stav) VALUES (?, ?, 'ks', ?, 20, 1000)"));
        // Goods get Cislo 1 to 1000 and price (g % 97) / 4, e.g. g = 98 gives 0.25; the movements
        // below refer to them by ID_Sklad in the same 1 to 1000 range.
        for (int g = 1; g <= goodsCount; ++g) {
            goods.addBindValue(g);
            goods.addBindValue(QStringLiteral("Tovar %1").arg(g));
            goods.addBindValue(double(g % 97) / 4);
            goods.exec();
        }
        QSqlQuery header(db), row(db), move(db);
        header.prepare(QStringLiteral("INSERT INTO Faktury (Doklad, Dat_vznik, Dat_splatnost, Variabilny_s, "
                                      "Meno_odb, Mesto_odb, Uhrada, DPH, "
                                      "Vystavena, Platca_dph) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"));
        row.prepare(
            QStringLiteral("INSERT INTO Polozky (ID_Faktury, Kod, Nazov, Pocet, MJ, Cena_MJ, DPH, Zaloha, "
                           "Zlava, Typ) VALUES (?, ?, ?, ?, 'ks', ?, 20, 0, 0, ?)"));
        move.prepare(
            QStringLiteral("INSERT INTO sklad.TOVAR (ID_Sklad, Pohyb, Objem, Zmena, Doklad, Subjekt) "
                           "VALUES (?, 1, ?, '2024-03-05', ?, 'Fakturácia položky')"));
        const QDate start(2020, 1, 1);
        // Issue dates cycle through 1500 days from 2020-01-01 in steps of 7 (i = 300 gives 2100 %
        // 1500 = 600 days), and each invoice falls due 14 days after issue.
        for (int i = 1; i <= invoices; ++i) {
            const QString number = QString::number(2020000 + i);
            header.addBindValue(number);
            header.addBindValue(start.addDays(i * 7 % 1500).toString(Qt::ISODate));
            header.addBindValue(start.addDays(i * 7 % 1500 + 14).toString(Qt::ISODate));
            header.addBindValue(2020000 + i);
            header.addBindValue(customer(i));
            header.addBindValue(customer(i % 211).left(9));
            header.addBindValue(double(i % 5000) + 0.25);
            header.addBindValue(double(i % 1000) / 6);
            header.addBindValue(i % 4);
            header.exec();
            // The header's new key ties its rows to it.
            const qint64 id = header.lastInsertId().toLongLong();
            for (int r = 0; r < 1 + i % rowsPerStore; ++r) {
                // Spreads rows over the stock: i = 1, r = 0 gives goods 32.
                const int g = 1 + (i * 31 + r) % goodsCount;
                // Even rows are goods (Typ 1) and each logs one movement taking its quantity of 1
                // to 5 out of stock; odd rows are typed by hand and touch no stock.
                const bool goodsRow = r % 2 == 0;
                row.addBindValue(id);
                row.addBindValue(QString::number(g));
                row.addBindValue(QStringLiteral("Tovar %1").arg(g));
                row.addBindValue(double(1 + r % 5));
                row.addBindValue(double(g % 97) / 4);
                row.addBindValue(goodsRow ? 1 : 0);
                row.exec();
                if (!goodsRow) continue;
                move.addBindValue(g);
                move.addBindValue(-double(1 + r % 5));
                move.addBindValue(number);
                move.exec();
            }
        }
        run(q, QStringLiteral("COMMIT"));
        db.close();
    }
    // The name is freed so it could be used again.
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

// "journal mode X, synchronous N" of a connection.
QString journalAndSync(const QSqlDatabase& db) {
    QSqlQuery q(db);
    // SQLite reports the journal mode by name and synchronous as a number; the string is only
    // compared and printed.
    run(q, QStringLiteral("PRAGMA journal_mode"));
    q.next();
    const QString journal = q.value(0).toString();
    run(q, QStringLiteral("PRAGMA synchronous"));
    q.next();
    return QStringLiteral("journal mode %1, synchronous %2").arg(journal, q.value(0).toString());
}

// The editor's invoice to store: 30 rows, every other one goods of the stock.
void fillEditor() {
    TfUdaje& w = *fUdaje;
    w.edMenoOdb->setText(customer(1));
    // Odd rows are goods, so 15 goods rows and 15 hand-typed rows, with codes 13 to 390.
    for (int r = 1; r <= rowsPerStore; ++r) {
        polozka(w, r,
                {QString::number(r * 13), QStringLiteral("Tovar %1").arg(r * 13), QStringLiteral("2"),
                 QStringLiteral("ks"), QStringLiteral("3,25"), QStringLiteral("20"), QStringLiteral("0"),
                 QStringLiteral("0")},
                r % 2 ? PolozkaTovar : PolozkaRucne);
    }
}

// The same header, rows and movements in one transaction, written with plain SQL.
double rawStore(QSqlDatabase db, int n) {
    QElapsedTimer t;
    // The timing covers everything from building the statement to the commit, as the store's
    // timing covers its whole call.
    t.start();
    QSqlQuery q(db);
    run(q, QStringLiteral("BEGIN"));
    QSqlQuery header(db);
    QStringList columns, marks;
    for (const db::Column& c : fFaktury->sqlFaktury->columns()) {
        // The key is left to SQLite; Web_odb is also left out of the insert.
        if (c.name == QLatin1String("ID_Faktury") || c.name == QLatin1String("Web_odb")) continue;
        columns << c.name;
        marks << QStringLiteral("?");
    }
    header.prepare(
        QStringLiteral("INSERT INTO Faktury (%1) VALUES (%2)").arg(columns.join(','), marks.join(',')));
    // The values themselves don't matter here, only that every column is written; the R prefix
    // keeps these rows apart from the editor's S numbers in the final count.
    for (const QString& c : std::as_const(columns))
        header.addBindValue(c == QLatin1String("Doklad") ? QVariant(QStringLiteral("R%1").arg(n))
                                                         : QVariant(1));
    if (!header.exec()) qFatal("%s", qPrintable(header.lastError().text()));
    const qint64 id = header.lastInsertId().toLongLong();
    QSqlQuery row(db), move(db);
    row.prepare(
        QStringLiteral("INSERT INTO Polozky (ID_Faktury, Kod, Nazov, Pocet, MJ, Cena_MJ, DPH, Zaloha, "
                       "Zlava, Typ) VALUES (?, ?, ?, 2, 'ks', 3.25, 20, 0, 0, ?)"));
    move.prepare(QStringLiteral("INSERT INTO sklad.TOVAR (ID_Sklad, Pohyb, Objem, Zmena, Doklad, Subjekt) "
                                "VALUES (?, 0, -2, '2024-03-05', ?, 'Fakturácia položky')"));
    // Odd rows are goods with a movement, as in fillEditor: 30 rows and 15 movements per store.
    for (int r = 1; r <= rowsPerStore; ++r) {
        row.addBindValue(id);
        row.addBindValue(QString::number(r * 13));
        row.addBindValue(QStringLiteral("Tovar %1").arg(r * 13));
        row.addBindValue(r % 2);
        row.exec();
        if (r % 2 == 0) continue;
        move.addBindValue(r * 13);
        move.addBindValue(QStringLiteral("R%1").arg(n));
        move.exec();
    }
    run(q, QStringLiteral("COMMIT"));
    return ms(t);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The invoice and stock files are filled before any register binds them.
    TestFolders folders;
    folders.writeSupplier(sampleSupplier());
    const QString invoicePath = folders.inProgram(QStringLiteral("DB/doklady.db"));
    const QString stockPath = folders.inProgram(QStringLiteral("DB/polozky.db"));
    fill(invoicePath, stockPath);
    // The raw writes go to copies of the files: in the program's files they would be another
    // program's changes, which the store reads before its number search.
    const QString rawInvoicePath = folders.inProgram(QStringLiteral("DB/raw_doklady.db"));
    const QString rawStockPath = folders.inProgram(QStringLiteral("DB/raw_polozky.db"));
    // Copied right after the fill, so both sides write to files of the same content and size.
    if (!QFile::copy(invoicePath, rawInvoicePath) || !QFile::copy(stockPath, rawStockPath))
        qFatal("cannot copy the register files");
    ScriptedDialogs dlg;
    ProgramWindows windows;
    QElapsedTimer t;

    std::vector<double> binds;
    // Each call binds the register anew; the median of 5 damps a single slow run.
    for (int i = 0; i < 5; ++i) {
        t.start();
        fFaktury->FormCreate();
        binds.push_back(ms(t));
    }
    std::printf("bind the register of %d invoices:     %8.1f ms (median of 5)\n", invoices, median(binds));

    t.start();
    fUdaje->btDatabaza->trigger();
    // Events are processed so the window's showing is counted, not only its request.
    app.processEvents();
    std::printf("show its window:                          %8.1f ms\n", ms(t));

    // Items 1 to 5 then 0: each click picks a different item than the one before, and the register
    // ends on item 0.
    for (int i : {1, 2, 3, 4, 5, 0}) {
        t.start();
        fFaktury->rgZorad->item(i)->click();
        app.processEvents();
        // The field width pads each label to 30 characters, e.g. a 10-character label gets 20
        // spaces, so the times line up.
        std::printf("sort by \"%s\": %*s%8.1f ms\n", qPrintable(fFaktury->rgZorad->item(i)->text().trimmed()),
                    int(30 - fFaktury->rgZorad->item(i)->text().trimmed().size()), "", ms(t));
    }

    std::vector<double> totals;
    for (int i = 0; i < 5; ++i) {
        t.start();
        fFaktury->btPrijem->click();
        totals.push_back(ms(t));
    }
    std::printf("income total:                             %8.1f ms (median of 5)\n", median(totals));
    // Another program changed the file before each total: the headers are read again.
    std::vector<double> changed;
    for (int i = 0; i < 5; ++i) {
        {
            QSqlDatabase other =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(invoicePath);
            other.open();
            QSqlQuery q(other);
            // A real content change to header 1, so the next total has to read the headers again.
            run(q, QStringLiteral("UPDATE Faktury SET Uhrada = Uhrada + 1 WHERE ID_Faktury = 1"));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        t.start();
        fFaktury->btPrijem->click();
        changed.push_back(ms(t));
    }
    std::printf("income total, the file changed elsewhere: %8.1f ms (median of 5)\n", median(changed));

    fillEditor();
    std::vector<double> stores, raws;
    QSqlDatabase raw = withStock(QStringLiteral("raw"), rawInvoicePath, rawStockPath);
    // Both sides commit to two files of the same size on the same disk, each commit synced as the
    // settings say.
    const QString settings = journalAndSync(raw);
    int compared = 0;
    // Opens nothing: connections are only looked up. The raw connection is skipped by name because
    // its raw_doklady.db path also contains doklady.db.
    for (const QString& name : QSqlDatabase::connectionNames()) {
        const QSqlDatabase program = QSqlDatabase::database(name, false);
        if (name == QLatin1String("raw") || !program.databaseName().contains(QLatin1String("doklady.db")))
            continue;
        ++compared;
        if (journalAndSync(program) != settings)
            qFatal("the program's connection has %s, the raw one %s", qPrintable(journalAndSync(program)),
                   qPrintable(settings));
    }
    // Without this check a missing program connection would let the settings comparison pass with
    // nothing compared.
    if (compared == 0) qFatal("the program's connection to the invoice file was not found");
    std::printf("%s on both connections\n", qPrintable(settings));
    // Odd count so the median is one real run; store and raw insert alternate, so a busy machine
    // slows both alike, and each pair gets its own number S0..S20 and R0..R20.
    for (int n = 0; n < 21; ++n) {
        fUdaje->edFaktura->setText(QStringLiteral("S%1").arg(n));
        t.start();
        if (!fFaktury->uloz_DB()) qFatal("the store failed");
        stores.push_back(ms(t));
        raws.push_back(rawStore(raw, n));
    }
    {
        // The same work on both sides: as many headers, item rows and stock movements.
        QSqlDatabase program = withStock(QStringLiteral("check"), invoicePath, stockPath);
        // Filled as 'S%' or 'R%', a prefix match, so only the headers of this loop and their rows
        // and movements count.
        const QString count = QStringLiteral(
            "SELECT (SELECT count(*) FROM Faktury WHERE Doklad LIKE '%1%'), (SELECT count(*) FROM Polozky p "
            "JOIN Faktury f ON f.ID_Faktury = p.ID_Faktury WHERE f.Doklad LIKE '%1%'), "
            "(SELECT count(*) FROM sklad.TOVAR WHERE Doklad LIKE '%1%')");
        QStringList written;
        for (const char* side : {"S", "R"}) {
            // S counts through the check connection on the program's files, R through the raw one
            // on the copies.
            QSqlQuery q(*side == 'S' ? program : raw);
            run(q, count.arg(QLatin1String(side)));
            q.next();
            written << QStringLiteral("%1 headers, %2 item rows, %3 movements")
                           .arg(q.value(0).toInt())
                           .arg(q.value(1).toInt())
                           .arg(q.value(2).toInt());
        }
        // A mismatch aborts, so the printed ratio always compares the same number of headers, rows
        // and movements.
        if (written[0] != written[1])
            qFatal("uloz_DB wrote %s, the raw insert %s", qPrintable(written[0]), qPrintable(written[1]));
        std::printf("each side wrote %s\n", qPrintable(written[0]));
    }
    raw.close();
    const double store = median(stores), plain = median(raws);
    std::printf("store a %d-row invoice (uloz_DB):         %8.2f ms (median of 21)\n", rowsPerStore, store);
    std::printf("raw SQLite, same rows and movements:      %8.2f ms (median of 21)\n", plain);
    // Above 1 the store is slower, e.g. 6 ms against 3 ms prints 2.00, the limit of the target.
    std::printf("ratio:                                    %8.2f\n", store / plain);
    // Dialog problems are printed but do not change the exit code.
    if (!dlg->problems().isEmpty()) std::printf("dialogs: %s\n", qPrintable(dlg->problems()));
    return 0;
}
