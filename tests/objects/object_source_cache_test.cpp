/*
 * Runs an object source cache from scene inputs to finished layers. A Scene holds the inputs,
 * build() passes them to makeSnapshot(), and the tests read the returned layers along with the
 * cache's entries and preparation count. Prepared sources outlive a build, so checks on ids and
 * counts depend on the order of builds within a test. Text is drawn through a separate glyph
 * cache, which lets objects share masks. A missing or invalid source arrives as an
 * ObjectRenderError, while a sticker that cannot be resolved is left out of the snapshot.
 */
#include "objects/object_source_cache.h"

#include "object_scene_fixtures.h"
#include "objects/object_glyph_source_cache.h"
#include "objects/object_render_error.h"
#include "text/text_mask_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace lumivane {
namespace {

using namespace object_fixtures;
using Policy = SymbolMotionPolicy;

// One scene's inputs with the defaults most cases need; each case changes a few.
struct Scene {
  std::vector<TextObject> objects;
  std::map<std::string, StickerDefinition> imported;
  std::map<std::string, StickerAssetUnavailability> unavailable;
  std::map<std::string, GeneratedImageAsset> images;
  // Supports two motions because the motion test needs both kinds: bounce moves the pose, pulse
  // becomes a symbol effect.
  SymbolCatalog symbols{{symbol("heart", {SymbolMotion::bounce, SymbolMotion::pulse}, SymbolMotion::pulse)}};
  StickerCatalog stickers;
  double position = 0;
  double width = 400;
  double height = 300;
  double pixelScale = 1;
  double ledPitch = 10;
  // Empty means that symbols and stickers hold still, even under the full policy.
  std::optional<double> motionTime;
  Policy policy = Policy::full;
};

GeneratedImageAsset imageAsset(std::int64_t width, std::int64_t height) {
  GeneratedImageAsset asset;
  asset.reference = imageRef("img", width, height);
  asset.pixelWidth = width;
  asset.pixelHeight = height;
  // Four bytes a pixel without row padding: an image of 100 × 50 has rows of 400 bytes and 20,000
  // bytes in total.
  asset.bytesPerRow = 4 * width;
  asset.pixels = QByteArray(4 * width * height, '\x7f');
  return asset;
}

class ObjectSourceCacheTest : public testing::PinnedFontsTest {
 protected:
  ObjectRenderSnapshot build(const Scene& s) {
    // Position, width, height, pixel scale and LED pitch are five doubles in a row, so swapping
    // two of them still compiles.
    return cache.makeSnapshot(s.objects, s.imported, s.unavailable, font, s.images, s.symbols, s.position, s.width,
                              s.height, s.pixelScale, s.ledPitch, s.stickers, s.motionTime, s.policy);
  }
  // The error a build throws; none when it succeeds.
  std::optional<ObjectRenderError> failure(const Scene& s) {
    // Only render errors are turned into a value; another exception type passes through and fails
    // the test.
    try {
      build(s);
    } catch (const ObjectRenderError& error) {
      return error;
    }
    return std::nullopt;
  }

  static TextObject text(int n, const char* content) { return object(n, QString::fromUtf8(content)); }

  // The cache holds a pointer to this member, so it must be declared first: members are destroyed
  // in reverse order, and the glyphs then outlive the cache.
  ObjectGlyphSourceCache glyphs;
  ObjectSourceCache cache{&glyphs};
  FontSelection font = testing::namedSelection("DejaVuSans");
};

TEST_F(ObjectSourceCacheTest, CanvasChecks) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  struct Case {
    double width, height, scale;
    // Size times scale, raised to at least 2 a side and refused above 16384. So 0.4 × 1 becomes 2
    // and 8192 × 2 = 16384 still fits, but 8193 × 2 = 16386 does not. A side of 0 is refused, not
    // raised to 2.
    std::optional<QSizeF> canvas;  // none: invalidCanvas
  };
  const Case cases[] = {
      {100, 50, 2, QSizeF(200, 100)},   {0.4, 0.4, 1, QSizeF(2, 2)}, {8192, 10, 2, QSizeF(16384, 20)},
      {8193, 10, 2, std::nullopt},      {0, 10, 1, std::nullopt},    {kNaN, 10, 1, std::nullopt},
      {10, kInfinity, 1, std::nullopt}, {10, 10, 0, std::nullopt},   {10, 10, -1, std::nullopt},
      {10, 10, kNaN, std::nullopt},
  };
  for (const Case& c : cases) {
    Scene s;
    s.objects = {text(1, "Hi")};
    s.width = c.width;
    s.height = c.height;
    s.pixelScale = c.scale;
    if (c.canvas) {
      const auto snapshot = build(s);
      EXPECT_EQ(snapshot.canvasSize, *c.canvas) << c.width << " × " << c.height << " at " << c.scale;
    } else {
      // failure() is empty when the build succeeds, and an empty optional equals no error, so a
      // wrongly accepted canvas fails here too.
      EXPECT_EQ(failure(s), ObjectRenderError::invalidCanvas()) << c.width << " × " << c.height << " at " << c.scale;
    }
  }
}

TEST_F(ObjectSourceCacheTest, SourcesAreKeptWhileOnlyPosesChange) {
  Scene s;
  s.objects = {text(1, "Hi"), object(2, symbolRef("heart"))};
  const auto first = build(s);
  ASSERT_EQ(first.layers.size(), 2u);
  // One preparation for the text and one for the symbol.
  EXPECT_EQ(cache.preparationCount(), 2);

  // Moves, recolouring and a new position keep both rasters.
  s.objects[0].keyframes = {{.t = 0, .centerX = 0.1, .scale = 3}, {.t = 1, .centerX = 0.9}};
  // Colour reaches the layer through its tint packing and is not part of the raster, so a new
  // colour needs no new preparation.
  s.objects[0].colorMode = ColorMode::named(ColorMode::Kind::red);
  s.objects[1].keyframes = {{.t = 0, .rotation = 1}};
  s.position = 0.5;
  const auto moved = build(s);
  EXPECT_EQ(cache.preparationCount(), 2);
  EXPECT_EQ(moved.layers[0].source.id, first.layers[0].source.id);
  EXPECT_EQ(moved.layers[1].source.id, first.layers[1].source.id);
  // Halfway between the keys at 0 and 1 s: 0.1 + 0.5 × (0.9 - 0.1) = 0.5. The symbol has a single
  // key, so its rotation of 1 holds at this position.
  EXPECT_DOUBLE_EQ(moved.layers[0].pose.centerX, 0.5);
  EXPECT_DOUBLE_EQ(moved.layers[1].pose.rotation, 1);

  // What shapes a raster prepares it anew.
  const std::pair<const char*, std::function<void(Scene&)>> changes[] = {
      {"text", [](Scene& x) { x.objects[0].content = QStringLiteral("Hello"); }},
      {"mirroring",
       [](Scene& x) {
         x.objects[0].textLayout = TextObjectLayout{std::nullopt, true};
       }},
      {"field", [](Scene& x) { x.width = 401; }},
      {"pitch", [](Scene& x) { x.ledPitch = 12; }},
  };
  // The changes pile up in `s`, so each pass first builds the state left by the one before. The
  // count is read after that build, which ties any increase to the one new change.
  for (const auto& [name, change] : changes) {
    const auto before = build(s);
    const std::int64_t count = cache.preparationCount();
    change(s);
    const auto after = build(s);
    EXPECT_NE(after.layers[0].source.id, before.layers[0].source.id) << name;
    // Asks only for growth, which leaves open whether the symbol is prepared again along with the
    // text.
    EXPECT_GT(cache.preparationCount(), count) << name;
  }
}

TEST_F(ObjectSourceCacheTest, MissingSourcesNameTheObjectAndKeepTheEntries) {
  Scene s;
  s.objects = {text(1, "Hi")};
  build(s);
  // Taken before the first failure: this is the state that a failing build has to leave behind.
  const auto kept = cache.entries();

  struct Case {
    const char* name;
    TextObject object;
    ObjectRenderError error;
  };
  SymbolDefinition unreadable = symbol("scribble", {}, SymbolMotion::none);
  // The second path breaks off after Q, without its control and end points. The first path is
  // good, so this shows that one unreadable path is enough to lose the whole symbol.
  unreadable.paths.push_back({"M0 0 Q", SymbolDefinitionPath::Rule::winding});
  s.symbols.symbols.push_back(unreadable);
  const Case cases[] = {
      {"blank text", text(7, " \n  "), ObjectRenderError::missingSource(objectID(7))},
      {"image asset missing", object(7, imageRef("nope", 2, 2)), ObjectRenderError::missingSource(objectID(7))},
      {"symbol missing", object(7, symbolRef("ghost")), ObjectRenderError::missingSource(objectID(7))},
      {"symbol path unreadable", object(7, symbolRef("scribble")), ObjectRenderError::missingSource(objectID(7))},
  };
  for (const Case& c : cases) {
    // The good text stays in the scene next to the bad object, so the error has to carry id 7 and
    // not id 1.
    Scene failing = s;
    failing.objects.push_back(c.object);
    EXPECT_EQ(failure(failing), c.error) << c.name;
    EXPECT_EQ(cache.entries().size(), kept.size()) << c.name;
    // One object was built, so there is one entry, and an unchanged source id shows that it was
    // not dropped and prepared again.
    EXPECT_EQ(cache.entries().begin()->second.source.id, kept.begin()->second.source.id) << c.name;
  }
}

TEST_F(ObjectSourceCacheTest, GeneratedImages) {
  Scene s;
  s.images = {{"img", imageAsset(100, 50)}};
  s.objects = {object(1, imageRef("img", 100, 50, ImageLEDSampling::nearest))};
  const auto layer = build(s).layers.at(0);
  EXPECT_EQ(layer.source.displaySize, QSizeF(200, 100));
  // The grid is the display size over the LED pitch: 200 / 10 = 20 by 100 / 10 = 10. The mask
  // below keeps the image's own 100 × 50 pixels.
  EXPECT_EQ(layer.source.pixelGrid, QSizeF(20, 10));
  EXPECT_EQ(layer.source.sampling, ImageLEDSampling::nearest);
  ASSERT_TRUE(layer.source.mask);
  EXPECT_EQ(layer.source.mask->size, QSize(100, 50));
  EXPECT_EQ(layer.tintPacking, (Float4{0, 0, 0, 0}));

  auto withGrid = s;
  // A grid in the reference replaces the derived one, and a side below 1 is raised to 1, so {0, 7}
  // becomes 1 × 7.
  std::get<GeneratedImageReference>(withGrid.objects[0].content).pixelGrid = {{0, 7}};
  EXPECT_EQ(build(withGrid).layers.at(0).source.pixelGrid, QSizeF(1, 7));

  // The pitch divides the display size, so zero, a negative value or NaN gives no usable number of
  // cells.
  for (const double pitch : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    auto badPitch = s;
    badPitch.ledPitch = pitch;
    EXPECT_EQ(failure(badPitch), ObjectRenderError::invalidSource()) << pitch;
  }
  // Pixels that do not cover the image's rows would be read past their end.
  auto short_ = s;
  // Leaves 19,999 of the 20,000 bytes. It must be refused even though the same asset id was
  // prepared from complete pixels earlier in this test.
  short_.images["img"].pixels.chop(1);
  EXPECT_EQ(failure(short_), ObjectRenderError::invalidSource());
}

TEST_F(ObjectSourceCacheTest, VisibilityWindowAndLayerFields) {
  Scene s;
  TextObject windowed = text(1, "Hi");
  windowed.visibleStart = 2;
  windowed.visibleEnd = 4;
  windowed.colorMode = ColorMode::named(ColorMode::Kind::rainbow);
  windowed.textLayout = TextObjectLayout{std::nullopt, true};
  s.objects = {windowed};
  // Both ends of the window are inclusive: 2.0 and 4.0 show the object, 1.5 and 4.5 do not.
  for (const auto& [position, visible] : {std::pair{1.5, false}, {2.0, true}, {4.0, true}, {4.5, false}}) {
    s.position = position;
    const auto layer = build(s).layers.at(0);
    EXPECT_EQ(layer.isVisible, visible) << position;
    EXPECT_TRUE(layer.source.mask) << position;  // prepared whether shown or not
    EXPECT_EQ(layer.paintTime, position);
  }
  // The position is still 4.5 from the last pass, so these fields are filled in for a hidden layer
  // as well.
  const auto layer = build(s).layers.at(0);
  EXPECT_TRUE(layer.mirrored);
  EXPECT_EQ(layer.tintPacking, (Float4{-1, -1, -1, 2}));
  // Five builds at four positions share one preparation; time is not part of what shapes the
  // source.
  EXPECT_EQ(cache.preparationCount(), 1);
  s.position = std::numeric_limits<double>::quiet_NaN();
  // NaN lies inside no window, so the object is hidden and the build does not fail.
  EXPECT_FALSE(build(s).layers.at(0).isVisible);
}

TEST_F(ObjectSourceCacheTest, StickersResolveOrAreLeftOut) {
  const StickerDefinition ring = sticker(sticker_fixtures::kStillVector, "ring", {SymbolMotion::bounce});
  // A different asset that is given the id and hash of `ring`, to show which source wins when both
  // claim one key.
  StickerDefinition impostor = sticker(sticker_fixtures::kAnimatedIndexed, "ring", {});
  impostor.contentHash = ring.contentHash;
  Scene s;
  s.stickers.stickers = {ring};
  const auto withRef = [&](StickerObjectRef ref) {
    Scene x = s;
    x.objects = {text(1, "Hi"), object(2, std::move(ref))};
    return x;
  };

  // No hash, an unknown hash, a set-aside key: left out, the text still drawn.
  Scene setAside = withRef(stickerRef("ring", SymbolMotion::none, ring.contentHash));
  setAside.unavailable = {{keyOf(ring), StickerAssetUnavailability::unsupported}};
  // One cache serves all four scenes, so an entry left behind by an unresolved sticker would show
  // up in the count below.
  for (const Scene& left : {withRef(stickerRef("ring")), withRef(stickerRef("ring", SymbolMotion::none, "")),
                            withRef(stickerRef("ring", SymbolMotion::none, "00")), setAside}) {
    const auto snapshot = build(left);
    ASSERT_EQ(snapshot.layers.size(), 1u);
    EXPECT_EQ(cache.entries().size(), 1u);
  }

  // Found: sized for the canvas, with the catalogue's asset even when an import claims its identity.
  Scene found = withRef(stickerRef("ring", SymbolMotion::none, ring.contentHash));
  found.imported = {{keyOf(ring), impostor}};
  const auto layer = build(found).layers.at(1);
  ASSERT_TRUE(layer.sticker);
  EXPECT_EQ(layer.sticker->asset, ring.asset);
  // The scene is 400 × 300 at a pixel scale of 1, so field and canvas sizes agree here.
  const auto [width, height] = ring.rasterSize(400, 300);
  EXPECT_EQ(layer.source.displaySize, QSizeF(width, height));
  EXPECT_EQ(layer.sticker->rasterSize, QSizeF(width, height));
  // A sticker is drawn from its descriptor, so its source carries no mask.
  EXPECT_FALSE(layer.source.mask);
  EXPECT_EQ(layer.tintPacking, (Float4{0, 0, 0, 0}));
}

TEST_F(ObjectSourceCacheTest, MotionFollowsThePolicyAndTheMotionTime) {
  const StickerDefinition blink = sticker(sticker_fixtures::kAnimatedIndexed, "blink", {SymbolMotion::bounce});
  Scene s;
  s.stickers.stickers = {blink};
  s.objects = {object(1, symbolRef("heart", SymbolMotion::bounce)), object(2, symbolRef("heart", SymbolMotion::pulse)),
               object(3, stickerRef("blink", SymbolMotion::bounce, blink.contentHash))};
  s.motionTime = 0.3;
  const auto moving = build(s);
  // The fixture's single key is a default pose at 0 s, so any difference from a default keyframe
  // comes from the motion.
  EXPECT_NE(moving.layers[0].pose, TextObjectKeyframe{});  // bounce displaces the pose
  EXPECT_TRUE(moving.layers[1].symbolEffect);              // pulse is a shader effect
  EXPECT_NE(moving.layers[2].pose, TextObjectKeyframe{});
  EXPECT_EQ(moving.layers[1].paintTime, 0.3);

  // Two separate ways to hold still: a policy that forbids motion although a time is given, and a
  // policy that allows it without a time.
  for (const auto& [policy, time] :
       {std::pair{Policy::still, std::optional<double>(0.3)}, std::pair{Policy::full, std::optional<double>()}}) {
    s.policy = policy;
    s.motionTime = time;
    const auto still = build(s);
    for (const auto& layer : still.layers) {
      EXPECT_EQ(layer.pose, TextObjectKeyframe{});
      EXPECT_FALSE(layer.symbolEffect);
    }
    // The sticker shows its poster time.
    const auto poster = StickerEvaluation::evaluate(blink.asset, std::get<StickerObjectRef>(s.objects[2].content),
                                                    std::nullopt, Policy::still, 0);
    // The same poster evaluation is expected on both passes, whichever of the two conditions
    // stopped the motion.
    EXPECT_EQ(still.layers[2].sticker->evaluation, poster);
  }
}

TEST_F(ObjectSourceCacheTest, TextObjectsShareGlyphEntries) {
  Scene s;
  s.objects = {text(1, "Same"), text(2, "Same")};
  const auto snapshot = build(s);
  // Equal text in the same font is drawn once and the mask is shared, while each object keeps a
  // source id of its own.
  EXPECT_EQ(snapshot.layers[0].source.mask, snapshot.layers[1].source.mask);
  EXPECT_NE(snapshot.layers[0].source.id, snapshot.layers[1].source.id);
  EXPECT_EQ(glyphs.entryCount(), 1u);
  EXPECT_EQ(glyphs.drawCount(), 1u);
}

}  // namespace
}  // namespace lumivane
