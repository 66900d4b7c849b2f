#pragma once
// One item model over a dataset feeds every data-aware grid. Which columns a grid shows, their
// titles, widths, alignment and number format come from the window (GridColumn).
#include <QAbstractTableModel>
#include <QList>

#include "platform/dataset.h"

namespace db {

struct GridColumn {
    QString field;
    QString title;
    int width = 80;
    Qt::Alignment alignment = Qt::AlignLeft;
    int decimals = -1; // Float: that many decimals ("#0.00" is 2); -1: the shortest form
    bool readOnly = false;
    bool bold = false;
    bool checkBox = false; // an Integer column shown as a check box, checked for 1
};

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(Dataset& dataset, QObject* parent = nullptr);

    Dataset& dataset() const { return m_dataset; }
    // No columns: every column of the table, titled by its name.
    void setColumns(const QList<GridColumn>& columns);
    int fieldColumn(int column) const { return m_fields.value(column, -1); }
    void setReadOnly(bool readOnly);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Writes a typed cell into the record (putting it into Edit first); a text the column does
    // not take is reported and changes nothing.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    void resetAll();
    Dataset& m_dataset;
    QList<GridColumn> m_columns;
    QList<int> m_fields;
    bool m_readOnly = false;
    int m_rows = 0; // the rows announced to the views; the dataset may be ahead while suspended
    bool m_gone = false;
};

} // namespace db
