#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

namespace lumivane {

// The board picture shared by every request of one board frame interval: however many remote
// pages ask at once, the board is drawn and encoded at most once per interval, and every
// request in it gets the same bytes under the same entity tag. A picture with the bytes of the
// previous one keeps its tag, so a page whose board stands still is answered "not modified".
class BoardPNGCache {
 public:
  // The board renderer's default frame interval.
  static constexpr double kFrameIntervalSeconds = 1.0 / 30;

  struct Picture {
    QByteArray png;
    QByteArray entityTag;  // quoted, as sent in the ETag header
  };

  // The picture made within the interval before `now` (monotonic seconds), else the one
  // `render` makes now; none when it makes none (which is not kept: the next request tries).
  std::optional<Picture> picture(double now, const std::function<std::optional<QByteArray>()>& render);

 private:
  std::optional<Picture> picture_;
  double madeAt_ = 0;
};

}  // namespace lumivane
