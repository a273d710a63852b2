#pragma once

#include <QString>

namespace lumivane {

// How a copy of an AppDir compares with its source. The number of each case is the status a
// failed check reports.
enum class CopyCheckStatus : int {
  matches = 0,
  // An entry is missing, extra, of another kind (file, folder, link), or a link points elsewhere.
  entriesDiffer = 1,
  // A file has another size.
  sizesDiffer = 2,
  // The program's SHA-256 differs, or either program cannot be read.
  programDiffers = 3,
};

// Checks the tree `copy` against `source`: the same entries by relative path (hidden ones too,
// links not followed), the same size for every file, and the same SHA-256 for the program.
CopyCheckStatus checkCopy(const QString& source, const QString& copy);

}  // namespace lumivane
