#pragma once

#include "platform/json.h"

#include <QByteArray>

#include <cstddef>
#include <string_view>

namespace lumivane {

// Deep enough for every document the application writes or exchanges.
inline constexpr int kMaxJsonNestingDepth = 256;

// The JSON value of `text`, or a discarded value (`is_discarded()`) when `text` is not JSON or
// nests arrays and objects deeper than `maxDepth` levels (a scalar is level 0). The one way the
// application parses JSON it did not bundle: copying a value recurses once per level, and an
// ordered object copies its members as they are added while the parser builds it, so a file or
// message nested tens of thousands deep would overflow the stack inside the parser itself. The
// depth is checked first, in a pass that builds nothing.
Json parseJson(std::string_view text, int maxDepth = kMaxJsonNestingDepth);
inline Json parseJson(const QByteArray& text, int maxDepth = kMaxJsonNestingDepth) {
  return parseJson(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), maxDepth);
}

}  // namespace lumivane
