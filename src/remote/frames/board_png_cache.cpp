#include "remote/frames/board_png_cache.h"

#include "platform/sha256.h"

namespace lumivane {

std::optional<BoardPNGCache::Picture> BoardPNGCache::recent(double now) const {
  // A clock that went back (a test's, or a suspended machine's) does not keep an old picture.
  if (picture_ && now >= madeAt_ && now < madeAt_ + kFrameIntervalSeconds) return picture_;
  return std::nullopt;
}

BoardPNGCache::Picture BoardPNGCache::keep(double now, QByteArray png) {
  if (!picture_ || picture_->png != png) {
    QByteArray entityTag = '"' + sha256HexDigest(png).left(32).toLatin1() + '"';
    picture_ = Picture{std::move(png), std::move(entityTag)};
  }
  madeAt_ = now;
  return *picture_;
}

}  // namespace lumivane
