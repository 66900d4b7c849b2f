#pragma once
// A scripted user for the dialog seam: each expected dialog is checked (caption, text, kind,
// buttons) and answered; an unexpected or different dialog is recorded as a failure and answered
// with the choice that consents to nothing, so a test never hangs.
#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

#include "platform/dialogs.h"

class QPrinter;

class DialogScript : public dialogs::Handler {
public:
    // Expects a message box and answers it.
    DialogScript& message(const QString& caption, const QString& text, dialogs::Kind kind,
                          dialogs::Buttons buttons, dialogs::Button answer);
    // Expects the general error report whose text contains the given part; answers OK (go on).
    // `whileShown` plays what happens while the report is on screen (it takes the focus, say).
    DialogScript& errorReport(const QString& textPart, std::function<void()> whileShown = {});
    // Expects a file dialog; the check may look at the request. nullopt answers Cancel.
    DialogScript& file(std::optional<QString> answer,
                       std::function<void(const dialogs::FileRequest&)> check = {});
    DialogScript& input(std::optional<QString> answer,
                        std::function<void(const dialogs::InputRequest&)> check = {});
    DialogScript& folder(std::optional<QString> answer,
                         std::function<void(const dialogs::FolderRequest&)> check = {});
    // Expects a print, printer set-up or page set-up dialog; the action plays the user's choices
    // in it on the printer before the answer.
    DialogScript& print(dialogs::Handler::PrintKind kind, bool answer,
                        std::function<void(QPrinter&)> action = {});
    // Expects one of the program's own modal windows; the action plays the user inside it and
    // returns the window's result.
    DialogScript& window(const QString& objectName, std::function<int(QDialog&)> action);

    QStringList failures;
    // Every message shown, as "caption | text", in order (for diagnostics).
    QStringList log;
    qsizetype pending() const { return static_cast<qsizetype>(m_expected.size()); }
    // A description of the failures and the dialogs still expected; empty when all went as scripted.
    QString problems() const;

    dialogs::Button message(const dialogs::Message& m) override;
    std::optional<QString> file(const dialogs::FileRequest& r) override;
    std::optional<QString> input(const dialogs::InputRequest& r) override;
    std::optional<QString> folder(const dialogs::FolderRequest& r) override;
    bool print(PrintKind kind, QPrinter* printer) override;
    int window(QDialog& d) override;

private:
    enum class Type { Message, File, Input, Folder, Print, Window };
    struct Expected {
        Type type = Type::Message;
        dialogs::Message message;
        bool textContains = false;
        dialogs::Button answer = dialogs::NoButton;
        std::function<void()> whileShown;
        std::optional<QString> text;
        std::function<void(const dialogs::FileRequest&)> fileCheck;
        std::function<void(const dialogs::InputRequest&)> inputCheck;
        std::function<void(const dialogs::FolderRequest&)> folderCheck;
        PrintKind printKind = PrintKind::Print;
        bool printAnswer = false;
        std::function<void(QPrinter&)> printAction;
        QString windowName;
        std::function<int(QDialog&)> windowAction;
    };
    std::optional<Expected> next(Type type, const QString& what);
    std::deque<Expected> m_expected;
};

// Installs a fresh script for the life of the object and restores the real dialogs afterwards.
class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    DialogScript& operator*() { return *m_script; }
    DialogScript* operator->() { return m_script; }

private:
    DialogScript* m_script;
};

// Fails the running test when the script saw anything unexpected or still waits for a dialog.
#define VERIFY_DIALOGS(script)                                                                               \
    do {                                                                                                     \
        const QString problems_ = (script).problems();                                                       \
        QVERIFY2(problems_.isEmpty(), qPrintable(problems_));                                                \
    } while (false)
