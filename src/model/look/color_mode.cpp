/*
 * Converts a colour mode to and from its stored string and gives its float colours, badge name and
 * spoken label. One table holds these values for the named kinds. The custom kind has no row, so
 * the output methods answer it from customColor before they search the table. Reading tries the
 * table first and the custom prefix second; a failed match is an empty optional in fromRawValue
 * and becomes an exception only on the JSON route.
 */
#include "model/look/color_mode.h"

#include "model/json/decoding_error.h"
#include "model/sign/label_text.h"

#include <QtGlobal>

namespace lumivane {
namespace {

using Kind = ColorMode::Kind;

struct NamedCase {
  Kind kind;
  const char* raw;
  const char* shortName;
  Float3 rgb;
  LabelText spokenLabel;
};

// Rows follow the order of Kind without custom. namedCases copies that order, so moving a row here
// moves its entry there.
constexpr NamedCase kNamedCases[] = {
    {Kind::white,
     "white",
     "WHITE",
     {1.0f, 0.98f, 0.95f},
     QT_TRANSLATE_NOOP3("ColorMode", "White LEDs", "VoiceOver: danmaku color")},
    {Kind::warmWhite,
     "warmWhite",
     "WARM",
     {1.0f, 0.82f, 0.52f},
     QT_TRANSLATE_NOOP3("ColorMode", "Warm white LEDs", "VoiceOver: danmaku color")},
    {Kind::red,
     "red",
     "RED",
     {1.0f, 0.3f, 0.012f},
     QT_TRANSLATE_NOOP3("ColorMode", "Red LEDs", "VoiceOver: danmaku color")},
    {Kind::pink,
     "pink",
     "PINK",
     {1.0f, 0.28f, 0.62f},
     QT_TRANSLATE_NOOP3("ColorMode", "Pink LEDs", "VoiceOver: danmaku color")},
    {Kind::blue,
     "blue",
     "BLUE",
     {0.18f, 0.48f, 1.0f},
     QT_TRANSLATE_NOOP3("ColorMode", "Blue LEDs", "VoiceOver: danmaku color")},
    {Kind::green,
     "green",
     "GREEN",
     {0.18f, 1.0f, 0.32f},
     QT_TRANSLATE_NOOP3("ColorMode", "Green LEDs", "VoiceOver: danmaku color")},
    // The rainbow lights per cell; its own colour is the red one.
    {Kind::rainbow,
     "rainbow",
     "RAINBOW",
     {1.0f, 0.3f, 0.012f},
     QT_TRANSLATE_NOOP3("ColorMode", "Rainbow LEDs", "VoiceOver: danmaku color")},
};

// Linear search that gives null for custom, so a caller that dereferences the result must have
// dealt with custom first.
const NamedCase* namedCase(Kind kind) {
  for (const auto& c : kNamedCases) {
    if (c.kind == kind) return &c;
  }
  return nullptr;
}

constexpr std::string_view kCustomPrefix = "custom:";

}  // namespace

const std::array<ColorMode, 7>& ColorMode::namedCases() {
  static const std::array<ColorMode, 7> cases = [] {
    std::array<ColorMode, 7> result{};
    // The size 7 is written by hand and must equal the number of table rows: with fewer rows this
    // index would run past the table, with more the extra ones would be left out.
    for (std::size_t i = 0; i < result.size(); ++i) result[i] = named(kNamedCases[i].kind);
    return result;
  }();
  return cases;
}

std::string customRawValue(const GlyphColor& color) { return "custom:#" + color.hexString(); }

std::optional<ColorMode> ColorMode::fromRawValue(std::string_view raw) {
  for (const auto& c : kNamedCases) {
    if (raw == c.raw) return named(c.kind);
  }
  // The prefix ends before the "#", which fromHex treats as optional, so "custom:ff8800" is read
  // as well and is written back as "custom:#FF8800".
  if (raw.starts_with(kCustomPrefix)) {
    if (auto color = GlyphColor::fromHex(raw.substr(kCustomPrefix.size()))) return custom(*color);
  }
  return std::nullopt;
}

ColorMode decodeColorModeRawValue(const Json& json, std::string_view typeName) {
  if (!json.is_string()) throw DecodingError::typeMismatch(std::string(typeName) + " expects a string");
  const auto& raw = json.get_ref<const std::string&>();
  if (auto mode = ColorMode::fromRawValue(raw)) return *mode;
  throw DecodingError::dataCorrupted("Unknown " + std::string(typeName) + " " + raw);
}

ColorMode ColorMode::fromJson(const Json& json) { return decodeColorModeRawValue(json, "danmaku color mode"); }

std::string ColorMode::rawValue() const {
  if (kind == Kind::custom) return customRawValue(customColor);
  return namedCase(kind)->raw;
}

Float3 ColorMode::rgb() const {
  if (kind == Kind::custom) return customColor.rgb();
  return namedCase(kind)->rgb;
}

Float4 ColorMode::tintVector() const {
  // Has to come before rgb(), which answers the rainbow with its red row and would lose the -1
  // marker.
  if (kind == Kind::rainbow) return {-1.0f, -1.0f, -1.0f, 0.0f};
  const Float3 c = rgb();
  return {c[0], c[1], c[2], 0.0f};
}

QString ColorMode::shortName() const {
  if (kind == Kind::custom) return customColor.paletteName().value_or(QStringLiteral("CUSTOM"));
  return QString::fromLatin1(namedCase(kind)->shortName);
}

QString ColorMode::accessibilityLabel() const {
  if (kind == Kind::custom) {
    if (auto palette = customColor.paletteLabel()) return *palette;
    constexpr LabelText kCustom = QT_TRANSLATE_NOOP3("ColorMode", "Custom LED color", "VoiceOver: custom glyph color");
    return kCustom.translated("ColorMode");
  }
  return namedCase(kind)->spokenLabel.translated("ColorMode");
}

}  // namespace lumivane
