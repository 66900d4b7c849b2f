#include "platform/numbers.h"

#include "platform/errors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace num {

double roundHalfEven(double v) {
    // nearbyint honours the current rounding mode; the program never changes it from to-nearest-even.
    return std::nearbyint(v);
}

double roundCents(double v) {
    return roundHalfEven(v * 100.0) / 100.0;
}

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

QStringView trimmedBlanks(QStringView text) {
    qsizetype from = 0, to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

std::optional<double> parseDecimal(const QString& text) {
    const QStringView t = trimmedBlanks(text);
    if (t.isEmpty()) return std::nullopt;

    QString plain;
    plain.reserve(t.size());
    qsizetype i = 0;
    if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')) plain += t[i++];
    bool comma = false, digits = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (isDigit(c)) {
            digits = true;
            plain += c;
        } else if (c == QLatin1Char(',') && !comma) {
            comma = true;
            plain += QLatin1Char('.');
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    bool ok = false;
    const double v = plain.toDouble(&ok); // C locale: the text now holds a dot
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool isWholeNumber(const QString& text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!isDigit(text[i])) return false;
    return true;
}

std::optional<std::int64_t> parseWhole(const QString& text) {
    if (!isWholeNumber(text)) return std::nullopt;
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return static_cast<std::int64_t>(v);
}

QString notANumberMessage(const QString& text) {
    return QStringLiteral("\"%1\" nie je platné číslo.").arg(text);
}

double toDecimal(const QString& text) {
    if (const auto v = parseDecimal(text)) return *v;
    throw ConversionError(notANumberMessage(text));
}

std::int64_t toWhole(const QString& text) {
    if (const auto v = parseWhole(text)) return *v;
    throw ConversionError(notANumberMessage(text));
}

QString shortest(double v) {
    if (v == 0) return QStringLiteral("0"); // also turns -0 into 0
    QString s = QString::number(v, 'g', 15);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        // 1e+20 -> 1E20, 1e-07 -> 1E-7: the exponent without padding, as the older program wrote it
        QString mantissa = s.left(e);
        const int exponent = s.mid(e + 1).toInt();
        s = mantissa + QLatin1Char('E') + QString::number(exponent);
    }
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString fixed(double v, int decimals) {
    // The value is rounded half to even first: formatting alone rounds the binary value, whose
    // halves go either way, so a shown amount could differ by a cent from the sums that use Round.
    const double scale = std::pow(10.0, decimals);
    QString s = QString::number(roundHalfEven(v * scale) / scale, 'f', decimals);
    if (s.startsWith(QLatin1Char('-')) && std::all_of(s.begin() + 1, s.end(), [](QChar c) {
            return c == QLatin1Char('0') || c == QLatin1Char('.');
        }))
        s.remove(0, 1); // a negative amount that rounds to nothing reads 0,00, not -0,00
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString grouped(double v, int decimals) {
    QString s = fixed(v, decimals);
    const bool negative = s.startsWith(QLatin1Char('-'));
    const qsizetype start = negative ? 1 : 0;
    qsizetype end = s.indexOf(QLatin1Char(','));
    if (end < 0) end = s.size();
    for (qsizetype i = end - 3; i > start; i -= 3)
        s.insert(i, QChar(0x00A0));
    return s;
}

} // namespace num
