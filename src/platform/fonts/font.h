#pragma once

#include <QString>

#include <optional>

namespace lumivane {

// A face at a size, and how it is set: what a rasteriser draws a run of text with. A value
// that holds no FreeType or HarfBuzz object, so it can be handed between threads; each
// thread makes its own font objects from it (font_shaping.h).
struct Font {
  // Sizes beyond this are refused: FreeType keeps sizes in 26.6 fixed point, and no board
  // draws text anywhere near this large.
  static constexpr double kMaxPointSize = 8192;

  QString postScriptName;
  QString filePath;      // empty when no face was found: nothing can be drawn with it
  int faceIndex = 0;     // see FontFaceInfo::faceIndex
  double pointSize = 0;  // one point is one pixel of a text mask
  // Design coordinate of the 'wght' variation axis; faces without that axis ignore it, and
  // values outside the axis's range are clamped to it when the face is set.
  std::optional<double> weightAxisValue;
  // Digits of equal advance widths (the OpenType "tnum" feature) for live clock texts.
  bool monospacedDigits = false;

  bool isValid() const { return !filePath.isEmpty(); }
  Font withPointSize(double size) const {
    Font copy = *this;
    copy.pointSize = size;
    return copy;
  }

  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace lumivane
