/*
 * Makes the combo editable by installing a line edit in the combo's palette.
 */
#include "platform/editablecombo.h"

#include <QComboBox>
#include <QLineEdit>

void makeEditable(QComboBox* combo) {
    auto* edit = new QLineEdit(combo);
    edit->setPalette(combo->palette());
    combo->setLineEdit(edit);
}
