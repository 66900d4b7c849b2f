#pragma once
// Looks into PDF files with the tools of poppler-utils and qpdf, as a user's viewer would.
#include <QImage>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

struct ToolRun {
    int exitCode = -1;
    QString out, err;
};

// Runs a program to its end; exitCode -1 when it could not be started.
ToolRun runTool(const QString& program, const QStringList& arguments);

// The fields pdfinfo shows (dates in ISO form), by name; the run's error output in `err`.
QMap<QString, QString> pdfInfo(const QString& path, QString* err = nullptr);
// The lines of `pdfimages -list` after its two header lines.
QStringList pdfImageList(const QString& path);
// The first picture the file holds, as pdfimages extracts it.
QImage pdfPicture(const QString& path);
// The first page rendered at the given resolution.
QImage pdfPage(const QString& path, int dpi);
// The objects of the file as qpdf shows them: "obj:1 0 R" and "trailer", each with its "value".
QJsonObject pdfObjects(const QString& path);
// The text pdftotext reads from the file, its layout kept.
QString pdfText(const QString& path);
