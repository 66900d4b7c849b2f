/*
 * Implements the scripted dialog handler: builder calls queue Expected entries in order, and each
 * dialog the program raises takes the front entry through next, is compared with it and answered
 * from it. Mismatches are appended to failures instead of stopping the test, and each override
 * then returns a refusing answer. ScriptedDialogs installs a fresh script as the dialogs handler
 * for its lifetime and keeps a non-owning pointer so tests can build and inspect the script.
 */
#include "support/dialogscript.h"

#include "platform/errors.h"

namespace {
QString kindName(dialogs::Kind k) {
    switch (k) {
    case dialogs::Kind::Information:
        return QStringLiteral("information");
    case dialogs::Kind::Warning:
        return QStringLiteral("warning");
    case dialogs::Kind::Error:
        return QStringLiteral("error");
    case dialogs::Kind::Confirmation:
        return QStringLiteral("confirmation");
    }
    // Reached only for a value outside the four named kinds.
    return {};
}

QString describe(const dialogs::Message& m) {
    // The buttons are printed as their combined flag value, not as names.
    return QStringLiteral("[%1] \"%2\" (%3, buttons %4)")
        .arg(m.caption, m.text, kindName(m.kind))
        .arg(m.buttons);
}
} // namespace

DialogScript& DialogScript::message(const QString& caption, const QString& text, dialogs::Kind kind,
                                    dialogs::Buttons buttons, dialogs::Button answer) {
    Expected e;
    e.type = Type::Message;
    e.message = {caption, text, kind, buttons};
    e.answer = answer;
    m_expected.push_back(e);
    return *this;
}

DialogScript& DialogScript::errorReport(const QString& textPart, std::function<void()> whileShown) {
    Expected e;
    e.whileShown = std::move(whileShown);
    e.type = Type::Message;
    // Caption, kind and buttons must match exactly; only the text is matched as a substring, and
    // the scripted answer is always Ok.
    e.message = {errors::reportCaption(), textPart, dialogs::Kind::Error, dialogs::Ok | dialogs::Abort};
    e.textContains = true;
    e.answer = dialogs::Ok;
    m_expected.push_back(e);
    return *this;
}

DialogScript& DialogScript::file(std::optional<QString> answer,
                                 std::function<void(const dialogs::FileRequest&)> check) {
    Expected e;
    e.type = Type::File;
    e.text = std::move(answer);
    e.fileCheck = std::move(check);
    m_expected.push_back(e);
    return *this;
}

DialogScript& DialogScript::input(std::optional<QString> answer,
                                  std::function<void(const dialogs::InputRequest&)> check) {
    Expected e;
    e.type = Type::Input;
    e.text = std::move(answer);
    e.inputCheck = std::move(check);
    m_expected.push_back(e);
    return *this;
}

DialogScript& DialogScript::folder(std::optional<QString> answer,
                                   std::function<void(const dialogs::FolderRequest&)> check) {
    Expected e;
    e.type = Type::Folder;
    e.text = std::move(answer);
    e.folderCheck = std::move(check);
    m_expected.push_back(e);
    return *this;
}

DialogScript& DialogScript::print(PrintKind kind, bool answer, std::function<void(QPrinter&)> action) {
    Expected e;
    e.type = Type::Print;
    e.printKind = kind;
    e.printAnswer = answer;
    e.printAction = std::move(action);
    m_expected.push_back(e);
    return *this;
}

DialogScript& DialogScript::window(const QString& objectName, std::function<int(QDialog&)> action) {
    Expected e;
    e.type = Type::Window;
    e.windowName = objectName;
    e.windowAction = std::move(action);
    m_expected.push_back(e);
    return *this;
}

QString DialogScript::problems() const {
    QStringList all = failures;
    // Expectations left unused are reported; only messages are described in full, other dialogs by
    // the number of their Type.
    for (const Expected& e : m_expected)
        all << QStringLiteral("expected but not shown: %1")
                   .arg(e.type == Type::Message ? describe(e.message)
                                                : QStringLiteral("dialog of type %1").arg(int(e.type)));
    // The shown-messages log is added only when something went wrong, so a clean run yields an
    // empty string.
    if (!all.isEmpty()) all << QStringLiteral("messages shown: ") + log.join(QStringLiteral(" || "));
    return all.join(QLatin1Char('\n'));
}

std::optional<DialogScript::Expected> DialogScript::next(Type type, const QString& what) {
    if (m_expected.empty()) {
        failures << QStringLiteral("unexpected dialog: %1").arg(what);
        return std::nullopt;
    }
    // The front entry is consumed even when its type differs, so one out-of-place dialog discards
    // that expectation and later dialogs are matched against the ones after it.
    Expected e = m_expected.front();
    m_expected.pop_front();
    if (e.type != type) {
        failures << QStringLiteral("dialog of another kind than expected: %1").arg(what);
        return std::nullopt;
    }
    return e;
}

dialogs::Button DialogScript::message(const dialogs::Message& m) {
    // Every message is logged before any check, unexpected ones included.
    log << m.caption + QStringLiteral(" | ") + m.text;
    // The refusing answer prefers Cancel, then No, then Ok: a Yes|No box is answered No, an
    // Ok-only box Ok.
    const auto refuse = (m.buttons & dialogs::Cancel) ? dialogs::Cancel
                        : (m.buttons & dialogs::No)   ? dialogs::No
                                                      : dialogs::Ok;
    const auto e = next(Type::Message, describe(m));
    if (!e) return refuse;
    const bool textOk = e->textContains ? m.text.contains(e->message.text) : m.text == e->message.text;
    if (m.caption != e->message.caption || !textOk || m.kind != e->message.kind ||
        m.buttons != e->message.buttons) {
        failures << QStringLiteral("message differs:\n  expected %1\n  shown    %2")
                        .arg(describe(e->message), describe(m));
        return refuse;
    }
    // whileShown runs only for a matching message and before the answer is returned, as if during
    // the modal box.
    if (e->whileShown) e->whileShown();
    return e->answer;
}

std::optional<QString> DialogScript::file(const dialogs::FileRequest& r) {
    const auto e = next(Type::File, QStringLiteral("file dialog \"%1\"").arg(r.title));
    if (!e) return std::nullopt;
    if (e->fileCheck) e->fileCheck(r);
    return e->text;
}

std::optional<QString> DialogScript::input(const dialogs::InputRequest& r) {
    const auto e = next(Type::Input, QStringLiteral("input box \"%1\" \"%2\"").arg(r.caption, r.prompt));
    if (!e) return std::nullopt;
    if (e->inputCheck) e->inputCheck(r);
    return e->text;
}

std::optional<QString> DialogScript::folder(const dialogs::FolderRequest& r) {
    const auto e = next(Type::Folder, QStringLiteral("folder dialog \"%1\"").arg(r.title));
    if (!e) return std::nullopt;
    if (e->folderCheck) e->folderCheck(r);
    return e->text;
}

bool DialogScript::print(PrintKind kind, QPrinter* printer) {
    const auto e = next(Type::Print, QStringLiteral("print dialog %1").arg(int(kind)));
    if (!e) return false;
    // A print entry of the wrong print kind is still consumed and answered false.
    if (e->printKind != kind) {
        failures << QStringLiteral("print dialog of another kind: %1").arg(int(kind));
        return false;
    }
    if (e->printAction) e->printAction(*printer);
    return e->printAnswer;
}

int DialogScript::window(QDialog& d) {
    const auto e = next(Type::Window, QStringLiteral("window %1").arg(d.objectName()));
    if (!e) return QDialog::Rejected;
    if (e->windowName != d.objectName()) {
        failures << QStringLiteral("window %1 shown instead of %2").arg(d.objectName(), e->windowName);
        return QDialog::Rejected;
    }
    // With a matching name but no action, the window counts as rejected.
    return e->windowAction ? e->windowAction(d) : QDialog::Rejected;
}

ScriptedDialogs::ScriptedDialogs() {
    // Ownership of the script passes to the handler slot; m_script only points at it, and the
    // destructor replaces the handler with nullptr.
    auto script = std::make_unique<DialogScript>();
    m_script = script.get();
    dialogs::setHandler(std::move(script));
}

ScriptedDialogs::~ScriptedDialogs() {
    dialogs::setHandler(nullptr);
}
