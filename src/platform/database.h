#pragma once
// A connection to one register database: an SQLite 3 file the user already has. Only this layer
// and the datasets over it talk to Qt SQL.
//
//     db::Connection invoices;
//     invoices.open(path);                        // db::Error: missing, a folder, no database
//     invoices.attach(stockPath, "sklad");        // stock tables reachable as sklad.TOVAR
//     db::Dataset headers(invoices, schema::faktury());
//     db::Dataset movements(invoices, schema::tovar(), "sklad");
//     {
//         db::Transaction t(invoices);            // an error before commit() rolls back
//         ... headers.append(); ... headers.post(); ... movements.append(); ... movements.post();
//         t.commit();
//     }
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/columns.h"
#include "platform/errors.h"

class QSqlDatabase;
class QSqlError;
struct sqlite3;

namespace db {

class Dataset;

// An error of the database layer: a file that cannot be opened, a write the file refuses, a value
// the column does not take. It ends the running command and reaches the general error report.
// An error SQLite reported carries its result code, so the text for the user can be made where the
// file is known.
class Error : public AppError {
public:
    explicit Error(const QString& message, int sqliteCode = 0)
        : AppError(message), m_sqliteCode(sqliteCode) {}
    int sqliteCode() const { return m_sqliteCode; }

private:
    int m_sqliteCode;
};

// The user's text for a result SQLite gave on `files` (a result code, primary or extended, and the
// engine's own text): for the common results (not a database, damaged, in use by another program
// even after `busyTimeoutMs` of waiting, read-only, disk full or failing, a file that cannot be
// opened) a Slovak sentence that names the files and what the user can do, with the engine's text
// after it in parentheses; for any other result the engine's text alone.
QString explainResult(int code, const QString& engineText, const QStringList& files, int busyTimeoutMs);

class Connection {
public:
    // How long a statement waits for a lock another program holds before it gives up. What runs
    // while the error goes to the report (the rollback's re-read) does not wait again: a command
    // waits once, then reports.
    explicit Connection(int busyTimeoutMs = 5000);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens an existing database file; never creates one (the driver would make a missing file
    // and open a temporary database for an empty name). Any path works: blanks, Slovak letters,
    // '?', '#', '%'. Throws Error when the path names no regular file or the file is no database.
    void open(const QString& path);
    // Closes the datasets over this connection, then the file.
    void close();
    // Puts the file into rollback-journal mode: only then does one transaction over it and an
    // attached file commit both files or neither (a file left in WAL mode by another program
    // would not). Throws Error when another program holds the file open in WAL mode.
    void useRollbackJournal();
    // Refuses a table of the file that no record could ever be written into: a view under the
    // table's name, a table without row numbers (WITHOUT ROWID), or one with a column that must
    // have a value, has no default and is none of the program's. A missing table passes (opening
    // the dataset says so). Throws Error naming the table and the reason.
    void checkWritable(const Table& table) const;
    bool isOpen() const { return m_open; }
    QString path() const { return m_path; }

    // A store that writes several rows runs in one transaction, so a failure leaves nothing
    // half-written. rollback() also reloads every open dataset of this connection, since their
    // rows no longer match the file; one that cannot be read keeps its rows, marked to be read
    // again before it is used. It throws only when the ROLLBACK itself failed. Datasets of another
    // connection that show an attached file are the caller's to refresh (after a commit too).
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return m_inTransaction; }

    // Makes a second existing file reachable as <alias>.<table> (the invoice store writes stock
    // movements in the same transaction as the invoice). The alias is a fixed name of the program.
    void attach(const QString& path, const QString& alias);
    void detach(const QString& alias);

    // The file of a schema: "main" or an alias.
    QString fileOf(const QString& schema) const;
    // The user's text (explainResult) for an error of this connection on the file of `schema`
    // ("main" or an alias); with no schema, on any of its files.
    QString explain(int sqliteCode, const QString& engineText, const QString& schema = {}) const;
    QString explain(const QSqlError& error, const QString& schema = {}) const;

    // SQLite's data_version of a schema ("main" or an alias): it changes whenever another
    // connection, in this program or another, commits a change to that file.
    qint64 dataVersion(const QString& schema) const;

    // Whether datasets read their rows through SQLite's own interface (see nativeread.h) rather
    // than through Qt SQL; the values are the same either way.
    bool readsNatively() const { return m_native != nullptr; }
    // Reads through Qt SQL from now until the file is opened again (to compare the two ways).
    void readThroughQt() { m_native = nullptr; }

private:
    friend class Dataset;
    QSqlDatabase handle() const;
    void add(Dataset* d) { m_datasets.append(d); }
    void remove(Dataset* d) { m_datasets.removeAll(d); }
    void checkOpen() const;
    static int waitForLock(void* connection, int attempt);

    QString m_name; // Qt's connection name, unique per connection
    QString m_path;
    int m_busyTimeoutMs;
    QElapsedTimer m_lockWait; // since the present wait for a lock began
    bool m_open = false;
    sqlite3* m_native = nullptr; // SQLite's handle of the open file, when this program may use it
    bool m_inTransaction = false;
    QList<Dataset*> m_datasets;
    QHash<QString, QString> m_attached; // the attached files by alias
    // Writes made through this connection's datasets, by table: a dataset that made all of them,
    // and whose file no one else changed, holds what the file holds.
    QHash<QString, quint64> m_writes;
};

// Begins a transaction and rolls it back unless commit() is called: an error thrown half-way
// through a store leaves the files as they were. A ROLLBACK that fails goes to the general error
// report.
class Transaction {
public:
    explicit Transaction(Connection& c) : m_connection(c) { c.begin(); }
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Connection& m_connection;
    bool m_done = false;
};

// The error of a failed Qt SQL statement, with its SQLite result code.
Error sqlError(const QSqlError& error);

// Double-quoted SQL name; throws for anything but a plain identifier, so no text from outside can
// ever shape a statement.
QString quoteName(const QString& name);

// "file://<percent-encoded absolute path>?mode=rw": SQLite opens only an existing file this way.
QString openUri(const QString& path);

} // namespace db
