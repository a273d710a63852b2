#pragma once

#include "model/json/decoding_error.h"
#include "platform/json.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lumivane {

using Float3 = std::array<float, 3>;
using Float4 = std::array<float, 4>;

// An 8-bit RGB colour: the payload of custom colour modes and board backgrounds, and the
// colour of text-paint gradients.
struct GlyphColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  // Reads "RRGGBB" or "#RRGGBB" (surrounding whitespace ignored, either letter case).
  static std::optional<GlyphColor> fromHex(std::string_view text);
  static GlyphColor fromJson(const Json& json);

  // Six upper-case hexadecimal digits, no "#".
  std::string hexString() const;
  Json toJson() const;
  Float3 rgb() const { return {red / 255.0f, green / 255.0f, blue / 255.0f}; }

  // The four palette colours have names; others have none.
  std::optional<QString> paletteName() const;
  std::optional<QString> paletteLabel() const;

  friend bool operator==(const GlyphColor&, const GlyphColor&) = default;
};

}  // namespace lumivane
