#include "remote/frames/board_png_configuration.h"

#include "model/sign/sign_model.h"
#include "render/board/board_sign.h"
#include "text/installed_fonts.h"

namespace lumivane {

BoardConfiguration boardPNGConfiguration(const SignModel& model, MaterialStyle material, InstalledFonts& fonts,
                                         Date now, double scrollSeconds) {
  const BoardSign sign =
      BoardSign::of(model, model.overlayPresentation(now), material, fonts.selection(model.fontId()), false, false);
  BoardSurfaceInputs surface;
  surface.showsLEDFrame = false;
  surface.mirrors = false;
  surface.timestamp = now.unixSeconds();
  surface.scrollTimestamp = scrollSeconds;
  BoardConfiguration view = boardConfigurationFromSign(sign, surface);
  // The picture shows the bare board: the message in its colour, lying down.
  view.bannerPaint.reset();
  view.allowsPortraitTate = false;
  // One picture at a time: nothing runs a clock between them.
  view.liveTextEffect = TextEffect::none;
  view.textEffectNeedsClock = false;
  return view;
}

}  // namespace lumivane
