#pragma once
// Binding a register to its database file, one procedure for the three registers: at start from
// the register's path file or else its default database, to a new empty database copied from the
// register's template, or to another existing file the user picks. A short description gives
// what differs between the registers.
//
//     registers::Binding b(description, conOdberatel, {sqlOdberatel}, stbOdberatel, adresaDbOdberatelov);
//     b.bindAtStart();                          // messages through the dialog seam
//     if (!registers::registerBound(b)) return; // first thing in a command that needs the data
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "platform/dialogs.h"

class QAction;
class StatusBar;

namespace db {
class Connection;
class Dataset;
} // namespace db

namespace registers {

struct RegisterDescription {
    QString pathFile;     // "odberatel.ini", in the working directory
    QString database;     // "odberatel.db", the default database in the program's DB folder
    QString templateName; // "format_o.db", in the program's format folder
    QString word;         // the register in the messages: "odberateľov"
    // The question before a new database: its buttons and the one that consents.
    dialogs::Buttons newButtons = dialogs::Ok | dialogs::Cancel;
    dialogs::Button newConsent = dialogs::Ok;
    QString activeText; // shown before the path once a new or connected database is bound
    // The main window's commands that need the database: enabled only while it is bound.
    std::function<QList<QAction*>()> commands;
};

class Binding {
public:
    // The datasets in the order they are opened; the status bar's first panel shows the path.
    // `pathInUse` is the window's path in use.
    Binding(const RegisterDescription& description, db::Connection& connection, QList<db::Dataset*> datasets,
            StatusBar* statusBar, QString& pathInUse);
    ~Binding();
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    // Runs whenever the register is unbound: at start and by every new or connect command that
    // gets past its questions, whatever follows. The window resets the state tied to the file.
    std::function<void()> onUnbind;

    // The window's creation handler: the path file's database, or the default database.
    void bindAtStart();
    // The commands of the register window and the main window.
    void newDatabase();
    void connectDatabase();
    // Replaces the path file with the path and CR LF; throws FileError.
    void writePathFile(const QString& path) const;

    bool isBound() const;
    const RegisterDescription& description() const { return m_description; }

    // Reads again the datasets whose file another connection changed since they were read (another
    // running copy stored into it), or whose last read failed; throws the layer's error when one
    // cannot be read.
    void readIfChanged() const;
    // Posts every record of the register left in Edit or Insert (an untouched insert is dropped);
    // throws the layer's error when one cannot be written, the record staying in editing.
    void postEdits();
    // The same for every register, at the end of the program.
    static void postAllEdits();
    // Closes every register's database file (at the end of the program).
    static void closeAll();

private:
    // What the path file names: nothing when there is no path file; throws FileError when it is
    // no regular file or cannot be read.
    std::optional<QString> readPathFile() const;
    void bind();
    void unbind();
    void showCommands();
    QString templatePath() const;
    bool inUse(const QString& path) const;

    const RegisterDescription& m_description;
    db::Connection& m_connection;
    QList<db::Dataset*> m_datasets;
    StatusBar* m_statusBar;
    QString& m_pathInUse;
};

// Whether two paths reach the same regular file, through symbolic or hard links too.
bool sameFile(const QString& a, const QString& b);

// Whether the register has a database; if not, says so ("Databáza odberateľov nie je pripojená.")
// and returns false. Every command that reads or writes the register's data asks this first.
bool registerBound(const Binding& binding);

} // namespace registers
