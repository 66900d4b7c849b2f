/*
 * Text grid on a QTableWidget whose title row, when present, is the horizontal header, so a
 * program row is the table row plus fixedRows(). The grid stores per-column alignment, read-only
 * flags and one pick-list column, which itemAt and the delegate read when they make an item or an
 * editor. Program writes go straight to items and raise nothing. The delegate raises editingDone
 * when an editor's text is written back, and commitEditor lets a command end an open editor first.
 */
#include "platform/stringgrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>

#include "platform/gridtab.h"
#include "platform/tablelayout.h"

StringGridDelegate::StringGridDelegate(StringGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

// The pick column gets an editable combo that never adds typed text to its list; other columns get
// a frameless line edit aligned like the column. The editor is remembered for commitOpenEditor.
QWidget* StringGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
    QWidget* editor;
    if (index.column() == m_grid->m_pickColumn) {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(m_grid->m_pickList);
        editor = combo;
    } else {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        edit->setAlignment(m_grid->m_alignment.value(index.column(), Qt::AlignLeft) | Qt::AlignVCenter);
        editor = edit;
    }
    m_editor = editor;
    return editor;
}

void StringGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setEditText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(text);
}

void StringGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    QString text;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        text = combo->currentText();
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        text = edit->text();
    // Read before setData so the quiet case can tell whether anything changed; the reported row is
    // in program numbering, e.g. table row 2 under a title row is reported as row 3.
    const QString before = index.data(Qt::EditRole).toString();
    model->setData(index, text, Qt::EditRole);
    // An editor closed by the user always ends an edit; one closed for a command only when it changed.
    if (!m_quiet || text != before)
        emit m_grid->editingDone(index.column(), index.row() + m_grid->fixedRows());
}

bool StringGridDelegate::eventFilter(QObject* object, QEvent* event) {
    // An event that tabFromEditor takes stops here; every other event gets the base class's editor
    // handling.
    if (auto* editor = qobject_cast<QWidget*>(object); editor && tabFromEditor(this, editor, event, m_grid))
        return true;
    return QStyledItemDelegate::eventFilter(object, event);
}

void StringGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // Forgotten here, so commitOpenEditor never acts on an editor the view has already released.
    if (m_editor == editor) m_editor = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

bool StringGridDelegate::commitOpenEditor() {
    if (!m_editor) return false;
    QWidget* editor = m_editor;
    // The view's commitData handling calls setModelData, which, while m_quiet is set, raises
    // editingDone only for changed text; NoHint closes the editor without moving the current cell.
    m_quiet = true;
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    m_quiet = false;
    return true;
}

// One alignment entry and one read-only entry per column; the table holds only body rows, e.g. 10
// rows with titles gives 9 table rows while rowCount() still says 10.
StringGrid::StringGrid(int columns, int rows, const QStringList& titles, QWidget* parent)
    : QTableWidget(parent), m_hasTitle(!titles.isEmpty()), m_alignment(columns, Qt::AlignLeft),
      m_readOnly(columns, false), m_delegate(new StringGridDelegate(this)) {
    setItemDelegate(m_delegate);
    verticalHeader()->setDefaultSectionSize(22);
    changeBeforeFirstResize(this, [&] {
        setRowCount(rows - fixedRows());
        setColumnCount(columns);
    });
    if (m_hasTitle) {
        setHorizontalHeaderLabels(titles);
        // The header reports a press only for the left button and not on a column border, so the
        // title row's presses are taken from its viewport.
        m_titleRow = horizontalHeader()->viewport();
        m_titleRow->installEventFilter(this);
    } else {
        horizontalHeader()->hide();
    }
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    // CurrentChanged opens the editor as soon as a cell becomes current, whether by a click or an
    // arrow key.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setTabThroughCells(false);
    setWordWrap(false);
}

QTableWidgetItem* StringGrid::itemAt(int column, int row, bool create) {
    // Flags and alignment come from the column settings when the item is made; setReadOnlyColumn
    // changes only items created after it.
    const int r = row - fixedRows();
    QTableWidgetItem* it = item(r, column);
    if (!it && create) {
        it = new QTableWidgetItem;
        it->setTextAlignment(m_alignment.value(column, Qt::AlignLeft) | Qt::AlignVCenter);
        if (m_readOnly.value(column)) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        setItem(r, column, it);
    }
    return it;
}

QString StringGrid::cell(int column, int row) const {
    // Out-of-range cells and cells without an item read as empty; rows below fixedRows() come from
    // the header.
    if (column < 0 || column >= columnCount() || row < 0 || row >= rowCount()) return {};
    if (row < fixedRows()) {
        const QTableWidgetItem* h = horizontalHeaderItem(column);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* it = item(row - fixedRows(), column);
    return it ? it->text() : QString();
}

void StringGrid::setCell(int column, int row, const QString& text) {
    if (column < 0 || column >= columnCount() || row < 0 || row >= rowCount()) return;
    if (row < fixedRows()) {
        QTableWidgetItem* h = horizontalHeaderItem(column);
        if (!h) setHorizontalHeaderItem(column, h = new QTableWidgetItem);
        h->setText(text);
        return;
    }
    // Writing empty text where there is no item creates none, so clearing never-written cells
    // allocates nothing.
    if (text.isEmpty() && !item(row - fixedRows(), column)) return;
    itemAt(column, row, true)->setText(text);
}

void StringGrid::clearCells() {
    for (int r = fixedRows(); r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            setCell(c, r, QString());
}

void StringGrid::setPickList(int column, const QStringList& items) {
    m_pickColumn = column;
    m_pickList = items;
}

void StringGrid::setColumnAlignment(int column, Qt::Alignment alignment) {
    m_alignment[column] = alignment;
    for (int r = fixedRows(); r < rowCount(); ++r)
        if (QTableWidgetItem* it = itemAt(column, r, false))
            it->setTextAlignment(alignment | Qt::AlignVCenter);
}

void StringGrid::setReadOnlyColumn(int column) {
    m_readOnly[column] = true;
}

void StringGrid::setTabThroughCells(bool through) {
    setTabKeyNavigation(through);
}

bool StringGrid::focusNextPrevChild(bool next) {
    // The table would wrap from its last cell to its first: there the key leaves the grid instead.
    if (tabKeyNavigation()) {
        const QModelIndex from = currentIndex();
        const QModelIndex to = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
        const auto place = [](const QModelIndex& i) { return std::pair(i.row(), i.column()); };
        if (from.isValid() && to.isValid() && (next ? place(to) > place(from) : place(to) < place(from)))
            return QTableWidget::focusNextPrevChild(next);
    }
    // Skips QTableWidget's cell walking and passes focus along the window's Tab order.
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void StringGrid::commitEditor() {
    m_delegate->commitOpenEditor();
}

QPair<int, int> StringGrid::cellAt(const QPoint& viewportPos) const {
    const int c = columnAt(viewportPos.x());
    const int r = rowAt(viewportPos.y());
    // If the point is outside the cells on either axis, the result is {-1, -1}; with a title row,
    // table row 0 is returned as row 1.
    if (c < 0 || r < 0) return {-1, -1};
    return {c, r + fixedRows()};
}

void StringGrid::mousePressEvent(QMouseEvent* e) {
    const auto [c, r] = cellAt(e->position().toPoint());
    // Emitted for any button before the table handles the press, so listeners see it before the
    // current cell changes and an editor opens.
    emit cellPressed(c, r);
    QTableWidget::mousePressEvent(e);
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
    // Presses and double clicks on the header's viewport are reported, then passed on so the
    // header still handles them; a press past the last column reports {-1, -1}.
    if (watched == m_titleRow) {
        if (event->type() == QEvent::MouseButtonPress) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            const int c = horizontalHeader()->logicalIndexAt(at);
            emit cellPressed(c, c < 0 ? -1 : 0);
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            emit doubleClicked();
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableWidget::mouseDoubleClickEvent(e);
    emit doubleClicked();
}
