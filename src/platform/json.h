#pragma once

#include <nlohmann/json.hpp>

namespace lumivane {

// Keys keep their insertion order, so encoders write records in a fixed, documented order.
using Json = nlohmann::ordered_json;

}  // namespace lumivane
