#include "support/registerfiles.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

QString copyTemplate(const QString& templateName, const QString& target) {
    QFile::remove(target);
    const QString source = QStringLiteral(ZORVAN_TEMPLATE_DIR "/") + templateName;
    if (!QFile::copy(source, target)) qFatal("cannot copy %s to %s", qPrintable(source), qPrintable(target));
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

SqlFile::SqlFile(const QString& path) {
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
    return q.next() ? q.value(0) : QVariant();
}

SqliteProcess::SqliteProcess(const QString& path, const QString& sql) {
    m_process.start(QStringLiteral("sqlite3"), {path});
    if (!m_process.waitForStarted()) qFatal("cannot run sqlite3");
    // The marker comes out once every statement before it has run.
    m_process.write(sql.toUtf8() + "\n.print sqlite3-ready\n");
    QByteArray out;
    while (!out.contains("sqlite3-ready")) {
        if (!m_process.waitForReadyRead(-1))
            qFatal("sqlite3 ended: %s", m_process.readAllStandardError().constData());
        out += m_process.readAllStandardOutput();
    }
}

SqliteProcess::~SqliteProcess() {
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished()) m_process.kill();
    m_process.waitForFinished();
}
