#pragma once
// Errors that end a command and reach the general error report.
#include <QString>
#include <functional>
#include <stdexcept>

// An error with a text for the user. Commands throw it (or one of its kinds) where the program
// does not handle a failure itself; the command wrapper shows it.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// A text that should have been a number.
class ConversionError : public AppError {
public:
    using AppError::AppError;
};

// A file that cannot be opened, read or written.
class FileError : public AppError {
public:
    using AppError::AppError;
};

namespace errors {

// Runs one command. An error it does not handle ends it and is shown as the general error
// report, which offers to go on (back to the event loop) or to end the program.
// Returns false when the command ended with an error.
bool run(const std::function<void()>& command);

// The general error report for a caught error (used where a command is already running).
void report(const QString& message);

// The texts of the general error report.
QString reportCaption();
QString reportText(const QString& message);

} // namespace errors
