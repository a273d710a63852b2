#pragma once

#include "model/catalogs/cell_frame.h"
#include "model/look/color_mode.h"
#include "model/look/material_style.h"
#include "model/look/text_paint.h"
#include "model/sign/overlay_presentation.h"
#include "model/sign/sign_enums.h"
#include "render/board/board_configuration.h"
#include "text/font_selection.h"

#include <QSizeF>
#include <QString>

#include <optional>

namespace lumivane {

class SignModel;

// What a sign shows on any board, whichever surface draws it: the message as presented, its
// look, motion and font, and the accessibility switches that change how it moves.
struct BoardSign {
  QString message;
  // The message is a changing clock or timer text: it stands still in equal-width digits.
  bool messageIsLiveDigits = false;
  ColorMode colorMode = ColorMode::named(ColorMode::Kind::white);
  std::optional<TextPaint> textPaint;
  TextEffect textEffect = TextEffect::none;
  PlaybackMode playbackMode = PlaybackMode::scrolling;
  ScrollAxis scrollAxis = ScrollAxis::horizontal;
  double scrollSpeedMultiplier = 1;
  double textScale = 1;
  double ledPitch = 10;
  bool isMirrored = false;
  bool allowsPortraitTate = false;
  CellFrame ledFrame = CellFrame::none();
  MaterialStyle materialStyle = MaterialStyle::classic;
  FontSelection fontSelection = FontSelection::systemHeavy();
  bool reduceMotion = false;
  bool dimFlashingLights = false;

  // The sign of `model` as `presentation` (the model's overlay presentation at the moment) shows
  // it, in the shared look's `material` and the font resolved from the model's font. A sign that
  // is not playing shows no message.
  static BoardSign of(const SignModel& model, const OverlayPresentation& presentation, MaterialStyle material,
                      FontSelection font, bool reduceMotion, bool dimFlashingLights);
};

// What a board surface decides for itself when it shows a sign; the sign decides the rest.
struct BoardSurfaceInputs {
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
BoardConfiguration boardConfigurationFromSign(const BoardSign& sign, const BoardSurfaceInputs& surface);

}  // namespace lumivane
