#pragma once
// Tables of the earlier program in dBase III/IV layout. The whole table is read and checked before
// a caller sees a record: a damaged table is refused whole, with a text that names the file and
// the fault, so an import never stops half-way on a bad record.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>

namespace dbf {

// How a field is read. Texts are Windows-1250 whatever the header says, with the trailing padding
// (blanks, NUL) removed. Numbers are ASCII digits with an optional sign and decimal point, blanks
// around them; a blank field reads 0; an integer must fit the width asked for.
enum class Kind { Text, Int16, Int32, Int64, Decimal };

// A field a caller asks for, by its name (letter case does not count).
struct Column {
    QByteArray name;
    Kind kind = Kind::Text;
};

// A field asked for, where the header puts it.
struct Field {
    QByteArray name; // as the header writes it
    Kind kind = Kind::Text;
    int offset = 0; // from the start of the record, whose first byte is the deletion flag
    int length = 0;
};

class Table {
public:
    // The live records (deleted ones left out), in the order asked for.
    qsizetype size() const { return m_starts.size(); }
    // Where record i stands in the table, from 0, deleted records counted.
    qsizetype number(qsizetype i) const;
    // The value of a column of record i; each reads a column of its own kind.
    QString text(qsizetype i, int column) const;
    qint64 integer(qsizetype i, int column) const;
    double decimal(qsizetype i, int column) const;
    // The fields asked for, in the order of the columns.
    const QList<Field>& fields() const { return m_fields; }

private:
    friend Table read(const QByteArray&, const QString&, const QList<Column>&, int);
    QByteArrayView raw(qsizetype i, int column) const;
    QByteArray m_bytes;
    QList<Field> m_fields;
    qsizetype m_headerLength = 0;
    qsizetype m_recordLength = 1;
    QList<qsizetype> m_starts; // byte offset of each live record, in order
    mutable QStringDecoder m_decoder{"windows-1250", QStringConverter::Flag::Stateless};
};

// The largest table file read; a larger one is refused before it is read.
constexpr qint64 maxFileBytes = 64 * 1024 * 1024;

// Reads a whole table from its bytes and checks every value of the columns asked for. The live
// records come ordered by the text of column `key` (a text column) in Slovak alphabetical order
// without regard to letter case, equal texts in table order; key -1 keeps the table order. A fault throws
// FileError whose text names `fileName` and the fault.
Table read(const QByteArray& bytes, const QString& fileName, const QList<Column>& columns, int key);

// Reads a whole table from a regular file of at most maxFileBytes, as read().
Table readFile(const QString& path, const QList<Column>& columns, int key);

// The path of the folder's entry named `name` without regard to letter case (copies from Windows
// may hold ODBERATEL.DBF); the exact name wins. Empty when the folder holds none.
QString findTable(const QString& folder, const QString& name);

} // namespace dbf
