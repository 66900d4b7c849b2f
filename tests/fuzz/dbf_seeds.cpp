// Writes the dBase fuzzer's first tables into the folder given: the two tables of the earlier
// program with Slovak letters, deleted records, blank and odd numbers, and an empty table.
#include <QDir>
#include <QFile>
#include <cstdio>

#include "support/dbfwriter.h"

namespace {

bool write(const QDir& dir, const char* name, const QByteArray& bytes) {
    QFile f(dir.filePath(QLatin1String(name)));
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dbf_seeds <folder>\n");
        return 2;
    }
    const QDir dir(QFile::decodeName(argv[1]));
    // Short fields keep the seeds within the fuzzer's length limit.
    QList<DbfField> odberatel = odberatelFields();
    for (DbfField& f : odberatel)
        f.length = qMin(f.length, 12);
    const QList<DbfRecord> customers{
        {{"1", "Žltá ľalia s.r.o.", "Hlavná 1", "Košice", "04001", "055", "", "", "a@b.sk", "123", "202",
          "Tatra", "1/1100", "1100", "", "SK202"}},
        {{"2", "ALFA", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}, true},
        {{"3", "alfa", "Čierna", "Žilina"}},
    };
    const QList<DbfRecord> items{
        {{"7", "Skrutka", "ks", "0.15", "20"}},
        {{"-3", "Šálka", "m²", "-12.5", ""}},
        {{"", "matica", "", "", "10"}, true},
        {{"2147483647", "Ďateľ", "kg", ".5", "-32768"}},
    };
    const bool ok = write(dir, "odberatel.dbf", dbfTable(odberatel, customers)) &&
                    write(dir, "polozky.dbf", dbfTable(polozkyFields(), items)) &&
                    write(dir, "prazdna.dbf", dbfTable(polozkyFields(), {}));
    return ok ? 0 : 1;
}
