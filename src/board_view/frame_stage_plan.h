#pragma once

#include "board_view/frame_overlay_style.h"
#include "model/catalogs/cell_frame.h"
#include "model/catalogs/frame_band.h"
#include "model/catalogs/frame_descriptor.h"
#include "model/look/board_background.h"
#include "model/look/material_style.h"
#include "platform/date.h"
#include "render/board/frame_layout.h"

#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

// What a frame stage draws, decided from its inputs without a widget.

namespace lumivane {

// Everything a frame stage draws follows from these.
struct FrameStageInputs {
  FrameDescriptor descriptor = FrameDescriptor::none();
  double ledPitch = 0;      // points, for the pitch insets
  bool isMirrored = false;  // the board content is mirrored left to right
  MaterialStyle materialStyle = MaterialStyle::classic;
  FrameOverlayStyle overlayStyle;
  bool reduceMotion = false;  // no hue cycling, the neon tube drawn settled
  CellFrame ledFrame;
  std::vector<FrameBand> extraBands;
  BoardBackground boardBackground;
  // When present the chrome is drawn once for this time (seconds) instead of live.
  std::optional<double> captureTime;

  friend bool operator==(const FrameStageInputs&, const FrameStageInputs&) = default;
};

// Where the board content goes on the stage. A child widget cannot be transformed, so the
// content mirrors itself: its widgets go to `placed` rectangles, the board mirrors its picture
// (the configuration's mirror flag) and band views paint through a flipping transform.
struct FrameFieldGeometry {
  FrameLayout layout;
  bool isMirrored = false;

  // A rectangle of the layout as it appears on the stage: flipped left to right about the
  // stage's centre when mirrored.
  QRectF placed(const QRectF& rect) const;

  friend bool operator==(const FrameFieldGeometry&, const FrameFieldGeometry&) = default;
};

// The chrome layer of a stage.
struct FrameChromePlan {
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

  friend bool operator==(const FrameChromePlan&, const FrameChromePlan&) = default;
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

FrameChromePlan frameChromePlan(const FrameStageInputs& inputs);

// The frame's border, stroked inside the content rectangle's edge with `width`: a rounded
// rectangle with continuous corners when it has a corner radius. None without a border, with an
// empty colour list or a width of 0 or less.
struct FrameBorderShape {
  QPainterPath path;  // the centre line of the stroke
  double width = 0;
  FrameColor color;
};
std::optional<FrameBorderShape> frameBorderShape(const FrameDescriptor& descriptor, const FrameLayout& layout);

}  // namespace lumivane
