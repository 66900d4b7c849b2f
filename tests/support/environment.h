#pragma once
// A program folder and a working directory of their own for one test, and the program's windows
// created in them. The program folder holds the register templates in format/ and the default
// databases in DB/, as beside the built program.
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <sys/resource.h>

#include "support/dialogscript.h"

#include <sys/resource.h>

class TestFolders {
public:
    TestFolders();
    ~TestFolders();
    QString programDir() const { return m_program.path(); }
    QString workDir() const { return m_work.path(); }
    QString inProgram(const QString& name) const { return m_program.filePath(name); }
    QString inWork(const QString& name) const { return m_work.filePath(name); }
    // The entries of the working directory but the register path files the start writes there.
    QStringList workEntries(QDir::Filters filters = QDir::AllEntries | QDir::NoDotAndDotDot) const;
    static void write(const QString& path, const QByteArray& bytes);
    static QByteArray read(const QString& path);
    // A dodavatel.ini of the given lines (CR LF after each).
    void writeSupplier(const QStringList& lines) const;

private:
    QTemporaryDir m_program;
    QTemporaryDir m_work;
    QString m_previousDir;
};

// What a test puts under a file's name: the bytes as a file, or something that is no file.
enum class Under { Bytes, Fifo, Folder, LinkToZero, LinkToRandom };
void placeUnder(const QString& path, Under under, const QByteArray& bytes = {});

// The seven windows, created in order as at start-up; released at the end of the scope.
class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();
};

// Bytes that look random, the same in every run.
QByteArray randomBytes(qsizetype size);

// A full disk for the life of the object, without root: every write of this process past `bytes`
// of a file fails (EFBIG), as writes fail on a full disk. SIGXFSZ is ignored meanwhile, so the
// write returns its error instead of ending the process. The limit and the signal are restored.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous;
    void (*m_previousHandler)(int);
};

// Runs `write` in a child process under FileSizeLimit(bytes); true when it threw FileError there.
bool throwsOnAFullDisk(qint64 bytes, const std::function<void()>& write);

// A PNG picture of one colour.
void writePicture(const QString& path, QColor colour, QSize size);

// The start's warning for a register without its database; `word` names the register ("faktúr",
// "skladu", "odberateľov").
QString notFound(const QString& word);

// For StartedProgram: no default database `dbFile` in DB/, so the register `word` names stays
// unbound and the start warns.
void bezRegistra(TestFolders& f, DialogScript& d, const QString& dbFile, const QString& word);
// No stock database.
void bezRegistraSkladu(TestFolders& f, DialogScript& d);
// No DB/ at all: none of the three registers is bound, and the start warns for each, in its order.
void bezRegistrov(TestFolders& f, DialogScript& d);

// A supplier file with every line filled, so start-up shows no greeting.
QStringList sampleSupplier();
// The bytes of a dodavatel.ini of the given lines: UTF-8, CR LF after each.
QByteArray supplierBytes(const QStringList& lines);

// The greeting a start or a new invoice shows while there is no supplier file.
void expectGreeting(DialogScript& d);

// A started program in folders of its own, with a scripted user. A complete dodavatel.ini is
// written first, so the start shows no greeting; `prepare` may add files and expected dialogs.
struct StartedProgram {
    TestFolders folders;
    ScriptedDialogs dlg;
    std::unique_ptr<ProgramWindows> windows;
    explicit StartedProgram(const std::function<void(TestFolders&, DialogScript&)>& prepare = {});
};
