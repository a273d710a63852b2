#pragma once

#include "platform/fonts/font_face_info.h"

#include <QString>

#include <vector>

namespace lumivane {

// The faces installed on this computer, for the LAN remote's font menu: one group per
// family. Main thread.
struct DeviceFonts {
  struct Face {
    QString postScriptName;  // what follows "device:" in the identifier
    QString family;
    QString faceName;  // the style name within the family

    friend bool operator==(const Face&, const Face&) = default;
  };

  // Families in code-point order (so upper case sorts before lower case), hidden families
  // (names beginning with ".") left out, faces within a family in the order the font
  // database gives them (by weight, upright first).
  static std::vector<Face> installedFaces();

  // The same arrangement of a given list of faces; faces without a PostScript name or a
  // style name are skipped.
  static std::vector<Face> arrange(const std::vector<FontFaceInfo>& faces);
};

}  // namespace lumivane
