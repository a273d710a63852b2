#include "remote/frames/board_png_cache.h"

#include "platform/sha256.h"

namespace lumivane {

std::optional<BoardPNGCache::Picture> BoardPNGCache::picture(double now,
                                                             const std::function<std::optional<QByteArray>()>& render) {
  // A clock that went back (a test's, or a suspended machine's) does not keep an old picture.
  if (picture_ && now >= madeAt_ && now < madeAt_ + kFrameIntervalSeconds) return picture_;
  std::optional<QByteArray> png = render();
  if (!png) return std::nullopt;
  if (!picture_ || picture_->png != *png) {
    QByteArray entityTag = '"' + sha256HexDigest(*png).left(32).toLatin1() + '"';
    picture_ = Picture{std::move(*png), std::move(entityTag)};
  }
  madeAt_ = now;
  return picture_;
}

}  // namespace lumivane
