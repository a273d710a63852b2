#pragma once

#include "platform/json.h"

#include <algorithm>
#include <cmath>

namespace lumivane::json_writing {

// Whether every number in the tree is finite. The JSON writer turns NaN and infinities into
// null without complaint, so an encoder checks this first and refuses rather than store a
// value that reads back as something else.
inline bool holdsOnlyFiniteNumbers(const Json& json) {
  switch (json.type()) {
    case Json::value_t::number_float:
      return std::isfinite(json.get<double>());
    case Json::value_t::array:
    case Json::value_t::object:
      return std::all_of(json.begin(), json.end(), [](const Json& item) { return holdsOnlyFiniteNumbers(item); });
    default:
      return true;
  }
}

}  // namespace lumivane::json_writing
