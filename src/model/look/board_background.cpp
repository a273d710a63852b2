/*
 * Maps board backgrounds to their stored string, plain colour and spoken label through one table,
 * with custom colours handled apart because their string carries the colour itself. Reading tries
 * the table, then an older spelling, then the custom prefix; the JSON reader turns a failed match
 * into an exception, while the raw string reader gives no value. Writing, colour and label test
 * for custom first and look up the rest by kind.
 */
#include "model/look/board_background.h"

#include "model/json/decoding_error.h"
#include "model/look/color_mode.h"
#include "model/sign/label_text.h"

namespace lumivane {
namespace {

using Kind = BoardBackground::Kind;

struct NamedBackground {
  Kind kind;
  const char* raw;
  GlyphColor color;
  LabelText label;
};

// Holds a row for every kind except custom. A new kind needs a row too, or it is written, coloured
// and labelled as black. The labels are only marked for translation here; label() translates them
// when called, under the same context name.
constexpr NamedBackground kNamed[] = {
    {Kind::black,
     "black",
     {0, 0, 0},
     QT_TRANSLATE_NOOP3("BoardBackground", "Black board", "VoiceOver: board background")},
    {Kind::navyBlack,
     "navyBlack",
     {6, 10, 22},
     QT_TRANSLATE_NOOP3("BoardBackground", "Navy-black board", "VoiceOver: board background")},
    {Kind::charcoal,
     "charcoal",
     {18, 18, 20},
     QT_TRANSLATE_NOOP3("BoardBackground", "Charcoal board", "VoiceOver: board background")},
    {Kind::studioBlue,
     "studioBlue",
     {4, 12, 36},
     QT_TRANSLATE_NOOP3("BoardBackground", "Studio blue board", "VoiceOver: board background")},
    {Kind::burgundy,
     "burgundy",
     {32, 6, 10},
     QT_TRANSLATE_NOOP3("BoardBackground", "Burgundy board", "VoiceOver: board background")},
    {Kind::forest,
     "forest",
     {4, 18, 10},
     QT_TRANSLATE_NOOP3("BoardBackground", "Forest board", "VoiceOver: board background")},
    {Kind::indigo,
     "indigo",
     {14, 8, 36},
     QT_TRANSLATE_NOOP3("BoardBackground", "Indigo board", "VoiceOver: board background")},
    {Kind::ambientNoise,
     "ambientNoise",
     {0, 0, 0},
     QT_TRANSLATE_NOOP3("BoardBackground", "Ambient board", "VoiceOver: board background")},
    {Kind::discoWall,
     "discoWall",
     {0, 0, 0},
     QT_TRANSLATE_NOOP3("BoardBackground", "Disco wall board", "VoiceOver: board background")},
    {Kind::crossScan,
     "crossScan",
     {0, 0, 0},
     QT_TRANSLATE_NOOP3("BoardBackground", "Matrix grid", "VoiceOver: board background")},
    {Kind::graphicEQ,
     "graphicEQ",
     {0, 0, 0},
     QT_TRANSLATE_NOOP3("BoardBackground", "EQ", "VoiceOver: board background")},
};

// A kind without a row, custom included, gets the first row, which is why callers deal with custom
// before calling this.
const NamedBackground& namedBackground(Kind kind) {
  for (const auto& b : kNamed) {
    if (b.kind == kind) return b;
  }
  return kNamed[0];
}

constexpr std::string_view kCustomPrefix = "custom:";

}  // namespace

std::optional<BoardBackground> BoardBackground::fromRawValue(std::string_view raw) {
  for (const auto& b : kNamed) {
    if (raw == b.raw) return named(b.kind);
  }
  if (raw == "matrixGrid") return named(Kind::crossScan);
  // Only the text after the seven-character prefix goes to fromHex; if that is no colour, the
  // function falls through to no value.
  if (raw.starts_with(kCustomPrefix)) {
    if (auto color = GlyphColor::fromHex(raw.substr(kCustomPrefix.size()))) return custom(*color);
  }
  return std::nullopt;
}

BoardBackground BoardBackground::fromJson(const Json& json) {
  // Tested before get_ref, which would otherwise throw the JSON library's own type error instead
  // of a DecodingError.
  if (!json.is_string()) throw DecodingError::typeMismatch("board background expects a string");
  const auto& raw = json.get_ref<const std::string&>();
  if (auto background = fromRawValue(raw)) return *background;
  throw DecodingError::dataCorrupted("Unknown board background " + raw);
}

std::string BoardBackground::rawValue() const {
  if (kind == Kind::custom) return customRawValue(customColor);
  return namedBackground(kind).raw;
}

Float3 BoardBackground::color() const {
  if (kind == Kind::custom) return customColor.rgb();
  return namedBackground(kind).color.rgb();
}

QString BoardBackground::label() const {
  if (kind == Kind::custom) {
    constexpr LabelText kCustom =
        QT_TRANSLATE_NOOP3("BoardBackground", "Custom board color", "VoiceOver: custom board background");
    return kCustom.translated("BoardBackground");
  }
  return namedBackground(kind).label.translated("BoardBackground");
}

}  // namespace lumivane
