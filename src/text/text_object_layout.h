#pragma once

#include <cstdint>
#include <optional>

namespace lumivane {

// How an LED object's text is set vertically: the number of characters per column, and
// whether the object is mirrored (which the text mask ignores; the compositor mirrors).
struct TextObjectLayout {
  // Column lengths accepted when a layout is read.
  static constexpr std::int64_t kMinRows = 1;
  static constexpr std::int64_t kMaxRows = 4096;

  std::optional<std::int64_t> rows;  // set vertically with this many characters per column; horizontal when absent
  bool mirrored = false;

  friend bool operator==(const TextObjectLayout&, const TextObjectLayout&) = default;
};

}  // namespace lumivane
