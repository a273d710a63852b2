#pragma once

#include "platform/fonts/font_face_info.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace lumivane {

// A face found to draw characters that the chosen face has no glyphs for.
struct FallbackFace {
  FontFaceInfo face;
  bool color = false;  // a colour-glyph face (emoji)

  friend bool operator==(const FallbackFace&, const FallbackFace&) = default;
};

// Per-character font fallback through fontconfig. Thread-safe: every lookup runs under the
// fontconfig session's mutex and is cached there until the registered fonts change.
struct FontFallback {
  // The face that draws the character made of `codePoints` (a user-perceived character
  // without its default-ignorable code points), searched in fontconfig's order of preference
  // for the interface sans-serif: the first face with a glyph for every code point (a colour
  // face first when `preferColor`), else the first face with a glyph for the first code point.
  // No value when no installed face has the first code point, or `codePoints` is empty.
  static std::optional<FallbackFace> faceCovering(std::u32string_view codePoints, bool preferColor);

  // Moves whenever the registered fonts change, so callers that remember fallback answers
  // (per-thread text layouts) know to forget them.
  static std::uint64_t generation();
};

}  // namespace lumivane
