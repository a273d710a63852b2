#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumivane {

// A colour of a sticker's palette: four components, each valid within 0...1.
struct StickerColor {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  // "#RRGGBB" or "#RRGGBBAA", digits in either case, white space and newlines around it
  // ignored; each pair n gives n / 255, and alpha is 1 without its pair. Nothing for any other
  // text.
  static std::optional<StickerColor> fromHex(std::string_view text);

  // "#" and lower-case digit pairs of red, green, blue, and alpha unless its byte is 255. Each
  // component is first clamped to 0...1 (NaN gives 0), scaled by 255 and rounded half away from
  // zero.
  std::string hexString() const;

  // Every component finite and within 0...1 (-0 counts as 0).
  bool isValid() const;

  friend bool operator==(const StickerColor&, const StickerColor&) = default;
};

}  // namespace lumivane
