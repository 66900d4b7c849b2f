/*
 * Shows a Dataset as a flat Qt table model for the grids, with one row per record and one column
 * per GridColumn. Each grid column maps to a dataset column index kept in m_fields. The model
 * keeps its own row count, m_rows, which changes only through the dataset's reset, insert, remove
 * and move signals. data formats values with toText or a fixed decimal count, and flags decides
 * editability from the model, the column, the key field and the dataset's edit state. setData
 * moves the dataset to the cell's record, enters Edit and writes through a Field inside
 * errors::run. Once the dataset is destroyed, the model reports no rows and ignores new columns.
 */
#include "platform/datasetmodel.h"

#include <QFont>

#include "platform/errors.h"
#include "platform/fieldvalues.h"
#include "platform/numbers.h"

namespace db {

DatasetModel::DatasetModel(Dataset& dataset, QObject* parent)
    : QAbstractTableModel(parent), m_dataset(dataset) {
    // An empty list gives every dataset column, titled by its name, and also fills m_fields and
    // m_rows.
    setColumns({});
    // A window may destroy its datasets before its grids: the model then shows nothing.
    connect(&dataset, &QObject::destroyed, this, [this] {
        beginResetModel();
        m_gone = true;
        m_rows = 0;
        endResetModel();
    });
    connect(&dataset, &Dataset::reset, this, &DatasetModel::resetAll);
    connect(&dataset, &Dataset::rowInserted, this, [this](int row) {
        beginInsertRows({}, row, row);
        ++m_rows;
        endInsertRows();
    });
    connect(&dataset, &Dataset::rowRemoved, this, [this](int row) {
        // A row at or beyond the announced count was never shown, so the views have nothing to
        // remove.
        if (row >= m_rows) return;
        beginRemoveRows({}, row, row);
        --m_rows;
        endRemoveRows();
    });
    connect(&dataset, &Dataset::rowMoved, this, [this](int from, int to) {
        // Both ends must lie among the announced rows. For example, moving row 2 to row 5 passes 6
        // to Qt, while moving row 5 to row 2 passes 2.
        if (from >= m_rows || to >= m_rows) return;
        // Qt names the row the moved one goes before, counted before the move.
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        // A move keeps the count, so m_rows stays as it is.
        endMoveRows();
    });
    connect(&dataset, &Dataset::rowChanged, this, [this](int row) {
        if (row >= 0 && row < m_rows) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    // Entering or leaving Edit switches the current row between the file's values and the buffer.
    connect(&dataset, &Dataset::stateChanged, this, [this] {
        // recNo is 1-based, so record 3 is row 2. A recNo of 0 gives -1, and nothing is emitted.
        const int row = m_dataset.recNo() - 1;
        if (row >= 0 && row < m_rows) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

void DatasetModel::resetAll() {
    beginResetModel();
    // An inactive dataset shows no rows, whatever it still holds.
    m_rows = m_dataset.isActive() ? m_dataset.recordCount() : 0;
    endResetModel();
}

void DatasetModel::setColumns(const QList<GridColumn>& columns) {
    // With the dataset destroyed, no field can be resolved, so the call does nothing.
    if (m_gone) return;
    beginResetModel();
    m_columns = columns;
    if (m_columns.isEmpty())
        for (const Column& c : m_dataset.columns())
            m_columns.append({c.name, c.name});
    m_fields.clear();
    for (const GridColumn& g : std::as_const(m_columns))
        m_fields.append(m_dataset.columnOf(g.field));
    m_rows = m_dataset.isActive() ? m_dataset.recordCount() : 0;
    endResetModel();
}

void DatasetModel::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
}

int DatasetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int DatasetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
    if (m_gone || !index.isValid() || index.column() >= m_columns.size()) return {};
    const GridColumn& g = m_columns[index.column()];
    const Column& c = m_dataset.columns()[m_fields[index.column()]];
    const QVariant& v = m_dataset.valueAt(index.row(), m_fields[index.column()]);
    switch (role) {
    case Qt::DisplayRole:
        // Boolean and check-box columns show only their check state, with no text beside it.
        if (c.kind == Kind::Boolean || g.checkBox) return {};
        // For example, decimals 2 passes the value to num::fixed with 2 places. An empty value
        // falls through to toText.
        if (c.kind == Kind::Float && g.decimals >= 0 && v.isValid())
            return num::fixed(v.toDouble(), g.decimals);
        return toText(c, v);
    case Qt::EditRole:
        return toText(c, v);
    case Qt::CheckStateRole:
        // A check-box column is checked only for exactly 1. An empty value, 0 or 2 shows
        // unchecked.
        if (g.checkBox) return v.isValid() && v.toLongLong() == 1 ? Qt::Checked : Qt::Unchecked;
        if (c.kind != Kind::Boolean) return {};
        return v.toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        // Vertical centring is always added to the column's horizontal alignment.
        return int(g.alignment | Qt::AlignVCenter);
    case Qt::FontRole:
        if (g.bold) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    default:
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_columns.size())
        return m_columns[section].title;
    return {};
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A read-only model or column, or an invalid index, leaves the cell only enabled and
    // selectable.
    if (m_gone || !index.isValid() || m_readOnly || m_columns[index.column()].readOnly) return f;
    const Column& c = m_dataset.columns()[m_fields[index.column()]];
    // The table's key column is never editable. Its name is compared without regard to case.
    if (c.name.compare(m_dataset.table().key, Qt::CaseInsensitive) == 0) return f;
    // Without autoEdit, only the row of the record being edited (recNo - 1) takes input.
    if (!m_dataset.autoEdit() && !(m_dataset.isEditing() && index.row() == m_dataset.recNo() - 1)) return f;
    // Boolean columns are changed by checking, and every other kind through a text editor.
    return f | (c.kind == Kind::Boolean ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Runs the same checks as flags, so a cell the views could not edit is refused here too. It is
    // also refused while the dataset is busy.
    if (!(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)) || m_dataset.isBusy()) return false;
    if (role != Qt::EditRole && role != Qt::CheckStateRole) return false;
    // The view commits an open editor when the grid follows a move of the dataset (a navigator
    // click): an editor opened and closed without a change must not pull the dataset back.
    if (role == Qt::EditRole && value.toString() == data(index, Qt::EditRole).toString()) return true;
    // The write runs inside errors::run, and its outcome becomes setData's result.
    return errors::run([&] {
        if (m_dataset.recNo() != index.row() + 1) m_dataset.moveTo(index.row() + 1);
        // If the move did not reach the cell's record, nothing is written.
        if (m_dataset.recNo() != index.row() + 1) return;
        Field f = m_dataset.field(m_fields[index.column()]);
        if (role == Qt::CheckStateRole) {
            m_dataset.edit();
            // Only Qt::Checked sets true. A partially checked state writes false.
            f.setBoolean(value.toInt() == Qt::Checked);
            return;
        }
        // Edit comes before setText so that the text lands in the record's edit buffer.
        m_dataset.edit();
        f.setText(value.toString());
    });
}

} // namespace db
