#pragma once

#include <string>
#include <string_view>

// Cache keys made of parts that can never run together: each part is written as its UTF-8 byte
// count, ":" and itself.

namespace lumivane {

void appendKeyPart(std::string& key, std::string_view part);

// The shortest text that reads back to the same double; a whole number gets ".0" (320 is
// "320.0").
std::string keyNumberText(double value);

}  // namespace lumivane
