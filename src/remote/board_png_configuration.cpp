#include "remote/board_png_configuration.h"

#include "model/sign/danmaku_model.h"
#include "render/danmaku_board_sign.h"
#include "text/danmaku_font_download_manager.h"

namespace lumivane {

DanmakuBoardConfiguration boardPNGConfiguration(const DanmakuModel& model, LEDMaterialStyle material,
                                                DanmakuFontDownloadManager& fonts, Date now, double scrollSeconds) {
  const DanmakuBoardSign sign = DanmakuBoardSign::of(model, model.overlayPresentation(now), material,
                                                     fonts.selection(model.fontId()), false, false);
  DanmakuBoardSurfaceInputs surface;
  surface.showsLEDFrame = false;
  surface.mirrors = false;
  surface.timestamp = now.unixSeconds();
  surface.scrollTimestamp = scrollSeconds;
  DanmakuBoardConfiguration view = danmakuBoardConfigurationFromSign(sign, surface);
  // The picture shows the bare board: the message in its colour, lying down.
  view.bannerPaint.reset();
  view.allowsPortraitTate = false;
  // One picture at a time: nothing runs a clock between them.
  view.liveTextEffect = DanmakuTextEffect::none;
  view.textEffectNeedsClock = false;
  return view;
}

}  // namespace lumivane
