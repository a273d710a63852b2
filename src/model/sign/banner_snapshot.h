#pragma once

#include "model/look/color_mode.h"
#include "model/look/text_paint.h"
#include "model/sign/dynamic_overlay_kind.h"
#include "model/sign/sign_enums.h"
#include "model/sign/sign_timer.h"
#include "model/sign/work_template_origin.h"
#include "model/stage/stage_effect.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace lumivane {

// The sign's state as one value: everything the board shows and how, without the
// editor's text. Defaults are the sign model's initial values.
struct BannerSnapshot {
  QString message;
  bool isPlaying = false;
  std::optional<TextPaint> textPaint;
  ColorMode colorMode = ColorMode::named(ColorMode::Kind::white);
  PlaybackMode playbackMode = PlaybackMode::scrolling;
  ScrollAxis scrollAxis = ScrollAxis::horizontal;
  bool isMirrored = false;
  double scrollSpeedMultiplier = 3.0;
  double textScale = 2.0;
  double ledPitch = 10.0;
  QString frameId = QStringLiteral("none");
  QString ledFrameId = QStringLiteral("none");
  QString fontId = QStringLiteral("system-heavy");
  DynamicOverlayKind overlayKind = DynamicOverlayKind::none;
  std::int64_t overlayNumber = 0;
  bool overlayShowsSeconds = false;
  SignTimer timer;
  TextEffect textEffect = TextEffect::none;
  std::optional<StageEffect> stageEffect;
  std::optional<WorkTemplateOrigin> templateOrigin;

  // Keys in a fixed order; optional values, and the timer while it is the default one,
  // are left out.
  Json toJson() const;
  // Lenient per key (missing or null takes the default) but strict per value: a wrong
  // type or an unknown raw value throws DecodingError. The one exception is the stage
  // effect: one that fails to decode is left out and the rest is kept. Nothing is clamped here.
  static BannerSnapshot fromJson(const Json& json);

  // Texts compare as canonically equivalent Unicode; floats numerically (NaN equals nothing).
  friend bool operator==(const BannerSnapshot& a, const BannerSnapshot& b);
};

// Texts equal as canonically equivalent Unicode (composed and decomposed forms match).
bool canonicallyEqual(const QString& a, const QString& b);

}  // namespace lumivane
