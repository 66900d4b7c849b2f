#pragma once
// Register databases for tests: copies of the generated templates, and a second connection that
// looks into a file the way the sqlite3 tool does (plain SQL, apart from the program's layer).
#include <QProcess>
#include <QString>
#include <QVariant>
#include <QVariantList>

// Copies the template ("format_p.db", ...) to `target`; returns `target`.
QString copyTemplate(const QString& templateName, const QString& target);

class SqlFile {
public:
    explicit SqlFile(const QString& path);
    ~SqlFile();
    SqlFile(const SqlFile&) = delete;
    SqlFile& operator=(const SqlFile&) = delete;

    // Runs a statement; a failure fails the test (qFatal).
    void exec(const QString& sql, const QVariantList& values = {});
    // The rows of a query, each row's columns joined by "|" (NULL shows as "NULL").
    QStringList rows(const QString& sql, const QVariantList& values = {});
    // The first column of the first row.
    QVariant value(const QString& sql, const QVariantList& values = {});

private:
    QString m_name;
};

// Another program holding a register file: the sqlite3 tool in `BEGIN EXCLUSIVE`, so this program
// can neither read nor write the file. The constructor returns once the lock is held; with a
// pause, the other program lets the file go by itself after that many seconds. release() runs
// `sql` in the other program's transaction, commits it and lets the file go; the destructor lets
// it go without a change.
class LockingProgram {
public:
    explicit LockingProgram(const QString& path, double pause = -1);
    ~LockingProgram();
    LockingProgram(const LockingProgram&) = delete;
    LockingProgram& operator=(const LockingProgram&) = delete;
    void release(const QString& sql = {});

private:
    QProcess m_process;
    bool m_listening = true; // the other program still takes commands
};

// Another program holding a register file: the sqlite3 tool, having run `sql` on the file, waits
// with the file open until the object ends.
class SqliteProcess {
public:
    SqliteProcess(const QString& path, const QString& sql);
    ~SqliteProcess();
    SqliteProcess(const SqliteProcess&) = delete;
    SqliteProcess& operator=(const SqliteProcess&) = delete;

private:
    QProcess m_process;
};
