#pragma once

#include <QtGlobal>

#include <algorithm>

namespace lumivane {

// A span of the editor's text in UTF-16 code units.
struct TextRange {
  qsizetype location = 0;
  qsizetype length = 0;

  qsizetype end() const { return location + length; }
  // The number of code units both spans cover.
  qsizetype overlap(const TextRange& other) const {
    return std::max<qsizetype>(0, std::min(end(), other.end()) - std::max(location, other.location));
  }

  friend bool operator==(const TextRange&, const TextRange&) = default;
};

}  // namespace lumivane
