#include "platform/dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>

#include "platform/picturepreview.h"
#include "platform/toplevel.h"

namespace dialogs {

namespace {

QMessageBox::Icon iconOf(Kind kind) {
    switch (kind) {
    case Kind::Information:
        return QMessageBox::Information;
    case Kind::Warning:
        return QMessageBox::Warning;
    case Kind::Error:
        return QMessageBox::Critical;
    case Kind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::Information;
}

// The toolkit's own caption of a message that has none of its own.
QString defaultCaption(Kind kind) {
    switch (kind) {
    case Kind::Information:
        return QStringLiteral("Informácia");
    case Kind::Warning:
        return QStringLiteral("Upozornenie");
    case Kind::Error:
        return QStringLiteral("Chyba");
    case Kind::Confirmation:
        return QStringLiteral("Potvrdenie");
    }
    return {};
}

// The window that asked for a box: the active one (a register window, the preview, another box),
// else the main window. The box is its child, so it is centred over it and the window manager
// keeps that window, not the main window, under the box. When the box closes, the window and the
// control that had its focus get the focus back, so what the user types next lands there.
class AskingWindow {
public:
    AskingWindow()
        : m_window(QApplication::activeWindow() ? QApplication::activeWindow() : toplevel::mainWindow()),
          m_control(m_window ? m_window->focusWidget() : nullptr) {}
    ~AskingWindow() {
        if (!m_window || !m_window->isVisible()) return;
        m_window->activateWindow();
        if (m_control && m_control->isVisible()) m_control->setFocus(Qt::ActiveWindowFocusReason);
    }
    AskingWindow(const AskingWindow&) = delete;
    AskingWindow& operator=(const AskingWindow&) = delete;
    QWidget* widget() const { return m_window; }

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_control;
};

class QtHandler : public Handler {
public:
    Button message(const Message& m) override {
        const AskingWindow asking;
        QMessageBox box(iconOf(m.kind), m.caption.isEmpty() ? defaultCaption(m.kind) : m.caption, m.text,
                        QMessageBox::NoButton, asking.widget());
        const std::pair<Button, QMessageBox::StandardButton> map[] = {{Yes, QMessageBox::Yes},
                                                                      {No, QMessageBox::No},
                                                                      {Ok, QMessageBox::Ok},
                                                                      {Cancel, QMessageBox::Cancel},
                                                                      {Abort, QMessageBox::Abort}};
        for (const auto& [ours, qt] : map)
            if (m.buttons & ours) box.addButton(qt);
        // Escape and the title bar's close give the answer that consents to nothing. Qt would make
        // the end button (Abort) the Escape button, and Enter would press it once it had the focus;
        // it answers only a click or its mnemonic.
        const Button refusal =
            (m.buttons & Cancel) ? Cancel : (m.buttons & No) ? No : (m.buttons & Ok) ? Ok : NoButton;
        for (const auto& [ours, qt] : map)
            if (ours == refusal) box.setEscapeButton(box.button(qt));
        if (auto* end = qobject_cast<QPushButton*>(box.button(QMessageBox::Abort))) {
            end->setAutoDefault(false);
            if (!end->text().contains(QLatin1Char('&'))) end->setText(QLatin1Char('&') + end->text());
        }
        const int answer = box.exec();
        for (const auto& [ours, qt] : map)
            if (answer == qt) return ours;
        return refusal;
    }

    std::optional<QString> file(const FileRequest& r) override {
        const AskingWindow asking;
        QFileDialog d(asking.widget(), r.title, r.directory);
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setNameFilters(qtFilters(r.filter));
        d.setDefaultSuffix(r.defaultSuffix);
        if (r.detailView) d.setViewMode(QFileDialog::Detail);
        if (r.mode == FileRequest::Mode::Save) {
            d.setAcceptMode(QFileDialog::AcceptSave);
            d.setFileMode(QFileDialog::AnyFile);
            d.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
        } else {
            d.setAcceptMode(QFileDialog::AcceptOpen);
            d.setFileMode(r.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        }
        if (r.picturePreview) {
            // Qt's own dialog lays its parts out on a grid: the preview takes a column of its own
            // beside the list.
            auto* preview = new PicturePreview(&d);
            if (auto* grid = qobject_cast<QGridLayout*>(d.layout()))
                grid->addWidget(preview, 1, grid->columnCount(), grid->rowCount() - 1, 1);
            QObject::connect(&d, &QFileDialog::currentChanged, preview, &PicturePreview::showFile);
        }
        if (!r.fileName.isEmpty()) d.selectFile(r.fileName);
        for (;;) {
            if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
            const QString chosen = d.selectedFiles().constFirst();
            // The dialog takes a name in a folder that does not exist; the write would fail later
            // with the system's English text.
            if (r.mode == FileRequest::Mode::Save && !QFileInfo(QFileInfo(chosen).absolutePath()).isDir()) {
                message({d.windowTitle(),
                         QStringLiteral("%1\nPriečinok neexistuje. Skontrolujte zadanú cestu.").arg(chosen),
                         Kind::Warning, Ok});
                continue;
            }
            if (r.confirmCreate && !QFileInfo::exists(chosen) &&
                message({d.windowTitle(),
                         QStringLiteral("%1\nSúbor neexistuje. Chcete ho vytvoriť?").arg(chosen),
                         Kind::Confirmation, Yes | No}) != Yes)
                continue;
            return chosen;
        }
    }

    std::optional<QString> input(const InputRequest& r) override {
        const AskingWindow asking;
        bool ok = false;
        const QString text =
            QInputDialog::getText(asking.widget(), r.caption, r.prompt, QLineEdit::Normal, r.text, &ok);
        if (!ok) return std::nullopt;
        return text;
    }

    std::optional<QString> folder(const FolderRequest& r) override {
        const AskingWindow asking;
        const QString dir =
            QFileDialog::getExistingDirectory(asking.widget(), r.title, r.directory,
                                              QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
        if (dir.isEmpty()) return std::nullopt;
        return dir;
    }

    bool print(PrintKind kind, QPrinter* printer) override {
        const AskingWindow asking;
        if (kind == PrintKind::PageSetup) {
            QPageSetupDialog d(printer, asking.widget());
            return d.exec() == QDialog::Accepted;
        }
        QPrintDialog d(printer, asking.widget());
        if (kind == PrintKind::PrinterSetup) {
            // Set-up only chooses the printer: its button confirms the choice and prints nothing.
            d.setWindowTitle(QStringLiteral("Nastavenie tlačiarne"));
            if (auto* box = d.findChild<QDialogButtonBox*>())
                if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
        }
        return d.exec() == QDialog::Accepted;
    }

    int window(QDialog& d) override { return d.exec(); }
};

std::unique_ptr<Handler>& current() {
    static std::unique_ptr<Handler> h = std::make_unique<QtHandler>();
    return h;
}

} // namespace

std::unique_ptr<Handler> setHandler(std::unique_ptr<Handler> h) {
    if (!h) h = std::make_unique<QtHandler>();
    std::swap(current(), h);
    return h;
}

Handler& handler() {
    return *current();
}

Button message(const QString& caption, const QString& text, Kind kind, Buttons buttons) {
    return handler().message({caption, text, kind, buttons});
}

std::optional<QString> file(const FileRequest& r) {
    return handler().file(r);
}

std::optional<QString> input(const QString& caption, const QString& prompt, const QString& text) {
    return handler().input({caption, prompt, text});
}

std::optional<QString> folder(const QString& title, const QString& directory) {
    return handler().folder({title, directory});
}

bool print(Handler::PrintKind kind, QPrinter* printer) {
    return handler().print(kind, printer);
}

int showModal(QDialog& d) {
    return handler().window(d);
}

QString startFolder(const QString& lastChosen) {
    const QFileInfo last(lastChosen);
    if (!lastChosen.isEmpty() && last.absoluteDir().exists()) return last.absolutePath();
    return QDir::currentPath();
}

QStringList qtFilters(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        name.remove(QRegularExpression(QStringLiteral("\\s*\\([^)]*\\)\\s*$")));
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns)
            if (p == QLatin1String("*.*")) p = QStringLiteral("*"); // every file, also those without a dot
        out << QStringLiteral("%1 (%2)").arg(name, patterns.join(QLatin1Char(' ')));
    }
    return out;
}

} // namespace dialogs
