// The dBase table reader: texts, numbers, deleted records, the name order, and the damaged tables
// it refuses whole.
#include <QtTest>

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dbf.h"
#include "platform/errors.h"
#include "support/dbfwriter.h"

using dbf::Kind;

namespace {

// Columns the reader is asked for, by name and kind; the order here is the column index that
// text(), integer() and decimal() take and that the key argument picks, so a key of 1 orders by
// NAZOV.
const QList<dbf::Column> polozky{{"CISLO", Kind::Int32},
                                 {"NAZOV", Kind::Text},
                                 {"MJ", Kind::Text},
                                 {"CENA", Kind::Decimal},
                                 {"DPH", Kind::Int16}};

// Three live records stored in file order 0, 1, 2; ordered by NAZOV (key 1) they come as Matica,
// Podložka, Skrutka, that is places 1, 2, 0.
QByteArray polozkyTable() {
    return dbfTable(polozkyFields(), {{{"7", "Skrutka", "ks", "0.15", "20"}},
                                      {{"9", "Matica", "ks", "0.10", "20"}},
                                      {{"3", "Podložka", "ks", "0.05", "10"}}});
}

// The text of the refusal, empty when the table is read.
QString refusal(const QByteArray& bytes, const QList<dbf::Column>& columns, int key = -1) {
    // A key of -1 by default asks for no order, as the "table order without a key" row shows.
    try {
        dbf::read(bytes, QStringLiteral("polozky.dbf"), columns, key);
    } catch (const FileError& e) {
        return e.message();
    }
    return {};
}

// Writes a 16-bit little-endian value, as dBase stores header fields: offset 8 holds the header
// length and offset 10 the record length.
void put16(QByteArray& b, qsizetype at, int v) {
    qToLittleEndian<quint16>(quint16(v), b.data() + at);
}

// For each row of the read table, its record's place in the file; deleted records have no row, so
// their places are missing from the list.
QList<qsizetype> placesInTable(const dbf::Table& t) {
    QList<qsizetype> out;
    for (qsizetype i = 0; i < t.size(); ++i)
        out << t.number(i);
    return out;
}

} // namespace

class TestDbf : public QObject {
    Q_OBJECT
private slots:
    // The second record is flagged deleted; its "junk" numbers would be refused if it were read,
    // so the read succeeding also shows deleted records are never parsed.
    void readsTextsAndNumbersAndLeavesOutDeletedRecords() {
        // The columns are asked for as "meno" and "Cena" while the header says MENO and CENA, so
        // names are matched without regard to letter case.
        const QList<DbfField> fields{{"MENO", 'C', 30}, {"CISLO", 'N', 11}, {"CENA", 'N', 10, 2}};
        QByteArray bytes = dbfTable(fields, {{{"Ľubomír Šťastný", "12", "-1234.50"}},
                                             {{"Zrušený", "junk", "junk"}, true},
                                             {{"  Ôsma Žilina, Čačko", "", ""}},
                                             {{"NUL", "3000000000", ".5"}}});
        // The last record's text padded with NULs, as some writers pad.
        const qsizetype nul = bytes.indexOf("NUL") + 3;
        // 27 = 30 - 3: every byte of the 30-byte MENO field after "NUL" becomes a NUL, and the
        // text still reads "NUL", so trailing NULs are trimmed like trailing blanks.
        bytes.replace(nul, 27, QByteArray(27, '\0'));

        const dbf::Table t =
            dbf::read(bytes, QStringLiteral("x.dbf"),
                      {{"meno", Kind::Text}, {"CISLO", Kind::Int64}, {"Cena", Kind::Decimal}}, -1);
        QCOMPARE(t.size(), 3);
        // Place 1 is the deleted record, so rows 0, 1, 2 map to places 0, 2, 3.
        QCOMPARE(placesInTable(t), (QList<qsizetype>{0, 2, 3}));
        QCOMPARE(t.text(0, 0), QStringLiteral("Ľubomír Šťastný"));
        QCOMPARE(t.text(1, 0), QStringLiteral("  Ôsma Žilina, Čačko")); // leading blanks belong to the text
        QCOMPARE(t.text(2, 0), QStringLiteral("NUL"));
        QCOMPARE(t.integer(0, 1), 12);
        QCOMPARE(t.integer(1, 1), 0); // a blank number reads 0
        QCOMPARE(t.integer(2, 1), 3000000000LL);
        QCOMPARE(t.decimal(0, 2), -1234.5);
        QCOMPARE(t.decimal(1, 2), 0.0);
        QCOMPARE(t.decimal(2, 2), 0.5);
        // fields() reports the header's own spelling and width, not the spelling the caller asked
        // for.
        QCOMPARE(t.fields().at(0).name, QByteArray("MENO"));
        QCOMPARE(t.fields().at(0).length, 30);
    }

    void emptyTableHasNoRecords() {
        const dbf::Table t = dbf::read(dbfTable(polozkyFields(), {}), QStringLiteral("x.dbf"), polozky, 1);
        QCOMPARE(t.size(), 0);
    }

    void ordersByNameWithoutLetterCaseTiesInTableOrder_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<qsizetype>>("order");
        // Key 1 is NAZOV. The four alfa spellings at places 1, 2, 3, 5 compare equal and keep
        // table order, then beta at 0 and 4.
        QTest::newRow("letter case, ties") << QStringList{"beta", "Alfa", "ALFA", "alfa", "Beta", "ALFA"} << 1
                                           << QList<qsizetype>{1, 2, 3, 5, 0, 4};
        // Expected order: cesta, Čierny, hora, chata, zebra, Žaba, so Č follows c, Ž follows z,
        // and ch sorts as one letter after h.
        QTest::newRow("Slovak letters and ch")
            << QStringList{"Žaba", "zebra", "Čierny", "cesta", "chata", "hora"} << 1
            << QList<qsizetype>{3, 2, 5, 4, 1, 0};
        // Adam, Ábel, abel come out as abel, Ábel, Adam: the accent only decides between names
        // otherwise equal, and the plain letter goes first.
        QTest::newRow("accents after plain letters")
            << QStringList{"Adam", "Ábel", "abel"} << 1 << QList<qsizetype>{2, 1, 0};
        QTest::newRow("table order without a key")
            << QStringList{"b", "a", "c"} << -1 << QList<qsizetype>{0, 1, 2};
    }
    void ordersByNameWithoutLetterCaseTiesInTableOrder() {
        QFETCH(QStringList, names);
        QFETCH(int, key);
        QFETCH(QList<qsizetype>, order);
        QList<DbfRecord> records;
        for (int i = 0; i < names.size(); ++i)
            records.append({{QString::number(i + 1), names[i], "ks", "1.00", "20"}});
        // A deleted record among them takes no place in the order.
        records.insert(2, {{"99", "Aaa", "ks", "1.00", "20"}, true});
        // Expected places at or past 2 move up by one to match; for example {1, 2, 3, 5, 0, 4}
        // becomes {1, 3, 4, 6, 0, 5}.
        for (qsizetype& n : order)
            n += n >= 2 ? 1 : 0;
        const dbf::Table t =
            dbf::read(dbfTable(polozkyFields(), records), QStringLiteral("x.dbf"), polozky, key);
        QCOMPARE(placesInTable(t), order);
    }

    void numbersOfFields_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("fault"); // empty: read
        // A blank text, kind, expected value, and the expected refusal; value is ignored when
        // fault is set.
        QTest::newRow("blank") << "" << Kind::Int32 << 0.0 << "";
        QTest::newRow("right-aligned") << "42" << Kind::Int32 << 42.0 << "";
        QTest::newRow("signs") << "-7" << Kind::Int16 << -7.0 << "";
        QTest::newRow("plus") << "+7" << Kind::Int64 << 7.0 << "";
        QTest::newRow("whole with zero decimals") << "12.00" << Kind::Int32 << 12.0 << "";
        QTest::newRow("decimal") << "1234.56" << Kind::Decimal << 1234.56 << "";
        QTest::newRow("point first") << ".25" << Kind::Decimal << 0.25 << "";
        QTest::newRow("point last") << "5." << Kind::Decimal << 5.0 << "";
        QTest::newRow("16 bits, top") << "32767" << Kind::Int16 << 32767.0 << "";
        QTest::newRow("16 bits, bottom") << "-32768" << Kind::Int16 << -32768.0 << "";
        QTest::newRow("32 bits, top") << "2147483647" << Kind::Int32 << 2147483647.0 << "";
        // The refusal quotes the offending text, so 32768 appears in the message.
        QTest::newRow("over 16 bits") << "32768" << Kind::Int16 << 0.0 << "má číslo mimo rozsahu: 32768";
        QTest::newRow("under 16 bits") << "-32769" << Kind::Int16 << 0.0 << "má číslo mimo rozsahu";
        QTest::newRow("over 32 bits") << "2147483648" << Kind::Int32 << 0.0 << "má číslo mimo rozsahu";
        // 20 digits, which just fits the 20-byte HODNOTA field.
        QTest::newRow("over 64 bits")
            << "99999999999999999999" << Kind::Int64 << 0.0 << "má číslo mimo rozsahu";
        QTest::newRow("fraction in a whole number")
            << "12.5" << Kind::Int32 << 0.0 << "nie je celé číslo: \"12.5\"";
        QTest::newRow("letters") << "12a" << Kind::Int32 << 0.0 << "nie je celé číslo: \"12a\"";
        QTest::newRow("decimal comma") << "12,50" << Kind::Decimal << 0.0 << "nie je číslo: \"12,50\"";
        QTest::newRow("exponent") << "1e5" << Kind::Decimal << 0.0 << "nie je číslo";
        QTest::newRow("grouping blank") << "1 000" << Kind::Decimal << 0.0 << "nie je číslo";
        QTest::newRow("overflow stars") << "*****" << Kind::Decimal << 0.0 << "nie je číslo";
        QTest::newRow("two points") << "1.2.3" << Kind::Decimal << 0.0 << "nie je číslo";
        QTest::newRow("sign alone") << "-" << Kind::Int32 << 0.0 << "nie je celé číslo";
    }
    void numbersOfFields() {
        QFETCH(QString, text);
        QFETCH(Kind, kind);
        QFETCH(double, value);
        QFETCH(QString, fault);
        // The first record holds a valid "1", so any refusal must name record 2, showing records
        // are counted from 1.
        const QList<DbfField> fields{{"MENO", 'C', 5}, {"HODNOTA", 'N', 20}};
        const QByteArray bytes = dbfTable(fields, {{{"a", "1"}}, {{"b", text}}});
        const QList<dbf::Column> columns{{"MENO", Kind::Text}, {"HODNOTA", kind}};
        if (!fault.isEmpty()) {
            const QString why = refusal(bytes, columns);
            // Only the part of the message after the common prefix is checked, via contains().
            QVERIFY2(why.contains("pole HODNOTA v zázname 2 " + fault), qPrintable(why));
            return;
        }
        const dbf::Table t = dbf::read(bytes, QStringLiteral("x.dbf"), columns, -1);
        // Integers are compared as double so the single value column serves every kind.
        if (kind == Kind::Decimal)
            QCOMPARE(t.decimal(1, 1), value);
        else
            QCOMPARE(double(t.integer(1, 1)), value);
    }

    void damagedTablesAreRefusedWhole_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fault");
        const QByteArray good = polozkyTable();
        // A 32-byte header, one 32-byte descriptor for each of the five fields, and one terminator
        // byte: 193.
        const int headerLength = 32 + 32 * 5 + 1;
        // One deletion-flag byte plus the widths of the five fields: 137.
        const int recordLength = 1 + 10 + 100 + 10 + 12 + 4;
        // Each damaged variant is a copy of the good table with one change applied, so the
        // original stays intact for the next row.
        auto patched = [&good](const std::function<void(QByteArray&)>& change) {
            QByteArray b = good;
            change(b);
            return b;
        };
        // 31 bytes is one short of the fixed 32-byte header.
        QTest::newRow("truncated header") << good.left(31) << "hlavička je neúplná";
        QTest::newRow("another kind of table")
            << patched([](QByteArray& b) { b[0] = 0x30; }) << "nie je to tabuľka dBase III ani IV";
        QTest::newRow("header length 0") << patched([](QByteArray& b) { put16(b, 8, 0); })
                                         << "dĺžka hlavičky 0 B nezodpovedá veľkosti súboru";
        // Cutting one byte leaves 192 bytes, less than the 193 the header declares.
        QTest::newRow("header beyond the file")
            << good.left(headerLength - 1) << "dĺžka hlavičky 193 B nezodpovedá veľkosti súboru 192 B";
        QTest::newRow("record length 0")
            << patched([](QByteArray& b) { put16(b, 10, 0); }) << "dĺžka záznamu je nulová";
        QTest::newRow("record length beyond the file")
            << patched([](QByteArray& b) { put16(b, 10, 60000); })
            << "hlavička udáva počet záznamov 3, súbor ich obsahuje najviac 0";
        QTest::newRow("no field terminator")
            << patched([headerLength](QByteArray& b) { b[headerLength - 1] = 'X'; })
            << "zoznam polí nie je ukončený";
        QTest::newRow("fields overrunning the record")
            << patched([recordLength](QByteArray& b) { put16(b, 10, recordLength - 1); })
            << "pole DPH presahuje dĺžku záznamu 136 B";
        QTest::newRow("more records than the file holds")
            << patched([](QByteArray& b) { b[4] = 4; })
            << "hlavička udáva počet záznamov 4, súbor ich obsahuje najviac 3";
        QTest::newRow("a record cut short")
            << good.left(headerLength + 3 * recordLength - 1) << "súbor ich obsahuje najviac 2";
        QTest::newRow("no deletion flag")
            << patched([=](QByteArray& b) { b[headerLength + recordLength] = '#'; })
            << "záznam 2 nemá platný príznak zmazania";
        QTest::newRow("a byte undefined in Windows-1250")
            << patched([](QByteArray& b) { b[b.indexOf("Matica") + 2] = char(0x81); })
            << "pole NAZOV v zázname 2 obsahuje neplatný znak";
        QTest::newRow("a NUL inside a text")
            << patched([](QByteArray& b) { b[b.indexOf("Matica") + 2] = '\0'; })
            << "pole NAZOV v zázname 2 obsahuje neplatný znak";
    }
    void damagedTablesAreRefusedWhole() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fault);
        // Key 1 orders by NAZOV, so the order step also runs on tables that would otherwise read.
        const QString why = refusal(bytes, polozky, 1);
        // Every refusal opens with the same sentence naming the file, followed by the particular
        // fault.
        QVERIFY2(why.startsWith(QStringLiteral("Súbor \"polozky.dbf\" nie je platná tabuľka dBase: ")),
                 qPrintable(why));
        QVERIFY2(why.contains(fault), qPrintable(why));
    }

    void aMissingFieldIsNamed() {
        // Only NAZOV and ICDPH are asked for; the whole message is compared, so the absent field
        // is named exactly and nothing else is added.
        QCOMPARE(refusal(polozkyTable(), {{"NAZOV", Kind::Text}, {"ICDPH", Kind::Text}}),
                 QStringLiteral("Súbor \"polozky.dbf\" nie je platná tabuľka dBase: chýba pole ICDPH."));
    }

    void findsTheTableWhateverItsLetterCase() {
        QTemporaryDir dir;
        // The folder is empty at first, so no table is found and an empty path comes back.
        QCOMPARE(dbf::findTable(dir.path(), "odberatel.dbf"), QString());
        QFile(dir.filePath("ODBERATEL.DBF")).open(QIODevice::WriteOnly);
        // The lower-case name asked for finds the upper-case file.
        QCOMPARE(dbf::findTable(dir.path(), "odberatel.dbf"), dir.filePath("ODBERATEL.DBF"));
        QFile(dir.filePath("odberatel.dbf")).open(QIODevice::WriteOnly);
        // Once a file spelled exactly as asked exists, that one is returned.
        QCOMPARE(dbf::findTable(dir.path(), "odberatel.dbf"), dir.filePath("odberatel.dbf"));
    }

    void readsAFile() {
        QTemporaryDir dir;
        QFile f(dir.filePath("POLOZKY.DBF"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(polozkyTable());
        f.close();
        // findTable turns the asked-for lower-case name into the upper-case path actually on disk.
        const dbf::Table t = dbf::readFile(dbf::findTable(dir.path(), "polozky.dbf"), polozky, 1);
        QCOMPARE(placesInTable(t), (QList<qsizetype>{1, 2, 0}));
        // Rows count in the key's order: row 1 is Podložka, stored at place 2.
        QCOMPARE(t.text(1, 1), QStringLiteral("Podložka"));
    }

    void refusesWhatIsNoTableFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << "folder"
                                  << "je to priečinok";
        QTest::newRow("missing") << "missing"
                                 << "súbor neexistuje";
        QTest::newRow("a pipe") << "pipe"
                                << "nie je to obyčajný súbor";
        QTest::newRow("unreadable") << "unreadable"
                                    << "Permission denied";
    }
    void refusesWhatIsNoTableFile() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath("polozky.dbf");
        if (kind == "folder") QVERIFY(QDir(dir.path()).mkdir("polozky.dbf"));
        // A FIFO exists in the folder but is no regular file.
        if (kind == "pipe") QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == "unreadable") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(polozkyTable());
            f.close();
            // Only the owner's write permission is left, so opening for reading should fail.
            QVERIFY(f.setPermissions(QFileDevice::WriteOwner));
            // Some users read files regardless of permissions; the case is then skipped rather
            // than failed.
            if (::access(QFile::encodeName(path).constData(), R_OK) == 0) QSKIP("this user reads every file");
        }
        try {
            dbf::readFile(path, polozky, 1);
            // Reached only if readFile returned instead of throwing.
            QFAIL("read");
        } catch (const FileError& e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("Súbor \"%1\"").arg(path)),
                     qPrintable(e.message()));
            QVERIFY2(e.message().contains(reason), qPrintable(e.message()));
        }
    }
};

// The reader needs no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(TestDbf)
#include "test_dbf.moc"
