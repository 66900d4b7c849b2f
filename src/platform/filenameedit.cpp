/*
 * The button opens the dialog from a copy of the stored request, seeded with the typed name.
 */
#include "platform/filenameedit.h"

FileNameEdit::FileNameEdit(const dialogs::FileRequest& request, QWidget* parent)
    : ButtonEdit(parent), m_request(request) {}

void FileNameEdit::buttonClicked() {
    dialogs::FileRequest r = m_request;
    r.fileName = text();
    const auto chosen = dialogs::file(r);
    // Cancelled: the field keeps its text.
    if (!chosen) return;
    emit fileNameAccepted(*chosen);
    setText(*chosen);
}
