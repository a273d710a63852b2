#include "remote/board_png_configuration.h"

#include "model/sign/danmaku_model.h"
#include "text/danmaku_font_download_manager.h"

namespace lumivane {

DanmakuBoardConfiguration boardPNGConfiguration(const DanmakuModel& model, LEDMaterialStyle material,
                                                DanmakuFontDownloadManager& fonts, Date now, double scrollSeconds) {
  const DanmakuOverlayPresentation presentation = model.overlayPresentation(now);
  const bool liveDigits = presentation.mainIsLiveDigits;
  const bool signIsStill = model.playbackMode() == DanmakuPlaybackMode::still;

  DanmakuBoardConfiguration view;
  view.message = presentation.main;
  view.materialStyle = material;
  view.scrollSpeedMultiplier = model.scrollSpeedMultiplier();
  view.scrollAxis = model.scrollAxis();
  view.textScale = model.textScale();
  view.ledPitch = model.ledPitch();
  view.playbackMode = liveDigits ? DanmakuPlaybackMode::still : model.playbackMode();
  view.fontSelection = fonts.selection(model.fontId()).withMonospacedDigits(liveDigits);
  view.timestamp = now.unixSeconds();
  view.scrollTimestamp = scrollSeconds;
  // A scrolling sign shows its text without the effect.
  applySignColorAndEffect(view, model.colorMode(), signIsStill ? model.textEffect() : DanmakuTextEffect::none,
                          view.timestamp);
  // One picture at a time: nothing runs a clock between them.
  view.liveTextEffect = DanmakuTextEffect::none;
  view.textEffectNeedsClock = false;
  return view;
}

}  // namespace lumivane
