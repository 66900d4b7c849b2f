// Writes the empty register databases (the templates a new database is copied from) into the
// folder given as the only argument. Run by the build; the program itself never creates a table.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

#include "registers/schema.h"

namespace {

bool fail(const QString& what) {
    std::fprintf(stderr, "maketemplates: %s\n", qPrintable(what));
    return false;
}

bool exec(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql)) return fail(sql + QStringLiteral(": ") + q.lastError().text());
    return true;
}

// Builds the file under a temporary name and renames it into place, so an interrupted build never
// leaves half a template.
bool writeTemplate(const QDir& dir, const schema::Template& t) {
    const QString target = dir.filePath(t.fileName);
    const QString temporary = target + QStringLiteral(".tmp");
    QFile::remove(temporary);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), t.fileName);
        db.setDatabaseName(temporary);
        if (!db.open()) return fail(temporary + QStringLiteral(": ") + db.lastError().text());
        // A rollback journal: the invoice store commits invoice and stock files together, which
        // only a rollback journal makes atomic across attached files.
        ok = exec(db, QStringLiteral("PRAGMA journal_mode = DELETE")) && exec(db, QStringLiteral("BEGIN"));
        for (const db::Table* table : t.tables)
            for (const QString& sql : schema::createStatements(*table))
                ok = ok && exec(db, sql);
        ok = ok && exec(db, QStringLiteral("COMMIT")) && exec(db, QStringLiteral("VACUUM"));
        db.close();
    }
    QSqlDatabase::removeDatabase(t.fileName);
    if (!ok) return false;
    QFile::remove(target);
    if (!QFile::rename(temporary, target)) return fail(QStringLiteral("cannot rename ") + temporary);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: maketemplates <folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        fail(QStringLiteral("cannot make ") + dir.path());
        return 1;
    }
    for (const schema::Template& t : schema::templates())
        if (!writeTemplate(dir, t)) return 1;
    return 0;
}
