#pragma once

#include "platform/date.h"

#include <optional>
#include <string_view>

namespace lumivane {

// The publication time of a sticker or symbol definition: exactly "YYYY-MM-DDTHH:MM:SSZ", with
// optionally a point and fraction digits before the "Z", read as UTC. The date must exist
// (years 0001 to 9999 of the Gregorian calendar, 30 February does not) and so must the time
// (hour 24 and second 60 do not). Nothing for any other text. Safe on any thread.
std::optional<Date> parsePublishedAtTimestamp(std::string_view text);

}  // namespace lumivane
