/*
 * Checks that text, image, symbol and sticker objects light the LED board where they stand, and
 * how the board reacts when a scene moves, fails or stops. A test builds an ObjectLiveScene, wraps
 * it in a configuration and applies it, then reads the lit cells, the reported errors, the view's
 * pause state or the renderer's stored sources. Object centres and cell columns are both fractions
 * of the board's width, so they compare directly. Scenes are held by shared pointer, so a test
 * that needs the earlier scene intact copies it before editing.
 */
#include "objects/object_live_scene.h"
#include "objects/object_scene_fixtures.h"
#include "platform/fonts/pinned_fonts.h"
#include "scene_board_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace lumivane {
namespace {

using namespace object_fixtures;

// Set during static initialisation, before a test body runs; each test here asserts it first,
// because lit cells depend on the glyph shapes.
const bool kFontsPinned = testing::pinTestFonts().ok;

TextObject posed(TextObject object, double centerX, double centerY, double scale) {
  // Giving each keyframe the same pose keeps the object in one place whatever the playback time.
  // An object without keyframes comes back unchanged.
  for (TextObjectKeyframe& key : object.keyframes) {
    key.centerX = centerX;
    key.centerY = centerY;
    key.scale = scale;
  }
  return object;
}

// A solid red image of 8 × 8 pixels.
GeneratedImageAsset redImage() {
  GeneratedImageAsset asset;
  asset.reference = imageRef("red", 8, 8, ImageLEDSampling::nearest);
  asset.pixelWidth = 8;
  asset.pixelHeight = 8;
  // 8 pixels of 4 bytes each, with no padding between rows; the 64 appends below fill 8 such rows,
  // 256 bytes.
  asset.bytesPerRow = 32;
  // The explicit length is needed because the literal starts with a zero byte, which would
  // otherwise end it at once.
  for (int i = 0; i < 64; ++i) asset.pixels.append(QByteArray("\x00\x00\xff\xff", 4));  // BGRA
  return asset;
}

// Where each kind of object stands on the board, as fractions of its width.
constexpr double kTextX = 0.12;
constexpr double kImageX = 0.38;
constexpr double kSymbolX = 0.62;
constexpr double kStickerX = 0.88;

std::shared_ptr<ObjectLiveScene> fourObjectScene() {
  auto scene = std::make_shared<ObjectLiveScene>();
  TextObject text = posed(object(1, QStringLiteral("H")), kTextX, 0.5, 1);
  TextObject image = posed(object(2, imageRef("red", 8, 8, ImageLEDSampling::nearest)), kImageX, 0.5, 0.4);
  TextObject mark = posed(object(3, symbolRef("square")), kSymbolX, 0.5, 1);
  mark.colorMode = ColorMode::named(ColorMode::Kind::green);
  const StickerDefinition ring = sticker(sticker_fixtures::kStillVector, "ring", {});
  TextObject badge = posed(object(4, stickerRef("ring", SymbolMotion::none, ring.contentHash)), kStickerX, 0.5, 0.5);
  // The order matters: the first test pairs these objects by index with its list of places, and
  // the keyframe test takes index 1 as the image.
  scene->document.objects = {text, image, mark, badge};
  scene->imageAssets["red"] = redImage();
  scene->symbols = SymbolCatalog{{symbol("square", {SymbolMotion::pulse}, SymbolMotion::none)}};
  scene->stickers = StickerCatalog{{ring}};
  return scene;
}

class ObjectSceneBoardTest : public testing::SceneBoardTest {
 protected:
  // Shares the scene instead of copying it, so a later edit through the caller's pointer also
  // shows in the configuration.
  BoardConfiguration sceneBoard(std::shared_ptr<ObjectLiveScene> scene) {
    BoardConfiguration configuration = SceneBoardTest::sceneBoard();
    configuration.objectScene = std::move(scene);
    return configuration;
  }

  // The columns of the lit cells of the composed board, as fractions of its width.
  std::vector<double> litColumns() {
    std::vector<double> columns;
    // Half a cell is added to measure from the cell's centre, not its left edge.
    for (const LitCell& cell : litCells()) columns.push_back((static_cast<double>(cell.column) + 0.5) / kColumns);
    return columns;
  }
  // The 0.1 reach keeps neighbours apart: the closest places, 0.38 and 0.62, are counted over 0.28
  // to 0.48 and 0.52 to 0.72, which do not overlap.
  static int litNear(const std::vector<double>& columns, double x) {
    return static_cast<int>(
        std::count_if(columns.begin(), columns.end(), [x](double column) { return std::abs(column - x) < 0.1; }));
  }
};

TEST_F(ObjectSceneBoardTest, EachObjectLightsTheCellsWhereItStands) {
  ASSERT_TRUE(kFontsPinned);
  const auto scene = fourObjectScene();
  // A copy, because the loop overwrites the scene's own list with one object at a time.
  const std::vector<TextObject> all = scene->document.objects;
  const double places[] = {kTextX, kImageX, kSymbolX, kStickerX};
  for (std::size_t only = 0; only < all.size(); ++only) {
    scene->document.objects = {all[only]};
    apply(sceneBoard(scene));
    ASSERT_TRUE(errors_.empty()) << errors_.front().description().toStdString();
    const auto lit = litColumns();
    EXPECT_GE(litNear(lit, places[only]), 2) << "object " << only;
    // Equal counts mean that no lit cell lies outside the object's own surroundings.
    EXPECT_EQ(litNear(lit, places[only]), static_cast<int>(lit.size())) << "object " << only << " lights only there";
  }

  scene->document.objects = all;
  apply(sceneBoard(scene));
  const auto lit = litColumns();
  for (double place : places) EXPECT_GE(litNear(lit, place), 2) << place;
  ASSERT_TRUE(board_->renderer().pendingObjectSnapshot());
  EXPECT_EQ(board_->renderer().pendingObjectSnapshot()->layers.size(), 4u);
  EXPECT_EQ(board_->clock().textSize, QSizeF(kWidth, kHeight)) << "the layers cover the whole view";
}

TEST_F(ObjectSceneBoardTest, MovingOnlyKeyframesMovesTheLitCellsWithoutNewRasters) {
  ASSERT_TRUE(kFontsPinned);
  const auto scene = fourObjectScene();
  // The braces copy the image before the list that holds it is replaced.
  scene->document.objects = {scene->document.objects[1]};  // the image
  apply(sceneBoard(scene));
  const auto before = litColumns();
  ASSERT_GE(litNear(before, kImageX), 2);
  // Held by value, so the second apply cannot change what the later comparison uses.
  const auto sources = board_->renderer().objectSources().entries();
  const auto prepared = board_->renderer().objectSources().preparationCount();

  auto moved = std::make_shared<ObjectLiveScene>(*scene);
  // Same height and scale, new centre: the windows around 0.38 and 0.8 are far apart, so a cell
  // left behind cannot pass for a moved one.
  moved->document.objects[0] = posed(moved->document.objects[0], 0.8, 0.5, 0.4);
  apply(sceneBoard(moved));
  const auto after = litColumns();
  EXPECT_EQ(litNear(after, kImageX), 0) << "nothing is left behind";
  EXPECT_GE(litNear(after, 0.8), 2);
  EXPECT_EQ(board_->renderer().objectSources().preparationCount(), prepared);
  ASSERT_EQ(board_->renderer().objectSources().entries().size(), sources.size());
  // An equal count could still hide a replaced entry; the same id shows that the source was kept.
  EXPECT_EQ(board_->renderer().objectSources().entries().begin()->second.source.id, sources.begin()->second.source.id);
}

TEST_F(ObjectSceneBoardTest, ABlankTextIsReportedOnceAndPausesTheView) {
  ASSERT_TRUE(kFontsPinned);
  auto scene = std::make_shared<ObjectLiveScene>();
  scene->document.objects = {posed(object(7, QStringLiteral("   ")), 0.5, 0.5, 1)};
  BoardConfiguration configuration = sceneBoard(scene);
  apply(configuration);
  // Unpausing by hand makes the final check meaningful: the pause must come from a later step, not
  // from the first apply.
  view_->paused = false;
  apply(configuration);
  board_->drawFrame(*view_);
  ASSERT_EQ(errors_.size(), 1u) << "the same failure is told once";
  EXPECT_EQ(errors_[0].kind(), ObjectRenderError::Kind::missingSource);
  EXPECT_EQ(errors_[0].sourceID(), objectID(7));
  EXPECT_TRUE(view_->paused);
  EXPECT_FALSE(board_->renderer().pendingObjectSnapshot()) << "nothing was ever prepared";

  // A scene that prepares clears the memory: the blank text is news again afterwards.
  auto fixed = std::make_shared<ObjectLiveScene>(*scene);
  fixed->document.objects[0].content = QStringLiteral("H");
  apply(sceneBoard(fixed));
  EXPECT_TRUE(board_->renderer().pendingObjectSnapshot());
  // This configuration still points to the blank scene, since the fix was made in a copy.
  apply(configuration);
  EXPECT_EQ(errors_.size(), 2u);
  EXPECT_TRUE(board_->renderer().pendingObjectSnapshot()) << "the last prepared layers stay";
}

TEST_F(ObjectSceneBoardTest, SceneMotionSetsThePace) {
  ASSERT_TRUE(kFontsPinned);
  auto scene = std::make_shared<ObjectLiveScene>();
  TextObject mark = posed(object(3, symbolRef("square", SymbolMotion::pulse)), 0.5, 0.5, 1);
  scene->document.objects = {mark};
  scene->symbols = SymbolCatalog{{symbol("square", {SymbolMotion::pulse}, SymbolMotion::none)}};
  scene->motionPolicy = SymbolMotionPolicy::subtle;
  BoardConfiguration configuration = sceneBoard(scene);
  configuration.isCameraSafe = true;  // nothing else moves
  apply(configuration);
  EXPECT_FALSE(view_->paused) << "the pulse keeps the view running with the clock stopped";
  EXPECT_EQ(view_->framesPerSecond, 15);

  // Without motion of its own, a stopped scene is drawn on demand.
  auto still = std::make_shared<ObjectLiveScene>(*scene);
  still->motionPolicy = SymbolMotionPolicy::still;
  // Only the scene pointer changes, so the motion policy alone accounts for the different pace.
  configuration.objectScene = still;
  apply(configuration);
  EXPECT_TRUE(view_->paused);
  EXPECT_EQ(view_->framesPerSecond, 30) << "the object frame interval";
}

}  // namespace
}  // namespace lumivane
