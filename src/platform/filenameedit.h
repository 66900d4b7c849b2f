#pragma once
// A file name that is typed, or chosen in an open dialog (through the dialog seam) by the button
// beside it.
#include "platform/buttonedit.h"
#include "platform/dialogs.h"

class FileNameEdit : public ButtonEdit {
    Q_OBJECT
public:
    // The dialog the button opens; it proposes the current name.
    explicit FileNameEdit(const dialogs::FileRequest& request, QWidget* parent = nullptr);

signals:
    // A name chosen in the dialog, before it is put into the field (where it raises textChanged
    // only when it differs from the name already there).
    void fileNameAccepted(const QString& fileName);

protected:
    // Shows the open dialog.
    void buttonClicked() override;

private:
    dialogs::FileRequest m_request;
};
