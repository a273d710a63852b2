#pragma once

#include <QStringView>

#include <cstdint>
#include <vector>

namespace lumivane {

// The Unicode bidirectional algorithm over one line of text, taken as a paragraph of its own
// whose direction is that of its first strong character (left to right when it has none).

// The resolved embedding level of each UTF-16 offset of `line`: even levels run left to
// right, odd levels right to left. All zero when the levels cannot be resolved.
std::vector<std::uint8_t> bidiLevels(QStringView line);

// Whether text at an embedding level runs right to left.
inline bool isRightToLeftLevel(std::uint8_t level) { return (level & 1) != 0; }

// The order in which runs of the given levels, listed in text order, stand from left to
// right: element i is the index of the run drawn i-th from the left.
std::vector<std::size_t> visualRunOrder(const std::vector<std::uint8_t>& runLevels);

}  // namespace lumivane
