#pragma once
// A program folder and a working directory of their own for one test, and the program's windows
// created in them.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TestFolders {
public:
    TestFolders();
    ~TestFolders();
    QString programDir() const { return m_program.path(); }
    QString workDir() const { return m_work.path(); }
    QString inProgram(const QString& name) const { return m_program.filePath(name); }
    QString inWork(const QString& name) const { return m_work.filePath(name); }
    static void write(const QString& path, const QByteArray& bytes);
    static QByteArray read(const QString& path);
    // A dodavatel.ini of the given lines (CR LF after each).
    void writeSupplier(const QStringList& lines) const;

private:
    QTemporaryDir m_program;
    QTemporaryDir m_work;
    QString m_previousDir;
};

// The seven windows, created in order as at start-up; released at the end of the scope.
class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();
};

// A supplier file with every line filled, so start-up shows no greeting.
QStringList sampleSupplier();
