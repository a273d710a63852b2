/*
 * Pins which fields of a render snapshot count as a visible change. visualIdentity() reduces a
 * snapshot to values that can be compared, and equal identities stand for an equal picture, so a
 * visible change must show up and an unseen one must not. Tests start from twoLayerSnapshot(),
 * edit a copy and compare identities. The others cover NaN, the packing of colour modes into four
 * floats, and joining the layers of two snapshots.
 */
#include "objects/object_render_snapshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace lumivane {
namespace {

using Snapshot = ObjectRenderSnapshot;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A snapshot of two visible layers: the banner-like first with a gradient, the second a sticker
// with a clip, an effect and an animated character rainbow.
Snapshot twoLayerSnapshot() {
  Snapshot snapshot;
  snapshot.canvasSize = QSizeF(320, 96);

  Snapshot::Layer text;
  text.objectID = QUuid::createUuid();
  text.source.id = QUuid::createUuid();
  // In order: time, centre x, centre y, scale, rotation. The time only says where on the timeline
  // the pose was taken, so it does not count in the identity, while the other four do.
  text.pose = {0.25, 0.4, 0.5, 1.5, 0.1};
  text.textPaint = TextPaint{TextPaint::Gradient{{255, 0, 0}, {0, 0, 255}}};
  // A gradient does not animate, so this value must not reach the identity; the sticker's paint
  // time below must, because its rainbow moves.
  text.paintTime = 1.25;
  text.tintPacking = Snapshot::tintPacking(ColorMode::named(ColorMode::Kind::blue));
  snapshot.layers.push_back(text);

  Snapshot::Layer sticker;
  sticker.objectID = QUuid::createUuid();
  sticker.source.id = QUuid::createUuid();
  sticker.source.displaySize = QSizeF(64, 64);
  sticker.pose = {0.25, 0.7, 0.5, 1, 0};
  sticker.textPaint = TextPaint{TextPaint::CharacterRainbow{true}};
  sticker.paintTime = 2;
  sticker.clipRect = QRectF(10, 10, 100, 50);
  sticker.symbolEffect = SymbolEffectParams{1, 0.5f, 1, 0.25f};
  // Asset, local time and raster size are each altered by a case of their own, so all three need a
  // definite value here.
  StickerCompositeDescriptor descriptor;
  descriptor.asset.stickerID = "star";
  descriptor.evaluation.localTime = 0.5;
  descriptor.rasterSize = QSizeF(64, 64);
  sticker.sticker = descriptor;
  sticker.opacity = 0.75f;
  snapshot.layers.push_back(sticker);
  return snapshot;
}

TEST(LEDObjectRenderSnapshotTest, VisualIdentityWeighsWhatIsSeen) {
  struct Case {
    const char* name;
    // Edits one thing in a fresh copy. Some edits write through the optional clip, effect or
    // sticker, which is filled in on layer 1 and empty on layer 0, so they must keep to index 1.
    std::function<void(Snapshot&)> change;
    bool stillEqual;
  };
  const Case cases[] = {
      {"nothing", [](Snapshot&) {}, true},
      {"pose time", [](Snapshot& s) { s.layers[0].pose.t = 9; }, true},
      {"gradient paint time", [](Snapshot& s) { s.layers[0].paintTime = 7; }, true},
      {"object id alone", [](Snapshot& s) { s.layers[0].objectID = QUuid::createUuid(); }, true},
      {"animated rainbow paint time", [](Snapshot& s) { s.layers[1].paintTime = 2.5; }, false},
      {"source id", [](Snapshot& s) { s.layers[0].source.id = QUuid::createUuid(); }, false},
      {"centre", [](Snapshot& s) { s.layers[0].pose.centerY = 0.5000001; }, false},
      {"scale", [](Snapshot& s) { s.layers[0].pose.scale = 1.6; }, false},
      {"rotation", [](Snapshot& s) { s.layers[0].pose.rotation = -0.1; }, false},
      {"mirrored", [](Snapshot& s) { s.layers[0].mirrored = true; }, false},
      {"paint", [](Snapshot& s) { s.layers[0].textPaint.reset(); }, false},
      {"tint", [](Snapshot& s) { s.layers[0].tintPacking[3] = 2; }, false},
      // QRectF's own comparison would call these equal.
      {"clip by a hair", [](Snapshot& s) { s.layers[1].clipRect = QRectF(10, 10, 100, 50.0000000001); }, false},
      {"clip removed", [](Snapshot& s) { s.layers[1].clipRect.reset(); }, false},
      {"symbol effect phase", [](Snapshot& s) { s.layers[1].symbolEffect->phase = 0.6f; }, false},
      {"sticker asset", [](Snapshot& s) { s.layers[1].sticker->asset.stickerID = "moon"; }, false},
      {"sticker evaluation", [](Snapshot& s) { s.layers[1].sticker->evaluation.localTime = 0.75; }, false},
      {"sticker raster size", [](Snapshot& s) { s.layers[1].sticker->rasterSize = QSizeF(64, 65); }, false},
      {"sticker removed", [](Snapshot& s) { s.layers[1].sticker.reset(); }, false},
      {"opacity", [](Snapshot& s) { s.layers[1].opacity = 0.5f; }, false},
      {"hidden layer", [](Snapshot& s) { s.layers[1].isVisible = false; }, false},
      {"layer order", [](Snapshot& s) { std::swap(s.layers[0], s.layers[1]); }, false},
      {"canvas", [](Snapshot& s) { s.canvasSize = QSizeF(320, 96.0000000001); }, false},
  };
  const Snapshot base = twoLayerSnapshot();
  for (const Case& c : cases) {
    Snapshot changed = base;
    c.change(changed);
    // Comparing two bools lets one loop serve both outcomes. Even a difference of 1e-10 in the
    // canvas or clip size has to make the identities unequal.
    EXPECT_EQ(base.visualIdentity() == changed.visualIdentity(), c.stillEqual) << c.name;
  }
}

TEST(LEDObjectRenderSnapshotTest, PaintTimeCountsOnlyForAnimatingPaints) {
  struct Case {
    const char* name;
    std::optional<TextPaint> paint;
    bool counts;
  };
  using Kind = ColorMode::Kind;
  const Case cases[] = {
      {"no paint", std::nullopt, false},
      {"solid colour", TextPaint{TextPaint::Solid{ColorMode::named(Kind::green)}}, false},
      {"solid rainbow", TextPaint{TextPaint::Solid{ColorMode::named(Kind::rainbow)}}, true},
      {"gradient", TextPaint{TextPaint::Gradient{}}, false},
      {"still character rainbow", TextPaint{TextPaint::CharacterRainbow{false}}, false},
      {"animated character rainbow", TextPaint{TextPaint::CharacterRainbow{true}}, true},
  };
  for (const Case& c : cases) {
    // Layer 0 is visible, so it is also the first layer of the identity read below.
    Snapshot snapshot = twoLayerSnapshot();
    snapshot.layers[0].textPaint = c.paint;
    snapshot.layers[0].paintTime = 3.5;
    // A time that has no effect is stored as 0, not as the real value, so two moments of a still
    // paint compare equal. With 3.5 as input, the solid green row gives 0 and the solid rainbow
    // row gives 3.5.
    EXPECT_EQ(snapshot.visualIdentity().layers[0].paintTime, c.counts ? 3.5 : 0) << c.name;
  }
}

TEST(LEDObjectRenderSnapshotTest, InvisibleLayersAreLeftOut) {
  Snapshot hidden = twoLayerSnapshot();
  for (auto& layer : hidden.layers) layer.isVisible = false;
  Snapshot empty;
  // The canvas counts in the identity, so it has to match here; otherwise the comparison would
  // fail for a reason unrelated to the hidden layers.
  empty.canvasSize = hidden.canvasSize;
  EXPECT_TRUE(hidden.visualIdentity().layers.empty());
  EXPECT_EQ(hidden.visualIdentity(), empty.visualIdentity());

  Snapshot oneHidden = twoLayerSnapshot();
  oneHidden.layers[0].isVisible = false;
  const auto identity = oneHidden.visualIdentity();
  ASSERT_EQ(identity.layers.size(), 1u);
  // Leaving out a layer shifts the indices: entry 0 of the identity now comes from layer 1 of the
  // snapshot. Code that pairs the two lists by index would mix up layers.
  EXPECT_EQ(identity.layers[0].sourceID, oneHidden.layers[1].source.id);
  EXPECT_TRUE(identity.layers[0].visible);
}

TEST(LEDObjectRenderSnapshotTest, NaNIsNeverEqual) {
  // Each edit puts one NaN into a field that counts. The paint time is spoiled on layer 1 because
  // its rainbow animates; on layer 0 the gradient would have it replaced by 0 and the NaN would
  // vanish.
  const std::function<void(Snapshot&)> changes[] = {
      [](Snapshot& s) { s.canvasSize.setWidth(kNaN); },
      [](Snapshot& s) { s.layers[0].pose.centerX = kNaN; },
      [](Snapshot& s) { s.layers[0].pose.scale = kNaN; },
      [](Snapshot& s) { s.layers[1].paintTime = kNaN; },
      [](Snapshot& s) { s.layers[0].tintPacking[0] = std::nanf(""); },
      [](Snapshot& s) { s.layers[1].clipRect->setWidth(kNaN); },
      [](Snapshot& s) { s.layers[1].symbolEffect->salt = std::nanf(""); },
      [](Snapshot& s) { s.layers[1].sticker->rasterSize.setHeight(kNaN); },
      [](Snapshot& s) { s.layers[1].opacity = std::nanf(""); },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    Snapshot snapshot = twoLayerSnapshot();
    changes[i](snapshot);
    // Both identities come from the same snapshot, so NaN is the only reason for them to differ. A
    // bytewise comparison could call them equal, and a snapshot with a broken number would then
    // pass as unchanged.
    EXPECT_FALSE(snapshot.visualIdentity() == snapshot.visualIdentity()) << "change " << i;
  }
}

TEST(LEDObjectRenderSnapshotTest, TintPackingOfColourModes) {
  using Kind = ColorMode::Kind;
  struct Case {
    const char* name;
    std::optional<ColorMode> color;
    Float4 packing;
  };
  // The fourth float tells how to read the first three: 0 for no tint, 1 for a fixed colour, 2 for
  // the rainbow, whose colour floats are the filler -1. Fixed colours are scaled to 0..1, so a
  // custom green of 128 becomes 128 / 255, about 0.502.
  const Case cases[] = {
      {"none", std::nullopt, {0, 0, 0, 0}},
      {"rainbow", ColorMode::named(Kind::rainbow), {-1, -1, -1, 2}},
      {"custom", ColorMode::custom({255, 128, 0}), {1, 128.0f / 255.0f, 0, 1}},
      {"white", ColorMode::named(Kind::white), {1, 0.98f, 0.95f, 1}},
      {"warm white", ColorMode::named(Kind::warmWhite), {1, 0.82f, 0.52f, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(Snapshot::tintPacking(c.color), c.packing) << c.name;
  // A fourth float of 3 keeps the banner apart from the 0, 1 and 2 in the table above.
  EXPECT_EQ(Snapshot::bannerTintPacking, (Float4{0, 0, 0, 3}));
}

TEST(LEDObjectRenderSnapshotTest, AppendingLayersKeepsTheFollowingCanvas) {
  Snapshot leading = twoLayerSnapshot();
  // Differs from the following canvas so that a result which kept the leading size would be
  // caught.
  leading.canvasSize = QSizeF(100, 20);
  Snapshot following;
  following.canvasSize = QSizeF(640, 192);
  Snapshot::Layer layer;
  layer.source.id = QUuid::createUuid();
  following.layers.push_back(layer);

  const Snapshot joined = Snapshot::appendingLayers(leading, following);
  EXPECT_EQ(joined.canvasSize, QSizeF(640, 192));
  // Two leading layers and one following layer make 3, in that order; the assertion stops the test
  // before a missing index is read.
  ASSERT_EQ(joined.layers.size(), 3u);
  EXPECT_EQ(joined.layers[0].source.id, leading.layers[0].source.id);
  EXPECT_EQ(joined.layers[1].source.id, leading.layers[1].source.id);
  EXPECT_EQ(joined.layers[2].source.id, following.layers[0].source.id);

  // The following canvas wins even when that snapshot is empty: the 640 × 192 of the leading one
  // is dropped for a default QSizeF, which is -1 by -1 and not valid.
  EXPECT_EQ(Snapshot::appendingLayers(following, Snapshot{}).canvasSize, QSizeF());
}

}  // namespace
}  // namespace lumivane
