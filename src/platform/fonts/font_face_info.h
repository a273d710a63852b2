#pragma once

#include <QString>

namespace lumivane {

// Weights are OpenType weight classes: 100 thin, 400 regular, 500 medium, 700 bold, 800 heavy
// (extra bold), 900 black.
inline constexpr double kFontWeightRegular = 400;
inline constexpr double kFontWeightMedium = 500;
inline constexpr double kFontWeightHeavy = 800;

// One face that fontconfig knows, located on disk.
struct FontFaceInfo {
  QString family;          // the first family name the face gives
  QString style;           // its style name within the family ("Bold", "Condensed Oblique")
  QString postScriptName;  // as FreeType reads it from the face
  QString filePath;
  int faceIndex = 0;                   // face in a collection; named instances of variable fonts in bits 16 and up
  double weight = kFontWeightRegular;  // the heaviest weight the face reaches (variable faces span a range)
  bool italic = false;
  bool variable = false;  // has variation axes and no fixed instance selected

  friend bool operator==(const FontFaceInfo&, const FontFaceInfo&) = default;
};

}  // namespace lumivane
