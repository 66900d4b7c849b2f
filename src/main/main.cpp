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
    // Each control asks to be polished by the style at the first pass of the event loop. Showing
    // the main window polished its own; every other window polishes its controls as it is first
    // shown, so the start does not wait for the windows nobody sees yet.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    const int rc = QApplication::exec();
    koniecProgramu();
    return rc;
}
