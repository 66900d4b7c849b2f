#pragma once
// A dataset: the rows of one register table held in memory with their keys, a cursor over them,
// the states Browse, Edit and Insert, fields read and written by name, and write-through: every
// post and every delete reaches the file at once with bound parameters, and a row is always
// addressed by SQLite's rowid, read with it, never by its values: a key column of a file made
// elsewhere may repeat or be empty.
//
// Typical use:
//     db::Dataset goods(connection, schema::sklad());
//     goods.setSort({{"Cislo"}});
//     goods.open();
//     goods.edit();
//     goods.field("Stav").setNumber(7);
//     goods.post();                       // UPDATE SKLAD SET Stav = ? WHERE rowid = ?
//
// Moving the cursor while a record is in Edit or Insert posts it first (an Insert nobody typed
// into is dropped instead). A posted record takes its place in the current order at once, and the
// cursor stays on it. A failed write, or an UPDATE or DELETE that finds no row, leaves the rows as
// the file holds them and the record in Edit or Insert, so nothing typed is lost; the error
// (db::Error) ends the running command. A failed read (another program holds a lock) leaves the
// rows as they were, shown as before; the next move, search or change reads them again first and
// reports when it still cannot.
#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSqlQuery>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/columns.h"
#include "platform/database.h"
#include "platform/datasetsort.h"
#include "platform/nativeread.h"

namespace db {

class Dataset;

// One column of the current record: the edit buffer in Edit and Insert, the current row otherwise.
// No value reads as 0, the empty text, an invalid date or false.
class Field {
public:
    const Column& column() const;
    QString name() const { return column().name; }
    bool isNull() const { return !value().isValid(); }
    // The file holds a value here that the column's kind does not read (a text in a number
    // column, a date that is no ISO date); it reads as no value.
    bool isUnreadable() const;
    QVariant value() const;
    QString text() const; // decimal comma, dd.MM.yyyy, 1/0 (see fieldvalues.h)
    qint64 integer() const { return value().toLongLong(); }
    double number() const { return value().toDouble(); }
    QDate date() const { return value().toDate(); }
    bool boolean() const { return value().toBool(); }

    // Writing needs Edit or Insert. Texts are read as the user types them (ConversionError for a
    // number with a dot, a value out of range, a date that is no day); a too long text is cut.
    void setText(const QString& text);
    void setValue(const QVariant& value);
    void setInteger(qint64 v) { setValue(v); }
    void setNumber(double v) { setValue(v); }
    void setDate(const QDate& v) { setValue(v); }
    void setBoolean(bool v) { setValue(v); }
    void clear() { setValue(QVariant()); }

private:
    friend class Dataset;
    Field(Dataset& d, int column) : m_dataset(d), m_column(column) {}
    Dataset& m_dataset;
    int m_column;
};

// A control bound to a dataset that holds text the user typed but has not written into the record
// yet (a grid's open cell editor, a bound edit). Post and every move ask it to write it first; an
// error it throws stops the post.
class FieldEditor {
public:
    virtual ~FieldEditor() = default;
    virtual void flushEdits() = 0;
};

class Dataset : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    // Before- and after-hooks of the operations. For one change they run in this order:
    //   insert/append: beforeInsert (record still the old one), the new row is made (defaults and
    //                  the master's key filled in), afterInsert, afterScroll;
    //   edit:          beforeEdit (record in Browse, its values readable), the edit buffer is
    //                  filled, afterEdit;
    //   post:          bound controls write their text, beforePost (may set fields), required
    //                  columns are checked, the row is written to the file (a new row gets its
    //                  key), afterPost (record in Browse, key known, so a detail appended here
    //                  belongs to it);
    //   delete:        beforeDelete, the row is deleted in the file, afterDelete, afterScroll.
    // afterScroll runs whenever the current record changed; afterOpen after the rows were read.
    // A before-hook may throw to stop the operation; it must not move this dataset. After-hooks
    // run when the operation is complete and may do anything, show dialogs included.
    struct Hooks {
        std::function<void(Dataset&)> beforeInsert, afterInsert, beforeEdit, afterEdit, beforePost, afterPost,
            beforeDelete, afterDelete, afterScroll, afterOpen;
    };
    Hooks hooks;

    // The table's columns come from the schema module. A table of an attached file is reached
    // through its alias (Connection::attach).
    Dataset(Connection& connection, const Table& table, const QString& schemaAlias = {},
            QObject* parent = nullptr);
    ~Dataset() override;

    const Table& table() const { return m_table; }
    const QList<Column>& columns() const { return m_table.columns; }
    int fieldIndex(const QString& name) const; // any letter case; -1 when there is none
    int columnOf(const QString& name) const;   // the same; throws Error for a name the table lacks
    Field field(const QString& name);          // throws Error for a name the table lacks
    Field field(int column);
    // How messages name a field to the user: as the window titles it ("Kód" for Cislo).
    void setLabel(const QString& field, const QString& label);

    // Makes this a detail of `master`: it holds only the rows whose `detailField` equals the
    // master's current `masterField`, read with one indexed query whenever the master's current
    // record changes, and a row appended to it takes the master's value.
    void setMaster(Dataset* master, const QString& detailField, const QString& masterField);
    Dataset* master() const { return m_master; }

    // Client-side order; ties follow the key. Without sort keys the rows are in key order. Setting
    // it on an open dataset sorts at once and keeps the cursor on the same record.
    void setSort(const QList<SortKey>& keys);

    // Reads the rows; throws Error when the file lacks the table or one of its columns.
    void open();
    // Opens without reading a row, for a dataset that only adds records to a large table: it
    // holds the records it appended, nothing else.
    void openForAppending();
    void close();
    // The user's refresh: reads the rows again (a record in Edit or Insert is posted first), whoever
    // changed the file, a trigger of the file included; the cursor stays on the same record by key.
    void refresh();
    // The program's own look before it relies on the rows (a search, a total, a window shown): reads
    // them again, as refresh() does, only when they may no longer be what the file holds: another
    // connection (another running copy, say) changed the file, a write to the table went past this
    // dataset, or their last read failed. A record in Edit or Insert stays as it is, unread.
    void readIfChanged();
    bool isActive() const { return m_state != State::Inactive; }
    State state() const { return m_state; }
    bool isEditing() const { return m_state == State::Edit || m_state == State::Insert; }
    bool isModified() const { return m_modified; }
    // An operation of this dataset is running (a before-hook, a write); controls wait.
    bool isBusy() const { return m_busy > 0; }

    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    int recNo() const; // 1-based position of the current record; 0 when empty
    // next() on the last record sets eof, prior() on the first sets bof; first() sets bof, last()
    // sets eof. Loop: first(); while (!eof()) { ...; next(); }
    bool bof() const;
    bool eof() const;
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int recNo);
    // Goes to the first record, in the current order, whose value equals `value` (compared as
    // the column's kind; texts exactly). False, and no move, when there is none.
    bool locate(const QString& field, const QVariant& value);
    // The same search without moving: the record's position (1-based), -1 when there is none.
    int find(const QString& field, const QVariant& value) const;
    // The same, comparing the field's text (Cislo 7 matches "7", not "007").
    bool locateText(const QString& field, const QString& text);

    // insert() puts the new row before the current one, append() after the last one.
    void insert();
    void append();
    // Puts the current record into Edit; on an empty dataset it appends a record instead.
    void edit();
    void post();
    void cancel();
    // Deleting in Insert cancels the insert; an empty dataset raises the layer's error.
    void deleteRecord();
    // Posts a modified record in Edit or Insert, cancels an unmodified one.
    void checkBrowseMode();

    // Whether typing into a bound control puts the record into Edit (the default). Off, the
    // controls stay read-only until code or the navigator's Edit or Insert opens the record.
    void setAutoEdit(bool on) { m_autoEdit = on; }
    bool autoEdit() const { return m_autoEdit; }

    // Suspends the bound controls (grids, edits, navigators) while code walks the rows; nestable.
    // The last enableControls() repaints them once. Detail datasets then catch up with the master.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const;

    // For item models: the value shown in a row (0-based), the edit buffer for the record being
    // edited. Out of range: no value. Never reads the file.
    const QVariant& valueAt(int row, int column) const;
    // The file's rowid of a row (0-based), which tells rows apart where no key does; 0 out of range.
    qint64 rowidAt(int row) const;
    // The row (0-based) of a rowid; -1 when no row has it.
    int indexOfRowid(qint64 rowid) const;
    // Whether the file holds in that row (0-based) a value the column's kind does not read.
    bool isUnreadableAt(int row, int column) const;

    void attachEditor(FieldEditor* e) { m_editors.append(e); }
    void detachEditor(FieldEditor* e) { m_editors.removeAll(e); }

signals:
    // Signals for bound controls; none while the controls are disabled.
    void reset(); // everything may have changed (open, close, refresh, sort, controls enabled)
    void rowInserted(int row);
    void rowRemoved(int row);
    void rowMoved(int from, int to); // a posted record took its place in the order
    void rowChanged(int row);
    void cursorMoved();
    void stateChanged();

private:
    friend class Field;
    friend class Connection;
    struct Row {
        quint64 uid;      // identity in memory, also of a new row that has no key yet
        qint64 rowid = 0; // the row in the file: every UPDATE and DELETE finds it by this
        QList<QVariant> values;
        QList<int> unreadable; // columns whose stored value the kind does not read
    };
    class Busy;

    // Reading
    void openReading(bool read);
    void checkColumns();
    void load();
    void readNatively(const QString& sql, const QVariantList& values, const NextRow& nextRow);
    void readThroughQt(const QString& sql, const QVariantList& values, const NextRow& nextRow);
    void applySort();
    QVariant masterKey() const;
    int indexOfUid(quint64 uid) const;
    using TextIndex = QHash<QString, QList<quint64>>;
    const TextIndex* textIndex(int column) const;
    void unindexRow(const Row& row);
    void indexRow(const Row& row);
    QVariant currentValue(int column) const;
    void ensureFresh() const;
    void ensureRead() const;
    void reloadIfStale();
    void reloadAfterRollback();
    // Reads the rows again and puts the cursor back on the record it stood on, found by key; when
    // that record is gone, on the same position. Returns whether the cursor stands on the same record.
    bool rereadInPlace();
    // The same for refresh() and readIfChanged(), with the details and the afterScroll hook following.
    void readAgain();
    // What the rows were read against, and whether the file may have changed since.
    void noteRead();
    void noteWrite();
    bool current() const;

    // Writing
    QSqlQuery& statement(const QString& sql, const QVariantList& values);
    void setFieldValue(int column, const QVariant& value);
    qint64 writeInsert(); // returns the new row's rowid
    qint64 newKey();
    void writeUpdate();
    void writeDelete();
    void checkOneRowChanged(int affected) const;
    // Moves the current row, just posted, to its place among the others, which stand in order.
    void placePostedRow();
    QString tableName() const;
    QString qualified(const QString& table) const; // a table of the same file
    QString schemaName() const;
    QString keyName() const;
    // The user's text for a failed statement on the table's file; for an insert, also when the
    // table has no key left.
    QString explain(const QSqlError& error) const;
    QString insertProblem(const QSqlError& error) const;
    // No key left above the largest one the table gave.
    QString keysUsedUp() const;

    // Puts the record into `next` with no edit buffer and nothing modified.
    void endEditing(State next);

    // Moving
    void checkActive() const; // throws Error on a closed dataset
    void leaveRecord();
    void moveCursor(const std::function<void()>& place);
    void placeCursor(int row, bool bof, bool eof);
    void insertRow(int at);
    void afterMove(int previousRow, quint64 previousUid);

    // Master-detail and controls
    void masterChanged();
    void detailsFollow();
    void resumeControls();
    bool silent() const;
    void notifyReset();
    void notifyState();
    void notifyCursor();

    Connection* m_connection;
    Table m_table;
    QString m_alias;
    int m_keyColumn;
    QHash<QString, int> m_index;
    QString m_rowid; // the name that reaches the rowid: one the table's columns do not take

    std::vector<Row> m_rows;
    // The rows by value of a Text column, made at the first search of the column and kept up to
    // date by every post and delete: a store looks for its number among thousands of invoices.
    // Forgotten whenever the rows are read again. An index that cannot serve (a value of another
    // kind in the column) is kept as null, and the search walks the rows.
    mutable std::map<int, std::unique_ptr<TextIndex>> m_textIndex;
    int m_cursor = -1;
    bool m_bof = true;
    bool m_eof = true;
    State m_state = State::Inactive;
    QList<QVariant> m_buffer;
    bool m_modified = false;
    quint64 m_returnUid = 0; // the record to return to when an insert is cancelled
    quint64 m_nextUid = 1;
    int m_busy = 0;
    int m_disabled = 0;
    bool m_autoEdit = true;

    qint64 m_readVersion = -1; // the file's data_version when the rows were read; -1: unknown
    quint64 m_knownWrites = 0; // the connection's writes to the table that the rows hold

    QList<SortColumn> m_sort;

    Dataset* m_master = nullptr;
    int m_linkColumn = -1;
    int m_masterColumn = -1;
    QList<Dataset*> m_details;
    QVariant m_loadedKey; // the master's key the detail rows were read for
    bool m_stale = false; // the master moved while the controls were suspended
    // The last read failed: the rows are those read before (or none), read again before the next use.
    bool m_readFailed = false;

    QList<FieldEditor*> m_editors;
    std::map<QString, QSqlQuery> m_statements;
    QString m_insertSql;                    // the same for every insert: all columns but the key
    QSqlQuery m_unprepared;                 // the last statement that could not be prepared, to report why
    std::unique_ptr<NativeSelect> m_select; // the rows' SELECT, when read through SQLite itself
};

// Suspends a dataset's bound controls for a scope and resumes them however the scope ends. An
// error while resuming (a detail that cannot be read) goes to the general error report, since it
// may come while another error is leaving the scope.
class ControlsSuspended {
public:
    explicit ControlsSuspended(Dataset& d) : m_d(d) { d.disableControls(); }
    ~ControlsSuspended();
    ControlsSuspended(const ControlsSuspended&) = delete;
    ControlsSuspended& operator=(const ControlsSuspended&) = delete;

private:
    Dataset& m_d;
};

// Fills and posts the record the caller has just put into Edit or Insert. Should setting a field
// or the post fail, the record is cancelled, so nothing half-made stays pending in the dataset,
// and the error goes on.
void postOrCancel(Dataset& d, const std::function<void()>& fill);

} // namespace db
