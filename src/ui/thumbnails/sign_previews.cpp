#include "ui/thumbnails/sign_previews.h"

#include "content/saved_sign.h"
#include "model/look/sign_look.h"
#include "model/look/text_effect_parameters.h"
#include "model/sign/sign_model.h"
#include "render/board/board_sign.h"
#include "text/installed_fonts.h"
#include "ui/thumbnails/preview_common.h"

namespace lumivane {
namespace {

// Saved signs preview their text a little larger than they show it.
constexpr double kSavedSignTextScaleFactor = 1.25;
const Float3 kBlack{0, 0, 0};

void setTextEffect(BoardConfiguration& configuration, TextEffect effect, double seconds) {
  configuration.liveTextEffect = effect;
  configuration.textEffectUniform = textEffectShaderParameters(false, effect, seconds, kBlack);
  configuration.textEffectNeedsClock = effect != TextEffect::none;
}

// The size tiles' boards have cells half as large as the other previews'. At the common pitch a
// tile is 14 cells tall, and the small and medium scales both set capitals under the 5 cells
// that text on a grid is raised to, so their tiles looked the same. At half the pitch the small
// tile's capitals stand about 5 cells tall, the medium's about 9 and the large's about 14, as
// far apart as the sizes are.
constexpr double kSizePreviewLEDPitch = kPreviewLEDPitch / 2;

double previewTextScale(TextSizePreset preset) {
  switch (preset) {
    case TextSizePreset::small:
      return 1.5;
    case TextSizePreset::medium:
      return 2.5;
    case TextSizePreset::large:
      return 4.0;
  }
  return kPreviewTextScale;
}

}  // namespace

BoardConfiguration optionPreview(const SignModel& model, const SignLook& look, bool reduceMotion,
                                 bool dimFlashingLights, const OptionTile& tile, double seconds) {
  if (const auto* effect = std::get_if<EffectChoice>(&tile.value);
      effect && effect->kind() == EffectChoice::Kind::bouncingBalls) {
    return ballsPreview(model, look, dimFlashingLights);
  }
  BoardConfiguration configuration = commonOptionPreview(model, look, dimFlashingLights, seconds);
  std::visit(
      [&](const auto& value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, MaterialStyle>) {
          configuration.materialStyle = value;
        } else if constexpr (std::is_same_v<Value, ColorMode>) {
          setPreviewColor(configuration, value);
        } else if constexpr (std::is_same_v<Value, PlaybackMode>) {
          configuration.playbackMode = value;
          configuration.scrollAxis = ScrollAxis::horizontal;
        } else if constexpr (std::is_same_v<Value, ScrollAxis>) {
          configuration.playbackMode = PlaybackMode::scrolling;
          configuration.scrollAxis = value;
        } else if constexpr (std::is_same_v<Value, TextSizePreset>) {
          configuration.textScale = previewTextScale(value);
          configuration.ledPitch = kSizePreviewLEDPitch;
        } else if constexpr (std::is_same_v<Value, EffectChoice>) {
          // Reduce motion shows every effect tile without its effect.
          if (!reduceMotion) setTextEffect(configuration, value.textEffect(), seconds);
        } else if constexpr (std::is_same_v<Value, DynamicOverlayKind>) {
          configuration.message = overlaySampleText(value);
        }
      },
      tile.value);
  return configuration;
}

QString overlaySampleText(DynamicOverlayKind kind) {
  switch (kind) {
    case DynamicOverlayKind::none:
      return {};
    case DynamicOverlayKind::clock:
      return QStringLiteral("12:34");
    case DynamicOverlayKind::number:
      return QStringLiteral("42");
    case DynamicOverlayKind::countdown:
      return QStringLiteral("5:00");
    case DynamicOverlayKind::stopwatch:
      return QStringLiteral("0:42");
  }
  return {};
}

BoardConfiguration savedSignPreview(const SavedSign& sign, InstalledFonts& fonts, const QString& fallbackText,
                                    bool reduceMotion, bool dimFlashingLights, double seconds) {
  BoardSign shown;
  // The text applying the sign would show: a stored message (a file edited by hand, say) may be
  // longer than any the board takes, and the preview draws it on every frame.
  shown.message = sign.message.isEmpty() ? fallbackText : SignModel::normalizeMessage(sign.message);
  shown.colorMode = sign.colorMode;
  shown.textEffect = sign.textEffect;
  shown.playbackMode = sign.playbackMode;
  shown.scrollAxis = sign.scrollAxis;
  shown.scrollSpeedMultiplier = sign.scrollSpeedMultiplier;
  shown.textScale = sign.textScale;
  shown.isMirrored = sign.isMirrored;
  shown.materialStyle = sign.materialStyle;
  FontSelection font = fonts.selection(sign.fontId);
  shown.fontSelection =
      font.postScriptName ? std::move(font) : regularPreviewFont(QString::fromLatin1(kSavedPreviewFontId));
  shown.reduceMotion = reduceMotion;
  shown.dimFlashingLights = dimFlashingLights;

  BoardSurfaceInputs surface;
  surface.showsLEDFrame = false;
  surface.ledPitch = kPreviewLEDPitch;
  surface.textScale = sign.textScale * kSavedSignTextScaleFactor;
  surface.timestamp = seconds;
  surface.ambientFrameInterval = kPreviewFrameInterval;
  BoardConfiguration configuration = boardConfigurationFromSign(shown, surface);
  configuration.objectFrameInterval = kPreviewObjectFrameInterval;
  configuration.isCameraSafe = true;
  return configuration;
}

BoardConfiguration presetPreview(const QString& text, const SignModel& model, const SignLook& look,
                                 bool dimFlashingLights, double seconds) {
  BoardConfiguration configuration = commonOptionPreview(model, look, dimFlashingLights, seconds);
  configuration.message = text;
  return configuration;
}

}  // namespace lumivane
