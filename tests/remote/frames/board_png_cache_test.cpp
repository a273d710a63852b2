#include "remote/frames/board_png_cache.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// A renderer that counts its pictures and draws what it is told.
struct FakeRenderer {
  int renders = 0;
  std::optional<QByteArray> next = QByteArray("picture A");
  std::function<std::optional<QByteArray>()> function() {
    return [this] {
      ++renders;
      return next;
    };
  }
};

TEST(BoardPNGCacheTest, DrawsAtMostOncePerFrameInterval) {
  BoardPNGCache cache;
  FakeRenderer renderer;
  const auto first = cache.picture(100.0, renderer.function());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->png, "picture A");
  renderer.next = QByteArray("picture B");
  // Every request of the interval gets the same bytes under the same tag.
  for (const double now : {100.0, 100.01, 100.033}) {
    const auto again = cache.picture(now, renderer.function());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->png, "picture A");
    EXPECT_EQ(again->entityTag, first->entityTag);
  }
  EXPECT_EQ(renderer.renders, 1);
  const auto next = cache.picture(100.0 + BoardPNGCache::kFrameIntervalSeconds, renderer.function());
  EXPECT_EQ(renderer.renders, 2);
  EXPECT_EQ(next->png, "picture B");
  EXPECT_NE(next->entityTag, first->entityTag);
  EXPECT_TRUE(next->entityTag.startsWith('"') && next->entityTag.endsWith('"'));
}

TEST(BoardPNGCacheTest, AStillBoardKeepsItsTag) {
  BoardPNGCache cache;
  FakeRenderer renderer;
  const auto first = cache.picture(1.0, renderer.function());
  const auto later = cache.picture(2.0, renderer.function());
  EXPECT_EQ(renderer.renders, 2);
  EXPECT_EQ(later->entityTag, first->entityTag);
}

TEST(BoardPNGCacheTest, KeepsNoFailureAndNoPictureFromTheFuture) {
  BoardPNGCache cache;
  FakeRenderer renderer;
  renderer.next = std::nullopt;
  EXPECT_FALSE(cache.picture(5.0, renderer.function()));
  renderer.next = QByteArray("drawn");
  EXPECT_TRUE(cache.picture(5.0, renderer.function()));
  EXPECT_EQ(renderer.renders, 2);
  // A clock that went back does not serve the picture it made "later".
  renderer.next = QByteArray("earlier");
  EXPECT_EQ(cache.picture(4.0, renderer.function())->png, "earlier");
}

}  // namespace
}  // namespace lumivane
