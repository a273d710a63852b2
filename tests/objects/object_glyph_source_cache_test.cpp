/*
 * Checks when the cache hands back a mask it already holds and when it draws another. Text, font
 * and layout go into a string key; equal keys give the same shared pointer, which the tests
 * compare along with the entry and draw counts. Limits on entries and bytes must hold while
 * several threads draw at once.
 */
#include "objects/object_glyph_source_cache.h"

#include "text/text_mask_test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace lumivane {
namespace {

class ObjectGlyphSourceCacheTest : public testing::PinnedFontsTest {
 protected:
  std::shared_ptr<const TextMask> mask(ObjectGlyphSourceCache& cache, const QString& text, const FontSelection& font,
                                       const std::optional<TextObjectLayout>& layout = std::nullopt) {
    // Size and the last two arguments are fixed, so masks in these tests differ by text, font or
    // layout alone.
    return cache.mask(text, font, layout, 320, 80, 1, 1);
  }
};

TEST_F(ObjectGlyphSourceCacheTest, KeyPiecesAreLengthPrefixed) {
  FontSelection font;
  font.fontId = QStringLiteral("system-heavy");
  const std::string key =
      ObjectGlyphSourceCache::key(QStringLiteral("Hi"), font, TextObjectLayout{12, false}, 320, 80.5, 1, 2);
  // Each piece is its length, a colon and its text, so neighbours can't run together: 5:320.0 ends
  // before 4:80.5 begins. An empty piece still takes its place as 0:.
  EXPECT_EQ(key, "2:Hi5:320.04:80.512:system-heavy0:0:1:04:true3:1.03:2.02:120:5:false0:");
}

TEST_F(ObjectGlyphSourceCacheTest, EveryFontVariantGetsItsOwnMask) {
  ObjectGlyphSourceCache cache;
  FontSelection regular;
  regular.fontId = QStringLiteral("system");
  regular.systemWeight = 400;
  FontSelection heavy = regular;
  heavy.systemWeight = 900;

  const auto light = mask(cache, QStringLiteral("Weight"), regular);
  const auto bold = mask(cache, QStringLiteral("Weight"), heavy);
  // Stops here on a null mask, because the pixels are dereferenced below.
  ASSERT_TRUE(light && bold);
  EXPECT_NE(light, bold);
  EXPECT_NE(light->pixels, bold->pixels);
  EXPECT_EQ(cache.entryCount(), 2u);

  // Monospaced digits and a frozen face change the drawing too, so they change the key.
  const QString digits = QStringLiteral("1111");
  const auto proportional = mask(cache, digits, testing::namedSelection("DejaVuSans"));
  const auto tabular = mask(cache, digits, testing::namedSelection("DejaVuSans").withMonospacedDigits(true));
  EXPECT_NE(proportional, tabular);
  FontSelection frozen = testing::namedSelection("DejaVuSans");
  Font face;
  // Only keys are compared for this font; no mask is drawn from the path.
  face.filePath = QStringLiteral("/a.ttf");
  frozen.frozenFont = std::make_shared<FrozenFont>(FrozenFont{face});
  EXPECT_NE(ObjectGlyphSourceCache::key(digits, frozen, std::nullopt, 1, 1, 1, 1),
            ObjectGlyphSourceCache::key(digits, testing::namedSelection("DejaVuSans"), std::nullopt, 1, 1, 1, 1));
}

TEST_F(ObjectGlyphSourceCacheTest, MirroredAndPlainTextShareOneMask) {
  ObjectGlyphSourceCache cache;
  const auto font = testing::namedSelection("DejaVuSans");
  const auto plain = mask(cache, QStringLiteral("Mirror"), font);
  const auto mirrored = mask(cache, QStringLiteral("Mirror"), font, TextObjectLayout{std::nullopt, true});
  ASSERT_TRUE(plain);
  // The same pointer and a single draw show that mirroring is left out of the key; it is applied
  // when the layer is drawn.
  EXPECT_EQ(plain, mirrored);
  EXPECT_EQ(cache.drawCount(), 1u);

  const auto vertical = mask(cache, QStringLiteral("Mirror"), font, TextObjectLayout{3, true});
  ASSERT_TRUE(vertical);
  EXPECT_EQ(vertical->verticalRows, 3);
  EXPECT_FALSE(mask(cache, QString(), font));  // nothing to draw, nothing stored
  // One entry for the shared horizontal mask and one for the vertical one.
  EXPECT_EQ(cache.entryCount(), 2u);
}

TEST_F(ObjectGlyphSourceCacheTest, LimitsHoldUnderSeveralThreads) {
  const auto font = testing::namedSelection("DejaVuSans");
  const auto probe = ObjectGlyphSourceCache().mask(QStringLiteral("00"), font, std::nullopt, 320, 80, 1, 1);
  ASSERT_TRUE(probe);
  // Room for about three masks by bytes and five by count: both limits are reached.
  const std::int64_t maxBytes = ObjectGlyphSourceCache::cost(*probe) * 3 + 1;
  ObjectGlyphSourceCache cache(5, maxBytes);

  // The threads only record a breach; the main thread asserts it after joining them.
  std::atomic<bool> withinLimits = true;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 6; ++i) {
        // 24 requests fall on ten texts, so threads overlap: thread 0 asks for 0 to 5, thread 1
        // for 6 to 9, then 0 and 1. A mask must come back even when others are evicted to make
        // room.
        const auto drawn = cache.mask(QString::number((t * 6 + i) % 10).repeated(2), font, std::nullopt, 320, 80, 1, 1);
        if (!drawn || cache.entryCount() > 5 || cache.totalBytes() > maxBytes) withinLimits = false;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_TRUE(withinLimits);
  EXPECT_LE(cache.entryCount(), 5u);
  EXPECT_LE(cache.totalBytes(), maxBytes);
  // A cache that stored nothing would meet both limits too.
  EXPECT_GT(cache.entryCount(), 0u);
}

}  // namespace
}  // namespace lumivane
