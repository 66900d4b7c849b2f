// Text files: lines cut from bytes however they arrive, long lines cut after a whole character,
// and settings read only from regular files.
#include <QtTest>

#include "platform/errors.h"
#include "platform/textfiles.h"
#include "support/environment.h"

using Lines = QList<QByteArray>;

namespace {

// The lines of the bytes when they arrive in the given pieces.
Lines splitInPieces(const QByteArray& bytes, const QList<qsizetype>& cuts, qsizetype maxLines,
                    qsizetype cap) {
    // The splitter keeps a partial line between feeds, so a line or a line end may arrive split
    // over pieces.
    textfiles::LineSplitter splitter(maxLines, cap);
    qsizetype from = 0;
    for (qsizetype cut : cuts) {
        // Each piece runs from the previous cut to this one, and equal cuts give a zero-length
        // feed. Example: "ab\r\ncd" cut at 3 feeds "ab\r" then "\ncd", and the CR and LF must
        // still end one line.
        splitter.feed(bytes.constData() + from, cut - from);
        from = cut;
    }
    // The tail after the last cut; when the cut equals the size it is empty.
    splitter.feed(bytes.constData() + from, bytes.size() - from);
    // finish gives the last line even when it has no line end.
    return splitter.finish();
}

} // namespace

class TestTextFiles : public QObject {
    Q_OBJECT
private slots:
    void splitsLinesWhereverThePiecesEnd_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("cap");
        QTest::addColumn<Lines>("lines");
        // CR, LF and CR LF each end one line, while LF then CR is two ends, so "c\n\rd" gives an
        // empty line between c and d.
        QTest::newRow("CR LF") << QByteArray("ab\r\ncd\r\n") << 10 << 100 << Lines{"ab", "cd"};
        QTest::newRow("last line without its end")
            << QByteArray("ab\r\ncd") << 10 << 100 << Lines{"ab", "cd"};
        QTest::newRow("bare CR, bare LF, LF CR")
            << QByteArray("a\rb\nc\n\rd") << 10 << 100 << Lines{"a", "b", "c", "", "d"};
        QTest::newRow("empty lines") << QByteArray("\r\n\r\n\r\nx") << 10 << 100 << Lines{"", "", "", "x"};
        QTest::newRow("CR CR LF is two ends") << QByteArray("a\r\r\nb") << 10 << 100 << Lines{"a", "", "b"};
        // No bytes give no lines, but a lone line end gives one empty line: a final line end adds
        // no extra empty line.
        QTest::newRow("no bytes") << QByteArray() << 10 << 100 << Lines{};
        QTest::newRow("only a line end") << QByteArray("\r\n") << 10 << 100 << Lines{""};
        QTest::newRow("at most maxLines") << QByteArray("1\r\n2\r\n3\r\n4") << 2 << 100 << Lines{"1", "2"};
        // With cap 4, "abcdefgh" keeps "abcd", and its remaining bytes up to the line end are
        // dropped, so the next line is still "xy".
        QTest::newRow("long lines cut at the cap")
            << QByteArray("abcdefgh\r\nxy\r\n123456") << 10 << 4 << Lines{"abcd", "xy", "1234"};
        QTest::newRow("a line of exactly the cap")
            << QByteArray("abcd\nef") << 10 << 4 << Lines{"abcd", "ef"};
        // No decoding happens: the bytes of each line come back unchanged.
        QTest::newRow("UTF-8 and Windows-1250 bytes pass as they are")
            << QByteArray("\xc5\xbe\xe8\r\n\x9a") << 10 << 100 << Lines{"\xc5\xbe\xe8", "\x9a"};
    }
    void splitsLinesWhereverThePiecesEnd() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, maxLines);
        QFETCH(int, cap);
        QFETCH(Lines, lines);
        // Each case is checked three ways: the whole buffer at once, split once at every position
        // including both ends, and fed one byte at a time.
        QCOMPARE(textfiles::splitLines(bytes, maxLines, cap), lines);
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut)
            QCOMPARE(splitInPieces(bytes, {cut}, maxLines, cap), lines);
        QList<qsizetype> everyByte;
        // Cuts 1 to size-1 make every feed, the first and last included, exactly one byte.
        for (qsizetype cut = 1; cut < bytes.size(); ++cut)
            everyByte << cut;
        QCOMPARE(splitInPieces(bytes, everyByte, maxLines, cap), lines);
    }

    // Only an incomplete UTF-8 sequence at the end is dropped, so "a\xe2\x82" gives "a";
    // continuation bytes with no lead byte before them stay as they are.
    void wholeCharactersOfACutLine_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("whole");
        QTest::newRow("ASCII") << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("two-byte character whole") << QByteArray("a\xc5\xbe") << QByteArray("a\xc5\xbe");
        QTest::newRow("two-byte character cut") << QByteArray("a\xc5") << QByteArray("a");
        QTest::newRow("three-byte character cut after 2") << QByteArray("a\xe2\x82") << QByteArray("a");
        QTest::newRow("three-byte character cut after 1") << QByteArray("a\xe2") << QByteArray("a");
        QTest::newRow("three-byte character whole")
            << QByteArray("a\xe2\x82\xac") << QByteArray("a\xe2\x82\xac");
        QTest::newRow("four-byte character cut after 3") << QByteArray("a\xf0\x9f\x98") << QByteArray("a");
        QTest::newRow("four-byte character whole")
            << QByteArray("a\xf0\x9f\x98\x80") << QByteArray("a\xf0\x9f\x98\x80");
        QTest::newRow("stray continuation bytes stay") << QByteArray("a\x80\x80") << QByteArray("a\x80\x80");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void wholeCharactersOfACutLine() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, whole);
        QCOMPARE(textfiles::wholeUtf8Characters(bytes), whole);
    }

    void combiningMarkRunsAreLimited_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        const QString acute(QChar(0x0301));
        const QString musical = QString::fromUcs4(U"\U0001D165"); // a mark outside the BMP
        // At most 30 combining marks are kept in a run after each character, and a non-mark
        // character starts a new count.
        QTest::newRow("no marks") << QStringLiteral("Žilina") << QStringLiteral("Žilina");
        QTest::newRow("decomposed letters")
            << QStringLiteral("c\u030Ca\u0301") << QStringLiteral("c\u030Ca\u0301");
        QTest::newRow("30 marks stay") << "a" + acute.repeated(30) << "a" + acute.repeated(30);
        QTest::newRow("the 31st goes") << "a" + acute.repeated(31) + "b"
                                       << "a" + acute.repeated(30) + "b";
        QTest::newRow("each letter counts anew") << "a" + acute.repeated(40) + "b" + acute.repeated(40)
                                                 << "a" + acute.repeated(30) + "b" + acute.repeated(30);
        // A run at the very start, with no letter before it, is capped too.
        QTest::newRow("marks without a letter") << acute.repeated(35) << acute.repeated(30);
        // Marks are counted per code point, not per UTF-16 unit: 31 such marks are 62 units, and
        // 30 marks, 60 units, remain.
        QTest::newRow("marks outside the BMP") << "a" + musical.repeated(31) << "a" + musical.repeated(30);
    }
    void combiningMarkRunsAreLimited() {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QCOMPARE(textfiles::limitCombiningMarks(text), kept);
    }

    // Settings come only from regular files: anything else is an error at once, never a wait.
    void settingsOnlyFromRegularFiles_data() {
        QTest::addColumn<int>("under"); // -1: nothing there
        // A FIFO would block an open for reading until a writer appears, and /dev/zero never ends,
        // so neither may be read as settings.
        QTest::newRow("FIFO") << int(Under::Fifo);
        QTest::newRow("folder") << int(Under::Folder);
        QTest::newRow("link to /dev/zero") << int(Under::LinkToZero);
        QTest::newRow("missing") << -1;
    }
    void settingsOnlyFromRegularFiles() {
        QFETCH(int, under);
        TestFolders folders;
        const QString path = folders.inWork(QStringLiteral("settings.ini"));
        if (under >= 0) placeUnder(path, Under(under));
        // readLines throws FileError and regularFileSize gives -1 in every case here, the missing
        // file included.
        QVERIFY_THROWS_EXCEPTION(FileError, textfiles::readLines(path, 1));
        QCOMPARE(textfiles::regularFileSize(path), -1);
    }

    // A bounded read takes a whole file up to the limit and one byte more of a larger one, also
    // from where reading stands.
    void readsAtMostOneByteOverTheLimit_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("expected");
        // The limit passed below is 1000, so the expected length is the smaller of size minus from
        // and 1001: 200000 bytes give 1001, and 1100 bytes read from 200 give all 900.
        QTest::newRow("empty") << 0 << 0 << 0;
        QTest::newRow("below the limit") << 100 << 0 << 100;
        QTest::newRow("at the limit") << 1000 << 0 << 1000;
        QTest::newRow("one byte over") << 1001 << 0 << 1001;
        QTest::newRow("far over") << 200000 << 0 << 1001;
        QTest::newRow("the rest after a header") << 1100 << 200 << 900;
    }
    void readsAtMostOneByteOverTheLimit() {
        QFETCH(int, size);
        QFETCH(int, from);
        QFETCH(int, expected);
        TestFolders folders;
        const QString path = folders.inWork(QStringLiteral("data.bin"));
        // Random bytes make any shifted or mixed-up read show in the comparison.
        const QByteArray bytes = randomBytes(size);
        TestFolders::write(path, bytes);
        QFile f;
        textfiles::openRegular(f, path);
        // readAtMost starts where the file stands, so the seek first moves it past the header.
        QVERIFY(f.seek(from));
        QCOMPARE(textfiles::readAtMost(f, 1000, path), bytes.mid(from, expected));
    }

    void settingLinesAreCutAfterAWholeCharacter() {
        TestFolders folders;
        const QString path = folders.inWork(QStringLiteral("settings.ini"));
        const QByteArray euro = "\xe2\x82\xac";
        // Line 1 holds 4097 bytes, so its second euro sign is cut after two of its three bytes;
        // line 2 fills 4096 bytes exactly and stays whole.
        TestFolders::write(path, QByteArray(4091, 'x') + euro + euro + "\r\n" + QByteArray(4093, 'y') + euro);
        QCOMPARE(textfiles::readLines(path, 5),
                 QStringList({QString(4091, QLatin1Char('x')) + QStringLiteral("€"),
                              QString(4093, QLatin1Char('y')) + QStringLiteral("€")}));
        // The size counts every byte of the file, 8195, not just what readLines kept.
        QCOMPARE(textfiles::regularFileSize(path), 4091 + 6 + 2 + 4093 + 3);
    }

    // A write that fails on its way to the disk throws and leaves the old file whole, with no
    // temporary file beside it: a small file that stays in the writer's buffer as well as one
    // larger than the buffer.
    void aFailedWriteKeepsTheOldFile_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("small") << 300;
        QTest::newRow("larger than the buffer") << 40000;
    }
    void aFailedWriteKeepsTheOldFile() {
        QFETCH(int, size);
        TestFolders folders;
        const QString path = folders.inWork(QStringLiteral("oldcislo.ini"));
        const QByteArray old = randomBytes(334);
        TestFolders::write(path, old);
        // The new content, 300 or 40000 bytes of 'n', differs from the 334 random old bytes, so
        // any partial replacement shows in the comparison that follows.
        QVERIFY(throwsOnAFullDisk(100, [&] { textfiles::writeBytes(path, QByteArray(size, 'n')); }));
        QCOMPARE(TestFolders::read(path), old);
        // Hidden files are listed too, so a dot-named temporary file left behind would also fail
        // the check.
        QCOMPARE(folders.workEntries(QDir::Files | QDir::Hidden), QStringList{"oldcislo.ini"});
    }

    // A staged file takes the old file's place only at commit; dropped before, it leaves the old
    // file and nothing beside it.
    void aStagedFileReplacesTheOldOneAtCommit() {
        TestFolders folders;
        const QString path = folders.inWork(QStringLiteral("f.pdf"));
        TestFolders::write(path, "old");
        {
            // Making a StagedFile leaves the file at path untouched; leaving the block without
            // commit drops it.
            textfiles::StagedFile dropped(path, "dropped");
            QCOMPARE(TestFolders::read(path), QByteArray("old"));
        }
        // Only f.pdf remains, so the dropped stage left nothing in the work folder.
        QCOMPARE(folders.workEntries(QDir::Files | QDir::Hidden), QStringList{"f.pdf"});
        QCOMPARE(TestFolders::read(path), QByteArray("old"));
        textfiles::StagedFile kept(path, "new");
        // commit puts the staged bytes in place of the old file.
        kept.commit();
        QCOMPARE(TestFolders::read(path), QByteArray("new"));
    }

    // A write that fails for a common cause says it in Slovak, the system's text after it.
    void aFailedWriteGivesItsCause_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("cause");
        // A parent folder that does not exist gives ENOENT; a single 300-character name is too
        // long for common file systems and gives ENAMETOOLONG.
        QTest::newRow("folder missing") << "chýba/oldcislo.ini" << ENOENT << "priečinok neexistuje";
        QTest::newRow("name too long")
            << QString(300, QLatin1Char('n')) << ENAMETOOLONG << "názov súboru je príliš dlhý";
    }
    void aFailedWriteGivesItsCause() {
        QFETCH(QString, name);
        QFETCH(int, error);
        QFETCH(QString, cause);
        // The expected cause has the same shape causesInSlovak checks: the Slovak text, then the
        // system's text for the errno in parentheses.
        const QString reason = cause + QStringLiteral(" (") + qt_error_string(error) + QLatin1Char(')');
        TestFolders folders;
        const QString path = folders.inWork(name);
        try {
            textfiles::writeBytes(path, "1\r\n");
            // Reached only when writeBytes returns normally.
            QFAIL("the write did not fail");
        } catch (const FileError& e) {
            // The message quotes the full path, not only the file name.
            QCOMPARE(e.message(), QStringLiteral("Do súboru \"%1\" sa nedá zapisovať: %2").arg(path, reason));
        }
    }

    void causesInSlovak_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        // ENOSPC and EDQUOT share one text, as do EACCES and EPERM.
        QTest::newRow("no space") << ENOSPC << "na disku nie je voľné miesto (system)";
        QTest::newRow("over the quota") << EDQUOT << "na disku nie je voľné miesto (system)";
        QTest::newRow("no permission")
            << EACCES << "nemáte oprávnenie zapisovať do tohto priečinka alebo súboru (system)";
        QTest::newRow("not permitted")
            << EPERM << "nemáte oprávnenie zapisovať do tohto priečinka alebo súboru (system)";
        QTest::newRow("read-only disk") << EROFS << "disk je určený iba na čítanie (system)";
        // An errno without a Slovak text gives the system text alone, with no parentheses.
        QTest::newRow("another cause: the system's text alone") << EIO << "system";
    }
    void causesInSlovak() {
        QFETCH(int, error);
        QFETCH(QString, reason);
        // writeReason gets the errno and the system's text, here "system", so its place in the
        // result is plain to see.
        QCOMPARE(textfiles::writeReason(error, QStringLiteral("system")), reason);
    }
};

QTEST_GUILESS_MAIN(TestTextFiles)
#include "test_textfiles.moc"
