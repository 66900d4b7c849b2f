#pragma once
// The two folders the program uses: the program folder (beside the executable: dodavatel.ini,
// oldcislo.ini, DB/, format/) and the working directory (predvolby.dat, the register path files,
// the toolkit's Slovak texts).
#include <QString>

namespace paths {

// The program folder, ending in "/". Defaults to the executable's folder.
QString programDir();
// Tests point the program folder elsewhere; an empty text returns to the default.
void setProgramDir(const QString& dir);

// A file in the program folder.
QString inProgramDir(const QString& name);
// A file addressed by its bare name, that is in the working directory.
QString inWorkDir(const QString& name);

} // namespace paths
