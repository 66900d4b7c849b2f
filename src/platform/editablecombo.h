#pragma once
// A combo box whose text can be typed as well as picked from its list.
class QComboBox;

// Makes the combo box editable as setEditable(true) does (its own line edit and completer), but
// leaves building the drop-down list to its first opening, as for a combo box that is not editable:
// setEditable builds the list at once, which is most of what an editable combo box costs to make.
void makeEditable(QComboBox* combo);
