#pragma once

#include "platform/json.h"

#include <QLatin1String>
#include <QString>

#include <array>
#include <optional>

namespace lumivane {

// A border lit in the board's own LED cells. Decoding normalises every field, so a decoded
// value is always within the ranges noted below; values built in code are taken as given.
struct CellFrame {
  static constexpr QLatin1String kModeNone{"none"};
  static constexpr QLatin1String kModeBorderStatic{"borderStatic"};
  static constexpr QLatin1String kModeBorderChase{"borderChase"};
  static constexpr QLatin1String kModeOrbitGlyph{"orbitGlyph"};
  static constexpr QLatin1String kModeRailMarquee{"railMarquee"};
  static constexpr std::array<QLatin1String, 5> kModes = {kModeNone, kModeBorderStatic, kModeBorderChase,
                                                          kModeOrbitGlyph, kModeRailMarquee};

  // Cell counts above this are read as this: no board comes near it, and it keeps sums and
  // ring indices of the level maths far from integer overflow.
  static constexpr int kMaxCells = 1 << 16;

  QString mode = kModeNone;                  // one of kModes
  int thicknessCells = 1;                    // >= 1
  int insetCells = 0;                        // >= 0
  std::optional<QString> glyph;              // as written; an unknown glyph draws nothing
  int glyphCount = 8;                        // >= 1
  double periodSeconds = 3.0;                // 2...4
  double tintScale = 1.0;                    // 0...1
  double innerTintScale = 0.45;              // 0...1
  double alpha = 0.85;                       // 0...1
  QString direction = QStringLiteral("cw");  // as written; "ccw" and "rtl" reverse the walk
  bool useMessageTint = true;

  // No LED-cell frame: the value an empty JSON object decodes to. Created once; thread-safe.
  static const CellFrame& none();

  static bool isKnownMode(const QString& mode);

  // Reads an LED-frame object, normalising every field. Throws DecodingError.
  static CellFrame fromJson(const Json& json);

  friend bool operator==(const CellFrame&, const CellFrame&) = default;
};

}  // namespace lumivane
