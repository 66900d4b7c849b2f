#include "registers/binding.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "platform/database.h"
#include "platform/dataset.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/statusbar.h"
#include "platform/textfiles.h"
#include "registers/registerwindow.h"
#include "registers/schema.h"

namespace registers {

namespace {

using dialogs::Kind;

const QString caption = QStringLiteral("ZORVAN");

QList<Binding*>& everyBinding() {
    static QList<Binding*> all;
    return all;
}

// "Exists" means a regular file (or a link to one): a folder, a device or a pipe is no database.
bool isRegularFile(const QString& path) {
    // A NUL ends a path for the system, so a text holding one names nothing.
    return !path.isEmpty() && !path.contains(QChar(0)) && QFileInfo(path).isFile();
}

// One of the program's empty templates: writing into it would put records into every database
// made from it later.
bool isTemplate(const QString& path) {
    for (const schema::Template& t : schema::templates())
        if (sameFile(path, paths::inProgramDir(QStringLiteral("format/") + t.fileName))) return true;
    return false;
}

// SQLite writes each change through a journal beside the file, named like it with "-journal"
// added: for a name too long to take that, the file opens and reads but every write fails.
void checkJournalName(const QString& path) {
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(info.fileName());
    const long longest = pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    const qsizetype limit = (longest > 0 ? longest : NAME_MAX) - qsizetype(sizeof("-journal") - 1);
    if (name.size() > limit)
        throw db::Error(
            QStringLiteral("Názov súboru databázy \"%1\" je príliš dlhý (%2 bajtov): do databázy by "
                           "sa nedalo zapisovať, lebo jej pomocný súbor (názov a \"-journal\") by mal "
                           "dlhší názov, než systém dovolí. Premenujte súbor tak, aby jeho názov mal "
                           "najviac %3 bajtov.")
                .arg(path)
                .arg(name.size())
                .arg(limit));
}

// Copies the template byte for byte. The copy is written atomically, so a failure leaves the
// target as it was and no partial file behind.
void copyFile(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) throw FileError(textfiles::openError(source, in.errorString()));
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) throw FileError(textfiles::openError(source, in.errorString()));
    textfiles::writeBytes(target, bytes);
}

dialogs::FileRequest databaseRequest(dialogs::FileRequest::Mode mode, const QString& title) {
    // The invoice register's dialogs serve every register, titles included.
    dialogs::FileRequest r;
    r.mode = mode;
    r.title = title;
    r.filter = QStringLiteral("Databáza faktúr (*.db)|*.db");
    r.defaultSuffix = QStringLiteral("db");
    return r;
}

} // namespace

Binding::Binding(const RegisterDescription& description, db::Connection& connection,
                 QList<db::Dataset*> datasets, StatusBar* statusBar, QString& pathInUse)
    : m_description(description), m_connection(connection), m_datasets(std::move(datasets)),
      m_statusBar(statusBar), m_pathInUse(pathInUse) {
    everyBinding().append(this);
}

Binding::~Binding() {
    everyBinding().removeAll(this);
}

bool Binding::isBound() const {
    return m_connection.isOpen();
}

QString Binding::templatePath() const {
    return paths::inProgramDir(QStringLiteral("format/") + m_description.templateName);
}

bool Binding::inUse(const QString& path) const {
    for (const Binding* b : std::as_const(everyBinding()))
        if (b->isBound() && sameFile(path, b->m_connection.path())) return true;
    return false;
}

void Binding::showCommands() {
    if (!m_description.commands) return;
    const bool bound = isBound();
    for (QAction* a : m_description.commands())
        a->setEnabled(bound);
}

void Binding::bind() {
    if (isTemplate(m_pathInUse))
        throw db::Error(
            QStringLiteral("Súbor \"%1\" je zdrojový formát databázy a nedá sa pripojiť.").arg(m_pathInUse));
    checkJournalName(m_pathInUse);
    m_connection.open(m_pathInUse);
    try {
        m_connection.useRollbackJournal();
        // The file counts only when every table can be written and opens with every column the
        // program uses.
        for (db::Dataset* d : std::as_const(m_datasets)) {
            m_connection.checkWritable(d->table());
            d->open();
        }
    } catch (...) {
        m_connection.close();
        showCommands();
        throw;
    }
    m_statusBar->setPanelText(0, m_connection.path());
    showCommands();
}

void Binding::unbind() {
    m_connection.close();
    showCommands();
    if (onUnbind) onUnbind();
}

std::optional<QString> Binding::readPathFile() const {
    const QString file = paths::inWorkDir(m_description.pathFile);
    if (!QFileInfo::exists(file)) return std::nullopt;
    // A folder, a device or a pipe under that name is refused, never read: it could block or
    // never end. The line is read no further than the longest path the system opens.
    const QStringList lines = textfiles::readLines(file, 1);
    return lines.isEmpty() ? QString() : lines.constFirst();
}

void Binding::writePathFile(const QString& path) const {
    textfiles::writeLines(paths::inWorkDir(m_description.pathFile), {path});
}

void Binding::bindAtStart() {
    unbind();
    if (const std::optional<QString> named = readPathFile()) {
        m_pathInUse = *named;
        if (isRegularFile(m_pathInUse))
            bind();
        else
            warn(QStringLiteral("Neplatná adresa databázy \"%1\"!").arg(m_description.word));
        return;
    }
    const QString fallback = paths::inProgramDir(QStringLiteral("DB/") + m_description.database);
    if (!isRegularFile(fallback)) {
        warn(QStringLiteral("Nenašla sa databáza \"%1\"! Vytvorte novú databázu alebo pripojte existujúcu.")
                 .arg(m_description.word));
        return;
    }
    m_pathInUse = fallback;
    writePathFile(m_pathInUse);
    bind();
}

void Binding::newDatabase() {
    const QString question =
        QStringLiteral("Skutočne chcete odpojiť aktívnu databázu \"%1\" a vytvoriť novú?")
            .arg(m_description.word);
    if (dialogs::message(caption, question, Kind::Confirmation, m_description.newButtons) !=
        m_description.newConsent)
        return;
    dialogs::FileRequest request =
        databaseRequest(dialogs::FileRequest::Mode::Save, QStringLiteral("Vytvoriť novú databázu faktúr"));
    request.confirmCreate = true;
    const std::optional<QString> chosen = dialogs::file(request);
    if (!chosen) return;
    const QString source = templatePath();
    if (!isRegularFile(source)) {
        warn(QStringLiteral("Chýba zdrojový formát databázy. Preinštalujte program!"));
        return;
    }
    const QString target = *chosen;
    // Replacing a database some register works with, or a template, would destroy it in use.
    if (isTemplate(target) || inUse(target)) {
        warn(QStringLiteral("Databáza %1 sa práve používa a nedá sa nahradiť.").arg(target));
        return;
    }
    if (isRegularFile(target) &&
        dialogs::message(caption, QStringLiteral("Súbor %1 už existuje. Chcete ho nahradiť?").arg(target),
                         Kind::Confirmation, dialogs::Yes | dialogs::No) != dialogs::Yes)
        return;
    postEdits();
    copyFile(source, target);
    unbind();
    m_pathInUse = target;
    bind();
    writePathFile(m_pathInUse);
    dialogs::message(caption, m_description.activeText + m_connection.path(), Kind::Information, dialogs::Ok);
}

void Binding::connectDatabase() {
    const QString question = QStringLiteral("Skutočne chcete odpojiť aktívnu databázu \"%1\" a pripojiť inú?")
                                 .arg(m_description.word);
    if (dialogs::message(caption, question, Kind::Confirmation, dialogs::Ok | dialogs::Cancel) != dialogs::Ok)
        return;
    dialogs::FileRequest request = databaseRequest(dialogs::FileRequest::Mode::Open,
                                                   QStringLiteral("Pripojiť existujúcu databázu faktúr"));
    request.mustExist = true;
    const std::optional<QString> chosen = dialogs::file(request);
    if (!chosen) return;
    postEdits();
    unbind();
    m_pathInUse = *chosen;
    try {
        bind();
    } catch (const AppError&) {
        dialogs::message(caption, QStringLiteral("Neplatná databáza \"%1\"!").arg(m_description.word),
                         Kind::Error, dialogs::Ok);
        // Back to the database the path file names, without touching the path file.
        if (const std::optional<QString> named = readPathFile()) {
            m_pathInUse = *named;
            if (isRegularFile(m_pathInUse)) bind();
        }
        return;
    }
    writePathFile(m_pathInUse);
    dialogs::message(caption, m_description.activeText + m_connection.path(), Kind::Information, dialogs::Ok);
}

void Binding::readIfChanged() const {
    for (db::Dataset* d : m_datasets)
        d->readIfChanged();
}

void Binding::postEdits() {
    for (db::Dataset* d : std::as_const(m_datasets))
        d->checkBrowseMode();
}

void Binding::postAllEdits() {
    for (Binding* b : std::as_const(everyBinding()))
        b->postEdits();
}

void Binding::closeAll() {
    for (Binding* b : std::as_const(everyBinding()))
        b->m_connection.close();
}

bool sameFile(const QString& a, const QString& b) {
    if (!isRegularFile(a) || !isRegularFile(b)) return false;
    std::error_code e;
    const bool same =
        std::filesystem::equivalent(std::filesystem::path(QFile::encodeName(a).toStdString()),
                                    std::filesystem::path(QFile::encodeName(b).toStdString()), e);
    return same && !e;
}

bool registerBound(const Binding& binding) {
    if (binding.isBound()) return true;
    warn(QStringLiteral("Databáza %1 nie je pripojená.").arg(binding.description().word));
    return false;
}

} // namespace registers
