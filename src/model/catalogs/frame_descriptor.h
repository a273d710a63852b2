#pragma once

#include "model/catalogs/cell_frame.h"
#include "model/catalogs/frame_band.h"
#include "platform/json.h"

#include <QLatin1String>
#include <QString>

#include <optional>
#include <vector>

namespace lumivane {

// Distances from the four edges; also the optical insets of sticker and symbol artwork.
struct FrameEdgeInsets {
  double top = 0;
  double left = 0;
  double bottom = 0;
  double right = 0;

  // Reads "top", "left", "bottom", "right", each 0 when absent. Throws DecodingError.
  static FrameEdgeInsets fromJson(const Json& json);

  friend bool operator==(const FrameEdgeInsets&, const FrameEdgeInsets&) = default;
};

// An sRGB colour with components in 0...1 as authored (not clamped).
struct FrameColor {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  // The colour of an authored rgba list: a missing red, green or blue reads 0, a missing
  // alpha reads 1, anything past the fourth value is ignored.
  static FrameColor fromRgba(const std::vector<double>& rgba);

  friend bool operator==(const FrameColor&, const FrameColor&) = default;
};

struct FrameFill {
  std::vector<double> rgba;

  static FrameFill fromJson(const Json& json);

  friend bool operator==(const FrameFill&, const FrameFill&) = default;
};

struct FrameBorder {
  double width = 0;  // points
  std::vector<double> rgba;
  double cornerRadius = 0;  // points

  static FrameBorder fromJson(const Json& json);

  friend bool operator==(const FrameBorder&, const FrameBorder&) = default;
};

struct FrameGlow {
  double radius = 0;  // points
  std::vector<double> rgba;

  static FrameGlow fromJson(const Json& json);

  friend bool operator==(const FrameGlow&, const FrameGlow&) = default;
};

// Reads a band object. A band without "id" gets a new random UUID (upper-case, hyphenated),
// so the same file gives different ids on every load. "role" falls back to the older
// "textSource" key, then to "scroll". Throws DecodingError.
FrameBand frameBandFromJson(const Json& json);

// One entry of the frame catalogue: a chrome frame drawn around the board, or (layer
// "ledFrame") a border lit in the board's own cells.
struct FrameDescriptor {
  static constexpr QLatin1String kNoneId{"none"};
  static constexpr QLatin1String kLayerChrome{"chrome"};
  static constexpr QLatin1String kLayerLEDFrame{"ledFrame"};

  QString id;  // matched by exact string equality
  QString displayName;
  bool enabled = true;  // a disabled entry is never handed out by the catalogue
  bool allowsPortraitTate = true;
  bool exportDefaultOn = true;
  bool is3D = false;  // the stage shows the bare board: no matte, border or chrome
  // Board inset from the stage edges as fractions of the stage width (left, right) and
  // height (top, bottom).
  FrameEdgeInsets insetsNorm;
  FrameEdgeInsets insetPitches;  // further inset in LED pitches
  std::optional<FrameFill> matte;
  std::optional<FrameBorder> border;
  std::vector<FrameBand> bands;
  std::optional<FrameGlow> glow;
  // Selects the chrome painter and the neon tube.
  std::optional<QString> overlay;
  std::optional<QString> meshName;
  std::optional<QString> ledMaterialSlot;
  QString layer = kLayerChrome;  // kLayerChrome or kLayerLEDFrame
  CellFrame ledFrame;            // used when layer is kLayerLEDFrame

  // The built-in "None" chrome frame. Created once; thread-safe.
  static const FrameDescriptor& none();

  // Reads a descriptor object; "id" is required. Throws DecodingError.
  static FrameDescriptor fromJson(const Json& json);

  friend bool operator==(const FrameDescriptor&, const FrameDescriptor&) = default;
};

}  // namespace lumivane
