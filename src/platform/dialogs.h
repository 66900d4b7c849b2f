#pragma once
// The one seam for every modal dialog of the program. By default real Qt dialogs are shown;
// tests install a scripted handler that checks each dialog and gives the answer.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace dialogs {

enum class Kind { Information, Warning, Error, Confirmation };

enum Button { NoButton = 0, Ok = 1, Cancel = 2, Yes = 4, No = 8, Abort = 16 };
using Buttons = int;

struct Message {
    QString caption; // empty: the dialog has no caption of its own (the application title shows)
    QString text;
    Kind kind = Kind::Information;
    Buttons buttons = Ok;
};

// A file dialog. The filter is written as the program keeps it: "Name (*.ext)|*.ext|...".
struct FileRequest {
    enum class Mode { Open, Save } mode = Mode::Open;
    QString title;
    QString filter;
    QString defaultSuffix; // without the dot
    QString directory;
    QString fileName;              // proposed name
    bool confirmOverwrite = false; // save: ask before an existing file is replaced
    bool confirmCreate = false;    // save: ask before a file that does not exist is named
    bool mustExist = false;        // open: the file must exist
    bool detailView = false;       // files listed with their details rather than as a list
    bool picturePreview = false;   // open: the current file's picture shown beside the list
};

struct InputRequest {
    QString caption;
    QString prompt;
    QString text;
};

struct FolderRequest {
    QString title;
    QString directory;
};

// What shows the dialogs. Each call returns the user's answer; nullopt means cancelled.
class Handler {
public:
    virtual ~Handler() = default;
    virtual Button message(const Message& m) = 0;
    virtual std::optional<QString> file(const FileRequest& r) = 0;
    virtual std::optional<QString> input(const InputRequest& r) = 0;
    virtual std::optional<QString> folder(const FolderRequest& r) = 0;
    // Print, printer set-up and page set-up dialogs: true when confirmed.
    enum class PrintKind { Print, PrinterSetup, PageSetup };
    virtual bool print(PrintKind kind, QPrinter* printer) = 0;
    // One of the program's own windows shown modally (preferences, supplier details, about box);
    // returns the window's result.
    virtual int window(QDialog& d) = 0;
};

// The handler in use; the default shows real dialogs. Returns the previous one.
std::unique_ptr<Handler> setHandler(std::unique_ptr<Handler> handler);
Handler& handler();

Button message(const QString& caption, const QString& text, Kind kind, Buttons buttons);
std::optional<QString> file(const FileRequest& r);
std::optional<QString> input(const QString& caption, const QString& prompt, const QString& text);
std::optional<QString> folder(const QString& title, const QString& directory);
bool print(Handler::PrintKind kind, QPrinter* printer);
int showModal(QDialog& d);

// The folder a file dialog starts in: that of the file the user chose last in that kind of dialog,
// at first (or once that folder is gone) the working directory.
QString startFolder(const QString& lastChosen);

// "Name (*.ext)|*.ext|Other (*.*)|*.*" -> the Qt filter list "Name (*.ext)", "Other (*)".
QStringList qtFilters(const QString& filter);

} // namespace dialogs
