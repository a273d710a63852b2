/*
 * Parses, formats and names 8-bit RGB colours. Hex text is reduced to one 24-bit number and split
 * into channels, while JSON supplies each channel under its own key. Names come from a small
 * palette matched by exact equality, so a colour one step away from an entry has no name.
 */
#include "model/look/glyph_color.h"

#include "model/json/json_reading.h"
#include "platform/localization.h"

#include <QtGlobal>

#include <cstdio>

namespace lumivane {
namespace {

struct PaletteEntry {
  GlyphColor color;
  const char* shortName;
  const char* label;
};

constexpr PaletteEntry kPalette[] = {
    {{255, 136, 0}, "ORANGE", QT_TRANSLATE_NOOP("GlyphColor", "Orange LEDs")},
    {{173, 102, 255}, "PURPLE", QT_TRANSLATE_NOOP("GlyphColor", "Purple LEDs")},
    {{0, 200, 255}, "CYAN", QT_TRANSLATE_NOOP("GlyphColor", "Cyan LEDs")},
    {{255, 230, 0}, "YELLOW", QT_TRANSLATE_NOOP("GlyphColor", "Yellow LEDs")},
};

const PaletteEntry* paletteEntry(const GlyphColor& color) {
  for (const auto& entry : kPalette) {
    if (entry.color == color) return &entry;
  }
  return nullptr;
}

// Takes ASCII digits only and gives -1 for other characters, so full-width digits are rejected.
int hexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return -1;
}

// Reads one channel as an 8-bit integer; the key is passed on a second time for the check that a
// value is present.
std::uint8_t channel(const Json& object, const char* key) {
  return json_reading::requiredValue(json_reading::optionalIntegerOf<std::uint8_t>(object, key), key);
}

}  // namespace

std::optional<GlyphColor> GlyphColor::fromHex(std::string_view text) {
  QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
  // Whitespace is trimmed first, so " #FF8800 " works. Just one "#" is removed; a second one stays
  // and fails as a digit.
  if (s.startsWith(QLatin1Char('#'))) s.remove(0, 1);
  // Six characters, where a sign counts as one of them (as an integer parser reads it).
  if (s.size() != 6) return std::nullopt;
  bool negative = false;
  qsizetype start = 0;
  if (s[0] == QLatin1Char('+') || s[0] == QLatin1Char('-')) {
    negative = s[0] == QLatin1Char('-');
    start = 1;
  }
  // At most six digits are added, so the number stays within 24 bits and cannot overflow. "+12345"
  // has five digits and gives 0x012345, that is 1, 35, 69.
  std::uint32_t number = 0;
  for (qsizetype i = start; i < s.size(); ++i) {
    const int digit = hexDigit(s[i]);
    if (digit < 0) return std::nullopt;
    number = number * 16 + static_cast<std::uint32_t>(digit);
  }
  // An unsigned parse accepts a minus sign only in front of zero.
  if (negative && number != 0) return std::nullopt;
  // Red is the top byte: 0xFF8800 splits into 255, 136 and 0, the palette's orange.
  return GlyphColor{static_cast<std::uint8_t>((number >> 16) & 0xFF), static_cast<std::uint8_t>((number >> 8) & 0xFF),
                    static_cast<std::uint8_t>(number & 0xFF)};
}

GlyphColor GlyphColor::fromJson(const Json& json) {
  // Braces evaluate from left to right, so red is read first and blue last.
  return {channel(json, "red"), channel(json, "green"), channel(json, "blue")};
}

std::string GlyphColor::hexString() const {
  // Six digits and the closing zero need seven bytes. The two-digit padding keeps the length
  // fixed: 0, 200, 255 gives "00C8FF".
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", red, green, blue);
  return buffer;
}

Json GlyphColor::toJson() const { return Json{{"red", red}, {"green", green}, {"blue", blue}}; }

std::optional<QString> GlyphColor::paletteName() const {
  if (const auto* entry = paletteEntry(*this)) return QString::fromLatin1(entry->shortName);
  return std::nullopt;
}

std::optional<QString> GlyphColor::paletteLabel() const {
  if (const auto* entry = paletteEntry(*this)) return Localization::text("GlyphColor", entry->label, nullptr);
  return std::nullopt;
}

}  // namespace lumivane
