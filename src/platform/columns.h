#pragma once
// What a register table looks like to the program: its columns with their kinds, sizes, required
// flags and ranges. The kinds come from these fixed lists, never from the types a file declares, so a
// file made by anyone reads the same way. Plain data on QtCore alone: the template tool uses it too.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace db {

enum class Kind {
    Integer, // whole number, kept as a 64-bit integer
    Float,   // double
    Text,    // UTF-8 text of at most `size` bytes (0: no limit)
    Date,    // a day, stored as "yyyy-MM-dd" text
    Boolean, // stored as 1 and 0
};

struct Column {
    QString name;
    Kind kind = Kind::Text;
    QString sqlType;       // the type the CREATE statement declares (for people reading the file)
    int size = 0;          // Text: most bytes the column holds; a longer value is cut
    bool required = false; // a post without a value is refused
    // The values an Integer or Float column accepts; none: what the kind holds.
    std::optional<double> min;
    std::optional<double> max;
    QVariant defaultValue; // a new row's value (Integer: qint64, Float: double, Boolean: bool); none: null
    QString label;         // how the window names the column to the user; none: its name

    // The column in messages to the user.
    QString shownName() const { return label.isEmpty() ? name : label; }
};

// A column of another table of the same file that names this table's records by their key.
struct KeyReference {
    QString table;
    QString column;
};

struct Table {
    QString name;
    QString key; // the INTEGER PRIMARY KEY AUTOINCREMENT column, one of `columns`
    QList<Column> columns;
    QStringList indexed; // columns a detail dataset selects by, indexed in the file
    // Rows that name a record by its key and stay when the record is deleted (a goods item's
    // movements): a new record's key is chosen above every key they name, or they would pass to it.
    QList<KeyReference> namedBy;

    // Column names are matched without regard to letter case; -1 when there is no such column.
    int indexOf(const QString& column) const {
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i].name.compare(column, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
};

} // namespace db
