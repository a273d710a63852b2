/*
 * Reads and speaks LED colour modes by leaning on DanmakuColorMode. Parsing is done there and the
 * result is converted, so both types accept the same strings. Spoken labels for named kinds come
 * from a table here, under this type's own translation context.
 */
#include "model/look/led_color_mode.h"

#include "model/sign/label_text.h"

#include <QtGlobal>

namespace lumivane {
namespace {

using Kind = LEDColorMode::Kind;

struct SpokenLabel {
  Kind kind;
  LabelText label;
};

// Holds no row for custom; that absence is what sends accessibilityLabel to its fallback. A new
// named kind without a row would also be spoken through DanmakuColorMode.
constexpr SpokenLabel kNamedLabels[] = {
    {Kind::white, QT_TRANSLATE_NOOP3("LEDColorMode", "White LEDs", "VoiceOver: LED color mode")},
    {Kind::warmWhite, QT_TRANSLATE_NOOP3("LEDColorMode", "Warm white LEDs", "VoiceOver: LED color mode")},
    {Kind::red, QT_TRANSLATE_NOOP3("LEDColorMode", "Red LEDs", "VoiceOver: LED color mode")},
    {Kind::pink, QT_TRANSLATE_NOOP3("LEDColorMode", "Pink LEDs", "VoiceOver: LED color mode")},
    {Kind::blue, QT_TRANSLATE_NOOP3("LEDColorMode", "Blue LEDs", "VoiceOver: LED color mode")},
    {Kind::green, QT_TRANSLATE_NOOP3("LEDColorMode", "Green LEDs", "VoiceOver: LED color mode")},
    {Kind::rainbow, QT_TRANSLATE_NOOP3("LEDColorMode", "Rainbow LEDs", "VoiceOver: LED color mode")},
};

}  // namespace

std::optional<LEDColorMode> LEDColorMode::fromRawValue(std::string_view raw) {
  if (auto mode = DanmakuColorMode::fromRawValue(raw)) return LEDColorMode(*mode);
  return std::nullopt;
}

LEDColorMode LEDColorMode::fromJson(const Json& json) {
  // The name passed here appears in both errors, wrong type and unknown string.
  return LEDColorMode(decodeColorModeRawValue(json, "LED color mode"));
}

QString LEDColorMode::accessibilityLabel() const {
  for (const auto& named : kNamedLabels) {
    if (named.kind == kind) return named.label.translated("LEDColorMode");
  }
  // A custom colour is spoken as for the sign: its palette label, or "Custom LED color".
  return DanmakuColorMode(*this).accessibilityLabel();
}

}  // namespace lumivane
