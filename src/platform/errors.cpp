/*
 * Shows caught errors as the general error report, whose Abort answer ends the process with status
 * 1. Runs commands so that an AppError or any other standard exception becomes that report and a
 * false result.
 */
#include "platform/errors.h"

#include "platform/dialogs.h"

#include <cstdlib>

AppError::AppError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

namespace errors {

QString reportCaption() {
    return QStringLiteral("ZORVAN - chyba");
}

QString reportText(const QString& message) {
    return message +
           QStringLiteral("\n\nStlačte OK pre pokračovanie v programe alebo Prerušiť pre jeho ukončenie.");
}

void report(const QString& message) {
    const auto answer = dialogs::message(reportCaption(), reportText(message), dialogs::Kind::Error,
                                         dialogs::Ok | dialogs::Abort);
    if (answer == dialogs::Abort) {
        // The user chose to end the program: leave at once, without the close handler.
        std::exit(1);
    }
}

bool run(const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const AppError& e) {
        report(e.message());
    } catch (const std::exception& e) {
        report(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace errors
