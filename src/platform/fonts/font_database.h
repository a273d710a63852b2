#pragma once

#include "platform/fonts/font.h"
#include "platform/fonts/font_face_info.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace lumivane {

// Finding installed faces through fontconfig: the system's fonts and the files this
// process registered (FontRegistry). Every function is thread-safe; lookups are cached
// until the registered fonts change.
struct FontDatabase {
  // The face whose PostScript name, as FreeType reads it from the face, is exactly
  // `postScriptName` (case-sensitive); the first one fontconfig lists when several files
  // provide it, so a system font wins over an application font of the same name.
  static std::optional<FontFaceInfo> faceByPostScriptName(const QString& postScriptName);

  // The desktop's interface sans-serif ("system-ui", then "sans-serif") at `weight`, upright.
  // The preferred family often lacks the heavier weights, so the first face in fontconfig's
  // order of preference that reaches `weight` wins (a variable face reaches every weight of
  // its range); when none does, the closest match. No value only when no face opens at all.
  static std::optional<FontFaceInfo> systemFace(double weight);

  // Every face that can be opened by its PostScript name, one per name, ordered by family,
  // then weight, upright before italic, then style name.
  static std::vector<FontFaceInfo> installedFaces();

  // The face of `family` whose style name is `style`; when the family has no such style,
  // its face closest to `weight` and `italic`. No value when fontconfig has no such family.
  static std::optional<FontFaceInfo> faceInFamily(const QString& family, const QString& style, double weight,
                                                  bool italic);

  // `font` no heavier than `weight`: a face of a variable font with its weight axis at no more
  // than `weight`; another face heavier than `weight` replaced by the face of its family
  // closest to `weight` (upright or italic as it is), at the same size and settings. `font`
  // itself when it is no heavier, or when its family has no lighter face.
  static Font noHeavierThan(const Font& font, double weight);

  // The PostScript name of the first face in a font file, or in its bytes; empty when
  // FreeType cannot open it.
  static QString postScriptNameOfFontFile(const QString& path);
  static QString postScriptNameOfFontData(QByteArrayView data);
};

}  // namespace lumivane
