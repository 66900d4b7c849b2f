#pragma once
// Data-aware controls, driven only by their dataset: a grid, a navigator, a bound line edit and a
// bound memo. Each follows the dataset's current record and state; what the user types goes into
// the current record's edit buffer (typing puts the dataset into Edit) and is posted by the
// navigator, by moving to another record or by code.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "platform/datasetmodel.h"

namespace db {

// The toolkit's own question before a record is deleted (Slovak in the translation catalogue);
// true when the user confirmed.
bool confirmDelete();

// Whether a modal dialog (the error report of what the control holds, say) has taken the focus
// from the control: its editing only pauses then, and what was typed waits for the next post.
bool focusTakenByDialog(const QWidget* control);

class DbGrid;

class DbGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DbGridDelegate(DbGrid* grid);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    QLineEdit* openEditor() const { return m_editor; }
    QModelIndex openEditorIndex() const { return m_editorIndex; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    DbGrid* m_grid;
    mutable QPointer<QLineEdit> m_editor;
    mutable QPersistentModelIndex m_editorIndex;
};

// A grid over a dataset. Editable in place unless read-only: typing or F2 edits a cell, Enter
// keeps the record in Edit, moving to another row posts it; Down on the last row appends a
// record, and an appended or inserted record left without typing disappears when the cursor
// leaves it; Insert inserts, Escape cancels the record's changes, Ctrl+Delete deletes after the
// toolkit's question. Floats show in the column's format, Booleans as check boxes.
// The view takes its model and its delegate as the grid is first polished (its window first
// shown): until then model() and selectionModel() are null, and datasetModel() holds what the grid
// will show.
class DbGrid : public QTableView, public FieldEditor {
    Q_OBJECT
public:
    explicit DbGrid(QWidget* parent = nullptr);
    ~DbGrid() override;

    void setDataset(Dataset* dataset);
    Dataset* dataset() const { return m_dataset; }
    DatasetModel* datasetModel() const { return m_model; }
    // The window's columns: fields, titles, widths, alignment, formats, read-only columns. The
    // titles also name the dataset's fields in messages ("Kód", not Cislo).
    void setColumns(const QList<GridColumn>& columns);
    // Display only: no editing, inserting or deleting in the grid.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }

    // Writes an open cell editor's text into the record (the dataset asks before every post).
    void flushEdits() override;
    // Every selection over the grid's model lets the dataset decide each move of the current cell.
    void setSelectionModel(QItemSelectionModel* selection) override;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class DbGridDelegate;
    friend class DbGridSelection;
    bool acceptCurrent(const QModelIndex& index);
    // The columns' widths, and the current cell where the dataset is.
    void showColumns();
    void labelFields();
    void syncCurrent();
    void startEditing();
    void closeOpenEditor();
    // Ctrl+Delete: the toolkit's question, then the record goes.
    void deleteAsked();

    QPointer<Dataset> m_dataset;
    DatasetModel* m_model = nullptr;
    DbGridDelegate* m_delegate;
    QList<GridColumn> m_columns;
    bool m_readOnly = false;
    int m_syncing = 0;         // the grid follows the dataset: no move back
    bool m_moving = false;     // the grid moves the dataset
    bool m_modelShown = false; // the view shows the model (from the grid's first polish on)
};

// Buttons over a dataset: which ones show and their hints are the window's choice; which ones
// are enabled follows the dataset (post and cancel only in Edit or Insert, and so on).
class DbNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };
    static constexpr int buttonCount = 10;

    explicit DbNavigator(QWidget* parent = nullptr);
    void setDataset(Dataset* dataset);
    void setVisibleButtons(const QList<Button>& buttons);
    // Tooltips of the visible buttons, in their order.
    void setHints(const QStringList& hints);
    // Delete asks the toolkit's question first (on by default).
    void setConfirmDelete(bool confirm) { m_confirmDelete = confirm; }
    // The window's own action in place of the dataset's, after beforeAction (a delete that
    // removes the record's details with it in one transaction, for instance).
    void setAction(Button b, std::function<void()> action) { m_actions[b] = std::move(action); }
    QToolButton* button(Button b) const { return m_buttons[b]; }

signals:
    // Before any button acts (a warning of the window's own, for instance).
    void beforeAction(db::DbNavigator::Button button);

private:
    void act(Button b);
    void updateButtons();
    QPointer<Dataset> m_dataset;
    QToolButton* m_buttons[buttonCount];
    QList<Button> m_visible;
    bool m_confirmDelete = true;
    std::function<void()> m_actions[buttonCount];
};

// What links a one-field control to its dataset: it shows the field of the current record,
// puts the dataset into Edit when the user types, and writes the typed text before every post.
// DbEdit and DbMemo are built on it; a window binds other controls the same way (a radio group
// whose text is the checked button's number, for instance).
class FieldLink : public FieldEditor {
public:
    // `text` reads the control; `show` writes the field's text into it and tells whether the user
    // may change it (not while the dataset is closed, nor before Edit without auto-edit).
    FieldLink(QWidget* control, std::function<QString()> text,
              std::function<void(const QString& text, bool writable)> show);
    ~FieldLink() override;
    void bind(Dataset* dataset, const QString& field);
    // The user changed the control's text.
    void typed();
    // The user left the control: the text goes into the record now, an error is reported.
    void finished();
    void flushEdits() override;

private:
    void reload(bool dropTyped);
    QWidget* m_control;
    std::function<QString()> m_text;
    std::function<void(const QString&, bool)> m_show;
    QPointer<Dataset> m_dataset;
    int m_column = -1;
    bool m_dirty = false;
};

// A line edit bound to one field of the current record.
class DbEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DbEdit(QWidget* parent = nullptr);
    void setField(Dataset* dataset, const QString& field) { m_link.bind(dataset, field); }

private:
    FieldLink m_link;
};

// A multi-line text bound to one field of the current record.
class DbMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DbMemo(QWidget* parent = nullptr);
    void setField(Dataset* dataset, const QString& field) { m_link.bind(dataset, field); }

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    FieldLink m_link;
    bool m_loading = false;
};

} // namespace db
