#pragma once

#include "model/catalogs/danmaku_frame_band.h"
#include "model/catalogs/danmaku_frame_descriptor.h"
#include "model/catalogs/danmaku_led_frame.h"
#include "model/look/led_board_background.h"
#include "model/look/led_material_style.h"
#include "platform/date.h"
#include "render/danmaku_frame_layout.h"
#include "ui/window/danmaku_frame_overlay_style.h"

#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

// What a frame stage draws, decided from its inputs without a widget.

namespace lumivane {

// Everything a frame stage draws follows from these.
struct DanmakuFrameStageInputs {
  DanmakuFrameDescriptor descriptor = DanmakuFrameDescriptor::none();
  double ledPitch = 0;      // points, for the pitch insets
  bool isMirrored = false;  // the board content is mirrored left to right
  LEDMaterialStyle materialStyle = LEDMaterialStyle::classic;
  DanmakuFrameOverlayStyle overlayStyle;
  bool reduceMotion = false;  // no hue cycling, the neon tube drawn settled
  DanmakuLEDFrame ledFrame;
  std::vector<DanmakuFrameBand> extraBands;
  LEDBoardBackground boardBackground;
  // When present the chrome is drawn once for this time (seconds) instead of live.
  std::optional<double> captureTime;

  friend bool operator==(const DanmakuFrameStageInputs&, const DanmakuFrameStageInputs&) = default;
};

// Where the board content goes on the stage. A child widget cannot be transformed, so the
// content mirrors itself: its widgets go to `placed` rectangles, the board mirrors its picture
// (the configuration's mirror flag) and band views paint through a flipping transform.
struct DanmakuFrameFieldGeometry {
  DanmakuFrameLayout layout;
  bool isMirrored = false;

  // A rectangle of the layout as it appears on the stage: flipped left to right about the
  // stage's centre when mirrored.
  QRectF placed(const QRectF& rect) const;

  friend bool operator==(const DanmakuFrameFieldGeometry&, const DanmakuFrameFieldGeometry&) = default;
};

// The chrome layer of a stage.
struct DanmakuFrameChromePlan {
  enum class Kind {
    none,     // a 3D frame shows the bare board
    painted,  // a chrome canvas
    neonTube  // the animated neon tube overlay
  };
  Kind kind = Kind::none;
  // The hue follows the clock (eight times a second) instead of `huePhase`.
  bool cyclesHue = false;
  double huePhase = 0;
  double time = 0;            // the painted chrome's time
  bool reduceMotion = false;  // the neon tube's

  friend bool operator==(const DanmakuFrameChromePlan&, const DanmakuFrameChromePlan&) = default;
};

// The painted time of chrome that does not animate: past the neon tube's ignition.
inline constexpr double kFrameChromeRestingTime = 1.2;
// The fastest the hue of cycling chrome is redrawn.
inline constexpr int kFrameHueIntervalMilliseconds = 125;

// True for the overlays whose colour follows the tint: "neonTube", "agedNeonTube", "edgeGlow"
// and "priceTagBorder".
bool overlayCyclesHue(const std::optional<QString>& overlayId);

// The rainbow hue phase at a moment: fract(0.12 × seconds since 2001), one cycle about every
// 8.3 s, kept to single precision.
double frameStageHuePhase(double secondsSinceReferenceDate);

DanmakuFrameChromePlan frameChromePlan(const DanmakuFrameStageInputs& inputs);

// The frame's border, stroked inside the content rectangle's edge with `width`: a rounded
// rectangle with continuous corners when it has a corner radius. None without a border, with an
// empty colour list or a width of 0 or less.
struct DanmakuFrameBorderShape {
  QPainterPath path;  // the centre line of the stroke
  double width = 0;
  DanmakuFrameColor color;
};
std::optional<DanmakuFrameBorderShape> frameBorderShape(const DanmakuFrameDescriptor& descriptor,
                                                        const DanmakuFrameLayout& layout);

}  // namespace lumivane
