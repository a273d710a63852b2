#pragma once

#include "model/json/raw_enum.h"

#include <QString>

namespace lumivane {

// How audience comments cross a surface: four lanes right to left, one ticker strip near the
// bottom, six columns rising and fading, or one banner at a time in a letterbox bar.
// Stored by raw value; the cases are listed (and offered) in this order.
enum class AudienceCommentMode { overlay, ticker, rise, banner };

template <>
struct RawEnumCases<AudienceCommentMode> {
  using E = AudienceCommentMode;
  static constexpr std::array cases = {std::pair{E::overlay, "overlay"}, std::pair{E::ticker, "ticker"},
                                       std::pair{E::rise, "rise"}, std::pair{E::banner, "banner"}};
};

// The localised title of the mode picker ("Lanes", "Ticker", "Float", "Banner").
QString title(AudienceCommentMode mode);

}  // namespace lumivane
