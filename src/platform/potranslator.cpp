/*
 * Parses a gettext catalogue line by line and serves its entries to the toolkit as a translator.
 * readCatalogue keeps the entry being read in a Reading record, plus the field that continuation
 * strings belong to, and hands the record to finish when a comment or a new msgctxt or msgid
 * follows its msgstr. load files each entry under its context and source, or under its source
 * alone. translate tries the first table, then the second. install swaps the translator in force
 * for a freshly loaded one.
 */
#include "platform/potranslator.h"

#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/textfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <string>

namespace translation {

namespace {

// Far above any real catalogue, which holds a few hundred short texts.
constexpr qint64 maxCatalogueBytes = 4 << 20;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the quoted strings that stand from `at` to the end of the line (one or more, one after
// the other) and adds what they say to `out`. False when the line holds anything else.
bool readStrings(QByteArrayView line, qsizetype at, QByteArray& out) {
    bool any = false;
    while (true) {
        // Blanks between strings are skipped. If the rest of the line is blank, the call succeeds
        // only if at least one string was read, so a key standing alone fails.
        while (at < line.size() && isBlank(line[at]))
            ++at;
        if (at == line.size()) return any;
        if (line[at] != '"') return false;
        // Each pass copies one plain run and then decodes at most one escape; at stands just after
        // the opening quote or after the last escape.
        for (++at;; ++at) {
            // The plain run up to the next quote or backslash goes in at once.
            qsizetype run = at;
            while (run < line.size() && line[run] != '"' && line[run] != '\\')
                ++run;
            out.append(line.sliced(at, run - at));
            at = run;
            if (at == line.size()) return false; // the string does not end
            if (line[at] == '"') break;
            // A backslash at the very end of the line leaves the string open.
            if (++at == line.size()) return false;
            const char e = line[at];
            static constexpr char plain[] = "ntrabfv\\\"'?";
            static constexpr char meant[] = "\n\t\r\a\b\f\v\\\"'?";
            // Simple escapes map by position: the letter's index in plain picks the character at
            // the same index in meant, so n gives a newline.
            if (const char* p = std::char_traits<char>::find(plain, sizeof plain - 1, e)) {
                out += meant[p - plain];
            } else if (e >= '0' && e <= '7') {
                int value = 0;
                // Up to three octal digits, starting with e itself: "\101" gives 1*64 + 0*8 + 1 =
                // 65. The loop leaves at one past the last digit, and --at puts it back for the
                // for loop's ++at.
                for (int digits = 0; digits < 3 && at < line.size() && line[at] >= '0' && line[at] <= '7';
                     ++digits, ++at)
                    value = value * 8 + (line[at] - '0');
                out += char(value);
                --at;
            } else if (e == 'x') {
                int value = 0, digits = 0;
                // Up to two hex digits, each checked one place ahead, so at ends on the last
                // digit: "\x41" gives 4*16 + 1 = 65. A lone "\x" with no digit is refused.
                for (; digits < 2 && at + 1 < line.size() && hexValue(line[at + 1]) >= 0; ++digits, ++at)
                    value = value * 16 + hexValue(line[at + 1]);
                if (digits == 0) return false;
                out += char(value);
            } else {
                return false;
            }
        }
        // Steps past the closing quote before looking for a further string on the same line.
        ++at;
        any = true;
    }
}

} // namespace

std::optional<QList<Entry>> readCatalogue(QByteArrayView text) {
    enum class Field { None, Context, Source, Plural, Text, OtherForm };
    struct Reading {
        std::optional<QByteArray> context;
        QByteArray source, text, ignored;
        bool hasSource = false, hasText = false, fuzzy = false;
    };
    QList<Entry> entries;
    Reading e;
    Field field = Field::None;
    // Keeps only a translated, non-fuzzy entry whose texts are both non-empty, so the header
    // (empty msgid) and untranslated entries drop out. It then clears the record, flags included,
    // and forgets the field.
    const auto finish = [&] {
        if (e.hasText && !e.fuzzy && !e.source.isEmpty() && !e.text.isEmpty())
            entries.append({e.context ? std::optional(QString::fromUtf8(*e.context)) : std::nullopt,
                            QString::fromUtf8(e.source), QString::fromUtf8(e.text)});
        e = {};
        field = Field::None;
    };

    if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3); // a byte-order mark some editors write
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0) end = text.size();
        QByteArrayView line = text.sliced(start, end - start);
        start = end + 1;
        // Trailing blanks and the carriage return of CRLF line ends are cut, so that the closing
        // quote is the last character readStrings sees.
        while (!line.isEmpty() && (isBlank(line.back()) || line.back() == '\r'))
            line.chop(1);
        qsizetype at = 0;
        while (at < line.size() && isBlank(line[at]))
            ++at;
        if (at == line.size()) continue;

        if (line[at] == '#') { // a comment; "#," holds the flags of the entry that follows
            // A comment after a msgstr closes that entry first. Obsolete entries are comment lines
            // and are skipped here as well.
            if (e.hasText) finish();
            if (e.hasSource || e.context) return std::nullopt; // inside an entry
            if (line.sliced(at).startsWith("#,")) {
                // Flags read here belong to the entry that follows, since the record has already
                // been cleared.
                for (const QByteArray& flag : line.sliced(at + 2).toByteArray().split(','))
                    e.fuzzy = e.fuzzy || flag.trimmed() == "fuzzy";
            }
            continue;
        }
        if (line[at] == '"') { // the string of the field above goes on
            // Continuations of msgid_plural or of later plural forms go to ignored. A string with
            // no field above it makes the catalogue damaged.
            QByteArray* out = field == Field::Context  ? &*e.context
                              : field == Field::Source ? &e.source
                              : field == Field::Text   ? &e.text
                              : field == Field::None   ? nullptr
                                                       : &e.ignored;
            if (!out || !readStrings(line, at, *out)) return std::nullopt;
            continue;
        }

        // The key ends at the first blank or quote, so both msgstr[0]"x" and msgstr[0] "x" split
        // at the same place.
        qsizetype keyEnd = at;
        while (keyEnd < line.size() && !isBlank(line[keyEnd]) && line[keyEnd] != '"')
            ++keyEnd;
        const QByteArrayView key = line.sliced(at, keyEnd - at);
        QByteArray value;
        if (!readStrings(line, keyEnd, value)) return std::nullopt;
        if (key == "msgctxt" || key == "msgid") {
            if (e.hasText) finish();
            // An entry that already has its msgid, or that has a msgctxt and meets another one,
            // has not reached its msgstr yet.
            if (e.hasSource || (e.context && key == "msgctxt")) return std::nullopt;
            if (key == "msgctxt") {
                e.context = value;
                field = Field::Context;
            } else {
                e.source = value;
                e.hasSource = true;
                field = Field::Source;
            }
        } else if (key == "msgid_plural") {
            // Allowed only right after the msgid and its continuations; its text is read but
            // dropped.
            if (!e.hasSource || e.hasText || field != Field::Source) return std::nullopt;
            field = Field::Plural;
        } else if (key == "msgstr" || key == "msgstr[0]") {
            if (!e.hasSource || e.hasText) return std::nullopt;
            e.text = value;
            e.hasText = true;
            field = Field::Text;
        } else if (key.startsWith("msgstr[") && key.endsWith("]")) { // further plural forms
            // Further forms may only follow the first one.
            if (!e.hasText) return std::nullopt;
            field = Field::OtherForm;
        } else {
            return std::nullopt;
        }
    }
    // An entry cut off before its msgstr at the end of the text is damage; otherwise finish keeps
    // the last entry.
    if ((e.hasSource || e.context) && !e.hasText) return std::nullopt;
    finish();
    return entries;
}

void install(const QString& language) {
    // Static across calls, so each install first removes and deletes the translator put in force
    // before. QPointer turns null if that translator was destroyed some other way.
    static QPointer<PoTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    auto* t = new PoTranslator(QCoreApplication::instance());
    // A missing, damaged or empty catalogue leaves no translator installed, so the toolkit's own
    // texts come back even when another language was in force.
    if (t->load(paths::inWorkDir(QStringLiteral("lclstrconsts.%1.po").arg(language)))) {
        QCoreApplication::installTranslator(t);
        installed = t;
    } else {
        delete t;
    }
}

} // namespace translation

PoTranslator::PoTranslator(QObject* parent) : QTranslator(parent) {}

bool PoTranslator::load(const QString& path) {
    // Cleared first, so a failed load leaves the translator empty.
    m_byContext.clear();
    m_anyContext.clear();
    // Only a regular file of a catalogue's size is read: a device or a FIFO under the name would
    // never end or block the start, and a file far larger than any catalogue is no catalogue.
    QByteArray bytes;
    try {
        QFile f;
        textfiles::openRegular(f, path);
        bytes = textfiles::readAtMost(f, translation::maxCatalogueBytes, path);
    } catch (const FileError&) {
        return false;
    }
    // Anything longer than the limit is taken as no catalogue.
    if (bytes.size() > translation::maxCatalogueBytes) return false;
    const std::optional<QList<translation::Entry>> entries = translation::readCatalogue(bytes);
    if (!entries) return false;
    // For a duplicate key the later entry wins, because QHash::insert replaces the earlier value.
    for (const translation::Entry& e : *entries) {
        if (e.context)
            m_byContext.insert({*e.context, e.source}, e.text);
        else
            m_anyContext.insert(e.source, e.text);
    }
    // A catalogue that parses but holds no usable entry counts as a failure.
    return !isEmpty();
}

// The disambiguation and the plural count are not used; lookups use only context and source.
QString PoTranslator::translate(const char* context, const char* sourceText, const char*, int) const {
    if (!sourceText) return {};
    const QString source = QString::fromUtf8(sourceText);
    // An entry for this exact context wins over one without a context. An empty result tells the
    // toolkit there is no translation, and it keeps its source text.
    const auto found = m_byContext.constFind({QString::fromUtf8(context), source});
    if (found != m_byContext.cend()) return *found;
    return m_anyContext.value(source);
}
