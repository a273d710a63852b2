#pragma once

class QCoreApplication;

namespace lumivane {

// Reads the program's options (Qt's own, such as -platform, are gone by then): --help and
// --version print their text and end the process, as does an option the program does not
// know, with a message and a failing status. Call it right after the application object is
// made, before anything starts.
void processCommandLine(QCoreApplication& application);

}  // namespace lumivane
