/*
 * Builds a group box of radio buttons whose QButtonGroup ids are their indexes. It tracks the
 * current and the previous selection from the group's toggles, so that restorePrevious can go back
 * one step.
 */
#include "platform/radiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QSignalBlocker>

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), m_group(new QButtonGroup(this)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(QStringLiteral("item%1").arg(i));
        m_group->addButton(b, i);
        // Fills row by row: with two columns, entry 3 goes to row 1, column 1.
        grid->addWidget(b, i / columns, i % columns);
        m_items.append(b);
    }
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // The old button's toggle-off is skipped, so each change is recorded once.
        if (!checked) return;
        m_previous = m_current;
        m_current = id;
        emit selectionChanged(id);
    });
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
}

int RadioGroup::itemIndex() const {
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    if (QRadioButton* b = item(index)) {
        b->setChecked(true);
    } else if (QAbstractButton* checked = m_group->checkedButton()) {
        // An exclusive group keeps one entry checked; it lets go only while it is not exclusive.
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
        // Done by hand because the handler ignores toggle-offs; no selectionChanged is emitted
        // here.
        m_previous = m_current;
        m_current = -1;
    }
}

void RadioGroup::restorePrevious() {
    const int back = m_previous;
    {
        // Blocks the group's signals, so neither the toggle handler nor selectionChanged runs;
        // that is why m_current is then set directly.
        const QSignalBlocker quiet(m_group);
        setItemIndex(back);
    }
    m_current = back;
}
