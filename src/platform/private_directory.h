#pragma once

#include <QString>

namespace lumivane {

// Creates the folder `path` and any missing parent with access for the owner alone (0700):
// settings and documents are nobody else's business. Folders that exist keep their
// permissions. Returns whether the folder exists afterwards.
bool makePrivateDirectory(const QString& path);

}  // namespace lumivane
