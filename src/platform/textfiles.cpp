#include "platform/textfiles.h"

#include "platform/errors.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace textfiles {

QString openError(const QString& path, const QString& reason) {
    return QStringLiteral("Súbor \"%1\" sa nedá otvoriť alebo prečítať: %2").arg(path, reason);
}

QString writeError(const QString& path, const QString& reason) {
    return QStringLiteral("Do súboru \"%1\" sa nedá zapisovať: %2").arg(path, reason);
}

QString writeReason(int errorNumber, const QString& systemText) {
    QString cause;
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        cause = QStringLiteral("na disku nie je voľné miesto");
        break;
    case EACCES:
    case EPERM:
        cause = QStringLiteral("nemáte oprávnenie zapisovať do tohto priečinka alebo súboru");
        break;
    case EROFS:
        cause = QStringLiteral("disk je určený iba na čítanie");
        break;
    case ENAMETOOLONG:
        cause = QStringLiteral("názov súboru je príliš dlhý");
        break;
    case ENOENT:
        cause = QStringLiteral("priečinok neexistuje");
        break;
    default:
        return systemText;
    }
    return QStringLiteral("%1 (%2)").arg(cause, systemText);
}

namespace {

// The first of the bytes c between from and to, or to when there is none.
const char* find(const char* from, const char* to, char c) {
    const void* hit = std::memchr(from, c, size_t(to - from));
    return hit ? static_cast<const char*>(hit) : to;
}

} // namespace

void LineSplitter::take(const char* from, const char* to) {
    const qsizetype room = m_lineCap - m_line.size();
    if (room > 0) m_line.append(from, std::min<qsizetype>(room, to - from));
}

void LineSplitter::feed(const char* data, qsizetype size) {
    if (size <= 0) return;
    const char* p = data;
    const char* const end = data + size;
    if (m_pendingCr) {
        m_pendingCr = false;
        if (*p == '\n') ++p; // CR LF is one line end, also across two pieces
    }
    // The next CR and the next LF, each found once and kept until the scan passes it, so a run of
    // one kind never makes the search for the other go over the rest again.
    const char* cr = find(p, end, '\r');
    const char* lf = find(p, end, '\n');
    while (p < end && !full()) {
        if (cr < p) cr = find(p, end, '\r');
        if (lf < p) lf = find(p, end, '\n');
        const char* const stop = std::min(cr, lf);
        take(p, stop);
        if (stop == end) break;
        m_lines.append(m_line);
        m_line.clear();
        p = stop + 1;
        if (*stop == '\r') {
            if (p == end)
                m_pendingCr = true;
            else if (*p == '\n')
                ++p;
        }
    }
}

QList<QByteArray> LineSplitter::finish() {
    if (!full() && !m_line.isEmpty()) m_lines.append(m_line);
    m_line.clear();
    return std::move(m_lines);
}

QList<QByteArray> splitLines(const QByteArray& bytes, qsizetype maxLines, qsizetype lineCap) {
    LineSplitter splitter(maxLines, lineCap);
    splitter.feed(bytes.constData(), bytes.size());
    return splitter.finish();
}

QString decode(const QByteArray& line, Encoding encoding) {
    if (encoding == Encoding::Utf8) return QString::fromUtf8(line);
    QStringDecoder decoder("windows-1250");
    return decoder.decode(line);
}

QByteArray wholeUtf8Characters(const QByteArray& bytes) {
    // The last character starts at most three bytes before the end, at a byte that is no
    // continuation byte (10xxxxxx); its first byte tells how many bytes it needs.
    const qsizetype n = bytes.size();
    for (qsizetype start = n - 1; start >= 0 && start >= n - 4; --start) {
        const auto lead = static_cast<unsigned char>(bytes[start]);
        if ((lead & 0xC0) == 0x80) continue;
        const qsizetype needs = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        return start + needs > n ? bytes.left(start) : bytes;
    }
    return bytes;
}

QString limitCombiningMarks(const QString& text) {
    QString kept;
    qsizetype keptUpTo = 0; // text before this index is in kept, or the text is returned whole
    int run = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype at = i;
        char32_t c = text[i++].unicode();
        if (QChar::isHighSurrogate(c) && i < text.size() && text[i].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[i++].unicode());
        run = QChar::isMark(c) ? run + 1 : 0;
        if (run <= maxCombiningMarks) continue;
        kept += QStringView(text).sliced(keptUpTo, at - keptUpTo);
        keptUpTo = i;
    }
    if (keptUpTo == 0) return text;
    return kept.append(QStringView(text).sliced(keptUpTo));
}

void openRegular(QFile& file, const QString& path) {
    // Opened without waiting, so a FIFO without a writer cannot block; what it is decides then.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw FileError(openError(path, qt_error_string(errno)));
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileError(openError(path, QStringLiteral("nie je to obyčajný súbor")));
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw FileError(openError(path, file.errorString()));
    }
}

QByteArray readAtMost(QFile& file, qint64 limit, const QString& path) {
    // The file may still grow: reading goes on to its end or past the limit.
    QByteArray bytes = file.read(std::clamp<qint64>(file.size() - file.pos(), 0, limit) + 1);
    while (bytes.size() <= limit && file.error() == QFileDevice::NoError) {
        const QByteArray more = file.read(std::min<qint64>(64 * 1024, limit + 1 - bytes.size()));
        if (more.isEmpty()) break;
        bytes += more;
    }
    if (file.error() != QFileDevice::NoError) throw FileError(openError(path, file.errorString()));
    return bytes;
}

qint64 regularFileSize(const QString& path) {
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return st.st_size;
}

namespace {

QList<QByteArray> readRawLines(QFile& f, const QString& path, qsizetype maxLines, qsizetype lineCap) {
    LineSplitter splitter(maxLines, lineCap);
    qint64 budget = qint64(maxLines) * (lineCap + 2);
    char buffer[64 * 1024];
    while (!splitter.full() && budget > 0) {
        const qint64 got = f.read(buffer, std::min<qint64>(sizeof buffer, budget));
        if (got < 0) throw FileError(openError(path, f.errorString()));
        if (got == 0) break;
        budget -= got;
        splitter.feed(buffer, got);
    }
    return splitter.finish();
}

} // namespace

QList<QByteArray> readRawLines(const QString& path, qsizetype maxLines, qsizetype lineCap) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw FileError(openError(path, f.errorString()));
    return readRawLines(f, path, maxLines, lineCap);
}

QStringList readLines(const QString& path, qsizetype maxLines, Encoding encoding) {
    QFile f;
    openRegular(f, path);
    QStringList lines;
    for (const QByteArray& line : readRawLines(f, path, maxLines, maxSettingLineBytes)) {
        const bool cut = encoding == Encoding::Utf8 && line.size() == maxSettingLineBytes;
        lines.append(limitCombiningMarks(decode(cut ? wholeUtf8Characters(line) : line, encoding)));
    }
    return lines;
}

namespace {

// The error of a failed step of writing, with the system's error number taken right after the step.
FileError writeFailure(const QString& path, const QSaveFile& file, int errorNumber) {
    return FileError(writeError(path, writeReason(errorNumber, file.errorString())));
}

} // namespace

StagedFile::StagedFile(const QString& path, const QByteArray& bytes) : m_path(path), m_file(path) {
    if (!m_file.open(QIODevice::WriteOnly)) throw writeFailure(path, m_file, errno);
    // QSaveFile keeps a small file's bytes in its buffer, so write() reports them all written, and
    // commit() renames the file over the old one even when emptying that buffer failed (a full
    // disk). Every byte is flushed and checked here, and the old file is kept on any failure.
    if (m_file.write(bytes) != bytes.size() || !m_file.flush() || m_file.error() != QFileDevice::NoError) {
        const FileError failure = writeFailure(path, m_file, errno);
        m_file.cancelWriting();
        throw failure;
    }
}

void StagedFile::commit() {
    if (!m_file.commit()) throw writeFailure(m_path, m_file, errno);
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    StagedFile(path, bytes).commit();
}

QString oneLine(QString value) {
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

void writeLines(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& l : lines) {
        bytes += l.toUtf8();
        bytes += "\r\n";
    }
    writeBytes(path, bytes);
}

} // namespace textfiles
