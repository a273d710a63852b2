#pragma once

#include "model/catalogs/danmaku_led_frame.h"
#include "model/look/danmaku_color_mode.h"
#include "model/look/led_material_style.h"
#include "model/look/led_text_paint.h"
#include "model/sign/danmaku_overlay_presentation.h"
#include "model/sign/sign_enums.h"
#include "render/danmaku_board_configuration.h"
#include "text/danmaku_font_selection.h"

#include <QSizeF>
#include <QString>

#include <optional>

namespace lumivane {

class DanmakuModel;

// What a sign shows on any board, whichever surface draws it: the message as presented, its
// look, motion and font, and the accessibility switches that change how it moves.
struct DanmakuBoardSign {
  QString message;
  // The message is a changing clock or timer text: it stands still in equal-width digits.
  bool messageIsLiveDigits = false;
  DanmakuColorMode colorMode = DanmakuColorMode::named(DanmakuColorMode::Kind::white);
  std::optional<LEDTextPaint> textPaint;
  DanmakuTextEffect textEffect = DanmakuTextEffect::none;
  DanmakuPlaybackMode playbackMode = DanmakuPlaybackMode::scrolling;
  DanmakuScrollAxis scrollAxis = DanmakuScrollAxis::horizontal;
  double scrollSpeedMultiplier = 1;
  double textScale = 1;
  double ledPitch = 10;
  bool isMirrored = false;
  bool allowsPortraitTate = false;
  DanmakuLEDFrame ledFrame = DanmakuLEDFrame::none();
  LEDMaterialStyle materialStyle = LEDMaterialStyle::classic;
  DanmakuFontSelection fontSelection = DanmakuFontSelection::systemHeavy();
  bool reduceMotion = false;
  bool dimFlashingLights = false;

  // The sign of `model` as `presentation` (the model's overlay presentation at the moment) shows
  // it, in the shared look's `material` and the font resolved from the model's font.
  static DanmakuBoardSign of(const DanmakuModel& model, const DanmakuOverlayPresentation& presentation,
                             LEDMaterialStyle material, DanmakuFontSelection font, bool reduceMotion,
                             bool dimFlashingLights);
};

// What a board surface decides for itself when it shows a sign; the sign decides the rest.
struct DanmakuBoardSurfaceInputs {
  // The size in points of the board's view: the LED frame is laid on the grid it gives.
  QSizeF boardSize;
  // The LED frame and the mirroring show; surfaces that show the bare board turn them off.
  bool showsLEDFrame = true;
  bool mirrors = true;
  // Points per LED; none takes the sign's own pitch.
  std::optional<double> ledPitch;
  // Text size; none takes the sign's own.
  std::optional<double> textScale;
  // The board time (seconds) the clocks, the effect and an animated LED frame follow.
  double timestamp = 0;
  // Seconds the scroll has run; none follows the frame time.
  std::optional<double> scrollTimestamp;
  // The board may run on its own clock between configurations.
  bool liveShaderClock = false;
  // Seconds between frames while the board animates; none keeps the view's rate.
  std::optional<double> ambientFrameInterval;
  bool isActive = true;
};

// The configuration of a board surface showing `sign`: every board surface and preview maps
// a sign through this one function, then adds only what belongs to the surface itself (its
// layers, an edited text, a band's own text). The text effect shows only on a sign that stands
// still and not under reduce motion; live digits stand still in equal-width digits.
DanmakuBoardConfiguration danmakuBoardConfigurationFromSign(const DanmakuBoardSign& sign,
                                                            const DanmakuBoardSurfaceInputs& surface);

}  // namespace lumivane
