/*
 * Supplies the translated labels for the sign's motion and look settings. Each label overload
 * picks a row from its enum's table by caseIndex and passes it to the shared helper with the
 * enum's translation context. The tables hold English source text, and the translation is looked
 * up on every call.
 */
#include "model/sign/sign_enums.h"

#include "model/sign/label_text.h"

namespace lumivane {
namespace {

// The context must match the one written in the table's QT_TRANSLATE_NOOP3 entries. The macro
// drops it from the stored pair, so a mismatch still compiles but looks the text up under the
// wrong context.
QString translated(const char* context, const LabelText& text) { return text.translated(context); }

// Rows here and in the tables below follow their enum's case order: vertical has index 1 and picks
// "Vertical". Reordering an enum without its table would swap labels with no compile error.
constexpr LabelText kScrollAxisLabels[] = {
    QT_TRANSLATE_NOOP3("ScrollAxis", "Horizontal", "Scroll direction picker"),
    QT_TRANSLATE_NOOP3("ScrollAxis", "Vertical", "Scroll direction picker"),
};
constexpr LabelText kPlaybackModeLabels[] = {
    QT_TRANSLATE_NOOP3("PlaybackMode", "Scrolling", "Playback mode picker"),
    QT_TRANSLATE_NOOP3("PlaybackMode", "Still", "Playback mode picker"),
};
constexpr LabelText kSpeedPresetLabels[] = {
    QT_TRANSLATE_NOOP3("SpeedPreset", "Slow", "Sign composer: slow scroll speed preset"),
    QT_TRANSLATE_NOOP3("SpeedPreset", "Normal", "Sign composer: normal scroll speed preset"),
    QT_TRANSLATE_NOOP3("SpeedPreset", "Fast", "Sign composer: fast scroll speed preset"),
};
constexpr LabelText kTextSizePresetLabels[] = {
    QT_TRANSLATE_NOOP3("TextSizePreset", "Small", "Sign composer: small text size preset"),
    QT_TRANSLATE_NOOP3("TextSizePreset", "Medium", "Sign composer: medium text size preset"),
    QT_TRANSLATE_NOOP3("TextSizePreset", "Large", "Sign composer: large text size preset"),
};
// matrixRain, for example, has index 6 and picks "Matrix". The same index is the number
// effectNumber returns, so moving a case affects both this table and the shaders.
constexpr LabelText kTextEffectLabels[] = {
    QT_TRANSLATE_NOOP3("TextEffect", "Off", "Danmaku text effect: none"),
    QT_TRANSLATE_NOOP3("TextEffect", "Blink", "Danmaku text effect: blink"),
    QT_TRANSLATE_NOOP3("TextEffect", "Fade", "Danmaku text effect: fade"),
    QT_TRANSLATE_NOOP3("TextEffect", "Spark", "Danmaku text effect: spark"),
    QT_TRANSLATE_NOOP3("TextEffect", "Flame", "Danmaku text effect: flame"),
    QT_TRANSLATE_NOOP3("TextEffect", "Wave", "Danmaku text effect: wave"),
    QT_TRANSLATE_NOOP3("TextEffect", "Matrix", "Danmaku text effect: matrix rain"),
    QT_TRANSLATE_NOOP3("TextEffect", "Glitch", "Danmaku text effect: glitch"),
};
constexpr LabelText kNoTextEffect =
    QT_TRANSLATE_NOOP3("TextEffect", "No text effect", "VoiceOver: danmaku text effect off");

}  // namespace

QString label(ScrollAxis value) { return translated("ScrollAxis", kScrollAxisLabels[caseIndex(value)]); }
QString label(PlaybackMode value) { return translated("PlaybackMode", kPlaybackModeLabels[caseIndex(value)]); }
QString label(SpeedPreset value) { return translated("SpeedPreset", kSpeedPresetLabels[caseIndex(value)]); }
QString label(TextSizePreset value) { return translated("TextSizePreset", kTextSizePresetLabels[caseIndex(value)]); }
QString label(TextEffect value) { return translated("TextEffect", kTextEffectLabels[caseIndex(value)]); }

QString accessibilityLabel(TextEffect value) {
  // The visible label for none is "Off", which heard alone does not tell what is off; other
  // effects are spoken by their visible label.
  if (value == TextEffect::none) return translated("TextEffect", kNoTextEffect);
  return label(value);
}

}  // namespace lumivane
