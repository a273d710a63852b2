/*
 * Adapts ColorMode for recipes: strings and JSON are parsed by the ColorMode functions and the
 * result is converted, keeping kind and custom colour. Only the spoken labels of the named kinds
 * are held here, in a table searched by kind.
 */
#include "model/look/recipe_color_mode.h"

#include "model/sign/label_text.h"

#include <QtGlobal>

namespace lumivane {
namespace {

using Kind = RecipeColorMode::Kind;

struct SpokenLabel {
  Kind kind;
  LabelText label;
};

// The context in these macros has to match the one given to translated() in accessibilityLabel.
constexpr SpokenLabel kNamedLabels[] = {
    {Kind::white, QT_TRANSLATE_NOOP3("RecipeColorMode", "White LEDs", "VoiceOver: LED color mode")},
    {Kind::warmWhite, QT_TRANSLATE_NOOP3("RecipeColorMode", "Warm white LEDs", "VoiceOver: LED color mode")},
    {Kind::red, QT_TRANSLATE_NOOP3("RecipeColorMode", "Red LEDs", "VoiceOver: LED color mode")},
    {Kind::pink, QT_TRANSLATE_NOOP3("RecipeColorMode", "Pink LEDs", "VoiceOver: LED color mode")},
    {Kind::blue, QT_TRANSLATE_NOOP3("RecipeColorMode", "Blue LEDs", "VoiceOver: LED color mode")},
    {Kind::green, QT_TRANSLATE_NOOP3("RecipeColorMode", "Green LEDs", "VoiceOver: LED color mode")},
    {Kind::rainbow, QT_TRANSLATE_NOOP3("RecipeColorMode", "Rainbow LEDs", "VoiceOver: LED color mode")},
};

}  // namespace

std::optional<RecipeColorMode> RecipeColorMode::fromRawValue(std::string_view raw) {
  // The conversion is explicit, so the value is unwrapped and rebuilt instead of returning the
  // optional itself.
  if (auto mode = ColorMode::fromRawValue(raw)) return RecipeColorMode(*mode);
  return std::nullopt;
}

RecipeColorMode RecipeColorMode::fromJson(const Json& json) {
  return RecipeColorMode(decodeColorModeRawValue(json, "LED color mode"));
}

QString RecipeColorMode::accessibilityLabel() const {
  // Custom matches no row and leaves the loop, so its text is looked up under the ColorMode
  // context.
  for (const auto& named : kNamedLabels) {
    if (named.kind == kind) return named.label.translated("RecipeColorMode");
  }
  // A custom colour is spoken as for the sign: its palette label, or "Custom LED color".
  return ColorMode(*this).accessibilityLabel();
}

}  // namespace lumivane
