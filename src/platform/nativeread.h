#pragma once
// Reading a register's rows through SQLite's own interface on the Qt connection's handle. A register
// of thousands of invoices of sixty columns is read again whenever another program changed its
// file; Qt's generic result (every value a QVariant, every text UTF-16, read once into a cache and
// copied out again) costs several times what SQLite needs. The values are the same either way: each
// is read as its column's kind by the rules of fieldvalues.h.
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

#include "platform/columns.h"

class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

namespace db {

// SQLite's handle of an open Qt connection, when the driver runs on the very SQLite library this
// program is linked with; null otherwise (a driver with its own copy of SQLite), and then rows are
// read through Qt SQL.
sqlite3* nativeHandle(const QSqlDatabase& db);

// Where the next row read goes: its values, the columns whose stored value the kind does not read,
// and its rowid. The lists may be those of a row read before; the reader overwrites them.
struct RowBuffer {
    QList<QVariant>& values;
    QList<int>& unreadable;
    qint64& rowid;
};
using NextRow = std::function<RowBuffer()>;

// A SELECT of the given columns, prepared once and run as often as needed. Each run is reset when
// it ends, however it ends, so no read keeps the file locked between operations.
class NativeSelect {
public:
    // Throws Error when SQLite refuses the statement.
    NativeSelect(sqlite3* db, const QString& sql);
    ~NativeSelect();
    NativeSelect(const NativeSelect&) = delete;
    NativeSelect& operator=(const NativeSelect&) = delete;

    QString sql() const { return m_sql; }
    // Binds the values (no value binds NULL) and reads every row into the buffer `nextRow` gives:
    // the statement selects the columns, then the rowid. Throws Error when SQLite fails half-way.
    void run(const QVariantList& values, const QList<Column>& columns, const NextRow& nextRow);

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
    QString m_sql;
};

} // namespace db
