#pragma once

#include "model/look/glyph_color.h"
#include "model/sign/sign_enums.h"
#include "render/board/board_uniforms.h"

#include <QPointF>
#include <QSizeF>

#include <optional>

namespace lumivane {

// The uniform lanes that move between two configurations, in the layout of the board's
// uniform block (text rectangle, appearance, ripple, text effect).
struct ClockLanes {
  Float4 textRect{};    // origin x, origin y, width, height (view points)
  Float4 appearance{};  // hue phase (or −1), rainbow flag, material index, shader time mod 120
  Float4 spike{};       // origin x, origin y, progress, active
  Float4 textEffect{};  // brightness, effect number, contrast weight, 0

  friend bool operator==(const ClockLanes&, const ClockLanes&) = default;
};

// The clocks of one board: the scrolled distance of the text, the shader clock, the rainbow hue,
// the live text effect and the tap ripple. Apply sets them from each configuration; a running
// view advances them every frame without applying anything again. Main thread only.
struct BoardClock {
  // A hue phase no rainbow has: the shader keeps its colours fixed.
  static constexpr float kFixedHuePhase = -1;

  double scrollDistancePoints = 0;
  std::optional<double> lastScrollTimestamp;  // seconds
  double lastScrollSpeedMultiplier = 1;
  std::optional<ScrollAxis> lastScrollAxis;
  QSizeF captureViewportSize{0, 0};  // the view's bounds at the last apply
  QSizeF textSize{1, 1};             // the text texture in view points; (1, 1) without text
  // The board's cells at the last apply. Text moves a whole cell at a time, as on an LED sign:
  // placed across a cell edge, a letter's strokes would split between two cells and light as
  // scattered cells while it scrolls. No cells (an empty size) leave the text where it is.
  QSizeF cellSize;
  // Shader clock = media time + offset, so a live board continues from its configuration's time.
  double liveShaderClockOffsetSeconds = 0;
  TextEffect liveTextEffect = TextEffect::none;
  bool scrollDrivesTextRect = false;
  bool hueClockDriven = false;
  QPointF spikeOrigin;
  std::optional<double> spikeStartedAt;  // media time

  // One frame of a running view at media time `now`: the scroll moves by at most 0.1 s worth
  // and wraps, the hue, shader time, text-effect brightness and ripple follow the shader clock.
  // Lanes the clock does not drive keep their values.
  void advance(double nowSeconds, ClockLanes& lanes);

  // The text's place for the current scroll distance, on whole cells (scrolling text only).
  QPointF scrollingTextOrigin() const;

  // fract(0.12 × t) with the sign of t when the hue is driven, else kFixedHuePhase.
  static float huePhase(double shaderTimeSeconds, bool driven);
  static float wrappedShaderTime(double shaderTimeSeconds);
  // The ripple's progress and active lanes: progress 1 and inactive without a ripple or after
  // it ended, 0 and active before it starts.
  static std::pair<float, float> spikeLanes(double nowSeconds, std::optional<double> startedAtSeconds);
};

}  // namespace lumivane
