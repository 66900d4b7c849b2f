#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>

#include "platform/dbwidgets.h"
#include "platform/dialogs.h"
#include "platform/gridtab.h"
#include "platform/tablelayout.h"

namespace db {

bool confirmDelete() {
    return dialogs::message(QString(), QCoreApplication::translate("Dataset", "Delete record?"),
                            dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel) == dialogs::Ok;
}

bool focusTakenByDialog(const QWidget* control) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != control->window();
}

// Every change of the grid's current cell passes here first: moving to another row moves the
// dataset (which posts the record being left), and the grid follows wherever the dataset ends up.
class DbGridSelection : public QItemSelectionModel {
public:
    DbGridSelection(QAbstractItemModel* model, DbGrid* grid)
        : QItemSelectionModel(model, grid), m_grid(grid) {}
    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override {
        if (m_grid->acceptCurrent(index)) QItemSelectionModel::setCurrentIndex(index, command);
    }

private:
    DbGrid* m_grid;
};

DbGridDelegate::DbGridDelegate(DbGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

QWidget* DbGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
        connect(line, &QLineEdit::textEdited, m_grid, &DbGrid::startEditing);
        m_editor = line;
        m_editorIndex = index;
    }
    return editor;
}

void DbGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // The view reloads an open editor whenever its row changes, and the row changes as soon as
    // typing puts the record into Edit: what the user typed must stay.
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && line->isModified()) return;
    QStyledItemDelegate::setEditorData(editor, index);
}

bool DbGridDelegate::eventFilter(QObject* object, QEvent* event) {
    if (auto* editor = qobject_cast<QWidget*>(object); editor && tabFromEditor(this, editor, event, m_grid))
        return true;
    // Ctrl+Delete deletes the record wherever the grid's focus is, never a word of the cell.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            m_grid->deleteAsked();
            return true;
        }
    }
    // A message box about the cell's text takes the focus: the editor stays open with the text for
    // correcting, rather than writing it again and closing.
    if (event->type() == QEvent::FocusOut)
        if (auto* editor = qobject_cast<QWidget*>(object); editor && focusTakenByDialog(editor)) return false;
    return QStyledItemDelegate::eventFilter(object, event);
}

void DbGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    if (editor == m_editor) m_editor = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

DbGrid::DbGrid(QWidget* parent) : QTableView(parent), m_delegate(new DbGridDelegate(this)) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setSectionsMovable(true);
    setAlternatingRowColors(true);
    // One stop of the window's Tab order: the arrows move between the cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setReadOnly(false);
}

DbGrid::~DbGrid() {
    if (m_dataset) m_dataset->detachEditor(this);
}

void DbGrid::setDataset(Dataset* dataset) {
    if (m_dataset) {
        m_dataset->detachEditor(this);
        disconnect(m_dataset, nullptr, this, nullptr);
    }
    m_dataset = dataset;
    QItemSelectionModel* oldSelection = selectionModel();
    DatasetModel* oldModel = m_model;
    m_model = dataset ? new DatasetModel(*dataset, this) : nullptr;
    if (m_model) {
        m_model->setReadOnly(m_readOnly);
        if (!m_columns.isEmpty()) m_model->setColumns(m_columns);
    }
    if (m_modelShown) changeBeforeFirstResize(this, [this] { setModel(m_model); });
    delete oldSelection;
    delete oldModel;
    if (!dataset) return;
    labelFields();
    dataset->attachEditor(this);
    // Connected after the model, so the model has taken the change when the grid follows it.
    connect(dataset, &Dataset::reset, this, [this] { syncCurrent(); });
    connect(dataset, &Dataset::rowInserted, this, [this] { syncCurrent(); });
    connect(dataset, &Dataset::rowRemoved, this, [this] { syncCurrent(); });
    connect(dataset, &Dataset::cursorMoved, this, [this] { syncCurrent(); });
    connect(dataset, &Dataset::stateChanged, this, [this] {
        if (!m_dataset->isEditing()) closeOpenEditor(); // posted or cancelled: the cell shows the record
    });
    showColumns();
}

void DbGrid::setSelectionModel(QItemSelectionModel* selection) {
    // The view makes a plain selection as it takes the model; the grid's own takes its place at
    // once, before anything is connected to the plain one.
    if (m_model && selection && selection->model() == m_model && !dynamic_cast<DbGridSelection*>(selection)) {
        QTableView::setSelectionModel(new DbGridSelection(m_model, this));
        delete selection;
        return;
    }
    QTableView::setSelectionModel(selection);
}

void DbGrid::setColumns(const QList<GridColumn>& columns) {
    m_columns = columns;
    labelFields();
    if (!m_model) return;
    m_model->setColumns(columns);
    showColumns();
}

void DbGrid::labelFields() {
    if (!m_dataset) return;
    for (const GridColumn& c : std::as_const(m_columns))
        if (m_dataset->fieldIndex(c.field) >= 0) m_dataset->setLabel(c.field, c.title.trimmed());
}

bool DbGrid::event(QEvent* e) {
    const bool done = QTableView::event(e);
    // Wiring a model and a delegate into a view and its headers is most of what a grid costs to
    // make: a grid in a window not shown yet takes them as it is first polished, before any layout
    // or paint.
    if (e->type() == QEvent::Polish && !m_modelShown) {
        m_modelShown = true;
        setItemDelegate(m_delegate);
        if (m_model) {
            changeBeforeFirstResize(this, [this] { setModel(m_model); });
            showColumns();
        }
    }
    return done;
}

void DbGrid::showColumns() {
    if (!m_modelShown) return;
    changeBeforeFirstResize(this, [this] {
        for (int i = 0; i < m_columns.size(); ++i)
            setColumnWidth(i, m_columns[i].width);
    });
    syncCurrent();
}

void DbGrid::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    if (m_model) m_model->setReadOnly(readOnly);
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                   QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
}

bool DbGrid::acceptCurrent(const QModelIndex& index) {
    if (m_syncing > 0 || !m_dataset || !m_dataset->isActive() || !index.isValid()) return true;
    const int row = index.row();
    // A move the grid started is still running (a hook shows a dialog, and an event reaches the
    // grid meanwhile) or another operation is: the grid stays where the dataset is.
    if (!m_moving && !m_dataset->isBusy()) {
        if (row == m_dataset->recNo() - 1) return true;
        m_moving = true;
        errors::run([&] { m_dataset->moveTo(row + 1); });
        m_moving = false;
        if (m_dataset->recNo() - 1 == row) return true;
    }
    // The dataset stayed elsewhere, or a dropped insert shifted the rows: the grid goes where the
    // dataset is, now and once the view has finished its own handling of the event.
    syncCurrent();
    QTimer::singleShot(0, this, &DbGrid::syncCurrent);
    return false;
}

void DbGrid::syncCurrent() {
    if (!m_model || !m_modelShown) return;
    ++m_syncing;
    const int row = m_dataset && m_dataset->isActive() ? m_dataset->recNo() - 1 : -1;
    if (row < 0 || row >= m_model->rowCount() || m_model->columnCount() == 0) {
        selectionModel()->clear();
    } else {
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        const QModelIndex index = m_model->index(row, column);
        if (index != currentIndex() || !selectionModel()->isSelected(index))
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        scrollTo(index);
    }
    --m_syncing;
}

void DbGrid::startEditing() {
    if (!m_dataset || m_dataset->isEditing() || m_dataset->isBusy()) return;
    errors::run([this] { m_dataset->edit(); });
}

void DbGrid::closeOpenEditor() {
    if (QLineEdit* editor = m_delegate->openEditor()) closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void DbGrid::flushEdits() {
    QLineEdit* editor = m_delegate->openEditor();
    if (!editor || !m_dataset) return;
    const QModelIndex index = m_delegate->openEditorIndex();
    if (editor->isModified() && index.isValid() && index.row() == m_dataset->recNo() - 1) {
        Field f = m_dataset->field(m_model->fieldColumn(index.column()));
        if (editor->text() != f.text()) f.setText(editor->text()); // an error leaves the editor open
    }
    closeOpenEditor();
}

void DbGrid::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    // A grid made lower (a panel shown above it) still shows the current record.
    if (currentIndex().isValid()) scrollTo(currentIndex());
}

void DbGrid::deleteAsked() {
    if (!m_dataset || !m_dataset->isActive() || m_dataset->isBusy() || m_readOnly || m_dataset->isEmpty())
        return;
    errors::run([this] {
        if (!confirmDelete()) return;
        closeOpenEditor(); // what it holds goes with the record
        m_dataset->deleteRecord();
    });
}

void DbGrid::keyPressEvent(QKeyEvent* e) {
    if (!m_dataset || !m_dataset->isActive() || m_dataset->isBusy()) {
        QTableView::keyPressEvent(e);
        return;
    }
    const Qt::KeyboardModifiers modifiers = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_Delete && modifiers == Qt::ControlModifier) {
        deleteAsked();
        e->accept();
        return;
    }
    if (m_readOnly || modifiers != Qt::NoModifier) {
        QTableView::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Insert) {
        errors::run([this] { m_dataset->insert(); });
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape && m_dataset->isEditing()) {
        closeOpenEditor();
        errors::run([this] { m_dataset->cancel(); });
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Down &&
        (m_model->rowCount() == 0 || currentIndex().row() == m_model->rowCount() - 1)) {
        // Past the last row: a new record (a new one nobody typed into is dropped first, so Down
        // on it leaves things as they are).
        errors::run([this] { m_dataset->append(); });
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

} // namespace db
