#pragma once
// The client-side order of a dataset's rows.
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

#include "platform/columns.h"

namespace db {

struct SortKey {
    QString field;
    bool descending = false;
    // Compare the column's text instead of its value (a number column sorted as text puts 10
    // before 9).
    bool asText = false;
};

// A sort column resolved to its index in the dataset's column list.
struct SortColumn {
    int column = 0;
    bool descending = false;
    bool asText = false;
};

// The row indices 0..count-1 in order: column by column, no value before every value, texts by
// Slovak collation (c < č < d, ch after h), numbers, dates and Booleans by value; rows that tie
// on every column follow their keys, in the direction of the first sort column.
std::vector<int> sortOrder(const QList<Column>& columns, const QList<SortColumn>& keys, int keyColumn,
                           int count, const std::function<const QVariant&(int row, int column)>& value);

// The positions a row of `values` may take among `count` rows that stand in that order: from
// before the first row it ties with to after the last one (both the same when it ties with none).
// A binary search, so a posted record takes its place in a register of thousands without sorting
// it again.
std::pair<int, int> placesInOrder(const QList<Column>& columns, const QList<SortColumn>& keys, int keyColumn,
                                  int count, const std::function<const QVariant&(int row, int column)>& value,
                                  const QList<QVariant>& values);

} // namespace db
