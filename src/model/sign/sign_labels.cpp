#include "model/sign/sign_enums.h"

#include "model/sign/label_text.h"

namespace lumivane {
namespace {

QString translated(const char* context, const LabelText& text) { return text.translated(context); }

constexpr LabelText kScrollAxisLabels[] = {
    QT_TRANSLATE_NOOP3("DanmakuScrollAxis", "Horizontal", "Scroll direction picker"),
    QT_TRANSLATE_NOOP3("DanmakuScrollAxis", "Vertical", "Scroll direction picker"),
};
constexpr LabelText kPlaybackModeLabels[] = {
    QT_TRANSLATE_NOOP3("DanmakuPlaybackMode", "Scrolling", "Playback mode picker"),
    QT_TRANSLATE_NOOP3("DanmakuPlaybackMode", "Still", "Playback mode picker"),
};
constexpr LabelText kSpeedPresetLabels[] = {
    QT_TRANSLATE_NOOP3("DanmakuSpeedPreset", "Slow", "Sign composer: slow scroll speed preset"),
    QT_TRANSLATE_NOOP3("DanmakuSpeedPreset", "Normal", "Sign composer: normal scroll speed preset"),
    QT_TRANSLATE_NOOP3("DanmakuSpeedPreset", "Fast", "Sign composer: fast scroll speed preset"),
};
constexpr LabelText kTextSizePresetLabels[] = {
    QT_TRANSLATE_NOOP3("DanmakuTextSizePreset", "Small", "Sign composer: small text size preset"),
    QT_TRANSLATE_NOOP3("DanmakuTextSizePreset", "Medium", "Sign composer: medium text size preset"),
    QT_TRANSLATE_NOOP3("DanmakuTextSizePreset", "Large", "Sign composer: large text size preset"),
};
constexpr LabelText kTextEffectLabels[] = {
    QT_TRANSLATE_NOOP3("DanmakuTextEffect", "Off", "Danmaku text effect: none"),
    QT_TRANSLATE_NOOP3("DanmakuTextEffect", "Blink", "Danmaku text effect: blink"),
    QT_TRANSLATE_NOOP3("DanmakuTextEffect", "Fade", "Danmaku text effect: fade"),
    QT_TRANSLATE_NOOP3("DanmakuTextEffect", "Spark", "Danmaku text effect: spark"),
    QT_TRANSLATE_NOOP3("DanmakuTextEffect", "Flame", "Danmaku text effect: flame"),
    QT_TRANSLATE_NOOP3("DanmakuTextEffect", "Wave", "Danmaku text effect: wave"),
    QT_TRANSLATE_NOOP3("DanmakuTextEffect", "Matrix", "Danmaku text effect: matrix rain"),
    QT_TRANSLATE_NOOP3("DanmakuTextEffect", "Glitch", "Danmaku text effect: glitch"),
};
constexpr LabelText kNoTextEffect =
    QT_TRANSLATE_NOOP3("DanmakuTextEffect", "No text effect", "VoiceOver: danmaku text effect off");

}  // namespace

QString label(DanmakuScrollAxis value) { return translated("DanmakuScrollAxis", kScrollAxisLabels[caseIndex(value)]); }
QString label(DanmakuPlaybackMode value) {
  return translated("DanmakuPlaybackMode", kPlaybackModeLabels[caseIndex(value)]);
}
QString label(DanmakuSpeedPreset value) {
  return translated("DanmakuSpeedPreset", kSpeedPresetLabels[caseIndex(value)]);
}
QString label(DanmakuTextSizePreset value) {
  return translated("DanmakuTextSizePreset", kTextSizePresetLabels[caseIndex(value)]);
}
QString label(DanmakuTextEffect value) { return translated("DanmakuTextEffect", kTextEffectLabels[caseIndex(value)]); }

QString accessibilityLabel(DanmakuTextEffect value) {
  if (value == DanmakuTextEffect::none) return translated("DanmakuTextEffect", kNoTextEffect);
  return label(value);
}

}  // namespace lumivane
