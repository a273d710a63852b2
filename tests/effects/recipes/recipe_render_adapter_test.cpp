/*
 * Checks the adapter that turns a live recipe scene into a snapshot of layers for drawing. A
 * snapshot goes through the scene's primitives, places each in its region, prepares or reuses a
 * raster for it, and adds pose, clip, tint and motion. Rasters are kept per primitive id between
 * calls, so several tests call one adapter repeatedly and compare source ids and the preparation
 * count. The failure tests take the pack log over while they run, and small PNGs are built in
 * memory to reach the decoder's limits.
 */
#include "effects/recipes/recipe_render_adapter.h"

#include "effects/recipe_scene_fixtures.h"

#include <QBuffer>
#include <QColor>
#include <QColorSpace>
#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace lumivane {
namespace {

using Color = ColorMode;
using namespace recipe_fixtures;

// The CRC-32 that PNG uses, worked out bit by bit from the lowest bit up. When the low bit is set,
// 0 − 1 wraps to all ones and lets the polynomial through; otherwise the mask is 0 and the step is
// just a shift.
std::uint32_t crc32Of(const QByteArray& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    // Where char is signed, a byte such as 0x89 would be sign-extended and flip the upper 24 bits
    // as well. The cast keeps it to 8 bits.
    crc ^= static_cast<std::uint8_t>(c);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// PNG stores its numbers with the highest byte first. Shifting gives that order on any host: 13
// becomes 00 00 00 0D.
QByteArray bigEndian(std::uint32_t value) {
  const std::array<char, 4> bytes{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                                  static_cast<char>(value >> 8), static_cast<char>(value)};
  return QByteArray(bytes.data(), 4);
}

// A PNG signature and header announcing a width × height RGBA image, with no pixel data after it.
QByteArray pngHeaderOnly(std::uint32_t width, std::uint32_t height) {
  // Holds the chunk's type and data without its length, because this is the part a PNG checksum
  // covers.
  QByteArray chunk = "IHDR" + bigEndian(width) + bigEndian(height);
  // The length is given because the literal contains zero bytes, and without it the array would
  // end at the first one.
  chunk += QByteArray("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace
  // The 13 counts the data alone: 4 bytes of width, 4 of height and 5 of format. The four letters
  // of the type are not part of it.
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + chunk + bigEndian(crc32Of(chunk));
}

// A 200 × 100 board at scale 1 with 4-point LEDs, at clock position 1, without a frame time.
ObjectRenderSnapshot snapshotOf(RecipeRenderAdapter& adapter, const RecipeLiveScene& live, double boardWidth = 200,
                                double boardHeight = 100, double pitch = 4) {
  // The missing frame time stops symbol motion and makes the clock position the paint time; tests
  // that need motion call makeSnapshot() themselves.
  return adapter.makeSnapshot(live, live.slotValues, std::nullopt, 1, boardWidth, boardHeight, 1, pitch,
                              SymbolMotionPolicy::full);
}

// The lines written to the pack log while it lives.
class PackLog {
 public:
  // Qt has one message handler for the whole process, so this takes it over and the destructor
  // puts the earlier one back. The recorded lines are shared too: a second PackLog alive at the
  // same time would empty the first one's list.
  PackLog() : previous_(qInstallMessageHandler(&record)) { lines().clear(); }
  ~PackLog() { qInstallMessageHandler(previous_); }
  PackLog(const PackLog&) = delete;
  PackLog& operator=(const PackLog&) = delete;

  // Static because the handler is a plain function pointer and has no object to write to.
  static QStringList& lines() {
    static QStringList recorded;
    return recorded;
  }

 private:
  static void record(QtMsgType, const QMessageLogContext& context, const QString& message) {
    // Keeps the pack category's messages and drops the others without passing them on. A message
    // may come without a category, hence the null check before the comparison.
    if (context.category != nullptr && QByteArray(context.category) == lcLEDPack().categoryName()) {
      lines() << message;
    }
  }

  QtMessageHandler previous_;
};

TEST(LEDRecipeRenderAdapterTest, LayersFollowThePrimitivesInsideTheirRegions) {
  RecipeRenderAdapter adapter;
  const ObjectRenderSnapshot snapshot = snapshotOf(adapter, sampleScene());

  EXPECT_EQ(snapshot.canvasSize, QSizeF(200, 100));
  ASSERT_EQ(snapshot.layers.size(), 4u);
  const char* order[] = {"title", "logo", "star", "ring"};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& layer = snapshot.layers[i];
    EXPECT_EQ(layer.objectID, adapter.objectID(order[i])) << order[i];
    // A pose is a fraction of the board while the clip is in board points, so the centre is scaled
    // up before the two are compared.
    const QPointF center(layer.pose.centerX * 200, layer.pose.centerY * 100);
    ASSERT_TRUE(layer.clipRect);
    EXPECT_TRUE(layer.clipRect->contains(center)) << order[i];
    EXPECT_EQ(layer.paintTime, 1) << order[i];  // the clock position without a frame time
  }
  EXPECT_EQ(snapshot.layers[0].clipRect, QRectF(0, 0, 200, 50));
  // The clip is the whole region of 200 × 50, although "contain" places the contents in a centred
  // square of 50 × 50.
  EXPECT_EQ(snapshot.layers[1].clipRect, QRectF(0, 50, 200, 50));

  // The title shows the live slot's text in its tint.
  const auto& title = snapshot.layers[0];
  EXPECT_EQ(std::get<RecipeRenderAdapter::Key::Text>(adapter.entries().at("title").key.content).text, "Hello");
  EXPECT_EQ(title.tintPacking, ObjectRenderSnapshot::tintPacking(Color::named(Color::Kind::red)));
  ASSERT_TRUE(title.source.mask);

  // The image covers half of its 50-pixel square box: 6 of the 4-pixel cells each way.
  const auto& logo = snapshot.layers[1];
  // Half of 50 is 25 points, or 6.25 cells of 4. Whole cells leave 6, and the image is shown at 6
  // × 4 = 24 points instead of 25.
  EXPECT_EQ(logo.source.pixelGrid, QSizeF(6, 6));
  EXPECT_EQ(logo.source.displaySize, QSizeF(24, 24));
  EXPECT_EQ(logo.source.sampling, ImageLEDSampling::nearest);
  // An image brings its own colours, so its tint stays all zeros.
  EXPECT_EQ(logo.tintPacking, (Float4{0, 0, 0, 0}));

  // Symbols and stickers are rastered for their box: half of 50 × 50, and of 200 × 50.
  const auto& star = snapshot.layers[2];
  ASSERT_TRUE(star.source.mask);
  EXPECT_EQ(star.source.mask->size, QSize(25, 25));
  EXPECT_EQ(star.tintPacking, ObjectRenderSnapshot::tintPacking(Color::named(Color::Kind::blue)));
  const auto& ring = snapshot.layers[3];
  // The ring's box is 100 × 25, but the sticker is not stretched to it: its square shape fits the
  // shorter side.
  EXPECT_EQ(ring.source.displaySize, QSizeF(25, 25));
  ASSERT_TRUE(ring.sticker);
  EXPECT_EQ(ring.sticker->rasterSize, QSizeF(25, 25));
  EXPECT_FALSE(star.symbolEffect);  // nothing moves without a frame time
}

// The same scene is written in units of 1 × 1 and of 100 × 50. Canvas units must cancel out, so
// that the board alone decides sizes. Two adapters keep one scene from reusing the other's
// rasters.
TEST(LEDRecipeRenderAdapterTest, DrawsAlikeOnAnyCanvasSize) {
  RecipeRenderAdapter unitAdapter;
  RecipeRenderAdapter wideAdapter;
  const ObjectRenderSnapshot unit = snapshotOf(unitAdapter, sampleScene(1, 1));
  const ObjectRenderSnapshot wide = snapshotOf(wideAdapter, sampleScene(100, 50));

  EXPECT_EQ(unit.canvasSize, wide.canvasSize);
  ASSERT_EQ(unit.layers.size(), wide.layers.size());
  for (std::size_t i = 0; i < unit.layers.size(); ++i) {
    const auto& a = unit.layers[i];
    const auto& b = wide.layers[i];
    // Poses are fractions and clips are in points up to 200, so rounding differences from the
    // larger canvas units are allowed more room in the clips.
    EXPECT_NEAR(a.pose.centerX, b.pose.centerX, 1e-12) << i;
    EXPECT_NEAR(a.pose.centerY, b.pose.centerY, 1e-12) << i;
    EXPECT_EQ(a.pose.scale, b.pose.scale) << i;
    ASSERT_TRUE(a.clipRect && b.clipRect);
    EXPECT_NEAR(a.clipRect->x(), b.clipRect->x(), 1e-9) << i;
    EXPECT_NEAR(a.clipRect->y(), b.clipRect->y(), 1e-9) << i;
    EXPECT_NEAR(a.clipRect->width(), b.clipRect->width(), 1e-9) << i;
    EXPECT_NEAR(a.clipRect->height(), b.clipRect->height(), 1e-9) << i;
    EXPECT_EQ(a.source.displaySize, b.source.displaySize) << i;
    EXPECT_EQ(a.source.pixelGrid, b.source.pixelGrid) << i;
    // An empty QSize is −1 × −1, which no real mask has, so a layer without a mask matches only
    // another one without a mask.
    EXPECT_EQ(a.source.mask ? a.source.mask->size : QSize(), b.source.mask ? b.source.mask->size : QSize()) << i;
  }
}

TEST(LEDRecipeRenderAdapterTest, LookChangesKeepRastersAndBoxChangesPrepareThem) {
  RecipeRenderAdapter adapter;
  RecipeLiveScene live = sampleScene();
  const ObjectRenderSnapshot first = snapshotOf(adapter, live);
  // One preparation for each of the four primitives. The count goes on over the adapter's life, so
  // an unchanged number later means that the rasters were reused.
  EXPECT_EQ(adapter.preparationCount(), 4);

  // Tints, paint, motions and palettes change how a raster is drawn, not the raster.
  auto& primitives = live.contents.pack.scene.primitives;
  auto& title = std::get<RecipeTextContent>(primitives[0].content);
  title.tint = Color::named(Color::Kind::green);
  title.paint = TextPaint{TextPaint::Solid{Color::named(Color::Kind::rainbow)}};
  auto& star = std::get<RecipeSymbolContent>(primitives[2].content);
  star.tint = Color::named(Color::Kind::pink);
  star.motion = SymbolMotion::pulse;
  std::get<RecipeStickerContent>(primitives[3].content).palette = {{"ink", Color::named(Color::Kind::green)}};
  primitives[2].transform.rotation = 1;
  const ObjectRenderSnapshot recoloured =
      adapter.makeSnapshot(live, live.slotValues, 2.0, 1, 200, 100, 1, 4, SymbolMotionPolicy::full);
  EXPECT_EQ(adapter.preparationCount(), 4);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(recoloured.layers[i].source.id, first.layers[i].source.id) << i;
  EXPECT_EQ(recoloured.layers[2].tintPacking, ObjectRenderSnapshot::tintPacking(Color::named(Color::Kind::pink)));
  EXPECT_TRUE(recoloured.layers[2].symbolEffect);
  EXPECT_EQ(recoloured.layers[0].paintTime, 2.0);

  // A larger board changes every box.
  const ObjectRenderSnapshot larger = snapshotOf(adapter, live, 400, 200);
  // The four new rasters add to the first four. The scene is unchanged, so the box size alone has
  // to be enough to make a raster stale.
  EXPECT_EQ(adapter.preparationCount(), 8);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NE(larger.layers[i].source.id, first.layers[i].source.id) << i;

  // A primitive that leaves loses its raster but keeps its layer id.
  const QUuid starID = adapter.objectID("star");
  // The ring moves into index 2, so the star reference taken above must not be used from here on.
  primitives.erase(primitives.begin() + 2);
  // Making a snapshot is what drops the entries of primitives that are gone; its result is not
  // needed.
  snapshotOf(adapter, live, 400, 200);
  EXPECT_FALSE(adapter.entries().contains("star"));
  // Ids outlive the rasters, so a primitive that comes back is the same layer as before.
  EXPECT_EQ(adapter.objectID("star"), starID);
}

TEST(LEDRecipeRenderAdapterTest, BannerIsTheStageEffectsAndEmptyTextDrawsNothing) {
  RecipeLiveScene live = sampleScene();
  live.contents.pack.scene.primitives[0].id = "banner";
  // The binding names "title", an id the rename has removed. Without bindings the layer shows its
  // stored text, which is emptied below.
  live.contents.pack.scene.bindings.clear();
  RecipeRenderAdapter adapter;
  EXPECT_EQ(snapshotOf(adapter, live).layers.size(), 4u);

  live.contents.pack.scene.stageEffect = StageEffect{};
  // A stage effect with default settings is enough to take the banner out of the layers, since the
  // effect draws that text itself.
  EXPECT_EQ(snapshotOf(adapter, live).layers.size(), 3u);

  // Removed so that the empty text is the one reason left for the missing layer.
  live.contents.pack.scene.stageEffect.reset();
  std::get<RecipeTextContent>(live.contents.pack.scene.primitives[0].content).text.clear();
  EXPECT_EQ(snapshotOf(adapter, live).layers.size(), 3u);
}

TEST(LEDRecipeRenderAdapterTest, TextIsSetForTheLongerSideAndSqueezedToTheBox) {
  RecipeLiveScene live = sampleScene();
  auto& scene = live.contents.pack.scene;
  // A stretched region over the whole canvas makes the text's box the board itself, so the board's
  // shape is the box's shape.
  scene.regions = {{"top", {0, 0, 1, 1}, RecipeFit::stretch}};
  scene.primitives.resize(1);
  RecipeRenderAdapter adapter;

  const auto square = snapshotOf(adapter, live, 64, 64).layers.at(0).source;  // 32 points
  ASSERT_TRUE(square.mask && square.displaySize);
  // The font size of 0.5 is half the longer side: 64 gives 32 points. In a square box nothing is
  // squeezed, so the text is shown at its raster size.
  EXPECT_EQ(*square.displaySize, QSizeF(square.mask->size));

  const auto wide = snapshotOf(adapter, live, 128, 64).layers.at(0).source;  // 64 points, half as high
  ASSERT_TRUE(wide.mask && wide.displaySize);
  EXPECT_GT(wide.mask->size.height(), square.mask->size.height());
  EXPECT_DOUBLE_EQ(wide.displaySize->width(), wide.mask->size.width());
  // The width follows the longer side and keeps the raster's size, while the height shrinks by 64
  // / 128. Setting the text for the longer side first means that it is scaled down and not up.
  EXPECT_DOUBLE_EQ(wide.displaySize->height(), wide.mask->size.height() / 2.0);
}

TEST(LEDRecipeRenderAdapterTest, ImagesSnapToWholeLEDCells) {
  RecipeLiveScene live = sampleScene();
  auto& scene = live.contents.pack.scene;
  scene.regions = {{"bottom", {0, 0, 1, 1}, RecipeFit::stretch}};
  // The braces copy the logo before the list is replaced. The reference on the next line has to be
  // taken after this, since the old elements are gone.
  scene.primitives = {scene.primitives[1]};
  auto& logo = scene.primitives[0];
  std::get<RecipePixelContent>(logo.content).size = {0.4, 0.4};  // 10 cells of 4 pixels
  logo.transform.position = {0.51, 0.5};
  RecipeRenderAdapter adapter;

  // The image is 40 points wide around 51, so its left edge at 31 is 7.75 cells in and goes to
  // cell 8, at 32. The top edge at 30 is exactly 7.5 cells and also goes up to 8. Either way the
  // centre becomes 32 + 20 = 52.
  const auto layer = snapshotOf(adapter, live, 100, 100).layers.at(0);
  EXPECT_EQ(layer.source.pixelGrid, QSizeF(10, 10));
  // The left edge moves from 31 to 32 pixels, the top edge from 30 to 32.
  EXPECT_DOUBLE_EQ(layer.pose.centerX, 0.52);
  EXPECT_DOUBLE_EQ(layer.pose.centerY, 0.52);
}

TEST(LEDRecipeRenderAdapterTest, EachFailureNamesItsCauseAndIsLoggedOnce) {
  const StickerAsset ring = stickerAsset(sticker_fixtures::kStillVector);
  const std::string ringRef = "ring#" + ring.contentHash().value();
  StickerAsset flat = ring;  // a view box without width, which the compositor could not scale
  flat.viewBox.width = 0;
  // The row carries the flat asset's own hash, so it is refused for its view box and not for a
  // hash that does not fit.
  const RecipeStickerAsset flatRow{"ring", flat.contentHash().value_or(""), {}, flat};
  using Edit = std::function<void(RecipeLiveScene&)>;
  const struct {
    const char* name;
    Edit edit;
    ObjectRenderError::Kind kind;
    std::string detail;
  } cases[] = {
      {"pitch 0", {}, ObjectRenderError::Kind::invalidCanvas, "invalidCanvas"},
      {"unknown region", [](auto& live) { live.contents.pack.scene.primitives[1].regionID = "nowhere"; },
       ObjectRenderError::Kind::missingRecipeSource, "unknown region=nowhere primitive=logo"},
      {"missing asset", [](auto& live) { live.contents.files.clear(); }, ObjectRenderError::Kind::missingRecipeSource,
       "pixel asset bytes missing asset=logo primitive=logo"},
      {"size differs from the manifest", [](auto& live) { live.contents.pack.manifest.assets[0].pixelHeight = 16; },
       ObjectRenderError::Kind::missingRecipeSource, "pixel decode failed asset=logo primitive=logo"},
      {"side beyond 16384",
       [](auto& live) {
         // The manifest and the header agree on 100000, so this is not another size mismatch. The
         // header has to do: at 4 bytes a pixel the full image would take 40 GB.
         live.contents.pack.manifest.assets[0] = {"logo", "images/logo.png", "image/png", 100000, 100000};
         live.contents.files["images/logo.png"] = pngHeaderOnly(100000, 100000);
       },
       ObjectRenderError::Kind::missingRecipeSource, "pixel decode failed asset=logo primitive=logo"},
      {"symbol hash differs",
       [](auto& live) {
         // The symbol's row is still there under hash h1. The same id with another hash counts as
         // missing and does not fall back to that row.
         std::get<RecipeSymbolContent>(live.contents.pack.scene.primitives[2].content).assetRef = "star#h2";
       },
       ObjectRenderError::Kind::missingRecipeSource, "missing symbol row ref=star#h2 primitive=star"},
      {"symbol path unreadable", [](auto& live) { live.contents.pack.scene.symbols[0].paths[0].d = "M0 0 Q"; },
       ObjectRenderError::Kind::missingRecipeSource, "symbol mask failed primitive=star"},
      {"no sticker row", [](auto& live) { live.contents.pack.scene.stickers.clear(); },
       ObjectRenderError::Kind::missingRecipeSource, "missing sticker row ref=" + ringRef + " primitive=ring"},
      {"sticker row fails validation",
       [&](auto& live) {
         live.contents.pack.scene.stickers = {flatRow};
         // The reference has to follow the new hash, or the lookup would fail first and report a
         // missing row.
         std::get<RecipeStickerContent>(live.contents.pack.scene.primitives[3].content).assetRef = flatRow.assetRef();
       },
       ObjectRenderError::Kind::missingRecipeSource,
       "invalid sticker row ref=" + flatRow.assetRef() + " primitive=ring code=sticker.viewBox"},
      {"sticker row hash differs from its asset",
       [](auto& live) { live.contents.pack.scene.stickers[0].asset.layers[0].id = "other"; },
       ObjectRenderError::Kind::missingRecipeSource,
       "invalid sticker row ref=" + ringRef + " primitive=ring code=contentHash"},
  };
  for (const auto& c : cases) {
    RecipeLiveScene live = sampleScene();
    // The first case has no edit, and calling an empty std::function would throw
    // std::bad_function_call. The missing edit also selects the pitch of 0 below.
    if (c.edit) c.edit(live);
    const double pitch = c.edit ? 4 : 0;
    // A new adapter for each case, because it remembers what it has logged and keeps its rasters.
    RecipeRenderAdapter adapter;
    PackLog log;
    // The second attempt has to throw the same error again, while the log below still holds a
    // single line.
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        snapshotOf(adapter, live, 200, 100, pitch);
        ADD_FAILURE() << c.name << ": no failure";
      } catch (const ObjectRenderError& error) {
        EXPECT_EQ(error.kind(), c.kind) << c.name;
        // Stops the test here if there is no detail, because the next line dereferences it.
        ASSERT_TRUE(error.detail()) << c.name;
        EXPECT_EQ(*error.detail(), c.detail) << c.name;
      }
    }
    ASSERT_EQ(PackLog::lines().size(), 1) << c.name;
    EXPECT_TRUE(PackLog::lines()[0].contains("pack=pack.sample")) << PackLog::lines()[0].toStdString();
    // In the sticker cases three primitives come before the failing one, and their rasters are not
    // kept either: a failed snapshot stores nothing.
    EXPECT_TRUE(adapter.entries().empty()) << c.name;
  }
}

// The reference and the row's stored hash stay the same and the asset behind them changes. An
// adapter that trusted the reference alone would go on drawing the old raster.
TEST(LEDRecipeRenderAdapterTest, AStickerRowChangedUnderTheSameReferenceIsCheckedAgain) {
  RecipeLiveScene live = sampleScene();
  RecipeRenderAdapter adapter;
  snapshotOf(adapter, live);
  live.contents.pack.scene.stickers[0].asset.layers[0].id = "other";  // the row's hash no longer fits
  EXPECT_THROW(snapshotOf(adapter, live), ObjectRenderError);
  // The failed call neither replaces nor clears what the first one stored.
  EXPECT_EQ(adapter.entries().size(), 4u);  // the last good rasters stay
}

TEST(LEDRecipeRenderAdapterTest, DecodesPixelAssetsOnlyAtTheirManifestSize) {
  const auto asset = [](std::int64_t width, std::int64_t height) {
    return PackManifest::Asset{"a", "a.png", "image/png", width, height};
  };
  // Rows are packed without padding: 16 pixels × 4 bytes = 64, and 8 rows make 512. The first
  // pixel is red at alpha 128, so its red is stored as 255 × 128 / 255 = 128, or 0x80; the opaque
  // blue beside it keeps 0xff.
  const auto decoded = RecipeRenderAdapter::decodePixelAsset(pngOf(logoImage(16, 8)), asset(16, 8));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->size, QSize(16, 8));
  EXPECT_EQ(decoded->bytesPerRow, 64);
  ASSERT_EQ(decoded->pixels.size(), 512);
  // Premultiplied blue, green, red, alpha.
  EXPECT_EQ(decoded->pixels.left(8), QByteArray("\x00\x00\x80\x80\xff\x00\x00\xff", 8));

  // The 20000-pixel image matches its manifest, so the size limit is what refuses it. The bare
  // header also announces the right size, and reading the pixels is what shows that they are
  // missing.
  const struct {
    const char* name;
    QByteArray bytes;
    PackManifest::Asset asset;
  } refused[] = {
      {"taller in the manifest", pngOf(logoImage(16, 8)), asset(16, 16)},
      {"wider than a texture", pngOf(logoImage(20000, 1)), asset(20000, 1)},
      {"an empty manifest size", pngOf(logoImage(16, 8)), asset(0, 0)},
      {"not an image", QByteArray("not an image"), asset(16, 8)},
      {"a header without pixels", pngHeaderOnly(16, 8), asset(16, 8)},
  };
  for (const auto& c : refused) EXPECT_FALSE(RecipeRenderAdapter::decodePixelAsset(c.bytes, c.asset)) << c.name;
}

TEST(LEDRecipeRenderAdapterTest, DecodedPixelsAreInSRGB) {
  QImage linear(1, 1, QImage::Format_ARGB32);
  linear.fill(QColor(128, 128, 128));
  // This labels the pixel without converting it, so the byte 128 now means linear 0.5, and the PNG
  // carries the label. A decoder that ignored it would return 128; converting gives 0.735 × 255,
  // about 188.
  linear.setColorSpace(QColorSpace(QColorSpace::SRgbLinear));
  const auto decoded =
      RecipeRenderAdapter::decodePixelAsset(pngOf(linear), PackManifest::Asset{"a", "a.png", "image/png", 1, 1});
  ASSERT_TRUE(decoded);
  // Linear 0.5 is about 0.735 in sRGB.
  EXPECT_NEAR(static_cast<std::uint8_t>(decoded->pixels[0]), 188, 2);
}

}  // namespace
}  // namespace lumivane
