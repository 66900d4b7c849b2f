/*
 * Runs external PDF tools as child processes and turns their output into Qt values. Every function
 * goes through runTool, which waits up to a minute and collects both output streams. Failures are
 * not raised: a tool that does not start or finish leaves exit code -1 and empty output, so
 * callers get empty maps, lists, images or text.
 */
#include "support/pdftools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

ToolRun runTool(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    ToolRun r;
    // A program that fails to start or runs past 60 s returns the default ToolRun; a crash also
    // gives exit code -1.
    if (!p.waitForStarted() || !p.waitForFinished(60000)) return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QMap<QString, QString> pdfInfo(const QString& path, QString* err) {
    const ToolRun r = runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-isodates"), path});
    // On success err receives the tool's error output unchanged; on failure it gets a prefix.
    if (err) *err = r.exitCode == 0 ? r.err : QStringLiteral("pdfinfo failed: ") + r.err;
    QMap<QString, QString> fields;
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // Only the first colon splits a line, so "Title: a:b" gives key "Title" with value "a:b".
        // Lines without a colon, or starting with one, are dropped.
        if (colon > 0) fields[line.left(colon)] = line.mid(colon + 1).trimmed();
    }
    return fields;
}

QStringList pdfImageList(const QString& path) {
    const ToolRun r = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    // mid(2) skips the column header and the dashed rule below it.
    return r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
}

QImage pdfPicture(const QString& path) {
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("img"));
    runTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), path, root});
    // With -f 1 -l 1 only page 1 is searched, and pdfimages numbers its outputs from 000. The
    // image is loaded before the temporary directory is removed; if no file was written, the
    // result is a null QImage.
    return QImage(root + QStringLiteral("-000.png"));
}

QImage pdfPage(const QString& path, int dpi) {
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                         QStringLiteral("-r"), QString::number(dpi), path, root});
    return QImage(root + QStringLiteral(".png"));
}

QJsonObject pdfObjects(const QString& path) {
    const ToolRun r =
        runTool(QStringLiteral("qpdf"), {QStringLiteral("--json=2"), QStringLiteral("--json-key=qpdf"),
                                         QStringLiteral("--json-stream-data=none"), path});
    const QJsonArray qpdf =
        QJsonDocument::fromJson(r.out.toUtf8()).object().value(QStringLiteral("qpdf")).toArray();
    // In qpdf's JSON the first element of "qpdf" is its header, and the second holds the objects.
    return qpdf.size() > 1 ? qpdf.at(1).toObject() : QJsonObject();
}

QString pdfText(const QString& path) {
    // "-" sends the text to standard output instead of a file.
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}).out;
}
