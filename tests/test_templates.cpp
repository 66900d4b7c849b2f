// The empty register databases the build writes from the schema, and the default databases made
// from them.
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

#include "platform/database.h"
#include "platform/dataset.h"
#include "registers/schema.h"
#include "support/registerfiles.h"

// Each data row checks one schema template file; the last test runs the build's copy script that
// makes a default database from a template.
class TestTemplates : public QObject {
    Q_OBJECT

    // Runs the build's copy step for one file.
    static void copyIfMissing(const QString& source, const QString& target) {
        // The script runs in CMake's script mode, and the -D definitions come before -P so the
        // script sees SOURCE and TARGET.
        QProcess cmake;
        cmake.start(QStringLiteral(ZORVAN_CMAKE),
                    {QStringLiteral("-DSOURCE=") + source, QStringLiteral("-DTARGET=") + target,
                     QStringLiteral("-P"), QStringLiteral(ZORVAN_COPY_SCRIPT)});
        // waitForFinished also returns false when the process fails to start, so a missing CMake
        // fails here rather than at the exit code.
        QVERIFY(cmake.waitForFinished());
        QCOMPARE(cmake.exitCode(), 0);
    }

private slots:
    // One row per template, named after its file name and carrying the template's index, since the
    // row data holds an int rather than the template itself.
    void templateHoldsEveryTableSoundly_data() {
        QTest::addColumn<int>("which");
        for (int i = 0; i < schema::templates().size(); ++i)
            QTest::newRow(qPrintable(schema::templates()[i].fileName)) << i;
    }
    void templateHoldsEveryTableSoundly() {
        QFETCH(int, which);
        const schema::Template& t = schema::templates()[which];
        QTemporaryDir dir;
        // The path lies inside the temporary folder, which is deleted with everything in it when
        // the test ends.
        const QString path = copyTemplate(t.fileName, dir.filePath(t.fileName));
        {
            // The braces end this SqlFile before db::Connection opens the same file below.
            SqlFile file(path);
            QCOMPARE(file.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            // Journal mode delete keeps no -wal or -shm file beside the database.
            QCOMPARE(file.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
            QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'"))
                         .toInt(),
                     0);
            for (const db::Table* table : t.tables) {
                QStringList expected;
                for (const db::Column& c : table->columns)
                    expected << c.name;
                QCOMPARE(file.rows(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table->name}),
                         expected);
                QCOMPARE(file.rows(QStringLiteral("SELECT * FROM pragma_foreign_key_list(?)"), {table->name}),
                         QStringList());
                QVERIFY(
                    file.value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {table->name})
                        .toString()
                        .contains(
                            QStringLiteral("\"%1\" INTEGER PRIMARY KEY AUTOINCREMENT").arg(table->key)));
                // Joining each index of the table with its columns gives the indexed column names,
                // compared in order with table->indexed.
                QCOMPARE(
                    file.rows(QStringLiteral(
                                  "SELECT i.name FROM pragma_index_list(?) l, pragma_index_info(l.name) i"),
                              {table->name}),
                    table->indexed);
                // A deleted record's key never comes back.
                for (int i = 0; i < 2; ++i)
                    file.exec(QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(table->name));
                // Trace: the two inserts give keys 1 and 2; after deleting 2, a plain INTEGER
                // PRIMARY KEY would hand out 2 again, while AUTOINCREMENT remembers 2 in
                // sqlite_sequence and gives 3.
                file.exec(QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\" = 2").arg(table->name, table->key));
                file.exec(QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(table->name));
                QCOMPARE(
                    file.value(QStringLiteral("SELECT max(\"%1\") FROM \"%2\"").arg(table->key, table->name))
                        .toInt(),
                    3);
            }
        }
        // The program's layer opens every table of it.
        db::Connection c;
        c.open(path);
        for (const db::Table* table : t.tables) {
            db::Dataset d(c, *table);
            d.open();
            // Each table now holds keys 1 and 3 from the inserts above, so two records must be
            // visible through the program's own layer too.
            QCOMPARE(d.recordCount(), 2);
        }
    }

    void defaultDatabasesAreMadeOnlyWhenMissing() {
        // Each template's default database must sit in the DB folder beside the template folder.
        for (const schema::Template& t : schema::templates())
            QVERIFY2(QFile::exists(QStringLiteral(ZORVAN_TEMPLATE_DIR "/../DB/") + t.defaultName),
                     qPrintable(t.defaultName));
        QTemporaryDir dir;
        const QString source = QStringLiteral(ZORVAN_TEMPLATE_DIR "/format_o.db");
        const QString target = dir.filePath(QStringLiteral("DB/odberatel.db"));
        // First call: neither the DB folder nor the file exists yet, so the copy must make both
        // and match the source byte for byte.
        copyIfMissing(source, target);
        QFile made(target), original(source);
        QVERIFY(made.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
        QCOMPARE(made.readAll(), original.readAll());
        made.close();
        QVERIFY(made.open(QIODevice::WriteOnly));
        // The target is overwritten with user text, which the second run must leave alone because
        // the target now exists.
        made.write("údaje používateľa");
        made.close();
        copyIfMissing(source, target);
        QVERIFY(made.open(QIODevice::ReadOnly));
        // The literal was written as its UTF-8 bytes, so it is read back with fromUtf8.
        QCOMPARE(QString::fromUtf8(made.readAll()), QStringLiteral("údaje používateľa"));
    }
};

QTEST_GUILESS_MAIN(TestTemplates)
#include "test_templates.moc"
