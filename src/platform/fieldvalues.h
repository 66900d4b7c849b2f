#pragma once
// The values of a dataset's columns: one kind per column from the fixed lists, converted between
// the program's texts (decimal comma, dd.MM.yyyy), the values it keeps in memory and the values the
// file stores. Free functions over plain values.
//
// In memory a value is a QVariant holding qint64 (Integer), double (Float), QString (Text),
// QDate (Date) or bool (Boolean); an invalid QVariant is "no value" (SQL NULL).
#include <QString>
#include <QVariant>

#include "platform/columns.h"

namespace db {

// The value the file holds, read into memory. What the file holds in a form the kind does not
// read (a text in a number column, a malformed date) reads as no value.
QVariant fromSql(const Column& c, const QVariant& stored);
// The same for a text the file holds, given as its UTF-8 bytes: read without a detour through
// QVariant where the kind allows.
QVariant fromSqlText(const Column& c, QByteArrayView utf8);
// The same for a whole number and for a real number the file holds.
QVariant fromSqlInteger(const Column& c, qint64 stored);
QVariant fromSqlReal(const Column& c, double stored);
// The value to bind for the file: dates as "yyyy-MM-dd" text, Booleans as 1 and 0.
QVariant toSql(const Column& c, const QVariant& value);

// The program's text of a value: numbers with a decimal comma in their shortest form, dates as
// dd.MM.yyyy, Booleans as 1 and 0, no value as the empty text.
QString toText(const Column& c, const QVariant& value);
// Reads a typed text: the empty text is no value; a number with a dot, a value out of range or a
// date that is no day raises a ConversionError naming the column. A text longer than the column
// holds is cut to its size.
QVariant fromText(const Column& c, const QString& text);
// Checks a value set by program code the same way (kind, range, size); throws ConversionError.
QVariant checked(const Column& c, const QVariant& value);

// The longest start of the text whose UTF-8 form has at most `bytes` bytes; a character is never
// split.
QString cutUtf8(const QString& text, int bytes);

// The message for a required column without a value.
QString requiredMessage(const Column& c);

} // namespace db
