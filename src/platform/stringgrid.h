#pragma once
// A grid of text cells addressed as the program thinks of them: cell(column, row), where the
// title row (when the grid has one) is row 0 and shown as the header. Cells written by the program
// raise no signal; the end of a user's cell editing raises editingDone.
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableWidget>

class StringGrid;

class StringGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit StringGridDelegate(StringGrid* grid);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    // Ends an open editor, keeping its text. True when an editor was open.
    bool commitOpenEditor();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    StringGrid* m_grid;
    mutable QPointer<QWidget> m_editor;
    mutable bool m_quiet = false;
};

class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    // titles: the texts of the title row (shown as the header); empty for a grid without one.
    StringGrid(int columns, int rows, const QStringList& titles, QWidget* parent = nullptr);

    int columnCount() const { return QTableWidget::columnCount(); }
    // Rows as the program counts them, the title row included.
    int rowCount() const { return QTableWidget::rowCount() + fixedRows(); }
    int fixedRows() const { return m_hasTitle ? 1 : 0; }

    QString cell(int column, int row) const;
    // Writes a cell (or a title, row 0). Raises no signal.
    void setCell(int column, int row, const QString& text);
    void clearCells(); // every cell but the titles

    // A column whose editor offers a pick list; typed text is still accepted.
    void setPickList(int column, const QStringList& items);
    QStringList pickList(int column) const { return column == m_pickColumn ? m_pickList : QStringList(); }
    int pickColumn() const { return m_pickColumn; }

    void setColumnAlignment(int column, Qt::Alignment alignment);
    void setReadOnlyColumn(int column);

    // Tab and Shift+Tab walk the cells, leaving the grid past its last cell or before its first.
    // Without it the grid is one stop of the window's Tab order and the arrows move inside it.
    void setTabThroughCells(bool through);

    // Ends an open cell editor before a command reads the cells.
    void commitEditor();

    // The cell under a point of the viewport: {column, row}, or {-1, -1} outside the cells.
    QPair<int, int> cellAt(const QPoint& viewportPos) const;

signals:
    void editingDone(int column, int row);
    // Any mouse button pressed over the grid, with the cell under it ({-1,-1} outside the cells;
    // row 0 on the title row, its column borders included).
    void cellPressed(int column, int row);
    // A double click on the cells or on the title row.
    void doubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    friend class StringGridDelegate;
    QTableWidgetItem* itemAt(int column, int row, bool create);
    bool m_hasTitle;
    QWidget* m_titleRow = nullptr; // the header's viewport, when the grid has a title row
    int m_pickColumn = -1;
    QStringList m_pickList;
    QList<Qt::Alignment> m_alignment;
    QList<bool> m_readOnly;
    StringGridDelegate* m_delegate;
};
