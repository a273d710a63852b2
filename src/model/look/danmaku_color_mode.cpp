/*
 * Maps a danmaku colour mode between its raw string, its JSON form and the values used to draw,
 * name and speak it. The named kinds share one constant table, searched by raw string when reading
 * and by kind when writing. A custom colour bypasses the table both ways: its hex digits are
 * parsed into customColor, and each output is derived from that payload. No state changes after
 * the list of named modes is first built.
 */
#include "model/look/danmaku_color_mode.h"

#include "model/json/decoding_error.h"
#include "model/sign/label_text.h"

#include <QtGlobal>

namespace lumivane {
namespace {

using Kind = DanmakuColorMode::Kind;

struct NamedCase {
  Kind kind;
  const char* raw;
  const char* shortName;
  Float3 rgb;
  LabelText spokenLabel;
};

// The first macro argument is the translation context and must stay equal to the string passed to
// translated() below, or the lookup searches under another context.
constexpr NamedCase kNamedCases[] = {
    {Kind::white,
     "white",
     "WHITE",
     {1.0f, 0.98f, 0.95f},
     QT_TRANSLATE_NOOP3("DanmakuColorMode", "White LEDs", "VoiceOver: danmaku color")},
    {Kind::warmWhite,
     "warmWhite",
     "WARM",
     {1.0f, 0.82f, 0.52f},
     QT_TRANSLATE_NOOP3("DanmakuColorMode", "Warm white LEDs", "VoiceOver: danmaku color")},
    {Kind::red,
     "red",
     "RED",
     {1.0f, 0.3f, 0.012f},
     QT_TRANSLATE_NOOP3("DanmakuColorMode", "Red LEDs", "VoiceOver: danmaku color")},
    {Kind::pink,
     "pink",
     "PINK",
     {1.0f, 0.28f, 0.62f},
     QT_TRANSLATE_NOOP3("DanmakuColorMode", "Pink LEDs", "VoiceOver: danmaku color")},
    {Kind::blue,
     "blue",
     "BLUE",
     {0.18f, 0.48f, 1.0f},
     QT_TRANSLATE_NOOP3("DanmakuColorMode", "Blue LEDs", "VoiceOver: danmaku color")},
    {Kind::green,
     "green",
     "GREEN",
     {0.18f, 1.0f, 0.32f},
     QT_TRANSLATE_NOOP3("DanmakuColorMode", "Green LEDs", "VoiceOver: danmaku color")},
    // The rainbow lights per cell; its own colour is the red one.
    {Kind::rainbow,
     "rainbow",
     "RAINBOW",
     {1.0f, 0.3f, 0.012f},
     QT_TRANSLATE_NOOP3("DanmakuColorMode", "Rainbow LEDs", "VoiceOver: danmaku color")},
};

// Every kind except custom has a row, so null means custom or a value outside the enumeration.
const NamedCase* namedCase(Kind kind) {
  for (const auto& c : kNamedCases) {
    if (c.kind == kind) return &c;
  }
  return nullptr;
}

constexpr std::string_view kCustomPrefix = "custom:";

}  // namespace

const std::array<DanmakuColorMode, 7>& DanmakuColorMode::namedCases() {
  // Built once, on the first call; later calls return a reference to the same array, which lives
  // until the program ends.
  static const std::array<DanmakuColorMode, 7> cases = [] {
    std::array<DanmakuColorMode, 7> result{};
    for (std::size_t i = 0; i < result.size(); ++i) result[i] = named(kNamedCases[i].kind);
    return result;
  }();
  return cases;
}

std::string customRawValue(const LEDGlyphColor& color) { return "custom:#" + color.hexString(); }

std::optional<DanmakuColorMode> DanmakuColorMode::fromRawValue(std::string_view raw) {
  for (const auto& c : kNamedCases) {
    if (raw == c.raw) return named(c.kind);
  }
  // Reached only when no named string matched exactly; names are case-sensitive, so "White" fails
  // here too, while the hex digits may be in either case.
  if (raw.starts_with(kCustomPrefix)) {
    if (auto color = LEDGlyphColor::fromHex(raw.substr(kCustomPrefix.size()))) return custom(*color);
  }
  return std::nullopt;
}

DanmakuColorMode decodeColorModeRawValue(const Json& json, std::string_view typeName) {
  // The type is tested before get_ref so that a number or null is reported as a type mismatch
  // carrying typeName, apart from the error for an unknown string.
  if (!json.is_string()) throw DecodingError::typeMismatch(std::string(typeName) + " expects a string");
  const auto& raw = json.get_ref<const std::string&>();
  if (auto mode = DanmakuColorMode::fromRawValue(raw)) return *mode;
  throw DecodingError::dataCorrupted("Unknown " + std::string(typeName) + " " + raw);
}

DanmakuColorMode DanmakuColorMode::fromJson(const Json& json) {
  return decodeColorModeRawValue(json, "danmaku color mode");
}

std::string DanmakuColorMode::rawValue() const {
  if (kind == Kind::custom) return customRawValue(customColor);
  return namedCase(kind)->raw;
}

Float3 DanmakuColorMode::rgb() const {
  if (kind == Kind::custom) return customColor.rgb();
  return namedCase(kind)->rgb;
}

Float4 DanmakuColorMode::tintVector() const {
  // Real channels lie between 0 and 1, so -1 cannot be mistaken for a colour. The fourth lane is 0
  // in both results.
  if (kind == Kind::rainbow) return {-1.0f, -1.0f, -1.0f, 0.0f};
  const Float3 c = rgb();
  return {c[0], c[1], c[2], 0.0f};
}

QString DanmakuColorMode::shortName() const {
  if (kind == Kind::custom) return customColor.paletteName().value_or(QStringLiteral("CUSTOM"));
  return QString::fromLatin1(namedCase(kind)->shortName);
}

QString DanmakuColorMode::accessibilityLabel() const {
  if (kind == Kind::custom) {
    // A custom colour equal to a palette entry speaks that entry's label; only the others get the
    // general text.
    if (auto palette = customColor.paletteLabel()) return *palette;
    constexpr LabelText kCustom =
        QT_TRANSLATE_NOOP3("DanmakuColorMode", "Custom LED color", "VoiceOver: custom glyph color");
    return kCustom.translated("DanmakuColorMode");
  }
  return namedCase(kind)->spokenLabel.translated("DanmakuColorMode");
}

}  // namespace lumivane
