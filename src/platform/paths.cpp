/*
 * Resolves file names against the program folder, which tests can override, or against the working
 * directory.
 */
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>

namespace paths {

namespace {
// A function-local static, so the override exists on first use; empty means no override.
QString& overrideDir() {
    static QString dir;
    return dir;
}

QString withSlash(QString dir) {
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return dir;
}
} // namespace

QString programDir() {
    if (!overrideDir().isEmpty()) return overrideDir();
    return withSlash(QCoreApplication::applicationDirPath());
}

void setProgramDir(const QString& dir) {
    // Stored with its trailing slash, so inProgramDir can append a name directly.
    overrideDir() = dir.isEmpty() ? QString() : withSlash(dir);
}

QString inProgramDir(const QString& name) {
    return programDir() + name;
}

QString inWorkDir(const QString& name) {
    return QDir::current().absoluteFilePath(name);
}

} // namespace paths
