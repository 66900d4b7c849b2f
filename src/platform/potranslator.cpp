#include "platform/potranslator.h"

#include "platform/paths.h"
#include "platform/textfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>

#include <csetjmp>
#include <gettext-po.h>

namespace {

// Far above any real catalogue, which holds a few hundred short texts.
constexpr qint64 maxCatalogueBytes = 4 << 20;

// libgettextpo calls its error handler for a damaged catalogue and, for a fatal error, expects it
// never to return. The handler jumps back to the reading call instead of ending the program.
std::jmp_buf* g_fatalJump = nullptr;

void onError(int severity, po_message_t, const char*, size_t, size_t, int, const char*) {
    if (severity == PO_SEVERITY_FATAL_ERROR && g_fatalJump) std::longjmp(*g_fatalJump, 1);
}

void onError2(int severity, po_message_t, const char*, size_t, size_t, int, const char*, po_message_t,
              const char*, size_t, size_t, int, const char*) {
    if (severity == PO_SEVERITY_FATAL_ERROR && g_fatalJump) std::longjmp(*g_fatalJump, 1);
}

// Reads the file with plain C calls only between setjmp and a possible longjmp.
po_file_t readCatalogue(const char* path) {
    static const po_xerror_handler handler = {onError, onError2};
    std::jmp_buf jump;
    po_file_t file = nullptr;
    g_fatalJump = &jump;
    if (setjmp(jump) == 0)
        file = po_file_read(path, &handler);
    else
        file = nullptr; // what the library allocated for a damaged file is lost
    g_fatalJump = nullptr;
    return file;
}

// Text of a catalogue entry: libgettextpo hands out UTF-8 for a UTF-8 catalogue.
QString text(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

} // namespace

PoTranslator::PoTranslator(QObject* parent) : QTranslator(parent) {}

bool PoTranslator::load(const QString& path) {
    m_byContext.clear();
    m_anyContext.clear();
    // Only a regular file of a catalogue's size is read: a device or a FIFO under the name would
    // never end or block the start, and a file far larger than any catalogue is no catalogue.
    const qint64 size = textfiles::regularFileSize(path);
    if (size < 0 || size > maxCatalogueBytes) return false;
    const QByteArray encoded = QFile::encodeName(path);
    po_file_t file = readCatalogue(encoded.constData());
    if (!file) return false;
    const char* const* domains = po_file_domains(file);
    for (; domains && *domains; ++domains) {
        po_message_iterator_t it = po_message_iterator(file, *domains);
        while (po_message_t m = po_next_message(it)) {
            if (po_message_is_obsolete(m) || po_message_is_fuzzy(m)) continue;
            const QString id = text(po_message_msgid(m));
            const QString str = text(po_message_msgstr(m));
            if (id.isEmpty() || str.isEmpty()) continue; // the header entry, or no translation
            const char* ctx = po_message_msgctxt(m);
            if (ctx)
                m_byContext.insert({text(ctx), id}, str);
            else
                m_anyContext.insert(id, str);
        }
        po_message_iterator_free(it);
    }
    po_file_free(file);
    return !isEmpty();
}

QString PoTranslator::translate(const char* context, const char* sourceText, const char*, int) const {
    if (!sourceText) return {};
    const QString source = QString::fromUtf8(sourceText);
    const auto found = m_byContext.constFind({QString::fromUtf8(context), source});
    if (found != m_byContext.cend()) return *found;
    return m_anyContext.value(source);
}

namespace translation {

void install(const QString& language) {
    static QPointer<PoTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    auto* t = new PoTranslator(QCoreApplication::instance());
    if (t->load(paths::inWorkDir(QStringLiteral("lclstrconsts.%1.po").arg(language)))) {
        QCoreApplication::installTranslator(t);
        installed = t;
    } else {
        delete t;
    }
}

} // namespace translation
