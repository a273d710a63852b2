#pragma once

#include "platform/json.h"

#include <utility>
#include <vector>

namespace lumivane {

// Whether arrays and objects in `json` nest deeper than `maxDepth` levels (a scalar is level 0).
// The parser copes with any depth, but copying and writing a value recurse once per level, so a
// hostile file nested tens of thousands deep would overflow the stack there. Walks with its own
// stack.
inline bool jsonNestsDeeperThan(const Json& json, int maxDepth) {
  std::vector<std::pair<const Json*, int>> pending{{&json, 0}};
  while (!pending.empty()) {
    const auto [value, depth] = pending.back();
    pending.pop_back();
    if (!value->is_structured()) continue;
    if (depth + 1 > maxDepth) return true;
    for (const Json& child : *value) pending.emplace_back(&child, depth + 1);
  }
  return false;
}

}  // namespace lumivane
