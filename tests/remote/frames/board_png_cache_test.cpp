#include "remote/frames/board_png_cache.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(BoardPNGCacheTest, KeepsAPictureForOneFrameInterval) {
  BoardPNGCache cache;
  EXPECT_FALSE(cache.recent(100.0));
  const BoardPNGCache::Picture first = cache.keep(100.0, "picture A");
  EXPECT_EQ(first.png, "picture A");
  EXPECT_TRUE(first.entityTag.startsWith('"') && first.entityTag.endsWith('"'));
  // Every request of the interval gets the same bytes under the same tag.
  for (const double now : {100.0, 100.01, 100.033}) {
    const auto again = cache.recent(now);
    ASSERT_TRUE(again) << now;
    EXPECT_EQ(again->png, "picture A");
    EXPECT_EQ(again->entityTag, first.entityTag);
  }
  EXPECT_FALSE(cache.recent(100.0 + BoardPNGCache::kFrameIntervalSeconds));
  // A clock that went back does not serve the picture it made "later".
  EXPECT_FALSE(cache.recent(99.99));

  const BoardPNGCache::Picture next = cache.keep(101.0, "picture B");
  EXPECT_EQ(next.png, "picture B");
  EXPECT_NE(next.entityTag, first.entityTag);
}

TEST(BoardPNGCacheTest, AStillBoardKeepsItsTag) {
  BoardPNGCache cache;
  const BoardPNGCache::Picture first = cache.keep(1.0, "still");
  const BoardPNGCache::Picture later = cache.keep(2.0, "still");
  EXPECT_EQ(later.entityTag, first.entityTag);
  EXPECT_TRUE(cache.recent(2.01));
}

}  // namespace
}  // namespace lumivane
