#include "platform/database.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <algorithm>
#include <exception>
#include <iterator>
#include <sqlite3.h>

#include "platform/dataset.h"
#include "platform/errors.h"
#include "platform/nativeread.h"
#include "platform/numbers.h"

namespace db {

namespace {

const QString driver = QStringLiteral("QSQLITE");

QString uniqueName() {
    static QAtomicInteger<int> counter;
    return QStringLiteral("zorvan-db-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

// A path names an existing database only when it is a regular file.
void checkFile(const QString& path) {
    if (path.isEmpty()) throw Error(QStringLiteral("Nie je zadaná cesta k databáze."));
    const QFileInfo info(path);
    if (!info.exists()) throw Error(QStringLiteral("Databáza \"%1\" neexistuje.").arg(path));
    if (!info.isFile()) throw Error(QStringLiteral("\"%1\" nie je súbor databázy.").arg(path));
}

void exec(const Connection& c, QSqlDatabase db, const QString& sql, const QString& failure) {
    QSqlQuery q(db);
    if (!q.exec(sql)) throw Error(failure + QStringLiteral(" ") + c.explain(q.lastError()));
}

// The engine's own text, without what Qt adds ("Unable to fetch row").
QString engineText(const QSqlError& e) {
    return e.databaseText().isEmpty() ? e.text() : e.databaseText();
}

int resultCode(const QSqlError& e) {
    return e.nativeErrorCode().toInt();
}

// A plain identifier: an ASCII letter or '_', then ASCII letters, digits or '_'.
bool isIdentifier(const QString& name) {
    const auto letter = [](char16_t c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
    };
    if (name.isEmpty() || !letter(name.front().unicode())) return false;
    for (const QChar c : name)
        if (!letter(c.unicode()) && !(c.unicode() >= u'0' && c.unicode() <= u'9')) return false;
    return true;
}

} // namespace

QString explainResult(int code, const QString& engineText, const QStringList& files, int busyTimeoutMs) {
    QStringList quoted;
    for (const QString& f : files)
        quoted << QLatin1Char('"') + f + QLatin1Char('"');
    const QString named = quoted.join(QStringLiteral(" alebo "));
    QString sentence;
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        sentence = QStringLiteral("Súbor %1 nie je databáza. Pripojte súbor databázy programu alebo vytvorte "
                                  "novú databázu.");
        break;
    case SQLITE_CORRUPT:
        sentence =
            QStringLiteral("Databáza %1 je poškodená. Obnovte ju zo zálohy alebo pripojte inú databázu.");
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        sentence = QStringLiteral("Databázu %1 práve používa iný program a ani po %2 s čakania ju neuvoľnil. "
                                  "Skúste to znova, keď ten program skončí prácu s databázou.")
                       .arg(QStringLiteral("%1"), num::shortest(busyTimeoutMs / 1000.0));
        break;
    case SQLITE_READONLY:
        sentence =
            QStringLiteral("Do databázy %1 sa nedá zapisovať: súbor alebo jeho priečinok je len na "
                           "čítanie. Povoľte zápis alebo pripojte databázu, do ktorej sa zapisovať dá.");
        break;
    case SQLITE_FULL:
        sentence = QStringLiteral("Na disku s databázou %1 nie je voľné miesto. Uvoľnite miesto na disku a "
                                  "skúste to znova.");
        break;
    case SQLITE_IOERR:
        sentence =
            QStringLiteral("Databázu %1 sa nepodarilo prečítať alebo zapísať: disk je plný alebo "
                           "zlyhal. Uvoľnite miesto na disku alebo skontrolujte disk a skúste to znova.");
        break;
    case SQLITE_CANTOPEN:
        sentence =
            QStringLiteral("Súbor %1 sa nedá otvoriť. Skontrolujte, či súbor a jeho priečinok existujú "
                           "a máte k nim prístup.");
        break;
    default:
        return engineText;
    }
    return sentence.arg(named) + QStringLiteral(" (") + engineText + QLatin1Char(')');
}

Error sqlError(const QSqlError& error) {
    return Error(engineText(error), resultCode(error));
}

QString quoteName(const QString& name) {
    if (!isIdentifier(name)) throw Error(QStringLiteral("Neplatný názov v databáze: \"%1\".").arg(name));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QString openUri(const QString& path) {
    // Everything but letters, digits, "-._~" and "/" is percent-encoded, so '?', '#' and '%' in a
    // file name stay part of the name; SQLite decodes the UTF-8 bytes back.
    const QByteArray encoded = QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/");
    return QStringLiteral("file://") + QString::fromLatin1(encoded) + QStringLiteral("?mode=rw");
}

Connection::Connection(int busyTimeoutMs) : m_name(uniqueName()), m_busyTimeoutMs(busyTimeoutMs) {}

Connection::~Connection() {
    close();
    for (Dataset* d : std::as_const(m_datasets))
        d->m_connection = nullptr;
}

QSqlDatabase Connection::handle() const {
    return QSqlDatabase::database(m_name, false);
}

void Connection::checkOpen() const {
    if (!m_open) throw Error(QStringLiteral("Databáza nie je pripojená."));
}

void Connection::open(const QString& path) {
    close();
    checkFile(path);
    if (!QSqlDatabase::isDriverAvailable(driver))
        throw Error(QStringLiteral("Chýba ovládač databázy SQLite (balík libqt6sql6-sqlite)."));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, m_name);
        db.setDatabaseName(openUri(path));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
        bool ok = db.open();
        QSqlError problem = db.lastError();
        if (ok) {
            // Reading the catalogue is the first access to the file: a file that is no database
            // fails here rather than at the first dataset.
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) &&
                 q.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
            if (!ok) problem = q.lastError();
        }
        if (!ok) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
            const QString engine = engineText(problem);
            const QString explained = explainResult(resultCode(problem), engine, {path}, m_busyTimeoutMs);
            throw Error(
                explained != engine
                    ? explained
                    : QStringLiteral("Súbor \"%1\" sa nedá otvoriť ako databáza: %2").arg(path, engine),
                resultCode(problem));
        }
    }
    m_path = path;
    m_open = true;
    m_native = nativeHandle(handle());
    if (m_native) sqlite3_busy_handler(m_native, &Connection::waitForLock, this);
}

// SQLite's busy handler: true to try again. Waits as SQLite's own timeout does, short steps first,
// except while an error is on its way to the report: what runs then (the rollback reading the rows
// back, the controls catching up) belongs to the command that failed, which has waited once.
int Connection::waitForLock(void* connection, int attempt) {
    if (std::uncaught_exceptions() > 0) return 0;
    auto* c = static_cast<Connection*>(connection);
    if (attempt == 0) c->m_lockWait.start();
    const qint64 left = c->m_busyTimeoutMs - c->m_lockWait.elapsed();
    if (left <= 0) return 0;
    static constexpr int steps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    const int step = steps[std::min<std::size_t>(std::size_t(attempt), std::size(steps) - 1)];
    sqlite3_sleep(int(std::min<qint64>(step, left)));
    return 1;
}

void Connection::useRollbackJournal() {
    checkOpen();
    QSqlQuery q(handle());
    // Leaving WAL mode needs the file to itself; SQLite refuses at once, without waiting.
    if (q.exec(QStringLiteral("PRAGMA main.journal_mode = DELETE")) && q.next() &&
        q.value(0).toString().compare(QStringLiteral("delete"), Qt::CaseInsensitive) == 0)
        return;
    const QString engine = q.lastError().isValid() ? q.lastError().databaseText() : q.value(0).toString();
    throw Error(
        QStringLiteral(
            "Databáza \"%1\" je v režime WAL a nedá sa prepnúť do režimu zápisu, ktorý "
            "program potrebuje. Ak ju má otvorenú iný program, zatvorte ho a pripojte databázu znova. (%2)")
            .arg(m_path, engine));
}

void Connection::checkWritable(const Table& table) const {
    checkOpen();
    const auto refuse = [&](const QString& reason) {
        return Error(QStringLiteral("V databáze \"%1\" sa do tabuľky %2 nedá zapisovať: %3")
                         .arg(m_path, table.name, reason));
    };
    const auto run = [&](QSqlQuery& q) {
        if (!q.exec())
            throw Error(QStringLiteral("Tabuľku %1 sa nepodarilo prečítať: %2")
                            .arg(table.name, explain(q.lastError(), QStringLiteral("main"))));
    };
    QSqlQuery q(handle());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT type, wr FROM pragma_table_list WHERE schema = 'main' AND name = ? "
                             "COLLATE NOCASE"));
    q.addBindValue(table.name);
    run(q);
    if (!q.next()) return;
    if (q.value(0).toString() == QStringLiteral("view"))
        throw refuse(QStringLiteral("je to pohľad (view), nie tabuľka."));
    if (q.value(1).toInt() != 0)
        throw refuse(QStringLiteral("je vytvorená bez čísel riadkov (WITHOUT ROWID)."));

    q.prepare(QStringLiteral("SELECT name, \"notnull\", dflt_value IS NULL, pk, upper(type), "
                             "(SELECT count(*) FROM pragma_table_info(?, 'main') WHERE pk > 0) "
                             "FROM pragma_table_info(?, 'main')"));
    q.addBindValue(table.name);
    q.addBindValue(table.name);
    run(q);
    while (q.next()) {
        const QString name = q.value(0).toString();
        // The single INTEGER PRIMARY KEY column takes the row number when left empty.
        const bool rowNumber = q.value(3).toInt() == 1 && q.value(5).toInt() == 1 &&
                               q.value(4).toString() == QStringLiteral("INTEGER");
        if (q.value(1).toBool() && q.value(2).toBool() && !rowNumber && table.indexOf(name) < 0)
            throw refuse(QStringLiteral("jej stĺpec %1 musí mať hodnotu a nemá predvolenú, program ho však "
                                        "nevypĺňa.")
                             .arg(name));
    }
}

void Connection::close() {
    if (!m_open) return;
    for (Dataset* d : std::as_const(m_datasets))
        d->close();
    {
        QSqlDatabase db = handle();
        db.close(); // an open transaction is rolled back by the file's journal
    }
    QSqlDatabase::removeDatabase(m_name);
    m_open = false;
    m_native = nullptr;
    m_inTransaction = false;
    m_path.clear();
    m_attached.clear();
    m_writes.clear();
}

void Connection::begin() {
    checkOpen();
    if (m_inTransaction) throw Error(QStringLiteral("Transakcia už prebieha."));
    exec(*this, handle(), QStringLiteral("BEGIN"), QStringLiteral("Transakciu sa nepodarilo začať:"));
    m_inTransaction = true;
}

void Connection::commit() {
    checkOpen();
    exec(*this, handle(), QStringLiteral("COMMIT"),
         QStringLiteral("Zmeny sa nepodarilo uložiť do databázy:"));
    m_inTransaction = false;
}

void Connection::rollback() {
    checkOpen();
    QString problem;
    if (m_inTransaction) {
        m_inTransaction = false;
        // A commit that failed writing may have ended the transaction already (SQLite rolls back
        // by itself after some errors): only a transaction that is still open needs the ROLLBACK,
        // and only one that stays open after it is a problem.
        sqlite3* native = nativeHandle(handle());
        const auto open = [native] { return !native || !sqlite3_get_autocommit(native); };
        QSqlQuery q(handle());
        if (open() && !q.exec(QStringLiteral("ROLLBACK")) && open())
            problem = QStringLiteral("Zmeny sa nepodarilo vrátiť: ") + explain(q.lastError());
    }
    // Every dataset on its own: one that cannot be read now keeps its rows, marked to be read
    // again before its next use, which reports the error if it persists.
    for (Dataset* d : std::as_const(m_datasets)) {
        if (!d->isActive()) continue;
        try {
            d->reloadAfterRollback();
        } catch (const Error&) {
        }
    }
    if (!problem.isEmpty()) throw Error(problem);
}

void Connection::attach(const QString& path, const QString& alias) {
    checkOpen();
    const QString name = quoteName(alias);
    checkFile(path);
    QSqlQuery q(handle());
    q.prepare(QStringLiteral("ATTACH DATABASE ? AS ") + name);
    q.addBindValue(openUri(path));
    if (!q.exec())
        throw Error(QStringLiteral("Databázu \"%1\" sa nepodarilo pripojiť: %2")
                        .arg(path, explainResult(resultCode(q.lastError()), engineText(q.lastError()), {path},
                                                 m_busyTimeoutMs)));
    m_attached.insert(alias, path);
}

void Connection::detach(const QString& alias) {
    checkOpen();
    exec(*this, handle(), QStringLiteral("DETACH DATABASE ") + quoteName(alias),
         QStringLiteral("Databázu sa nepodarilo odpojiť:"));
    m_attached.remove(alias);
}

QString Connection::fileOf(const QString& schema) const {
    return schema == QStringLiteral("main") ? m_path : m_attached.value(schema, m_path);
}

QString Connection::explain(int sqliteCode, const QString& engineText, const QString& schema) const {
    QStringList files;
    if (schema.isEmpty())
        files = QStringList{m_path} + m_attached.values();
    else
        files << fileOf(schema);
    return explainResult(sqliteCode, engineText, files, m_busyTimeoutMs);
}

QString Connection::explain(const QSqlError& error, const QString& schema) const {
    return explain(resultCode(error), engineText(error), schema);
}

qint64 Connection::dataVersion(const QString& schema) const {
    checkOpen();
    QSqlQuery q(handle());
    if (!q.exec(QStringLiteral("PRAGMA %1.data_version").arg(quoteName(schema))) || !q.next())
        throw Error(QStringLiteral("Databázu sa nepodarilo prečítať: ") + explain(q.lastError(), schema));
    return q.value(0).toLongLong();
}

Transaction::~Transaction() {
    // A closed connection rolled back with its file.
    if (m_done || !m_connection.isOpen()) return;
    try {
        m_connection.rollback();
    } catch (const AppError& e) {
        // The file may still hold half of the change: the user must hear of it, even while the
        // error that stopped the store is on its way to the report.
        errors::report(e.message());
    }
}

void Transaction::commit() {
    m_connection.commit();
    m_done = true;
}

} // namespace db
