#pragma once
// The toolkit's own texts (dialog buttons, file dialogs, edit menus) in Slovak, taken from a
// gettext catalogue. An entry with a msgctxt translates that toolkit context only; one without
// translates its text in every context.
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QTranslator>
#include <optional>

namespace translation {

// One translated entry of a catalogue.
struct Entry {
    std::optional<QString> context;
    QString source;
    QString text;
    bool operator==(const Entry&) const = default;
};

// Reads a gettext catalogue in UTF-8: its entries of msgctxt, msgid and msgstr (strings that go on
// over the lines after them, C escapes in them), comments and flags. The header, untranslated,
// fuzzy and obsolete entries are left out; of plural forms the first is kept. nullopt when the text
// does not keep to that form: a damaged catalogue translates nothing.
std::optional<QList<Entry>> readCatalogue(QByteArrayView text);

// Puts the catalogue "lclstrconsts.<language>.po" of the working directory in force for the whole
// program, replacing the one put in force before. No file: the toolkit's texts stay as they are.
void install(const QString& language);

} // namespace translation

class PoTranslator : public QTranslator {
    Q_OBJECT
public:
    explicit PoTranslator(QObject* parent = nullptr);

    // Reads the catalogue; false when it is missing, unreadable, no regular file, larger than any
    // catalogue or damaged (then nothing is translated).
    bool load(const QString& path);

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return m_byContext.isEmpty() && m_anyContext.isEmpty(); }
    qsizetype size() const { return m_byContext.size() + m_anyContext.size(); }

private:
    QHash<QPair<QString, QString>, QString> m_byContext;
    QHash<QString, QString> m_anyContext;
};
