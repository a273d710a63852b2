#include "ui/thumbnails/preview_common.h"

#include "model/look/danmaku_text_effect_parameters.h"
#include "model/look/sign_look.h"
#include "model/sign/danmaku_model.h"
#include "platform/fonts/font_face_info.h"
#include "text/danmaku_font_selection.h"

namespace lumivane {
DanmakuFontSelection regularPreviewFont(const QString& fontId) {
  DanmakuFontSelection selection;
  selection.fontId = fontId;
  selection.systemWeight = kFontWeightRegular;
  selection.supportsVertical = true;
  return selection;
}

void setPreviewColor(DanmakuBoardConfiguration& configuration, const DanmakuColorMode& color) {
  configuration.boardTint = color.rgb();
  configuration.isRainbow = color.kind == DanmakuColorMode::Kind::rainbow;
}

DanmakuBoardConfiguration commonPreview(const DanmakuColorMode& color, LEDMaterialStyle material,
                                        double scrollSpeedMultiplier, bool dimFlashingLights, double seconds) {
  DanmakuBoardConfiguration configuration;
  configuration.message = QStringLiteral("123");
  configuration.materialStyle = material;
  setPreviewColor(configuration, color);
  configuration.scrollSpeedMultiplier = scrollSpeedMultiplier;
  configuration.playbackMode = DanmakuPlaybackMode::still;
  configuration.scrollAxis = DanmakuScrollAxis::horizontal;
  configuration.textScale = kPreviewTextScale;
  configuration.fontSelection = regularPreviewFont(QString::fromLatin1(DanmakuFontSelection::kSidebarPreviewFontId));
  configuration.ledPitch = kPreviewLEDPitch;
  configuration.renderingScale = 1;
  configuration.ambientFrameInterval = kPreviewFrameInterval;
  configuration.objectFrameInterval = kPreviewObjectFrameInterval;
  configuration.timestamp = seconds;
  configuration.scrollTimestamp = std::nullopt;
  configuration.liveTextEffect = DanmakuTextEffect::none;
  // No effect: the neutral vector (1, 0, 0, 0).
  configuration.textEffectUniform = textEffectShaderParameters(false, DanmakuTextEffect::none, seconds, {0, 0, 0});
  configuration.textEffectNeedsClock = false;
  configuration.liveShaderClock = false;
  configuration.usesCapturedClock = false;
  configuration.isCameraSafe = true;
  configuration.isDisplayActive = true;
  configuration.allowsPortraitTate = false;
  configuration.tintScale = 1;
  configuration.stageEffect = std::nullopt;
  configuration.stageEffectColor = DanmakuColorMode::named(DanmakuColorMode::Kind::rainbow);
  configuration.stageEffectReduceMotion = false;
  configuration.stageEffectDimFlashing = dimFlashingLights;
  return configuration;
}

DanmakuBoardConfiguration commonOptionPreview(const DanmakuModel& model, const SignLook& look, bool dimFlashingLights,
                                              double seconds) {
  return commonPreview(model.colorMode(), look.materialStyle(), model.scrollSpeedMultiplier(), dimFlashingLights,
                       seconds);
}

}  // namespace lumivane
