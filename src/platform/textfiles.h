#pragma once
// Text files of the program: one value per line, lines ending in CR LF, UTF-8 without a byte-order
// mark; files of the earlier program in Windows-1250. Reading is bounded (a damaged file never
// costs more than the lines asked for), writing is atomic (a failed write leaves the old file whole).
#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringList>

class QFile;

namespace textfiles {

enum class Encoding { Utf8, Windows1250 };

// The longest line kept by default; the rest of a longer line is skipped.
constexpr qsizetype maxLineBytes = 1 << 20;
// The longest line kept from a settings file: the longest path the system takes, so no control
// ever holds more than that from one.
constexpr qsizetype maxSettingLineBytes = 4096;

// Cuts a stream of bytes into at most maxLines lines. A line ends in CR LF, LF or CR; the last
// line needs no end. Bytes after lineCap bytes of one line are dropped.
class LineSplitter {
public:
    explicit LineSplitter(qsizetype maxLines, qsizetype lineCap = maxLineBytes)
        : m_maxLines(maxLines), m_lineCap(lineCap) {}
    void feed(const char* data, qsizetype size);
    // Ends the stream: a last line without its end counts.
    QList<QByteArray> finish();
    bool full() const { return m_lines.size() >= m_maxLines; }

private:
    void take(const char* from, const char* to);
    qsizetype m_maxLines;
    qsizetype m_lineCap;
    QList<QByteArray> m_lines;
    QByteArray m_line;
    bool m_pendingCr = false;
};

// The lines of raw bytes, at most maxLines.
QList<QByteArray> splitLines(const QByteArray& bytes, qsizetype maxLines, qsizetype lineCap = maxLineBytes);

// Opens a file for reading. Only a regular file is read: a folder, a device or a FIFO under the
// name throws FileError at once instead of blocking or never ending. Throws FileError when the
// file cannot be opened.
void openRegular(QFile& file, const QString& path);

// Reads an open file to its end, but at most limit + 1 bytes: more than limit bytes tell the caller
// the file is too large. Room is taken only for what the file holds, not for the limit. Throws
// FileError (naming `path`) when reading fails.
QByteArray readAtMost(QFile& file, qint64 limit, const QString& path);

// The size of the regular file under the name (following links), or -1 when the name holds none:
// nothing, a folder, a device or a FIFO.
qint64 regularFileSize(const QString& path);

// Reads at most maxLines lines of a file as raw bytes, for files whose encoding the first line
// decides. Reading also stops after the bytes that maxLines lines of lineCap bytes fill, so a
// device or an endless file without line ends cannot keep it going. Throws FileError when the
// file cannot be opened or read.
QList<QByteArray> readRawLines(const QString& path, qsizetype maxLines, qsizetype lineCap = maxLineBytes);

// Reads at most maxLines lines of a small file of settings (dodavatel.ini, oldcislo.ini), decoded.
// Only a regular file is read, as openRegular; each line is cut at maxSettingLineBytes, after its
// last whole character, and keeps at most maxCombiningMarks marks on one character. Throws
// FileError when the file cannot be opened or read.
QStringList readLines(const QString& path, qsizetype maxLines, Encoding encoding = Encoding::Utf8);

// Decodes one line.
QString decode(const QByteArray& line, Encoding encoding);

// The most combining marks one character carries in a text the program shows. No script stacks
// nearly as many; the layout of a longer run costs the square of its length, so thousands of
// them on one letter would freeze every control that shows them.
constexpr int maxCombiningMarks = 30;

// The text with every run of combining marks after the first maxCombiningMarks dropped.
QString limitCombiningMarks(const QString& text);

// The bytes of a UTF-8 text up to its last whole character: a character cut short at the end is
// dropped.
QByteArray wholeUtf8Characters(const QByteArray& bytes);

// The value with every CR and LF made a blank, so that it stays one line of a file and no later
// line shifts.
QString oneLine(QString value);

// Replaces the file with the given lines, each followed by CR LF, in UTF-8 without a byte-order
// mark. The file is written beside and renamed over the old one. Throws FileError on failure.
void writeLines(const QString& path, const QStringList& lines);

// A file replaced in two steps: the bytes are written and flushed beside the old file at once, and
// take its place only at commit(). An object that goes without commit() leaves the old file as it
// was, so a caller can have the bytes safely on disk before the steps that must not happen without
// them, and drop them when those steps stop. Throws FileError when a step fails.
class StagedFile {
public:
    StagedFile(const QString& path, const QByteArray& bytes);
    void commit();

private:
    QString m_path;
    QSaveFile m_file;
};

// Replaces the file with the given bytes, atomically. Throws FileError on failure.
void writeBytes(const QString& path, const QByteArray& bytes);

// The error text of a file that could not be opened, read or written.
QString openError(const QString& path, const QString& reason);
QString writeError(const QString& path, const QString& reason);
// The reason of a failed write: for the common causes (no space, no permission, a read-only disk,
// a name too long, a missing folder) said in Slovak with the system's text after it in
// parentheses; otherwise the system's text alone.
QString writeReason(int errorNumber, const QString& systemText);

} // namespace textfiles
