#pragma once

#include <QByteArray>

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

  // The picture kept within the interval before `now` (monotonic seconds); none when there is
  // none, and a new one should be drawn.
  std::optional<Picture> recent(double now) const;
  // Keeps `png`, drawn at `now`, and returns it under its tag: the tag of the picture before
  // when the bytes are the same.
  Picture keep(double now, QByteArray png);

 private:
  std::optional<Picture> picture_;
  double madeAt_ = 0;
};

}  // namespace lumivane
