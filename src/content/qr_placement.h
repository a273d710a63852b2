#pragma once

#include "model/json/raw_enum.h"

namespace lumivane {

// Where the QR code goes on the board: a card at the bottom-left, or filling the board.
enum class QRPlacement { corner, full };

template <>
struct RawEnumCases<QRPlacement> {
  using E = QRPlacement;
  static constexpr std::array cases = {std::pair{E::corner, "corner"}, std::pair{E::full, "full"}};
};

}  // namespace lumivane
