#pragma once
// The toolkit's own texts (dialog buttons, file dialogs, edit menus) in Slovak, taken from a
// gettext catalogue. An entry with a msgctxt translates that toolkit context only; one without
// translates its text in every context.
#include <QHash>
#include <QString>
#include <QTranslator>

class PoTranslator : public QTranslator {
    Q_OBJECT
public:
    explicit PoTranslator(QObject* parent = nullptr);

    // Reads the catalogue; false when it is missing, unreadable, no regular file or larger than any
    // catalogue (then nothing is translated).
    bool load(const QString& path);

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return m_byContext.isEmpty() && m_anyContext.isEmpty(); }
    qsizetype size() const { return m_byContext.size() + m_anyContext.size(); }

private:
    QHash<QPair<QString, QString>, QString> m_byContext;
    QHash<QString, QString> m_anyContext;
};

namespace translation {

// Puts the catalogue "lclstrconsts.<language>.po" of the working directory in force for the whole
// program, replacing the one put in force before. No file: the toolkit's texts stay as they are.
void install(const QString& language);

} // namespace translation
