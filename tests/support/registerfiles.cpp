/*
 * Gives tests their own access to register SQLite files. copyTemplate puts fresh template copies
 * in place, and SqlFile opens its own named Qt SQL connection for direct queries. LockingProgram
 * and SqliteProcess drive the external sqlite3 tool so that another process holds the file. Both
 * go through startSqlite, which returns only after a printed marker shows that the given
 * statements have run.
 */
#include "support/registerfiles.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

QString copyTemplate(const QString& templateName, const QString& target) {
    // QFile::copy does not overwrite an existing target, so any old copy is removed first.
    QFile::remove(target);
    const QString source = QStringLiteral(ZORVAN_TEMPLATE_DIR "/") + templateName;
    if (!QFile::copy(source, target)) qFatal("cannot copy %s to %s", qPrintable(source), qPrintable(target));
    // Owner read and write are set, so the copy is writable whatever the source's mode.
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

SqlFile::SqlFile(const QString& path) {
    // The counter gives every SqlFile its own connection name, so several can be open at once.
    static int counter = 0;
    m_name = QStringLiteral("test-sqlfile-%1").arg(++counter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    if (!db.open()) qFatal("cannot open %s", qPrintable(path));
}

SqlFile::~SqlFile() {
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

namespace {
QSqlQuery run(const QString& name, const QString& sql, const QVariantList& values) {
    QSqlQuery q(QSqlDatabase::database(name, false));
    q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return q;
}
} // namespace

void SqlFile::exec(const QString& sql, const QVariantList& values) {
    run(m_name, sql, values);
}

QStringList SqlFile::rows(const QString& sql, const QVariantList& values) {
    QSqlQuery q = run(m_name, sql, values);
    QStringList out;
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

QVariant SqlFile::value(const QString& sql, const QVariantList& values) {
    QSqlQuery q = run(m_name, sql, values);
    // A query with no rows gives an invalid QVariant.
    return q.next() ? q.value(0) : QVariant();
}

namespace {

// Starts the sqlite3 tool on `path` and returns once it has run `sql`, keeping the file open.
void startSqlite(QProcess& process, const QString& path, const QString& sql) {
    process.start(QStringLiteral("sqlite3"), {path});
    if (!process.waitForStarted()) qFatal("cannot run sqlite3");
    // The marker comes out once every statement before it has run.
    process.write(sql.toUtf8() + "\n.print sqlite3-ready\n");
    QByteArray out;
    while (!out.contains("sqlite3-ready")) {
        // Every wait allows 10 s without new output; a longer silence aborts with sqlite3's error
        // output.
        if (!process.waitForReadyRead(10000))
            qFatal("sqlite3 on %s: %s", qPrintable(path), process.readAllStandardError().constData());
        out += process.readAllStandardOutput();
    }
}

} // namespace

LockingProgram::LockingProgram(const QString& path, double pause) {
    startSqlite(m_process, path, QStringLiteral("BEGIN EXCLUSIVE;"));
    // Without a pause the tool keeps listening, and release() later sends its commands.
    if (pause < 0) return;
    // The sleep, commit and quit are queued all at once and input is closed; a pause of 0.5 sends
    // ".shell sleep 0.5". release() then only waits.
    m_process.write(QStringLiteral(".shell sleep %1\nCOMMIT;\n.quit\n").arg(pause).toUtf8());
    m_process.waitForBytesWritten();
    m_process.closeWriteChannel();
    m_listening = false;
}

LockingProgram::~LockingProgram() {
    // From here release() runs with empty sql, which sends a bare ";", so the transaction commits
    // unchanged.
    if (m_process.state() != QProcess::NotRunning) release();
}

void LockingProgram::release(const QString& sql) {
    if (m_listening) {
        m_process.write(sql.toUtf8() + ";\nCOMMIT;\n.quit\n");
        m_process.closeWriteChannel();
        m_listening = false;
    }
    if (!m_process.waitForFinished(10000)) qFatal("sqlite3 does not let the file go");
    const QByteArray problem = m_process.readAllStandardError();
    // Any error output, such as a failing statement in `sql`, aborts the run.
    if (!problem.isEmpty()) qFatal("sqlite3: %s", problem.constData());
}

SqliteProcess::SqliteProcess(const QString& path, const QString& sql) {
    startSqlite(m_process, path, sql);
}

SqliteProcess::~SqliteProcess() {
    // Closing input ends the sqlite3 session; if it has not finished within waitForFinished's
    // default 30 s, it is killed.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished()) m_process.kill();
    m_process.waitForFinished();
}
