#pragma once

#include "model/catalogs/danmaku_frame_band.h"
#include "model/catalogs/danmaku_led_frame.h"
#include "platform/json.h"

#include <QLatin1String>
#include <QString>

#include <optional>
#include <vector>

namespace lumivane {

// Distances from the four edges; also the optical insets of sticker and symbol artwork.
struct DanmakuFrameEdgeInsets {
  double top = 0;
  double left = 0;
  double bottom = 0;
  double right = 0;

  // Reads "top", "left", "bottom", "right", each 0 when absent. Throws DecodingError.
  static DanmakuFrameEdgeInsets fromJson(const Json& json);

  friend bool operator==(const DanmakuFrameEdgeInsets&, const DanmakuFrameEdgeInsets&) = default;
};

// An sRGB colour with components in 0...1 as authored (not clamped).
struct DanmakuFrameColor {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  // The colour of an authored rgba list: a missing red, green or blue reads 0, a missing
  // alpha reads 1, anything past the fourth value is ignored.
  static DanmakuFrameColor fromRgba(const std::vector<double>& rgba);

  friend bool operator==(const DanmakuFrameColor&, const DanmakuFrameColor&) = default;
};

struct DanmakuFrameFill {
  std::vector<double> rgba;

  static DanmakuFrameFill fromJson(const Json& json);

  friend bool operator==(const DanmakuFrameFill&, const DanmakuFrameFill&) = default;
};

struct DanmakuFrameBorder {
  double width = 0;  // points
  std::vector<double> rgba;
  double cornerRadius = 0;  // points

  static DanmakuFrameBorder fromJson(const Json& json);

  friend bool operator==(const DanmakuFrameBorder&, const DanmakuFrameBorder&) = default;
};

struct DanmakuFrameGlow {
  double radius = 0;  // points
  std::vector<double> rgba;

  static DanmakuFrameGlow fromJson(const Json& json);

  friend bool operator==(const DanmakuFrameGlow&, const DanmakuFrameGlow&) = default;
};

// Reads a band object. A band without "id" gets a new random UUID (upper-case, hyphenated),
// so the same file gives different ids on every load. "role" falls back to the older
// "textSource" key, then to "scroll". Throws DecodingError.
DanmakuFrameBand frameBandFromJson(const Json& json);

// One entry of the frame catalogue: a chrome frame drawn around the board, or (layer
// "ledFrame") a border lit in the board's own cells.
struct DanmakuFrameDescriptor {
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
  DanmakuFrameEdgeInsets insetsNorm;
  DanmakuFrameEdgeInsets insetPitches;  // further inset in LED pitches
  std::optional<DanmakuFrameFill> matte;
  std::optional<DanmakuFrameBorder> border;
  std::vector<DanmakuFrameBand> bands;
  std::optional<DanmakuFrameGlow> glow;
  // Selects the chrome painter and the neon tube.
  std::optional<QString> overlay;
  std::optional<QString> meshName;
  std::optional<QString> ledMaterialSlot;
  QString layer = kLayerChrome;  // kLayerChrome or kLayerLEDFrame
  DanmakuLEDFrame ledFrame;      // used when layer is kLayerLEDFrame

  // The built-in "None" chrome frame. Created once; thread-safe.
  static const DanmakuFrameDescriptor& none();

  // Reads a descriptor object; "id" is required. Throws DecodingError.
  static DanmakuFrameDescriptor fromJson(const Json& json);

  friend bool operator==(const DanmakuFrameDescriptor&, const DanmakuFrameDescriptor&) = default;
};

}  // namespace lumivane
