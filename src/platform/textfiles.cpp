#include "platform/textfiles.h"

#include "platform/errors.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>

namespace textfiles {

QString openError(const QString& path, const QString& reason) {
    return QStringLiteral("Súbor \"%1\" sa nedá otvoriť alebo prečítať: %2").arg(path, reason);
}

QString writeError(const QString& path, const QString& reason) {
    return QStringLiteral("Do súboru \"%1\" sa nedá zapisovať: %2").arg(path, reason);
}

void LineSplitter::feed(const char* data, qsizetype size) {
    for (qsizetype k = 0; k < size && !full(); ++k) {
        const char c = data[k];
        if (m_pendingCr) {
            m_pendingCr = false;
            if (c == '\n') continue; // CR LF is one line end
        }
        if (c == '\r' || c == '\n') {
            m_pendingCr = c == '\r';
            m_lines.append(m_line);
            m_line.clear();
        } else if (m_line.size() < m_lineCap) {
            m_line.append(c);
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

QList<QByteArray> readRawLines(const QString& path, qsizetype maxLines, qsizetype lineCap) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw FileError(openError(path, f.errorString()));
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

QStringList readLines(const QString& path, qsizetype maxLines, Encoding encoding) {
    QStringList lines;
    for (const QByteArray& line : readRawLines(path, maxLines))
        lines.append(decode(line, encoding));
    return lines;
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) throw FileError(writeError(path, f.errorString()));
    if (f.write(bytes) != bytes.size()) {
        const QString reason = f.errorString();
        f.cancelWriting();
        throw FileError(writeError(path, reason));
    }
    if (!f.commit()) throw FileError(writeError(path, f.errorString()));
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
