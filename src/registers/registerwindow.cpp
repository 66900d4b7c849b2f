/*
 * Builds the pieces the register windows share: text-only tool buttons, a status bar with a
 * database path panel, and the window's column layout. It also ties sort radio groups to a
 * dataset, shows warnings, and reads a table of the earlier program from a folder the user picks.
 */
#include "registers/registerwindow.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/dataset.h"
#include "platform/dialogs.h"
#include "platform/named.h"
#include "platform/radiogroup.h"
#include "platform/statusbar.h"

namespace registers {

// The buttons take no focus, so clicking one leaves keyboard focus where it was.
QToolButton* toolButton(QWidget* parent, const char* name, const QString& text) {
    auto* b = named(new QToolButton(parent), name);
    b->setText(text);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(30);
    return b;
}

StatusBar* pathStatusBar(QWidget* parent, const char* name, int width) {
    auto* s = named(new StatusBar(parent), name);
    s->addPanel(width, QStringLiteral("Adresa databázy"));
    return s;
}

// Stacks a tools row, the content and the status bar; without content a stretch fills the middle.
// Returns the tools row for the caller to fill.
QBoxLayout* frame(QWidget* window, StatusBar* status, QWidget* content) {
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(4, 4, 4, 4);
    column->addLayout(tools);
    if (content)
        column->addWidget(content, 1);
    else
        column->addStretch(1);
    column->addWidget(status);
    return tools;
}

// The command runs first; if the dataset is still active and in editing afterwards, the group goes
// back to its previous choice.
void connectSortGroup(RadioGroup* group, const db::Dataset* dataset, const std::function<void()>& command) {
    QObject::connect(group, &RadioGroup::selectionChanged, group, [group, dataset, command] {
        command();
        if (dataset->isActive() && dataset->isEditing()) group->restorePrevious();
    });
}

void warn(const QString& text) {
    dialogs::message(QStringLiteral("ZORVAN"), text, dialogs::Kind::Warning, dialogs::Ok);
}

// Nothing when the folder dialog is cancelled, or when the file is not in that folder, which shows
// `missing`; otherwise whatever dbf::readFile returns.
std::optional<dbf::Table> readOldTable(const QString& fileName, const QList<dbf::Column>& columns, int key,
                                       const QString& missing) {
    const std::optional<QString> folder =
        dialogs::folder(QStringLiteral("Výber adresára programu KELVARO"), QStringLiteral("/"));
    if (!folder) return std::nullopt;
    const QString file = dbf::findTable(*folder, fileName);
    if (file.isEmpty()) {
        warn(missing);
        return std::nullopt;
    }
    return dbf::readFile(file, columns, key);
}

} // namespace registers
