/*
 * Fills in the board configuration that option previews start from: a still "123" in a fixed font,
 * scale and pitch, with the effects and live clocks switched off. commonOptionPreview() reads the
 * user's colour, material and scroll speed from the model and look, then hands them to
 * commonPreview(). A caller changes the returned value for its own option, as ballsPreview() does
 * with its grid and levels.
 */
#include "ui/thumbnails/preview_common.h"

#include "model/look/sign_look.h"
#include "model/look/text_effect_parameters.h"
#include "model/sign/sign_model.h"
#include "platform/fonts/font_face_info.h"
#include "text/font_selection.h"

namespace lumivane {
// Vertical support is simply declared here, not looked up for `fontId`.
FontSelection regularPreviewFont(const QString& fontId) {
  FontSelection selection;
  selection.fontId = fontId;
  selection.systemWeight = kFontWeightRegular;
  selection.supportsVertical = true;
  return selection;
}

// Sets the tint and the rainbow flag together, so a configuration recoloured from rainbow to a
// plain colour does not keep the flag.
void setPreviewColor(BoardConfiguration& configuration, const ColorMode& color) {
  configuration.boardTint = color.rgb();
  configuration.isRainbow = color.kind == ColorMode::Kind::rainbow;
}

BoardConfiguration commonPreview(const ColorMode& color, MaterialStyle material, double scrollSpeedMultiplier,
                                 bool dimFlashingLights, double seconds) {
  BoardConfiguration configuration;
  configuration.message = QStringLiteral("123");
  configuration.materialStyle = material;
  setPreviewColor(configuration, color);
  configuration.scrollSpeedMultiplier = scrollSpeedMultiplier;
  // The speed multiplier is still carried along, though playback stands still.
  configuration.playbackMode = PlaybackMode::still;
  configuration.scrollAxis = ScrollAxis::horizontal;
  configuration.textScale = kPreviewTextScale;
  configuration.fontSelection = regularPreviewFont(QString::fromLatin1(FontSelection::kSidebarPreviewFontId));
  configuration.ledPitch = kPreviewLEDPitch;
  configuration.renderingScale = 1;
  configuration.ambientFrameInterval = kPreviewFrameInterval;
  configuration.objectFrameInterval = kPreviewObjectFrameInterval;
  // The moment the preview shows; `seconds` also goes into the effect parameters below, and
  // ballsPreview() passes 0.
  configuration.timestamp = seconds;
  configuration.scrollTimestamp = std::nullopt;
  configuration.liveTextEffect = TextEffect::none;
  // No effect: the neutral vector (1, 0, 0, 0).
  configuration.textEffectUniform = textEffectShaderParameters(false, TextEffect::none, seconds, {0, 0, 0});
  configuration.textEffectNeedsClock = false;
  // BoardPreview::isAnimating() reads this flag, so a preview stays a single picture unless the
  // caller turns it on.
  configuration.liveShaderClock = false;
  configuration.usesCapturedClock = false;
  configuration.isCameraSafe = true;
  configuration.isDisplayActive = true;
  configuration.allowsPortraitTate = false;
  configuration.tintScale = 1;
  // No stage effect is chosen, but its colour and flashing settings are filled in, so a caller
  // that adds one need not set them.
  configuration.stageEffect = std::nullopt;
  configuration.stageEffectColor = ColorMode::named(ColorMode::Kind::rainbow);
  configuration.stageEffectReduceMotion = false;
  configuration.stageEffectDimFlashing = dimFlashingLights;
  return configuration;
}

// `dimFlashingLights` and `seconds` come from the caller, as neither is read from the model or the
// look.
BoardConfiguration commonOptionPreview(const SignModel& model, const SignLook& look, bool dimFlashingLights,
                                       double seconds) {
  return commonPreview(model.colorMode(), look.materialStyle(), model.scrollSpeedMultiplier(), dimFlashingLights,
                       seconds);
}

}  // namespace lumivane
