#pragma once

#include "model/json/raw_enum.h"

#include <QString>

namespace lumivane {

// What the sign shows instead of its message.
enum class DynamicOverlayKind { none, clock, number, countdown, stopwatch };

template <>
struct RawEnumCases<DynamicOverlayKind> {
  using E = DynamicOverlayKind;
  static constexpr std::array cases = {std::pair{E::none, "none"}, std::pair{E::clock, "clock"},
                                       std::pair{E::number, "number"}, std::pair{E::countdown, "countdown"},
                                       std::pair{E::stopwatch, "stopwatch"}};
};

QString label(DynamicOverlayKind kind);
inline bool usesTimer(DynamicOverlayKind kind) {
  return kind == DynamicOverlayKind::countdown || kind == DynamicOverlayKind::stopwatch;
}

// Stored overlay kinds are read leniently: any unknown string is none; a value that is not
// a string is a decoding error.
DynamicOverlayKind decodeDynamicOverlayKind(const Json& json);

}  // namespace lumivane
