// The program: its title, its windows in their order, the event loop.
#include <QApplication>

#include "editor/startup.h"
#include "editor/uFaktura.h"
#include "platform/programstyle.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZORVAN"));
    useProgramLook();
    // The main window's close handler ends the program; other windows left open do not keep it.
    QApplication::setQuitOnLastWindowClosed(false);
    vytvorOkna();
    fUdaje->show();
    const int rc = QApplication::exec();
    koniecProgramu();
    return rc;
}
