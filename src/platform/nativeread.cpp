#include "platform/nativeread.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <dlfcn.h>
#include <sqlite3.h>

#include "platform/database.h"
#include "platform/fieldvalues.h"

namespace db {

namespace {

// The base address of the loaded library that defines `symbol`; null when none does.
const void* libraryOf(const void* symbol) {
    Dl_info info{};
    return symbol && dladdr(symbol, &info) ? info.dli_fbase : nullptr;
}

// Whether the driver calls the SQLite this program calls: the library its plugin resolves
// sqlite3_step to must be the one this program's sqlite3_step lives in. A handle of another copy
// of SQLite must never reach this program's functions.
bool sameSqlite(const QSqlDriver* driver) {
    // The driver's class, and so its meta-object, lives in the plugin.
    Dl_info plugin{};
    if (!dladdr(driver->metaObject(), &plugin) || !plugin.dli_fname) return false;
    void* handle = dlopen(plugin.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) return false;
    const void* theirs = dlsym(handle, "sqlite3_step");
    dlclose(handle);
    const void* ours = libraryOf(reinterpret_cast<const void*>(&sqlite3_step));
    return ours && libraryOf(theirs) == ours;
}

// The value of a cell of the given SQLite type (the type as stored: each getter below reads its own
// type, so SQLite converts nothing). The cell is read through its value object: one call into the
// statement per cell instead of two, and the value's getters take no lock. The object is SQLite's
// unprotected kind, safe because a connection is only ever used by the thread that opened it.
QVariant cell(const Column& c, sqlite3_value* v, int type) {
    switch (type) {
    case SQLITE_INTEGER:
        return fromSqlInteger(c, sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return fromSqlReal(c, sqlite3_value_double(v));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return fromSqlText(c, QByteArrayView(text, sqlite3_value_bytes(v)));
    }
    default: { // a blob, as the driver hands it
        const void* blob = sqlite3_value_blob(v);
        return fromSql(c, QByteArray(static_cast<const char*>(blob), sqlite3_value_bytes(v)));
    }
    }
}

int bind(sqlite3_stmt* s, int i, const QVariant& v) {
    if (!v.isValid() || v.isNull()) return sqlite3_bind_null(s, i);
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return sqlite3_bind_int64(s, i, v.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(s, i, v.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return sqlite3_bind_blob64(s, i, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray t = v.toString().toUtf8();
        return sqlite3_bind_text64(s, i, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    }
}

} // namespace

sqlite3* nativeHandle(const QSqlDatabase& db) {
    const QSqlDriver* driver = db.driver();
    if (!driver || !db.isOpen()) return nullptr;
    const QVariant v = driver->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    static const bool same = sameSqlite(driver); // one plugin serves every connection
    return same ? *static_cast<sqlite3* const*>(v.constData()) : nullptr;
}

NativeSelect::NativeSelect(sqlite3* db, const QString& sql) : m_db(db), m_sql(sql) {
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_statement, nullptr) != SQLITE_OK) {
        const Error problem(QString::fromUtf8(sqlite3_errmsg(db)), sqlite3_errcode(db));
        sqlite3_finalize(m_statement);
        throw problem;
    }
}

NativeSelect::~NativeSelect() {
    sqlite3_finalize(m_statement);
}

void NativeSelect::run(const QVariantList& values, const QList<Column>& columns, const NextRow& nextRow) {
    // The connection's own lock is held for the whole read: SQLite takes it again for every value,
    // and taken by the thread that holds it already it costs next to nothing.
    struct Reset {
        sqlite3* db;
        sqlite3_stmt* s;
        ~Reset() {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            sqlite3_mutex_leave(sqlite3_db_mutex(db));
        }
    } reset{m_db, m_statement};
    sqlite3_mutex_enter(sqlite3_db_mutex(m_db));
    for (int i = 0; i < values.size(); ++i)
        if (bind(m_statement, i + 1, values[i]) != SQLITE_OK)
            throw Error(QString::fromUtf8(sqlite3_errmsg(m_db)), sqlite3_errcode(m_db));
    const int n = int(columns.size());
    int step;
    while ((step = sqlite3_step(m_statement)) == SQLITE_ROW) {
        const RowBuffer row = nextRow();
        row.values.resize(n);
        row.unreadable.clear();
        QVariant* out = row.values.data();
        for (int c = 0; c < n; ++c) {
            sqlite3_value* v = sqlite3_column_value(m_statement, c);
            const int type = sqlite3_value_type(v);
            if (type == SQLITE_NULL) {
                if (out[c].isValid()) out[c] = QVariant();
                continue;
            }
            out[c] = cell(columns[c], v, type);
            if (!out[c].isValid()) row.unreadable.append(c);
        }
        row.rowid = sqlite3_column_int64(m_statement, n);
    }
    if (step != SQLITE_DONE) throw Error(QString::fromUtf8(sqlite3_errmsg(m_db)), sqlite3_errcode(m_db));
}

} // namespace db
