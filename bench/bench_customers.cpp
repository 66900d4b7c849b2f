// How fast storing the invoice's customer is in a register of 10 000 customers: the real command
// behind "Uložiť odberateľa" on the name that comes last in the register's order, so the search
// walks every record, then the overwrite is written and the window's controls resume. Timed with
// the register window hidden and shown. Target: 50 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "benchtime.h"
#include "editor/uFaktura.h"
#include "platform/dataset.h"
#include "registers/uZoznam.h"
#include "support/environment.h"
#include "support/registerfiles.h"

namespace {

const int customers = 10000;
const int runs = 25;

// Names of varied length and first letters, Slovak ones among them, in no particular order.
QString customerName(int i) {
    static const char* const starts[] = {"Čierna", "Agro",  "Šťastný", "Bau",
                                         "Ľubica", "Zeleň", "Horal",   "Chata"};
    return QStringLiteral("%1 %2 s.r.o.")
        .arg(QString::fromUtf8(starts[(i * 7) % 8]))
        .arg((i * 7919) % 100003);
}

void fill(const QString& path) {
    SqlFile file(path);
    file.exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < customers; ++i)
        file.exec(QStringLiteral("INSERT INTO Zoznam (Meno, Ulica, Mesto, PSC, ICO) VALUES (?, ?, ?, ?, ?)"),
                  {customerName(i), QStringLiteral("Hlavná %1").arg(i % 300), QStringLiteral("Košice"),
                   QStringLiteral("04001"), QString::number(30000000 + i)});
    file.exec(QStringLiteral("COMMIT"));
}

void report(const char* what, const std::vector<double>& times) {
    std::printf("%-44s median %7.2f ms, slowest %7.2f ms\n", what, median(times),
                *std::max_element(times.begin(), times.end()));
}

std::vector<double> timeStores(StartedProgram& program) {
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        program.dlg->message(QStringLiteral("ZORVAN"),
                             QStringLiteral("Odberateľ %1 sa v zozname už nachádza. Chcete ho prepísať?")
                                 .arg(fUdaje->edMenoOdb->text()),
                             dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Ok);
        fUdaje->edUlicaOdb->setText(QStringLiteral("Nová %1").arg(r));
        QElapsedTimer t;
        t.start();
        fZoznam->Uloz();
        QCoreApplication::processEvents();
        times.push_back(ms(t));
    }
    return times;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StartedProgram program(
        [](TestFolders& f, DialogScript&) { fill(f.inProgram(QStringLiteral("DB/odberatel.db"))); });
    db::Dataset& register_ = *fZoznam->sqlOdberatel;
    register_.last();
    const QString lastName = register_.field(QStringLiteral("Meno")).text();
    register_.first();
    fUdaje->edMenoOdb->setText(lastName);
    std::printf("%d customers; the last name in the register's order: %s\n", register_.recordCount(),
                qPrintable(lastName));

    report("store the last customer, window hidden:", timeStores(program));
    fZoznam->show();
    QCoreApplication::processEvents();
    report("store the last customer, window shown:", timeStores(program));
    if (!program.dlg->problems().isEmpty()) {
        std::printf("unexpected dialogs: %s\n", qPrintable(program.dlg->problems()));
        return 1;
    }
    return 0;
}
