/*
 * Checks a texture cache with a budget of 100 bytes, using sizes the tests declare themselves
 * rather than the real size of the 1 × 1 textures.
 */
#include "objects/texture_lru_cache.h"

#include "platform/gpu/null_device.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivane {
namespace {

class TextureLRUCacheTest : public ::testing::Test {
 protected:
  std::shared_ptr<gpu::Texture> texture() { return device_.makeTexture({1, 1, gpu::PixelFormat::bgra8Unorm}); }

  gpu::NullDevice device_;
  TextureLRUCache<std::string> cache_{100};
};

TEST_F(TextureLRUCacheTest, DropsTheLeastRecentlyUsedPastItsBudget) {
  const auto a = texture();
  cache_.insert("a", a, 40);
  cache_.insert("b", texture(), 40);
  EXPECT_EQ(cache_.find("a"), a);  // a is now the most recent
  // 40 + 40 + 40 = 120 exceeds 100, so one entry must go. The find above refreshed a, which leaves
  // b as the oldest and 80 bytes in use.
  cache_.insert("c", texture(), 40);
  EXPECT_EQ(cache_.find("b"), nullptr);
  EXPECT_EQ(cache_.find("a"), a);
  EXPECT_NE(cache_.find("c"), nullptr);
  EXPECT_EQ(cache_.count(), 2u);
  EXPECT_EQ(cache_.byteCount(), 80u);
}

TEST_F(TextureLRUCacheTest, ReplacingAKeyCountsItsBytesOnce) {
  cache_.insert("a", texture(), 60);
  cache_.insert("a", texture(), 30);
  EXPECT_EQ(cache_.count(), 1u);
  EXPECT_EQ(cache_.byteCount(), 30u);
}

TEST_F(TextureLRUCacheTest, ATextureLargerThanTheBudgetIsNotKept) {
  cache_.insert("a", texture(), 50);
  // 101 is one byte over the whole budget. Evicting to make room could not help, so a must
  // survive.
  cache_.insert("huge", texture(), 101);
  EXPECT_EQ(cache_.find("huge"), nullptr);
  EXPECT_NE(cache_.find("a"), nullptr);
  EXPECT_EQ(cache_.byteCount(), 50u);
}

}  // namespace
}  // namespace lumivane
