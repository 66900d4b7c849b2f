// The toolkit's translation catalogue: what a catalogue says, and that a damaged one says nothing.
#include <QtTest>

#include "platform/potranslator.h"

using translation::Entry;
using Entries = QList<Entry>;

namespace {

Entry in(const char* context, const char* source, const char* text) {
    return {QString::fromUtf8(context), QString::fromUtf8(source), QString::fromUtf8(text)};
}

Entry anywhere(const char* source, const char* text) {
    return {std::nullopt, QString::fromUtf8(source), QString::fromUtf8(text)};
}

} // namespace

// Each data row feeds raw bytes to translation::readCatalogue. readsEntries wants a value equal to
// the listed entries, in order. damagedCatalogueSaysNothing wants std::nullopt. The last slot
// reads the installed file.
class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void readsEntries_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Entries>("entries");
        // The # comment and the header entry with an empty msgid give no entry. The context entry
        // is listed first because QCOMPARE on the list checks order as well as content.
        QTest::newRow("context and plain entries, the header left out")
            << QByteArray(
                   "# comment\nmsgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                   "msgctxt \"QPlatformTheme\"\nmsgid \"&Yes\"\nmsgstr \"Án&o\"\n\n"
                   "msgid \"Cancel\"\nmsgstr \"Zrušiť\"\n")
            << Entries{in("QPlatformTheme", "&Yes", "Án&o"), anywhere("Cancel", "Zrušiť")};
        // Adjacent quoted strings are joined whether they sit on the same line or the next, so "%1
        // already " and "exists." give one source. CR LF line ends and blanks after a string are
        // accepted.
        QTest::newRow("strings going on over lines, CR LF, blanks")
            << QByteArray(
                   "msgid \"\"\r\n  \"%1 already \"\r\n\"exists.\"   \r\nmsgstr \"%1 už\" \" existuje.\"\r\n")
            << Entries{anywhere("%1 already exists.", "%1 už existuje.")};
        // The escapes \n, \t, \", \\, octal \101 and hex \x42 are all decoded; the last two become
        // A and B in the expected source.
        QTest::newRow("escapes") << QByteArray(
                                        "msgid \"a\\nb\\t\\\"c\\\" \\\\ \\101\\x42\"\nmsgstr \"x\\ny\"\n")
                                 << Entries{anywhere("a\nb\t\"c\" \\ AB", "x\ny")};
        // Entries flagged fuzzy, entries with an empty msgstr, and #~ obsolete entries are
        // dropped. A c-format flag on its own keeps "Close".
        QTest::newRow("fuzzy, untranslated and obsolete entries left out")
            << QByteArray("#, c-format, fuzzy\nmsgid \"Open\"\nmsgstr \"Otvoriť\"\n\n"
                          "msgid \"Save\"\nmsgstr \"\"\n\n#~ msgid \"Old\"\n#~ msgstr \"Staré\"\n\n"
                          "#, c-format\nmsgid \"Close\"\nmsgstr \"Zavrieť\"\n")
            << Entries{anywhere("Close", "Zavrieť")};
        // Only msgstr[0] becomes the text. msgid_plural and the other forms are accepted, but none
        // of them is returned.
        QTest::newRow("plural forms: the first is kept")
            << QByteArray("msgid \"%n file\"\nmsgid_plural \"%n files\"\nmsgstr[0] \"%n súbor\"\n"
                          "msgstr[1] \"%n súbory\"\nmsgstr[2] \"%n súborov\"\n")
            << Entries{anywhere("%n file", "%n súbor")};
        // A leading byte-order mark is skipped instead of being read as text before the first
        // keyword.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFmsgid \"Open\"\nmsgstr \"Otvoriť\"\n")
                                         << Entries{anywhere("Open", "Otvoriť")};
        // Empty input is a valid catalogue with no entries: it has a value, unlike the damaged
        // rows, which give nullopt.
        QTest::newRow("empty") << QByteArray() << Entries{};
    }
    void readsEntries() {
        QFETCH(QByteArray, text);
        QFETCH(Entries, entries);
        const std::optional<Entries> read = translation::readCatalogue(text);
        // has_value is verified first so that the dereference in QCOMPARE never reads an empty
        // optional.
        QVERIFY(read.has_value());
        QCOMPARE(*read, entries);
    }

    // Each row breaks one rule of the format. The whole read must fail, rather than return the
    // entries parsed before the fault.
    void damagedCatalogueSaysNothing_data() {
        QTest::addColumn<QByteArray>("text");
        // The closing quote is missing at the line end, so a string may not run on over a newline.
        QTest::newRow("string without its end") << QByteArray("msgid \"Open\nmsgstr \"Otvoriť\"\n");
        QTest::newRow("unknown keyword") << QByteArray("msgid \"Open\"\nmsgtext \"Otvoriť\"\n");
        QTest::newRow("translation without a source") << QByteArray("msgstr \"Otvoriť\"\n");
        QTest::newRow("source without a translation") << QByteArray("msgid \"Open\"\n");
        QTest::newRow("two sources") << QByteArray("msgid \"Open\"\nmsgid \"Save\"\nmsgstr \"Uložiť\"\n");
        QTest::newRow("text after the string") << QByteArray("msgid \"Open\" x\nmsgstr \"Otvoriť\"\n");
        QTest::newRow("unknown escape") << QByteArray("msgid \"Open\\q\"\nmsgstr \"Otvoriť\"\n");
        // A bare string line continues the previous keyword's string; with no keyword before it,
        // there is nothing to continue.
        QTest::newRow("string going on from nothing") << QByteArray("\"Open\"\nmsgid \"a\"\nmsgstr \"b\"\n");
        QTest::newRow("keyword without a string") << QByteArray("msgid\nmsgstr \"b\"\n");
        // The length 16 is given because the literal holds NUL bytes, and the const char*
        // constructor would stop at the first one.
        QTest::newRow("binary junk") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    }
    void damagedCatalogueSaysNothing() {
        QFETCH(QByteArray, text);
        QVERIFY(!translation::readCatalogue(text).has_value());
    }

    // Reads the file from ZORVAN_SHARE_DIR and checks only two entries with contains, so adding
    // entries to the file does not break the test. The second entry checks that a \n escape is
    // decoded inside a source.
    void theShippedCatalogueReads() {
        QFile f(QStringLiteral(ZORVAN_SHARE_DIR "/lclstrconsts.sk.po"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const std::optional<Entries> read = translation::readCatalogue(f.readAll());
        QVERIFY(read.has_value());
        QVERIFY(read->contains(in("QPlatformTheme", "&Yes", "Án&o")));
        QVERIFY(read->contains(in("QFileDialog", "%1 already exists.\nDo you want to replace it?",
                                  "%1 už existuje.\nChcete ho nahradiť?")));
    }
};

// The parser needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
