/*
 * Keeps the rows of one table in memory, optionally in a file attached under an alias, and moves a
 * cursor over them; each posted, inserted or deleted record is written back through statements
 * prepared once per dataset. load() reads the rows through SQLite's own interface or through Qt
 * SQL and applySort orders them. Each row is known by a uid that survives reordering and by the
 * file's rowid, which is used to write it. Edits collect in m_buffer in Edit or Insert state until
 * post() writes them and places the row in sort order, or cancel() drops them. A detail reads only
 * the rows whose link column holds its master's current key, and is marked stale when the master
 * moves. Signals tell the controls of each change unless they are suspended; the Busy guard
 * refuses a nested operation; the connection's write counts and data_version let readIfChanged
 * skip a read when nothing changed.
 */
#include "platform/dataset.h"

#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <limits>
#include <sqlite3.h>

#include "platform/errors.h"
#include "platform/fieldvalues.h"

namespace db {

namespace {

// A single shared invalid value, so valueAt can hand back a reference for a cell out of range
// without pointing at a temporary.
const QVariant& noValue() {
    static const QVariant none;
    return none;
}

QString notConnected() {
    return QStringLiteral("Databáza nie je pripojená.");
}

// Two missing values match (an empty cell equals an empty search) and a missing value never
// matches a present one. Other pairs of different kinds are left to QVariant's own comparison.
bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isValid() != b.isValid()) return false;
    if (!a.isValid()) return true;
    // The kinds held in memory compared directly: a search runs through every row.
    if (a.typeId() == b.typeId()) {
        if (a.typeId() == QMetaType::QString)
            return *static_cast<const QString*>(a.constData()) == *static_cast<const QString*>(b.constData());
        if (a.typeId() == QMetaType::LongLong)
            return *static_cast<const qint64*>(a.constData()) == *static_cast<const qint64*>(b.constData());
    }
    return a == b;
}

// A value to look for, in the column's kind; nullopt when no value of the column can equal it.
std::optional<QVariant> inKind(const Column& c, const QVariant& v) {
    // A search for no value looks for empty cells: sameValue matches an invalid value only to
    // invalid cells.
    if (!v.isValid()) return QVariant();
    bool ok = true;
    QVariant r;
    switch (c.kind) {
    case Kind::Integer:
        r = v.toLongLong(&ok);
        break;
    case Kind::Float:
        r = v.toDouble(&ok);
        break;
    case Kind::Text:
        // An empty text is searched as no value, so looking for "" finds the cells that hold none.
        r = v.toString().isEmpty() ? QVariant() : QVariant(v.toString());
        break;
    case Kind::Date:
        r = v.toDate();
        // A text that is no date gives an invalid QDate; ok turns false, and find() answers -1
        // without reading a row.
        ok = v.toDate().isValid();
        break;
    case Kind::Boolean:
        // Any value converts to a boolean, so a Boolean search always has something to look for.
        r = v.toBool();
        break;
    }
    // Example: "abc" searched in an Integer column fails toLongLong, gives nullopt, and find()
    // returns -1 at once.
    if (!ok) return std::nullopt;
    return r;
}

} // namespace

// Marks a running operation. Another operation on the same dataset meanwhile (from a before-hook,
// or from an event handled while a hook shows a dialog) is refused instead of moving the cursor
// under the running one.
class Dataset::Busy {
public:
    explicit Busy(Dataset& d) : m_d(d) {
        // Throws before counting, so the refused call leaves the count as the running operation
        // set it, and that operation's own guard still brings it back to zero.
        if (d.m_busy > 0) throw Error(QStringLiteral("Predchádzajúca operácia so záznamom ešte neskončila."));
        ++d.m_busy;
    }
    // Runs during unwinding too, so a hook that throws does not leave the dataset refusing every
    // later operation.
    ~Busy() { --m_d.m_busy; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    Dataset& m_d;
};

// ---- Field -----------------------------------------------------------------------------------

const Column& Field::column() const {
    return m_dataset.m_table.columns[m_column];
}

QVariant Field::value() const {
    return m_dataset.currentValue(m_column);
}

// A field edited to a value is readable whatever the file held. Otherwise the row's unreadable
// list decides: readThroughQt fills it with the columns whose stored value could not be taken into
// the column's kind. With no current record there is nothing unreadable.
bool Field::isUnreadable() const {
    const Dataset& d = m_dataset;
    d.ensureFresh();
    if (d.m_cursor < 0 || (d.isEditing() && d.m_buffer[m_column].isValid())) return false;
    return d.m_rows[d.m_cursor].unreadable.contains(m_column);
}

QString Field::text() const {
    return toText(column(), value());
}

void Field::setText(const QString& text) {
    // fromText and checked turn the input into the column's kind first; setFieldValue then refuses
    // it outside editing and for the key column.
    m_dataset.setFieldValue(m_column, fromText(column(), text));
}

void Field::setValue(const QVariant& value) {
    m_dataset.setFieldValue(m_column, checked(column(), value));
}

// ---- Construction ----------------------------------------------------------------------------

Dataset::Dataset(Connection& connection, const Table& table, const QString& schemaAlias, QObject* parent)
    : QObject(parent), m_connection(&connection), m_table(table), m_alias(schemaAlias),
      m_keyColumn(table.indexOf(table.key)) {
    // The table's key must be one of its columns: writeInsert and keysUsedUp index columns by
    // m_keyColumn.
    Q_ASSERT(m_keyColumn >= 0);
    // Names are stored in lower case, so fieldIndex finds "Nazov" and "NAZOV" alike.
    for (int i = 0; i < m_table.columns.size(); ++i)
        m_index.insert(m_table.columns[i].name.toLower(), i);
    // The connection's list lets its close() and rollback() reach this dataset; the destructor
    // takes it off again.
    connection.add(this);
}

Dataset::~Dataset() {
    // The link is undone on both sides: the master no longer notifies this dataset, and each
    // detail loses its pointer to it, so no dangling pointer is left.
    if (m_master) m_master->m_details.removeAll(this);
    for (Dataset* d : std::as_const(m_details))
        d->m_master = nullptr;
    if (m_connection) m_connection->remove(this);
}

int Dataset::fieldIndex(const QString& name) const {
    return m_index.value(name.toLower(), -1);
}

int Dataset::columnOf(const QString& name) const {
    const int c = fieldIndex(name);
    if (c < 0) throw Error(QStringLiteral("Pole \"%1\" v tabuľke %2 neexistuje.").arg(name, m_table.name));
    return c;
}

Field Dataset::field(const QString& name) {
    return Field(*this, columnOf(name));
}

Field Dataset::field(int column) {
    if (column < 0 || column >= m_table.columns.size())
        throw Error(QStringLiteral("Pole číslo %1 v tabuľke %2 neexistuje.").arg(column).arg(m_table.name));
    return Field(*this, column);
}

void Dataset::setLabel(const QString& field, const QString& label) {
    m_table.columns[columnOf(field)].label = label;
}

// Any former master is left first; a null master only detaches. masterChanged() at the end reads
// the detail's rows for the new master's current record.
void Dataset::setMaster(Dataset* master, const QString& detailField, const QString& masterField) {
    if (m_master) m_master->m_details.removeAll(this);
    m_master = master;
    if (!master) return;
    m_linkColumn = columnOf(detailField);
    m_masterColumn = master->columnOf(masterField);
    master->m_details.append(this);
    masterChanged();
}

void Dataset::setSort(const QList<SortKey>& keys) {
    // Names are resolved before anything changes, so an unknown field throws with the old order
    // intact.
    QList<SortColumn> resolved;
    for (const SortKey& k : keys)
        resolved.append({columnOf(k.field), k.descending, k.asText});
    // A pending edit is posted or cancelled first; if a hook keeps the record in editing, the new
    // order is not taken.
    if (isActive()) {
        ensureRead();
        checkBrowseMode();
        if (isEditing()) return;
    }
    m_sort = resolved;
    if (!isActive()) return;
    Busy busy(*this);
    // The current record is found again by its uid after sorting, so the cursor stays on the same
    // record at its new position.
    const quint64 uid = m_cursor >= 0 ? m_rows[m_cursor].uid : 0;
    applySort();
    m_cursor = indexOfUid(uid);
    notifyReset();
}

// ---- Reading ---------------------------------------------------------------------------------

QString Dataset::tableName() const {
    return qualified(m_table.name);
}

QString Dataset::qualified(const QString& table) const {
    // Example: alias "sklad" and table TOVAR give "sklad"."TOVAR"; with no alias, "TOVAR" alone.
    return (m_alias.isEmpty() ? QString() : quoteName(m_alias) + QLatin1Char('.')) + quoteName(table);
}

void Dataset::checkColumns() {
    QSqlQuery q(m_connection->handle());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"));
    q.addBindValue(m_table.name);
    q.addBindValue(m_alias.isEmpty() ? QStringLiteral("main") : m_alias);
    if (!q.exec())
        throw Error(QStringLiteral("Tabuľku %1 sa nepodarilo prečítať: %2")
                        .arg(m_table.name, explain(q.lastError())));
    QSet<QString> present;
    while (q.next())
        present.insert(q.value(0).toString().toLower());
    if (present.isEmpty())
        throw Error(
            QStringLiteral("V databáze \"%1\" chýba tabuľka %2.").arg(m_connection->path(), m_table.name));
    for (const Column& c : std::as_const(m_table.columns))
        if (!present.contains(c.name.toLower()))
            throw Error(QStringLiteral("V tabuľke %1 databázy \"%2\" chýba stĺpec %3.")
                            .arg(m_table.name, m_connection->path(), c.name));
    // A column of the table takes the name before the rowid does.
    m_rowid.clear();
    // Takes the first of SQLite's three names for the row number that no real column shadows: a
    // table with a column called rowid is read through _rowid_. When all three are columns, rows
    // cannot be told apart and the open fails.
    for (const QString& name : {QStringLiteral("rowid"), QStringLiteral("_rowid_"), QStringLiteral("oid")})
        if (!present.contains(name)) {
            m_rowid = name;
            break;
        }
    if (m_rowid.isEmpty())
        throw Error(QStringLiteral("Záznamy tabuľky %1 databázy \"%2\" sa nedajú rozlíšiť: stĺpce rowid, "
                                   "_rowid_ a oid zakrývajú číslo riadku.")
                        .arg(m_table.name, m_connection->path()));
}

void Dataset::load() {
    // Rows read again take the memory of the rows they replace: a register of thousands of rows
    // of many columns is read again whenever another program changed its file.
    std::vector<Row> previous = std::move(m_rows);
    m_rows.clear();
    m_textIndex.clear();
    // The cursor and key before the read, kept so a failed read can put them back.
    const int previousCursor = m_cursor;
    const QVariant previousKey = m_loadedKey;
    m_cursor = -1;
    m_loadedKey = QVariant();
    m_stale = false;
    m_readFailed = false;
    if (m_master) {
        m_loadedKey = masterKey();
        // The key is recorded even when invalid, so masterChanged sees that nothing more needs
        // reading until the master gets a key.
        if (!m_loadedKey.isValid()) return; // no master record: no detail rows, nothing to read
    }
    QStringList names;
    for (const Column& c : std::as_const(m_table.columns))
        names << quoteName(c.name);
    // The rowid is read after the columns, as the extra last value (index n in readThroughQt).
    names << m_rowid;
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(names.join(QStringLiteral(", ")), tableName());
    QVariantList values;
    if (m_master) {
        sql += QStringLiteral(" WHERE ") + quoteName(m_table.columns[m_linkColumn].name) +
               QStringLiteral(" = ?");
        // The master's key is bound in the column's stored form through toSql, as a written value
        // would be.
        values << toSql(m_table.columns[m_linkColumn], m_loadedKey);
    }
    m_rows.reserve(previous.size());
    // Each call appends a row with a new uid and hands the reader references to its values,
    // unreadable list and rowid; the n-th new row takes the lists of the n-th old row, which the
    // reader resizes and clears. The references point into m_rows, so the reader must finish one
    // row before asking for the next.
    const NextRow nextRow = [this, &previous]() -> RowBuffer {
        Row row{m_nextUid++, 0, {}, {}};
        if (m_rows.size() < previous.size()) {
            Row& old = previous[m_rows.size()];
            row.values = std::move(old.values);
            row.unreadable = std::move(old.unreadable);
        }
        m_rows.push_back(std::move(row));
        return {m_rows.back().values, m_rows.back().unreadable, m_rows.back().rowid};
    };
    try {
        if (m_connection->m_native)
            readNatively(sql, values, nextRow);
        else
            readThroughQt(sql, values, nextRow);
    } catch (const Error& e) {
        // A read that could not start (a lock, a missing table) took nothing from the rows it was
        // to replace: they stay, unless they belong to another master record. One that failed
        // half-way through a damaged file cannot give them back. Either way the rows are read
        // again before the next use relies on them.
        if (m_rows.empty() && sameValue(m_loadedKey, previousKey)) {
            m_rows = std::move(previous);
            m_cursor = previousCursor;
        } else {
            m_rows.clear();
            placeCursor(-1, true, true);
            notifyReset();
        }
        // m_readFailed makes ensureRead read again before the next use; a version of -1 keeps
        // current() false.
        m_readFailed = true;
        m_readVersion = -1;
        const QString why =
            e.sqliteCode() ? m_connection->explain(e.sqliteCode(), e.message(), schemaName()) : e.message();
        throw Error(QStringLiteral("Údaje tabuľky %1 sa nepodarilo načítať: %2").arg(m_table.name, why));
    }
    applySort();
    // Records the versions only after a full read, so a failed read leaves current() false.
    noteRead();
}

void Dataset::readNatively(const QString& sql, const QVariantList& values, const NextRow& nextRow) {
    // The prepared select is kept while its text stays the same, so a detail moving between master
    // records reuses it with new bound values. The old one is destroyed before the new one is
    // prepared.
    if (!m_select || m_select->sql() != sql) {
        m_select.reset();
        m_select = std::make_unique<NativeSelect>(m_connection->m_native, sql);
    }
    m_select->run(values, m_table.columns, nextRow);
}

void Dataset::readThroughQt(const QString& sql, const QVariantList& values, const NextRow& nextRow) {
    QSqlQuery& q = statement(sql, values);
    // The guard resets the statement on every way out, thrown errors included.
    const auto done = qScopeGuard([&q] { q.finish(); }); // no statement may keep the file locked
    if (!q.exec()) throw sqlError(q.lastError());
    const int n = int(m_table.columns.size());
    while (q.next()) {
        const RowBuffer row = nextRow();
        row.values.resize(n);
        row.unreadable.clear();
        for (int c = 0; c < n; ++c) {
            const QVariant stored = q.value(c);
            row.values[c] = fromSql(m_table.columns[c], stored);
            // A stored value that fromSql gives back as invalid is marked unreadable; a stored
            // NULL is simply no value and is not marked.
            if (!row.values[c].isValid() && !stored.isNull()) row.unreadable.append(c);
        }
        row.rowid = q.value(n).toLongLong();
    }
    // A step that fails midway ends the loop like the last row does; only lastError tells them
    // apart, so a half-read table is reported instead of being taken as complete.
    if (q.lastError().isValid()) throw sqlError(q.lastError());
}

QString Dataset::keyName() const {
    return quoteName(m_table.columns[m_keyColumn].name);
}

QString Dataset::schemaName() const {
    return m_alias.isEmpty() ? QStringLiteral("main") : m_alias;
}

void Dataset::noteRead() {
    // A detail keeps -1, so current() is false for it; readIfChanged does not consult it for
    // details.
    m_readVersion = -1;
    // A detail reads its rows at every move of its master; only a whole table is worth knowing.
    if (m_master) return;
    m_readVersion = m_connection->dataVersion(schemaName());
    // The connection's write count for this table at the read: a later write by another dataset of
    // the same table makes the two differ.
    m_knownWrites = m_connection->m_writes.value(tableName());
}

// This dataset's count moves with the connection's only while they agree. Example: both at 3, this
// dataset writes, both become 4 and current() stays true; if another dataset had written first (4
// against 3), the connection goes to 5, this one stays at 3, and it reads again.
void Dataset::noteWrite() {
    quint64& writes = m_connection->m_writes[tableName()];
    if (m_knownWrites == writes) ++m_knownWrites;
    ++writes;
}

// All three must hold: the last read succeeded, no other dataset of this connection wrote the
// table since, and no other connection committed to the file (data_version unchanged).
bool Dataset::current() const {
    return m_readVersion >= 0 && m_connection->m_writes.value(tableName()) == m_knownWrites &&
           m_connection->dataVersion(schemaName()) == m_readVersion;
}

void Dataset::applySort() {
    // sortOrder returns the positions of the rows in their new order; the rows are then moved into
    // it, not copied.
    const std::vector<int> order =
        sortOrder(m_table.columns, m_sort, m_keyColumn, int(m_rows.size()),
                  [this](int row, int column) -> const QVariant& { return m_rows[row].values[column]; });
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (int i : order)
        sorted.push_back(std::move(m_rows[i]));
    m_rows = std::move(sorted);
}

// No key when there is no master, it is closed, or it has no current record. A stale master reads
// first. The stored value is returned, not the edit buffer: a master being inserted has empty
// stored values until it is posted, so its details have no key yet.
QVariant Dataset::masterKey() const {
    if (!m_master || !m_master->isActive()) return {};
    m_master->ensureFresh();
    if (m_master->m_cursor < 0) return {};
    return m_master->m_rows[m_master->m_cursor].values[m_masterColumn];
}

// A linear search; -1 when the record is gone, e.g. dropped by cancel or read away.
int Dataset::indexOfUid(quint64 uid) const {
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (m_rows[i].uid == uid) return i;
    return -1;
}

qint64 Dataset::rowidAt(int row) const {
    // Outside the rows the answer is 0.
    return row >= 0 && row < int(m_rows.size()) ? m_rows[row].rowid : 0;
}

int Dataset::indexOfRowid(qint64 rowid) const {
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (m_rows[i].rowid == rowid) return i;
    return -1;
}

QVariant Dataset::currentValue(int column) const {
    ensureFresh();
    // While editing, a field shows the value in the buffer, not the stored one.
    if (isEditing()) return m_buffer[column];
    if (m_cursor < 0) return {};
    return m_rows[m_cursor].values[column];
}

// Does not read a stale dataset first; out of range, it returns the shared empty value.
const QVariant& Dataset::valueAt(int row, int column) const {
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= m_table.columns.size())
        return noValue();
    if (isEditing() && row == m_cursor) return m_buffer[column];
    return m_rows[row].values[column];
}

bool Dataset::isUnreadableAt(int row, int column) const {
    if (row < 0 || row >= int(m_rows.size())) return false;
    // As for Field::isUnreadable: a value entered into the buffer replaces the unreadable stored
    // one.
    if (isEditing() && row == m_cursor && m_buffer[column].isValid()) return false;
    return m_rows[row].unreadable.contains(column);
}

// A detail whose master moved while the controls were suspended reads its rows when it is next
// used. Reading state is logically const, hence the cast.
void Dataset::ensureFresh() const {
    // Only outside a running operation, so a read never moves the rows under it.
    if (m_stale && m_busy == 0) const_cast<Dataset*>(this)->reloadIfStale();
}

// Rows whose last read failed are shown as they were, but a use that relies on them (a move, a
// search, a change) reads them again first.
void Dataset::ensureRead() const {
    ensureFresh();
    // A failed read is retried only here, by uses that rely on the rows; plain display goes
    // through ensureFresh and keeps the old rows.
    if (m_readFailed && m_busy == 0) const_cast<Dataset*>(this)->reloadIfStale();
}

void Dataset::reloadIfStale() {
    // A stale detail reads the rows of its new master record with the cursor on the first; a
    // failed read alone is repaired by rereadInPlace, which keeps the cursor on the same row.
    // Details follow only once this dataset's guard is released.
    if ((!m_stale && !m_readFailed) || m_busy > 0 || !isActive()) return;
    {
        Busy busy(*this);
        if (m_stale) {
            // Rows of another master record: the cursor starts on the first.
            load();
            placeCursor(m_rows.empty() ? -1 : 0, true, m_rows.empty());
            notifyReset();
        } else {
            rereadInPlace();
        }
    }
    detailsFollow();
}

void Dataset::reloadAfterRollback() {
    {
        Busy busy(*this);
        // A row being inserted never reached the file, whether the rows can be read now or not.
        if (m_state == State::Insert) {
            m_rows.erase(m_rows.begin() + m_cursor);
            const int back = indexOfUid(m_returnUid);
            placeCursor(back >= 0 ? back : std::min(m_cursor, int(m_rows.size()) - 1), m_rows.empty(),
                        m_rows.empty());
        }
        endEditing(State::Browse);
        // On a failed read the controls still learn of the dropped row and the Browse state before
        // the error goes on to the connection's rollback.
        try {
            rereadInPlace();
        } catch (...) {
            notifyReset();
            notifyState();
            throw;
        }
        notifyState();
    }
    detailsFollow();
}

int Dataset::recordCount() const {
    // The counts and flags below read a stale detail first, so they answer for the master's
    // current record.
    ensureFresh();
    return int(m_rows.size());
}

int Dataset::recNo() const {
    ensureFresh();
    return m_cursor + 1;
}

bool Dataset::bof() const {
    ensureFresh();
    return m_bof;
}

bool Dataset::eof() const {
    ensureFresh();
    return m_eof;
}

// ---- Opening ---------------------------------------------------------------------------------

void Dataset::open() {
    openReading(true);
}

void Dataset::openForAppending() {
    openReading(false);
}

void Dataset::openReading(bool read) {
    // Opening an open dataset does nothing. `read` false (openForAppending) opens with no rows for
    // new records without reading the table; checkColumns runs either way.
    if (isActive()) return;
    if (!m_connection || !m_connection->isOpen()) throw Error(notConnected());
    {
        Busy busy(*this);
        checkColumns();
        if (read) {
            load();
        } else {
            m_rows.clear();
            m_textIndex.clear();
        }
        endEditing(State::Browse);
        placeCursor(m_rows.empty() ? -1 : 0, true, m_rows.empty());
        notifyReset();
        notifyState();
    }
    detailsFollow();
    if (hooks.afterOpen) hooks.afterOpen(*this);
    // afterScroll follows afterOpen, so a handler sees the first record as if the cursor had moved
    // to it.
    if (hooks.afterScroll) hooks.afterScroll(*this);
}

void Dataset::close() {
    m_statements.clear(); // they belong to the connection, which may close next
    m_select.reset();
    m_unprepared = QSqlQuery();
    // Forces a full read at the next open.
    m_readVersion = -1;
    if (!isActive()) return;
    {
        Busy busy(*this);
        m_rows.clear();
        m_textIndex.clear();
        endEditing(State::Inactive);
        m_loadedKey = QVariant();
        m_stale = false;
        placeCursor(-1, true, true);
        notifyReset();
        notifyState();
    }
    detailsFollow();
}

void Dataset::refresh() {
    // A pending edit is posted or cancelled first; one a hook keeps in editing is not read over.
    if (!isActive()) return;
    ensureFresh();
    checkBrowseMode();
    if (isEditing()) return;
    readAgain();
}

void Dataset::readIfChanged() {
    if (!isActive() || isEditing()) return;
    // A detail's rows are read at every move of its master; they follow the master's read.
    if (!m_readFailed && (m_master || current())) return;
    readAgain();
}

void Dataset::readAgain() {
    bool sameRecord = false;
    {
        Busy busy(*this);
        sameRecord = rereadInPlace();
    }
    // The detail rows may have changed in the file too.
    for (Dataset* d : std::as_const(m_details)) {
        // Details are marked stale even when their master's key stays the same, since
        // masterChanged would otherwise see no change and not read them.
        d->m_stale = true;
        d->masterChanged();
    }
    // afterScroll only when the cursor lands on another record.
    if (!sameRecord && hooks.afterScroll) hooks.afterScroll(*this);
}

// Example: cursor on index 5, rowid 42; after the read rowid 42 sits at index 7, so the cursor
// goes there and the answer is true. If the row is gone and 4 rows remain, the index is clamped to
// 3 and the answer is false. With no cursor before and rows after, the clamp gives 0.
bool Dataset::rereadInPlace() {
    const int previous = m_cursor;
    const qint64 rowid = m_cursor >= 0 ? m_rows[m_cursor].rowid : 0;
    load();
    int at = previous >= 0 ? indexOfRowid(rowid) : -1;
    const bool same = at >= 0;
    if (at < 0 && !m_rows.empty()) at = std::clamp(previous, 0, int(m_rows.size()) - 1);
    placeCursor(at, m_rows.empty(), m_rows.empty());
    notifyReset();
    return same;
}

void Dataset::endEditing(State next) {
    m_buffer.clear();
    m_modified = false;
    m_state = next;
}

void Dataset::checkActive() const {
    if (!isActive()) throw Error(notConnected());
}

// ---- Moving ----------------------------------------------------------------------------------

void Dataset::placeCursor(int row, bool bof, bool eof) {
    // Only sets the position and flags; callers send the notifications.
    m_cursor = row;
    m_bof = bof;
    m_eof = eof;
}

// Before the cursor leaves a record: the record and the records of its details are posted (or
// an untouched insert dropped).
void Dataset::leaveRecord() {
    // The record's own pending edit is settled first, then each detail's.
    checkActive();
    ensureRead();
    checkBrowseMode();
    for (Dataset* d : std::as_const(m_details))
        d->checkBrowseMode();
}

// A new index of the same record emits cursorMoved only; details and afterScroll follow only a
// change of record. Example: next() on the last row sets eof alone and emits nothing.
void Dataset::afterMove(int previousRow, quint64 previousUid) {
    const quint64 now = m_cursor >= 0 ? m_rows[m_cursor].uid : 0;
    if (now == previousUid && m_cursor == previousRow) return;
    notifyCursor();
    if (now == previousUid) return;
    detailsFollow();
    if (hooks.afterScroll) hooks.afterScroll(*this);
}

// Leaves the current record (posting it), then places the cursor and tells who follows it.
void Dataset::moveCursor(const std::function<void()>& place) {
    leaveRecord();
    // Returns without moving; the hook's edit stays open.
    if (isEditing()) return; // a hook of the post put it back into Edit
    const int row = m_cursor;
    const quint64 uid = row >= 0 ? m_rows[row].uid : 0;
    {
        // place runs under the guard; the notifications and hooks in afterMove run after it.
        Busy busy(*this);
        place();
    }
    afterMove(row, uid);
}

void Dataset::first() {
    moveCursor([this] { placeCursor(m_rows.empty() ? -1 : 0, true, m_rows.empty()); });
}

void Dataset::last() {
    moveCursor([this] { placeCursor(int(m_rows.size()) - 1, m_rows.empty(), true); });
}

void Dataset::next() {
    moveCursor([this] {
        // On the last row, or with no rows, only eof is set: the cursor stays where it is.
        if (m_cursor < 0 || m_cursor >= int(m_rows.size()) - 1)
            m_eof = true;
        else
            placeCursor(m_cursor + 1, false, false);
    });
}

void Dataset::prior() {
    moveCursor([this] {
        // On the first row, or with no rows, only bof is set.
        if (m_cursor <= 0)
            m_bof = true;
        else
            placeCursor(m_cursor - 1, false, false);
    });
}

void Dataset::moveTo(int recNo) {
    ensureRead();
    // recNo counts from 1; a number outside the rows is ignored.
    if (recNo < 1 || recNo > int(m_rows.size())) return;
    // The target is remembered by identity: posting or dropping the record being left may shift
    // the positions.
    const quint64 target = m_rows[recNo - 1].uid;
    moveCursor([this, target] {
        const int at = indexOfUid(target);
        if (at >= 0) placeCursor(at, false, false);
    });
}

int Dataset::find(const QString& name, const QVariant& value) const {
    // The value is taken into the column's kind before any read, so a value no cell can hold costs
    // no read.
    const int c = columnOf(name);
    const std::optional<QVariant> wanted = inKind(m_table.columns[c], value);
    if (!wanted) return -1;
    ensureRead();
    if (m_table.columns[c].kind == Kind::Text && wanted->typeId() == QMetaType::QString) {
        if (const TextIndex* index = textIndex(c)) {
            const auto it = index->constFind(*static_cast<const QString*>(wanted->constData()));
            // The index holds uids, not positions: the rows are scanned for the first uid that has
            // the text, so the answer follows the current order.
            if (it == index->cend()) return -1;
            // The first of the rows with the value in the current order.
            for (int i = 0; i < int(m_rows.size()); ++i)
                if (it->contains(m_rows[i].uid)) return i + 1;
            return -1;
        }
    }
    // Every row keeps its values in a block of its own: asking for the blocks a few rows ahead
    // lets a search through thousands of rows run at memory speed, not at the speed of each miss.
    constexpr int ahead = 8;
    const int n = int(m_rows.size());
    for (int i = 0; i < n; ++i) {
        // A GCC/Clang hint only: the result is the same without it.
        if (i + ahead < n) __builtin_prefetch(m_rows[i + ahead].values.constData() + c);
        if (sameValue(m_rows[i].values[c], *wanted)) return i + 1;
    }
    return -1;
}

// Built on first use per column and kept, mapping each text to the uids of the rows holding it;
// empty cells are left out. A column with a value that is no string stores an empty entry, so
// textIndex returns null and find scans instead, without trying to build the index again. load,
// open and close clear the map.
const Dataset::TextIndex* Dataset::textIndex(int column) const {
    auto it = m_textIndex.find(column);
    if (it != m_textIndex.end()) return it->second.get();
    auto index = std::make_unique<TextIndex>();
    index->reserve(qsizetype(m_rows.size()));
    for (const Row& row : m_rows) {
        const QVariant& v = row.values.value(column);
        if (!v.isValid()) continue;
        if (v.typeId() != QMetaType::QString) {
            index.reset();
            break;
        }
        (*index)[*static_cast<const QString*>(v.constData())].append(row.uid);
    }
    return m_textIndex.emplace(column, std::move(index)).first->second.get();
}

// Removes the row's uid under the text it held before; a text left with no row is erased, so a
// missed constFind means no row has it.
void Dataset::unindexRow(const Row& row) {
    for (auto& [column, index] : m_textIndex) {
        const QVariant& v = row.values.value(column);
        if (!index || v.typeId() != QMetaType::QString) continue;
        const auto it = index->find(*static_cast<const QString*>(v.constData()));
        if (it == index->end()) continue;
        it->removeOne(row.uid);
        if (it->isEmpty()) index->erase(it);
    }
}

// A value that is not a string written into an indexed column drops that column's index: the entry
// stays but empty, and find scans from then on.
void Dataset::indexRow(const Row& row) {
    for (auto& [column, index] : m_textIndex) {
        const QVariant& v = row.values.value(column);
        if (!index || !v.isValid()) continue;
        if (v.typeId() == QMetaType::QString)
            (*index)[*static_cast<const QString*>(v.constData())].append(row.uid);
        else
            index.reset();
    }
}

bool Dataset::locate(const QString& name, const QVariant& value) {
    // An unknown field throws before the current record is posted.
    columnOf(name);
    leaveRecord();
    if (isEditing()) return false;
    // Searches only after the record is left, since posting it may move rows; moveTo then finds
    // the target again by uid.
    const int at = find(name, value);
    if (at < 0) return false;
    moveTo(at);
    return true;
}

// Compares the text toText gives for each cell, the first match in current order, so a record is
// found by the text the user sees.
bool Dataset::locateText(const QString& name, const QString& text) {
    const int c = columnOf(name);
    leaveRecord();
    if (isEditing()) return false;
    const Column& column = m_table.columns[c];
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (toText(column, m_rows[i].values[c]) == text) {
            moveTo(i + 1);
            return true;
        }
    return false;
}

// ---- Changing --------------------------------------------------------------------------------

void Dataset::insert() {
    leaveRecord();
    if (isEditing()) return;
    // Before the current row, or at the top when there is no cursor.
    insertRow(m_cursor < 0 ? 0 : m_cursor);
}

void Dataset::append() {
    leaveRecord();
    if (isEditing()) return;
    insertRow(int(m_rows.size()));
}

// The link column takes the master's stored key before any hook runs; a master not yet posted has
// none and the insert is refused. Every other column starts from its default. m_returnUid
// remembers the record to go back to when the insert is cancelled. The row in m_rows stays empty
// until post; the buffer holds the values.
void Dataset::insertRow(int at) {
    QList<QVariant> values(m_table.columns.size());
    if (m_master) {
        values[m_linkColumn] = masterKey();
        if (!values[m_linkColumn].isValid())
            throw Error(QStringLiteral("Najprv uložte záznam, ku ktorému patrí nový záznam tabuľky %1.")
                            .arg(m_table.name));
    }
    if (hooks.beforeInsert) {
        // The hook runs under the guard, so it cannot move this dataset's cursor before the row is
        // placed.
        Busy busy(*this);
        hooks.beforeInsert(*this);
    }
    {
        Busy busy(*this);
        for (int c = 0; c < m_table.columns.size(); ++c)
            if (c != m_linkColumn) values[c] = m_table.columns[c].defaultValue;
        m_returnUid = m_cursor >= 0 ? m_rows[m_cursor].uid : 0;
        m_rows.insert(m_rows.begin() + at, Row{m_nextUid++, 0, QList<QVariant>(m_table.columns.size()), {}});
        m_buffer = values;
        m_state = State::Insert;
        m_modified = false;
        placeCursor(at, false, false);
        if (!silent()) emit rowInserted(at);
        notifyCursor();
        notifyState();
    }
    detailsFollow();
    if (hooks.afterInsert) hooks.afterInsert(*this);
    if (hooks.afterScroll) hooks.afterScroll(*this);
}

void Dataset::edit() {
    checkActive();
    ensureRead();
    if (isEditing()) return;
    // With no rows, edit turns into append.
    if (m_rows.empty()) {
        append();
        return;
    }
    {
        Busy busy(*this);
        // The hook runs under the guard; the buffer is taken after it, from the stored values.
        if (hooks.beforeEdit) hooks.beforeEdit(*this);
        m_buffer = m_rows[m_cursor].values;
        m_state = State::Edit;
        m_modified = false;
        notifyState();
    }
    if (hooks.afterEdit) hooks.afterEdit(*this);
}

void Dataset::setFieldValue(int column, const QVariant& value) {
    if (!isEditing())
        throw Error(QStringLiteral("Záznam tabuľky %1 nie je otvorený na úpravy.").arg(m_table.name));
    // The key is given when the record is inserted (writeInsert) and is never changed after.
    if (column == m_keyColumn)
        throw Error(
            QStringLiteral("Pole \"%1\" určuje databáza, nedá sa zmeniť.").arg(m_table.columns[column].name));
    m_buffer[column] = value;
    // m_modified makes checkBrowseMode post the record rather than cancel it.
    m_modified = true;
    if (!silent()) emit rowChanged(m_cursor);
}

void Dataset::post() {
    if (!isEditing()) return;
    // Open editors write their typed text into the buffer first, so it is posted too.
    for (FieldEditor* e : QList<FieldEditor*>(m_editors))
        e->flushEdits();
    bool inserted = false;
    {
        Busy busy(*this);
        if (hooks.beforePost) hooks.beforePost(*this);
        // The check follows beforePost, so the hook may still fill a required value.
        for (int c = 0; c < m_table.columns.size(); ++c)
            if (m_table.columns[c].required && !m_buffer[c].isValid())
                throw Error(requiredMessage(m_table.columns[c]));
        inserted = m_state == State::Insert;
        Row& row = m_rows[m_cursor];
        // The file is written before the row in memory changes: a failed write throws with the
        // record still in editing and the buffer intact.
        if (inserted)
            row.rowid = writeInsert();
        else
            writeUpdate();
        // The index forgets the old values before the new ones are added.
        unindexRow(row);
        row.values = m_buffer;
        indexRow(row);
        // A value written replaces what the file held; columns left alone keep theirs.
        row.unreadable.removeIf([&row](int c) { return row.values[c].isValid(); });
        endEditing(State::Browse);
        if (!silent()) emit rowChanged(m_cursor);
        placePostedRow();
        notifyState();
    }
    // Only an insert gives the master a key its details can use.
    if (inserted) detailsFollow();
    if (hooks.afterPost) hooks.afterPost(*this);
}

// placesInOrder sees the other rows (positions from `from` on shift by one) and answers the range
// in which the posted values may stand. Example: names C, D, E with the cursor on an inserted row
// at 0 posted as "D2": if the range is 2..2, the rotate moves it to 2, giving C, D, D2, E, and
// rowMoved(0, 2) is emitted.
void Dataset::placePostedRow() {
    const int from = m_cursor;
    const auto [first, last] = placesInOrder(
        m_table.columns, m_sort, m_keyColumn, int(m_rows.size()) - 1,
        [this, from](int row, int column) -> const QVariant& {
            return m_rows[row < from ? row : row + 1].values[column];
        },
        m_rows[from].values);
    // A record that still stands in order stays, among rows it ties with too.
    if (from >= first && from <= last) return;
    const int to = last;
    const auto at = [this](int i) { return m_rows.begin() + i; };
    if (to < from)
        std::rotate(at(to), at(from), at(from + 1));
    else
        std::rotate(at(from), at(from + 1), at(to + 1));
    m_cursor = to;
    if (!silent()) emit rowMoved(from, to);
    notifyCursor();
}

void Dataset::cancel() {
    if (!isEditing()) return;
    // An edit only drops the buffer; the row keeps its stored values.
    if (m_state == State::Edit) {
        Busy busy(*this);
        endEditing(State::Browse);
        if (!silent()) emit rowChanged(m_cursor);
        notifyState();
        return;
    }
    {
        Busy busy(*this);
        // An insert removes its placeholder row and returns to the record the insert started from,
        // or else to the nearest row.
        const int at = m_cursor;
        m_rows.erase(m_rows.begin() + at);
        endEditing(State::Browse);
        int back = indexOfUid(m_returnUid);
        if (back < 0) back = std::min(at, int(m_rows.size()) - 1);
        placeCursor(back, m_rows.empty(), m_rows.empty());
        if (!silent()) emit rowRemoved(at);
        notifyCursor();
        notifyState();
    }
    detailsFollow();
    if (hooks.afterScroll) hooks.afterScroll(*this);
}

void Dataset::deleteRecord() {
    checkActive();
    ensureRead();
    // A record being inserted is not in the file: deleting it cancels it.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_rows.empty())
        throw Error(QStringLiteral("Nie je čo odstrániť: zoznam tabuľky %1 je prázdny.").arg(m_table.name));
    // Each detail's pending edit is settled before its master's record goes.
    for (Dataset* d : std::as_const(m_details))
        d->checkBrowseMode();
    {
        Busy busy(*this);
        // An edit of the record being deleted is dropped, not written.
        if (m_state == State::Edit) {
            endEditing(State::Browse);
            notifyState();
        }
        if (hooks.beforeDelete) hooks.beforeDelete(*this);
        // The file is written first: a failed delete throws with the row still shown.
        writeDelete();
        const int at = m_cursor;
        unindexRow(m_rows[at]);
        m_rows.erase(m_rows.begin() + at);
        // The cursor goes to the row that followed, or to the new last row.
        placeCursor(std::min(at, int(m_rows.size()) - 1), m_rows.empty(), m_rows.empty());
        if (!silent()) emit rowRemoved(at);
        notifyCursor();
    }
    detailsFollow();
    if (hooks.afterDelete) hooks.afterDelete(*this);
    if (hooks.afterScroll) hooks.afterScroll(*this);
}

void Dataset::checkBrowseMode() {
    if (!isEditing()) return;
    for (FieldEditor* e : QList<FieldEditor*>(m_editors))
        e->flushEdits();
    // An edit or insert nothing was typed into is cancelled, so an untouched insert never reaches
    // the file.
    if (m_modified)
        post();
    else
        cancel();
}

// ---- Writing ---------------------------------------------------------------------------------

qint64 Dataset::writeInsert() {
    // The database gives the key, unless rows elsewhere name keys it might give again.
    const bool ownKey = !m_table.namedBy.isEmpty();
    // The columns never change while the dataset exists, so the statement text is built once.
    if (m_insertSql.isEmpty()) {
        QStringList names, marks;
        for (int c = 0; c < m_table.columns.size(); ++c)
            if (c != m_keyColumn || ownKey) {
                names << quoteName(m_table.columns[c].name);
                marks << QStringLiteral("?");
            }
        m_insertSql =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(tableName(), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }
    const QVariant key = ownKey ? QVariant(newKey()) : QVariant();
    QVariantList values;
    values.reserve(m_table.columns.size());
    for (int c = 0; c < m_table.columns.size(); ++c)
        if (c == m_keyColumn) {
            if (ownKey) values << key;
        } else {
            values << toSql(m_table.columns[c], m_buffer[c]);
        }
    QSqlQuery& q = statement(m_insertSql, values);
    const bool written = q.exec();
    // The new rowid is read before finish() resets the statement.
    const qint64 rowid = q.lastInsertId().toLongLong();
    q.finish();
    if (!written)
        throw Error(QStringLiteral("Záznam sa nepodarilo uložiť do tabuľky %1: %2")
                        .arg(m_table.name, insertProblem(q.lastError())));
    noteWrite();
    // The buffer takes the key the record got, so post() stores it in the row: the program's own
    // key, or else the new rowid.
    m_buffer[m_keyColumn] = ownKey ? key.toLongLong() : rowid;
    return rowid;
}

// Above the largest key the table holds, every key the referencing rows name, and every key the
// table ever gave (a table made with AUTOINCREMENT keeps that in sqlite_sequence). A table without
// AUTOINCREMENT would otherwise give a deleted last record's key again.
qint64 Dataset::newKey() {
    // Numbers sort before texts: "< ''" leaves out the texts and blobs a file made elsewhere may
    // hold, and still lets the index find the largest number at once.
    const QString largest = QStringLiteral("ifnull((SELECT max(%1) FROM %2 WHERE %1 < ''), 0)");
    // Example: the table's largest key 120, referencing rows naming up to 130, sqlite_sequence at
    // 125: max(120, 130, 125, 0) is 130 and the new key is 131. An empty table and no references
    // give 1.
    QStringList parts{largest.arg(quoteName(m_table.key), tableName())};
    for (const KeyReference& r : std::as_const(m_table.namedBy))
        parts << largest.arg(quoteName(r.column), qualified(r.table));
    QVariantList values;
    // SQLite makes sqlite_sequence only in a file with an AUTOINCREMENT table, so whether it
    // exists is asked first.
    QSqlQuery& sequence = statement(QStringLiteral("SELECT count(*) FROM %1 WHERE name = 'sqlite_sequence'")
                                        .arg(qualified(QStringLiteral("sqlite_master"))),
                                    {});
    const bool hasSequence = sequence.exec() && sequence.next() && sequence.value(0).toInt() > 0;
    sequence.finish();
    if (hasSequence) {
        parts << QStringLiteral("ifnull((SELECT max(seq) FROM %1 WHERE name = ?), 0)")
                     .arg(qualified(QStringLiteral("sqlite_sequence")));
        values << m_table.name;
    }
    // SQLite's max with several arguments gives the largest; the ifnull parts keep a NULL from
    // making the whole result NULL.
    QSqlQuery& q =
        statement(QStringLiteral("SELECT max(%1, 0)").arg(parts.join(QStringLiteral(", "))), values);
    const bool read = q.exec() && q.next();
    const QVariant found = read ? q.value(0) : QVariant();
    q.finish();
    if (!read)
        throw Error(QStringLiteral("Záznam sa nepodarilo uložiť do tabuľky %1: %2")
                        .arg(m_table.name, explain(q.lastError())));
    // A fraction (a file made elsewhere) counts as the whole number below it.
    const bool whole = found.typeId() != QMetaType::Double;
    const double fraction = std::floor(found.toDouble());
    // 9.2e18 lies just below the largest qint64, so a fraction that passes converts and takes +1
    // without overflow; a whole number at the largest qint64 has no number after it.
    const bool full = whole ? found.toLongLong() == std::numeric_limits<qint64>::max() : fraction >= 9.2e18;
    if (full)
        throw Error(QStringLiteral("Záznam sa nepodarilo uložiť do tabuľky %1: %2").arg(m_table.name, keysUsedUp()));
    return (whole ? found.toLongLong() : qint64(fraction)) + 1;
}

void Dataset::writeUpdate() {
    // Only the columns whose value changed are written; with none changed nothing is run and
    // nothing counts as a write.
    const QList<QVariant>& stored = m_rows[m_cursor].values;
    QStringList sets;
    QList<int> changed;
    for (int c = 0; c < m_table.columns.size(); ++c)
        if (c != m_keyColumn && !sameValue(m_buffer[c], stored[c])) {
            sets << quoteName(m_table.columns[c].name) + QStringLiteral(" = ?");
            changed << c;
        }
    if (changed.isEmpty()) return;
    QVariantList values;
    for (int c : changed)
        values << toSql(m_table.columns[c], m_buffer[c]);
    values << m_rows[m_cursor].rowid;
    // Each different set of changed columns gives its own text, kept separately by statement().
    QSqlQuery& q = statement(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                 .arg(tableName(), sets.join(QStringLiteral(", ")), m_rowid),
                             values);
    const bool written = q.exec();
    const int affected = q.numRowsAffected();
    q.finish();
    if (!written)
        throw Error(QStringLiteral("Záznam sa nepodarilo uložiť do tabuľky %1: %2")
                        .arg(m_table.name, explain(q.lastError())));
    noteWrite();
    // Counted as a write first, since the statement ran.
    checkOneRowChanged(affected);
}

void Dataset::writeDelete() {
    // The row is named by its rowid, the same way writeUpdate names it.
    QSqlQuery& q = statement(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tableName(), m_rowid),
                             {m_rows[m_cursor].rowid});
    const bool deleted = q.exec();
    const int affected = q.numRowsAffected();
    q.finish();
    if (!deleted)
        throw Error(QStringLiteral("Záznam sa nepodarilo odstrániť z tabuľky %1: %2")
                        .arg(m_table.name, explain(q.lastError())));
    noteWrite();
    checkOneRowChanged(affected);
}

// A rowid names one row at most: a write that changed none found its row gone (another program
// deleted it), and nothing was written.
void Dataset::checkOneRowChanged(int affected) const {
    if (affected != 1)
        throw Error(
            QStringLiteral("Záznam sa v tabuľke %1 už nenachádza. Obnovte zoznam.").arg(m_table.name));
}

QString Dataset::explain(const QSqlError& error) const {
    return m_connection->explain(error, schemaName());
}

// SQLite reports a table whose keys reached the largest number as a full disk: with AUTOINCREMENT
// a key is never given twice, so no new record fits however much room the disk has.
QString Dataset::insertProblem(const QSqlError& error) const {
    // The low byte of a code is SQLite's primary result, so extended codes of a full disk match
    // too. Any other error gets the ordinary explanation.
    if ((error.nativeErrorCode().toInt() & 0xff) != SQLITE_FULL) return explain(error);
    const qint64 largest = std::numeric_limits<qint64>::max();
    QSqlQuery q(m_connection->handle());
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT seq FROM %1.sqlite_sequence WHERE name = ?").arg(quoteName(schemaName())));
    q.addBindValue(m_table.name);
    // The table's largest key is looked at only when the sequence is not at the end.
    const bool usedUp = (q.exec() && q.next() && q.value(0).toLongLong() == largest) ||
                        (q.exec(QStringLiteral("SELECT max(%1) FROM %2").arg(keyName(), tableName())) &&
                         q.next() && q.value(0).toLongLong() == largest);
    if (!usedUp) return explain(error);
    return keysUsedUp() + QStringLiteral(" (%1)").arg(error.databaseText());
}

QString Dataset::keysUsedUp() const {
    // The user's text names the file of this dataset's schema and the key column.
    return QStringLiteral(
               "V databáze \"%1\" už nie je voľné číslo pre nový záznam: kľúč %2 dosiahol najväčšiu "
               "možnú hodnotu. Nové záznamy ukladajte do novej databázy.")
        .arg(m_connection->fileOf(schemaName()), m_table.columns[m_keyColumn].name);
}

// Statements are prepared once per dataset and kept while it is open: a store of many rows
// prepares each of its statements once. One that cannot be prepared is not kept; running it
// reports why.
QSqlQuery& Dataset::statement(const QString& sql, const QVariantList& values) {
    // Statements are kept by their SQL text.
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        QSqlQuery q(m_connection->handle());
        q.setForwardOnly(true);
        if (q.prepare(sql)) {
            it = m_statements.emplace(sql, std::move(q)).first;
        } else {
            // A statement that failed to prepare is returned from m_unprepared, so the caller
            // still gets a reference and its exec reports the error; the next failure replaces it.
            m_unprepared = std::move(q);
            return m_unprepared;
        }
    }
    // Values are bound by position at each use, so a kept statement carries no value from its last
    // run.
    for (int i = 0; i < values.size(); ++i)
        it->second.bindValue(i, values[i]);
    return it->second;
}

// ---- Master-detail and controls --------------------------------------------------------------

void Dataset::detailsFollow() {
    // Each detail reads only if its master key differs from what it holds.
    for (Dataset* d : std::as_const(m_details))
        d->masterChanged();
}

void Dataset::masterChanged() {
    if (!isActive()) return;
    // Nothing to do when no read is pending and the master's key is the one already loaded.
    if (!m_stale && !m_readFailed && sameValue(masterKey(), m_loadedKey)) return;
    m_stale = true;
    // A suspended or busy detail keeps the stale mark and reads at its next use, or in
    // resumeControls.
    if (silent() || m_busy > 0) return; // read when next used, or when the controls resume
    reloadIfStale();
    if (hooks.afterScroll) hooks.afterScroll(*this);
}

bool Dataset::silent() const {
    // A detail is silent while any master above it is suspended.
    return m_disabled > 0 || (m_master && m_master->silent());
}

bool Dataset::controlsDisabled() const {
    return silent();
}

void Dataset::disableControls() {
    ++m_disabled;
}

void Dataset::enableControls() {
    // An enable without a matching disable is ignored; the count reaching zero resumes the
    // controls.
    if (m_disabled == 0) return;
    if (--m_disabled == 0) resumeControls();
}

void Dataset::resumeControls() {
    // A detail with its own count still above zero stays silent; its details wait too.
    if (silent()) return;
    if (m_stale)
        reloadIfStale(); // announces its own reset
    else
        emit reset();
    emit stateChanged();
    for (Dataset* d : std::as_const(m_details))
        d->resumeControls();
}

void Dataset::notifyReset() {
    if (!silent()) emit reset();
}

void Dataset::notifyState() {
    if (!silent()) emit stateChanged();
}

void Dataset::notifyCursor() {
    if (!silent()) emit cursorMoved();
}

ControlsSuspended::~ControlsSuspended() {
    try {
        // A destructor must not throw: an error from the read that resuming may start goes to the
        // error report.
        m_d.enableControls();
    } catch (const AppError& e) {
        errors::report(e.message());
    }
}

// fill sets the values of a record already opened for editing; if fill or post throws, the edit is
// cancelled and the error is passed on.
void postOrCancel(Dataset& d, const std::function<void()>& fill) {
    try {
        fill();
        d.post();
    } catch (...) {
        d.cancel();
        throw;
    }
}

} // namespace db
