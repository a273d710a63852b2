#pragma once

#include <QString>

namespace lumivane {

// Shows `path` selected in the desktop's file manager (the FileManager1 service on the session
// bus); where none answers, opens the folder that holds it.
void revealInFileManager(const QString& path);

}  // namespace lumivane
