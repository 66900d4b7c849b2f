/*
 * Sets up and tears down the separate surroundings that one test runs in. TestFolders points the
 * program folder at one temporary directory and the working directory at another, and puts the
 * register templates in place; its destructor restores both. StartedProgram writes a full supplier
 * file, lets `prepare` change files and script dialogs, and only then creates the windows, so
 * start-up sees the prepared state. The remaining helpers script the dialogs the start is expected
 * to show, put odd file-system entries under a name, and stand in for a full disk with a file-size
 * limit inside a forked child.
 */
#include "support/environment.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include "editor/startup.h"
#include "platform/paths.h"
#include "registers/schema.h"
#include "support/registerfiles.h"

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/errors.h"

// m_previousDir is read in the initializer list, before the body changes the working directory, so
// the destructor can return to it.
TestFolders::TestFolders() : m_previousDir(QDir::currentPath()) {
    paths::setProgramDir(m_program.path());
    QDir::setCurrent(m_work.path());
    // As the build lays it out beside the program: the templates and the default databases.
    QDir(m_program.path()).mkpath(QStringLiteral("format"));
    QDir(m_program.path()).mkpath(QStringLiteral("DB"));
    // Each template is copied twice: under its own name into format/, and under its default
    // database name into DB/. bezRegistra and bezRegistrov later remove files from DB/ to leave a
    // register unbound.
    for (const schema::Template& t : schema::templates()) {
        copyTemplate(t.fileName, inProgram(QStringLiteral("format/") + t.fileName));
        copyTemplate(t.fileName, inProgram(QStringLiteral("DB/") + t.defaultName));
    }
}

TestFolders::~TestFolders() {
    // This runs before the QTemporaryDir members are destroyed and their directories deleted, so
    // the process never sits in a removed directory.
    QDir::setCurrent(m_previousDir);
    paths::setProgramDir(QString());
}

QStringList TestFolders::workEntries(QDir::Filters filters) const {
    QStringList entries = QDir(workDir()).entryList(filters);
    for (const char* pathFile : {"odberatel.ini", "sklad.ini", "faktury.ini"})
        entries.removeAll(QLatin1String(pathFile));
    return entries;
}

void TestFolders::write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A file that cannot be opened for writing aborts the whole run through qFatal; nothing is
    // returned to the caller.
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

QByteArray TestFolders::read(const QString& path) {
    QFile f(path);
    // A missing or unreadable file gives empty bytes, so a caller cannot tell it from an empty
    // file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void TestFolders::writeSupplier(const QStringList& lines) const {
    write(inProgram(QStringLiteral("dodavatel.ini")), supplierBytes(lines));
}

void placeUnder(const QString& path, Under under, const QByteArray& bytes) {
    // placed stays true for Bytes because write() already aborts by itself on failure.
    bool placed = true;
    switch (under) {
    case Under::Bytes:
        TestFolders::write(path, bytes);
        break;
    case Under::Fifo:
        placed = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        break;
    case Under::Folder:
        placed = QDir().mkdir(path);
        break;
    case Under::LinkToZero:
        // Both links name a device whose reading never runs out of bytes.
        placed = QFile::link(QStringLiteral("/dev/zero"), path);
        break;
    case Under::LinkToRandom:
        placed = QFile::link(QStringLiteral("/dev/urandom"), path);
        break;
    }
    if (!placed) qFatal("cannot place %s", qPrintable(path));
}

ProgramWindows::ProgramWindows() {
    vytvorOkna();
}

StartedProgram::StartedProgram(const std::function<void(TestFolders&, DialogScript&)>& prepare) {
    folders.writeSupplier(sampleSupplier());
    // prepare runs after the supplier file is written, so it can overwrite or remove that file. It
    // also runs before the windows exist, so start-up sees its files and its scripted dialogs.
    if (prepare) prepare(folders, *dlg);
    // windows is declared last in StartedProgram, so it is destroyed first: the windows go before
    // the folders restore the directory and delete the temporaries.
    windows = std::make_unique<ProgramWindows>();
}
ProgramWindows::~ProgramWindows() {
    zrusOkna();
}

QString notFound(const QString& word) {
    return QStringLiteral("Nenašla sa databáza \"%1\"! Vytvorte novú databázu alebo pripojte existujúcu.")
        .arg(word);
}

static void expectNotFound(DialogScript& d, const QString& word) {
    d.message(QStringLiteral("ZORVAN"), notFound(word), dialogs::Kind::Warning, dialogs::Ok, dialogs::Ok);
}

void bezRegistra(TestFolders& f, DialogScript& d, const QString& dbFile, const QString& word) {
    QFile::remove(f.inProgram(QStringLiteral("DB/") + dbFile));
    expectNotFound(d, word);
}

void bezRegistraSkladu(TestFolders& f, DialogScript& d) {
    bezRegistra(f, d, QStringLiteral("polozky.db"), QStringLiteral("skladu"));
}

void bezRegistrov(TestFolders& f, DialogScript& d) {
    // Removing the folder itself takes away every default database at once.
    QDir(f.inProgram(QStringLiteral("DB"))).removeRecursively();
    for (const char* word : {"faktúr", "skladu", "odberateľov"})
        expectNotFound(d, QString::fromUtf8(word));
}

QStringList sampleSupplier() {
    return {QStringLiteral("Firma s.r.o."),
            QStringLiteral("Hlavná 1"),
            QStringLiteral("811 01"),
            QStringLiteral("Bratislava"),
            QStringLiteral("02/123456"),
            QStringLiteral("12345678"),
            QStringLiteral("0905 111 222"),
            QStringLiteral("2020123456"),
            QStringLiteral("02/654321"),
            QStringLiteral("firma@example.sk"),
            QStringLiteral("Tatra banka"),
            QStringLiteral("2612345678"),
            QStringLiteral("1100"),
            QStringLiteral("SK2020123456"),
            QStringLiteral("www.example.sk"),
            QStringLiteral("Zapísaná v OR Bratislava I"),
            QStringLiteral("vložka 12345/B"),
            QStringLiteral("Platca_DPH"),
            QStringLiteral("SK3111000000002612345678"),
            QStringLiteral("TATRSKBX"),
            QStringLiteral("/logo.png"),
            QStringLiteral("/podpis.png")};
}

// Every line ends with CR LF, the last one included; an empty list gives empty bytes.
QByteArray supplierBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += l.toUtf8() + "\r\n";
    return bytes;
}

void expectGreeting(DialogScript& d) {
    d.message(QStringLiteral("ZORVAN - informácia"),
              QStringLiteral("Uložte si osobné údaje. Zrýchli to Vašu prácu. Formulár nájdete v menu: "
                             "Dodávateľ - Osobné údaje. Prajem Vám veľa úspechov vo vašom podnikaní."),
              dialogs::Kind::Information, dialogs::Ok, dialogs::Ok);
}

QByteArray randomBytes(qsizetype size) {
    QByteArray b(size, '\0');
    // A xorshift generator with a fixed seed, so each byte is the low 8 bits of the next state.
    // Shorter results are prefixes of longer ones: randomBytes(4) equals the first 4 bytes of
    // randomBytes(8).
    quint32 x = 2463534242u;
    for (char& c : b) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x);
    }
    return b;
}

FileSizeLimit::FileSizeLimit(qint64 bytes) {
    // The previous limits are kept whole and only the soft limit is changed. A `bytes` above the
    // hard limit makes setrlimit fail and abort.
    if (getrlimit(RLIMIT_FSIZE, &m_previous) != 0) qFatal("getrlimit failed");
    // SIGXFSZ is ignored before the limit is lowered, so no write can be killed by the signal in
    // between.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_previous;
    limit.rlim_cur = rlim_t(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) qFatal("setrlimit failed");
}

FileSizeLimit::~FileSizeLimit() {
    // The limit is restored before the handler, so no write can cross the limit while the default
    // handler is back.
    setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previousHandler);
}

bool throwsOnAFullDisk(qint64 bytes, const std::function<void()>& write) {
    // The limit and any half-written state stay in the child. Exit 0 means FileError was caught
    // and exit 1 means `write` returned normally. Any other exception ends the child through
    // terminate, not through a normal exit, so that case also counts as false.
    const pid_t child = fork();
    if (child < 0) qFatal("fork failed");
    if (child == 0) {
        // _exit: the child leaves without the parent's clean-up (its folders, its windows).
        FileSizeLimit limit(bytes);
        try {
            write();
        } catch (const FileError&) {
            _exit(0);
        }
        _exit(1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) qFatal("waitpid failed");
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void writePicture(const QString& path, QColor colour, QSize size) {
    // Format_RGB32 has no alpha, so the picture is fully opaque.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(path, "PNG")) qFatal("cannot write %s", qPrintable(path));
}
