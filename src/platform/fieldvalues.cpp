#include "platform/fieldvalues.h"

#include <QDate>
#include <cmath>
#include <optional>

#include "platform/errors.h"
#include "platform/numbers.h"

namespace db {

namespace {

const QString isoDate = QStringLiteral("yyyy-MM-dd");

[[noreturn]] void notANumber(const Column& c, const QString& text, bool whole) {
    QString m = whole
                    ? QStringLiteral("\"%1\" nie je celé číslo pre pole \"%2\".").arg(text, c.shownName())
                    : QStringLiteral("\"%1\" nie je platné číslo pre pole \"%2\".").arg(text, c.shownName());
    if (text.contains(QLatin1Char('.'))) m += QStringLiteral(" Desatinnú časť oddeľte čiarkou.");
    throw ConversionError(m);
}

// Texts longer than the column holds are cut to its size; the empty text is no value.
QVariant textValue(const Column& c, const QString& text) {
    if (text.isEmpty()) return {};
    return c.size > 0 ? cutUtf8(text, c.size) : text;
}

QString rangeText(const Column& c, double v) {
    return c.kind == Kind::Integer ? QString::number(v, 'f', 0) : num::shortest(v);
}

void checkRange(const Column& c, double v, const QString& shown) {
    if ((c.min && v < *c.min) || (c.max && v > *c.max)) {
        QString range;
        if (c.min && c.max)
            range = QStringLiteral("od %1 do %2").arg(rangeText(c, *c.min), rangeText(c, *c.max));
        else if (c.min)
            range = QStringLiteral("najmenej %1").arg(rangeText(c, *c.min));
        else
            range = QStringLiteral("najviac %1").arg(rangeText(c, *c.max));
        throw ConversionError(QStringLiteral("Hodnota %1 je pre pole \"%2\" mimo rozsahu (%3).")
                                  .arg(shown, c.shownName(), range));
    }
}

QVariant integerValue(const Column& c, qint64 v) {
    checkRange(c, double(v), QString::number(v));
    return v;
}

QVariant floatValue(const Column& c, double v, const QString& shown) {
    if (!std::isfinite(v))
        throw ConversionError(QStringLiteral("Hodnota pre pole \"%1\" nie je číslo.").arg(c.shownName()));
    checkRange(c, v, shown);
    return v;
}

// The day a "yyyy-MM-dd" text starts with (what follows, a time for one, is not read). Read digit by digit: a
// register of thousands of invoices holds three dates each. Works on UTF-16 and on the file's UTF-8
// alike: a text whose first ten characters are not ASCII digits and dashes is no day either way.
char16_t unit(QChar c) {
    return c.unicode();
}

char16_t unit(char c) {
    return uchar(c);
}

template <typename Text> QDate isoDay(const Text& t) {
    if (t.size() < 10 || unit(t[4]) != u'-' || unit(t[7]) != u'-') return {};
    int part[3] = {0, 0, 0};
    const int from[3] = {0, 5, 8}, length[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (int i = from[p]; i < from[p] + length[p]; ++i) {
            const char16_t c = unit(t[i]);
            if (c < u'0' || c > u'9') return {};
            part[p] = part[p] * 10 + (c - u'0');
        }
    return QDate(part[0], part[1], part[2]); // invalid for a day the calendar lacks
}

// A real number as a whole number when it is one exactly: a fraction, a value beyond 64 bits or no
// finite number at all is not silently rounded into another value.
std::optional<qint64> exactWhole(double d) {
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!std::isfinite(d) || d != std::trunc(d) || d < -limit || d >= limit) return std::nullopt;
    return qint64(d);
}

} // namespace

QString cutUtf8(const QString& text, int bytes) {
    int used = 0;
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t cp = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        const int length = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
        if (used + length > bytes) return text.left(i);
        used += length;
        i += pair ? 2 : 1;
    }
    return text;
}

QString requiredMessage(const Column& c) {
    return QStringLiteral("Pole \"%1\" musí mať hodnotu.").arg(c.shownName());
}

QVariant fromSql(const Column& c, const QVariant& stored) {
    if (stored.isNull()) return {};
    bool ok = false;
    const bool number = c.kind == Kind::Integer || c.kind == Kind::Float || c.kind == Kind::Boolean;
    if (number && stored.typeId() == QMetaType::Double) return fromSqlReal(c, stored.toDouble());
    if (number && stored.typeId() == QMetaType::LongLong) return fromSqlInteger(c, stored.toLongLong());
    switch (c.kind) {
    case Kind::Integer: {
        const qint64 v = stored.toLongLong(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case Kind::Float: {
        const double v = stored.toDouble(&ok);
        return ok && std::isfinite(v) ? QVariant(v) : QVariant();
    }
    case Kind::Text: {
        const QString text = stored.toString();
        // A UTF-16 unit takes at most 3 bytes in UTF-8: only a text that may be too long is measured.
        return c.size > 0 && text.size() * 3 > c.size ? cutUtf8(text, c.size) : text;
    }
    case Kind::Date: {
        const QDate d = isoDay(stored.toString());
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case Kind::Boolean: {
        const qint64 v = stored.toLongLong(&ok);
        if (ok) return v != 0;
        const QString t = stored.toString().toLower();
        if (t == QLatin1String("true")) return true;
        if (t == QLatin1String("false")) return false;
        return {};
    }
    }
    return {};
}

QVariant fromSqlText(const Column& c, QByteArrayView utf8) {
    switch (c.kind) {
    case Kind::Text: {
        // A file made elsewhere may hold megabytes where the column keeps a few hundred bytes: only
        // what is kept is converted, so no control, cell or sort key ever carries more.
        if (c.size <= 0 || utf8.size() <= c.size) return QString::fromUtf8(utf8);
        qsizetype end = c.size;
        while (end > 0 && (uchar(utf8[end]) & 0xC0) == 0x80) // never into the middle of a letter
            --end;
        return cutUtf8(QString::fromUtf8(utf8.first(end)), c.size);
    }
    case Kind::Date: {
        const QDate d = isoDay(utf8);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    default:
        return fromSql(c, QString::fromUtf8(utf8));
    }
}

QVariant fromSqlInteger(const Column& c, qint64 stored) {
    switch (c.kind) {
    case Kind::Integer:
        return stored;
    case Kind::Float: {
        // Beyond 2^53 a double no longer holds every whole number.
        const double d = double(stored);
        return exactWhole(d) == stored ? QVariant(d) : QVariant();
    }
    case Kind::Boolean:
        return stored != 0;
    default:
        return fromSql(c, QVariant(stored));
    }
}

QVariant fromSqlReal(const Column& c, double stored) {
    switch (c.kind) {
    case Kind::Float:
        return std::isfinite(stored) ? QVariant(stored) : QVariant();
    case Kind::Integer:
    case Kind::Boolean: {
        const auto whole = exactWhole(stored);
        return whole ? fromSqlInteger(c, *whole) : QVariant();
    }
    default:
        return fromSql(c, QVariant(stored));
    }
}

QVariant toSql(const Column& c, const QVariant& value) {
    if (!value.isValid()) return {};
    switch (c.kind) {
    case Kind::Date:
        return value.toDate().toString(isoDate);
    case Kind::Boolean:
        return qint64(value.toBool() ? 1 : 0);
    default:
        return value;
    }
}

QString toText(const Column& c, const QVariant& value) {
    if (!value.isValid()) return {};
    switch (c.kind) {
    case Kind::Integer:
        return QString::number(value.toLongLong());
    case Kind::Float:
        return num::shortest(value.toDouble());
    case Kind::Text:
        return value.toString();
    case Kind::Date:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case Kind::Boolean:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    }
    return {};
}

QVariant fromText(const Column& c, const QString& text) {
    if (c.kind == Kind::Text) return textValue(c, text);
    const QString t = num::trimmedBlanks(text).toString();
    if (t.isEmpty()) return {};
    switch (c.kind) {
    case Kind::Integer: {
        if (!num::isWholeNumber(t)) notANumber(c, t, true);
        const auto v = num::parseWhole(t);
        if (v) return integerValue(c, *v);
        // Beyond 64 bits: the column's own range names the limits when it has one.
        checkRange(c, t.startsWith(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL, t);
        throw ConversionError(
            QStringLiteral("Hodnota %1 je pre pole \"%2\" príliš veľká.").arg(t, c.shownName()));
    }
    case Kind::Float: {
        const auto v = num::parseDecimal(t);
        if (!v) notANumber(c, t, false);
        return floatValue(c, *v, t);
    }
    case Kind::Date: {
        const QDate d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
        if (!d.isValid())
            throw ConversionError(
                QStringLiteral(
                    "\"%1\" nie je platný dátum pre pole \"%2\". Dátum zadajte v tvare dd.mm.rrrr.")
                    .arg(t, c.shownName()));
        return d;
    }
    case Kind::Boolean:
        if (t == QLatin1String("1")) return true;
        if (t == QLatin1String("0")) return false;
        throw ConversionError(
            QStringLiteral("\"%1\" nie je platná hodnota pre pole \"%2\" (zadajte 1 alebo 0).")
                .arg(t, c.shownName()));
    case Kind::Text:
        break;
    }
    return {};
}

QVariant checked(const Column& c, const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    switch (c.kind) {
    case Kind::Integer: {
        if (value.typeId() == QMetaType::Double) {
            const double d = value.toDouble();
            if (d != std::trunc(d) || !std::isfinite(d)) notANumber(c, num::shortest(d), true);
            checkRange(c, d, num::shortest(d));
        }
        bool ok = false;
        const qint64 v = value.toLongLong(&ok);
        if (!ok) notANumber(c, value.toString(), true);
        return integerValue(c, v);
    }
    case Kind::Float: {
        bool ok = false;
        const double v = value.toDouble(&ok);
        if (!ok) notANumber(c, value.toString(), false);
        return floatValue(c, v, num::shortest(v));
    }
    case Kind::Text:
        return textValue(c, value.toString());
    case Kind::Date: {
        const QDate d = value.toDate();
        if (!d.isValid())
            throw ConversionError(QStringLiteral("Neplatný dátum pre pole \"%1\".").arg(c.shownName()));
        return d;
    }
    case Kind::Boolean:
        return value.toBool();
    }
    return {};
}

} // namespace db
