#pragma once

#include "text/text_mask.h"

#include <QString>
#include <QUuid>

#include <array>
#include <memory>
#include <optional>

namespace lumivane {

// One comment in the feed. Shared (std::shared_ptr) by the feed's lists and the ink, and written
// only on the main thread: the masks arrive there after rendering, possibly once the comment has
// left the lists, where the write no longer shows anywhere.
struct AudienceActiveComment {
  QUuid id;
  int slot = 0;  // lane (overlay, ticker, banner) or column 0...5 (rise)
  QString text;  // sanitised, at most 20 characters
  std::array<float, 3> tint{};
  // The comment's own progress, advanced by the feed's tick: surface widths crossed (lane
  // modes), surface heights climbed (rise), or the banner's run.
  double traveled = 0;
  // Drawn with the thin overlay font for the overlay windows, and with the sign font for boards;
  // absent until both are rendered.
  std::shared_ptr<const TextMask> overlayMask;
  std::shared_ptr<const TextMask> signMask;
  double aspect = 0;  // width / height of the wider mask; 0 until the masks are stored
};

}  // namespace lumivane
