/*
 * Checks that banner text is rasterised again when its request changes and not otherwise, and that
 * the finished mask is placed correctly for still and scrolling playback. The caching tests start
 * from one base key, may alter a field of it, and then look at the returned source, the
 * preparation count and the remembered key. Placement goes through a static function that takes a
 * source and the distance travelled, so it needs no cached state.
 */
#include "objects/banner_mask_cache.h"

#include "text/text_mask_test_support.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using Key = BannerMaskCache::Key;

// googletest builds a new fixture for each test, so the cache starts empty and the preparation
// counts begin at zero.
class BannerMaskCacheTest : public testing::PinnedFontsTest {
 protected:
  static Key baseKey() {
    return {QStringLiteral("Hi there"),   1, PlaybackMode::scrolling, ScrollAxis::horizontal, false, QSizeF(400, 100),
            FontSelection::systemHeavy(), 1};
  }

  // Spreads the key over the separate arguments of the cache. A field added to the key has to be
  // passed here and in the two direct calls of the key-change test as well, or its effect on
  // caching goes untested.
  std::optional<BannerMaskCache::Prepared> prepare(const Key& key) {
    return cache.prepare(key.message, key.textScale, key.playbackMode, key.scrollAxis, key.allowsPortraitTate,
                         key.fieldSize, key.fontSelection, key.pixelScale);
  }

  BannerMaskCache cache;
};

TEST_F(BannerMaskCacheTest, RasterisesOncePerKey) {
  const auto first = prepare(baseKey());
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->maskRebuilt);
  // Has to be fatal, because the next line dereferences the mask.
  ASSERT_TRUE(first->source.mask);
  EXPECT_FALSE(first->source.mask->paintIdentifiers.isEmpty());  // the compositor paints per character
  EXPECT_EQ(first->source.sampling, ImageLEDSampling::areaAverage);
  EXPECT_FALSE(first->source.displaySize || first->source.pixelGrid);
  EXPECT_EQ(cache.preparationCount(), 1);

  // An equal key built anew, so the hit has to come from comparing values and not from seeing the
  // same object again.
  const auto again = prepare(baseKey());
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->maskRebuilt);
  EXPECT_EQ(again->source.id, first->source.id);
  EXPECT_EQ(again->source.mask, first->source.mask);
  EXPECT_EQ(cache.preparationCount(), 1);
}

// Each case changes a single field and expects a miss, which shows that this field alone is enough
// to make the remembered mask stale.
TEST_F(BannerMaskCacheTest, AnyChangeOfTheKeyRasterisesAgain) {
  struct Case {
    const char* name;
    void (*change)(Key&);
  };
  // The field case differs by one part in a hundred million, so the key may not round sizes to
  // whole points before comparing them.
  const Case cases[] = {
      {"message", [](Key& k) { k.message = QStringLiteral("Hello"); }},
      {"text scale", [](Key& k) { k.textScale = 1.5; }},
      {"playback mode", [](Key& k) { k.playbackMode = PlaybackMode::still; }},
      {"scroll axis", [](Key& k) { k.scrollAxis = ScrollAxis::vertical; }},
      {"portrait tate", [](Key& k) { k.allowsPortraitTate = true; }},
      {"field", [](Key& k) { k.fieldSize = QSizeF(400, 100.000001); }},
      {"font revision", [](Key& k) { k.fontSelection.resolvedRevision = 3; }},
      {"pixel scale", [](Key& k) { k.pixelScale = 2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A cache for each case keeps the counts apart: 2 at the end means that both calls rasterised.
    BannerMaskCache fresh;
    const Key base = baseKey();
    Key changed = base;
    c.change(changed);
    const auto first = fresh.prepare(base.message, base.textScale, base.playbackMode, base.scrollAxis,
                                     base.allowsPortraitTate, base.fieldSize, base.fontSelection, base.pixelScale);
    const auto second =
        fresh.prepare(changed.message, changed.textScale, changed.playbackMode, changed.scrollAxis,
                      changed.allowsPortraitTate, changed.fieldSize, changed.fontSelection, changed.pixelScale);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(second->maskRebuilt);
    EXPECT_NE(second->source.id, first->source.id);
    EXPECT_EQ(fresh.preparationCount(), 2);
    EXPECT_EQ(fresh.lastKey(), changed);
  }
}

// NaN compares unequal even to itself, so a key that holds one misses on the second call too,
// although both calls pass the same key.
TEST_F(BannerMaskCacheTest, ANotANumberNeverMatches) {
  Key key = baseKey();
  key.pixelScale = qQNaN();  // rasterised at pixel scale 1
  prepare(key);
  prepare(key);
  EXPECT_EQ(cache.preparationCount(), 2);
}

// An empty message yields no mask and counts as no preparation, yet its key is still remembered.
// The last result is then empty too, so an earlier banner cannot linger under the new key.
TEST_F(BannerMaskCacheTest, AnEmptyMessageIsRememberedAsNothing) {
  Key key = baseKey();
  key.message.clear();
  EXPECT_FALSE(prepare(key));
  EXPECT_EQ(cache.lastKey(), key);
  EXPECT_FALSE(cache.lastPrepared());
  EXPECT_FALSE(prepare(key));
  EXPECT_EQ(cache.preparationCount(), 0);
}

// Still text stands vertically when tate is allowed and the field is at least as high as it is
// wide, so a 200 by 200 field counts as portrait. Scrolling text follows the scroll axis alone:
// horizontal scrolling stays horizontal in a portrait field even with tate allowed.
TEST_F(BannerMaskCacheTest, StillPortraitTextStandsVertically) {
  struct Case {
    const char* name;
    PlaybackMode mode;
    ScrollAxis axis;
    bool tate;
    QSizeF field;
    bool vertical;
  };
  const Case cases[] = {
      {"still portrait with tate", PlaybackMode::still, ScrollAxis::horizontal, true, QSizeF(100, 200), true},
      {"still square with tate", PlaybackMode::still, ScrollAxis::horizontal, true, QSizeF(200, 200), true},
      {"still landscape with tate", PlaybackMode::still, ScrollAxis::horizontal, true, QSizeF(200, 100), false},
      {"still portrait without tate", PlaybackMode::still, ScrollAxis::horizontal, false, QSizeF(100, 200), false},
      {"scrolling vertically", PlaybackMode::scrolling, ScrollAxis::vertical, false, QSizeF(200, 100), true},
      {"scrolling horizontally", PlaybackMode::scrolling, ScrollAxis::horizontal, true, QSizeF(100, 200), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Key key = baseKey();
    key.playbackMode = c.mode;
    key.scrollAxis = c.axis;
    key.allowsPortraitTate = c.tate;
    key.fieldSize = c.field;
    const auto prepared = prepare(key);
    ASSERT_TRUE(prepared);
    // The rows for vertical text are present exactly when the mask was laid out vertically.
    EXPECT_EQ(prepared->source.mask->verticalRows.has_value(), c.vertical);
  }
}

// A scrolling banner starts just outside the canvas and moves by the distance travelled, modulo a
// period of its own length plus one and a half times the canvas length on that axis.
TEST_F(BannerMaskCacheTest, BannerSnapshotPlacesTheBannerForTheScroll) {
  ObjectRenderSnapshot::Source source;
  source.id = QUuid::createUuid();
  source.displaySize = QSizeF(100, 20);
  const QSizeF canvas(400, 100);
  struct Case {
    const char* name;
    PlaybackMode mode;
    ScrollAxis axis;
    double travelled;
    double left;  // top-left corner of the banner
    double top;
  };
  // The banner is 100 by 20 on a 400 by 100 canvas, so centring gives left (400 - 100) / 2 = 150
  // and top (100 - 20) / 2 = 40. In the last case 180 is 10 past one period of 170, which puts the
  // top at 100 - 10 = 90.
  const Case cases[] = {
      {"still is centred", PlaybackMode::still, ScrollAxis::horizontal, 250, 150, 40},
      {"enters at the right edge", PlaybackMode::scrolling, ScrollAxis::horizontal, 0, 400, 40},
      {"moves left", PlaybackMode::scrolling, ScrollAxis::horizontal, 250, 150, 40},
      // 700 = 100 + 1.5 × 400: back at the right edge.
      {"starts again", PlaybackMode::scrolling, ScrollAxis::horizontal, 700, 400, 40},
      {"enters at the bottom", PlaybackMode::scrolling, ScrollAxis::vertical, 0, 150, 100},
      // Vertical period 20 + 150 = 170.
      {"rises and starts again", PlaybackMode::scrolling, ScrollAxis::vertical, 180, 150, 90},
  };
  const TextPaint paint{TextPaint::CharacterRainbow{true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ObjectRenderSnapshot snapshot =
        BannerMaskCache::bannerSnapshot(source, c.mode, c.axis, canvas, paint, 2.5, c.travelled);
    EXPECT_EQ(snapshot.canvasSize, canvas);
    ASSERT_EQ(snapshot.layers.size(), 1u);
    const ObjectRenderSnapshot::Layer& layer = snapshot.layers.front();
    // Poses hold the centre as a fraction of the canvas. Half the banner, 50 by 10, is added to
    // the corner first: left 150 gives (150 + 50) / 400 = 0.5.
    EXPECT_DOUBLE_EQ(layer.pose.centerX, (c.left + 50) / 400);
    EXPECT_DOUBLE_EQ(layer.pose.centerY, (c.top + 10) / 100);
    EXPECT_EQ(layer.pose.scale, 1);
    EXPECT_EQ(layer.pose.rotation, 0);
    EXPECT_EQ(layer.source.id, source.id);
    EXPECT_EQ(layer.objectID, BannerMaskCache::bannerObjectID());
    EXPECT_TRUE(layer.isVisible);
    EXPECT_FALSE(layer.mirrored);
    EXPECT_EQ(layer.textPaint, paint);
    EXPECT_EQ(layer.paintTime, 2.5);
    EXPECT_EQ(layer.tintPacking, (Float4{0, 0, 0, 3}));
    EXPECT_FALSE(layer.clipRect);
    EXPECT_EQ(layer.opacity, 1.0f);
  }
  EXPECT_FALSE(BannerMaskCache::bannerObjectID().isNull());
}

TEST_F(BannerMaskCacheTest, BannerSizeComesFromTheMaskWithoutADisplaySize) {
  const auto prepared = prepare(baseKey());
  ASSERT_TRUE(prepared);
  const QSize size = prepared->source.mask->size;
  const ObjectRenderSnapshot snapshot = BannerMaskCache::bannerSnapshot(
      prepared->source, PlaybackMode::scrolling, ScrollAxis::horizontal, QSizeF(400, 100), std::nullopt, 0, 0);
  // With nothing travelled the left edge sits at 400, so the centre lies half a mask width beyond
  // it. The mask's pixel size serves directly as the banner size here, at pixel scale 1.
  EXPECT_DOUBLE_EQ(snapshot.layers.front().pose.centerX, (400 + size.width() / 2.0) / 400);
}

}  // namespace
}  // namespace lumivane
