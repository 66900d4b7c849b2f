#pragma once
// A framed group of radio buttons with one selected entry, addressed by its index.
#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    // The entries in `columns` columns, filled row by row (two columns: side by side).
    RadioGroup(const QString& caption, const QStringList& items, int columns = 1, QWidget* parent = nullptr);

    // -1 when no entry is selected.
    int itemIndex() const;
    // An index that names no entry (-1) leaves none selected.
    void setItemIndex(int index);
    // Selects again the entry selected before the last change, raising no signal: a choice the
    // program could not carry out is taken back.
    void restorePrevious();
    QRadioButton* item(int index) const { return m_items.value(index); }
    int count() const { return int(m_items.size()); }

signals:
    // Another entry became the selected one, by the user or by code.
    void selectionChanged(int index);
    // The user clicked an entry.
    void itemClicked(int index);

private:
    QButtonGroup* m_group;
    QList<QRadioButton*> m_items;
    int m_current = -1;
    int m_previous = -1;
};
