/*
 * Checks that recipe scenes are drawn on the LED board in the right regions and colours, and that
 * their failures and stage effects reach the view. Tests start from the sample scene, often cut
 * down to one primitive, and apply it through recipeBoard. They then read lit cells, whole
 * pictures, errors or the renderer's pending frames. The fixture's board, view and error list last
 * through a test, so a second apply shows what the board keeps from the first.
 */
#include "effects/recipe_scene_fixtures.h"
#include "effects/recipes/recipe_live_scene.h"
#include "platform/fonts/pinned_fonts.h"
#include "scene_board_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace lumivane {
namespace {

using namespace recipe_fixtures;

const bool kFontsPinned = testing::pinTestFonts().ok;

class RecipeBoardTest : public testing::SceneBoardTest {
 protected:
  // The scene is taken by value and moved into its own shared object, so a test can go on editing
  // its local scene without touching the applied one.
  BoardConfiguration recipeBoard(RecipeLiveScene scene) {
    BoardConfiguration configuration = sceneBoard();
    configuration.isCameraSafe = true;
    configuration.recipeScene = std::make_shared<RecipeLiveScene>(std::move(scene));
    return configuration;
  }

  // The sample scene with only the named primitive.
  static RecipeLiveScene onlyPrimitive(const std::string& id) {
    RecipeLiveScene scene = sampleScene();
    auto& primitives = scene.contents.pack.scene.primitives;
    // An id that matches nothing leaves the list empty, and callers that index the first primitive
    // rely on a match.
    std::erase_if(primitives, [&](const RecipePrimitive& primitive) { return primitive.id != id; });
    return scene;
  }
};

TEST_F(RecipeBoardTest, EachPrimitiveLightsCellsInItsRegion) {
  ASSERT_TRUE(kFontsPinned);
  // The top region is the upper half of the board; the bottom one a centred 80-point square
  // in the lower half, the image in its left half and the star in its right.
  struct Case {
    const char* primitive;
    std::int64_t firstRow, lastRow, firstColumn, lastColumn;
    int channel;  // the colour channel its lit cells favour: 0 blue, 2 red; -1 any
  };
  // At 10 points a cell the 80-point square is 8 columns wide; centred in 32 it covers 12 to 19,
  // split into 12 to 15 for the image and 16 to 19 for the star.
  const Case cases[] = {
      {"title", 0, 7, 0, 31, 2},
      {"ring", 0, 7, 16, 31, -1},
      {"logo", 8, 15, 12, 15, 0},
      {"star", 8, 15, 16, 19, 0},
  };
  for (const Case& c : cases) {
    apply(recipeBoard(onlyPrimitive(c.primitive)));
    ASSERT_TRUE(errors_.empty()) << c.primitive << ": " << errors_.front().what();
    const auto lit = litCells();
    EXPECT_GE(lit.size(), 2u) << c.primitive;
    for (const LitCell& cell : lit) {
      EXPECT_TRUE(cell.row >= c.firstRow && cell.row <= c.lastRow && cell.column >= c.firstColumn &&
                  cell.column <= c.lastColumn)
          << c.primitive << " lit cell " << cell.column << ", " << cell.row;
      if (c.channel >= 0) {
        // The favoured channel is compared with green alone, which is enough to rule out white or
        // grey cells.
        EXPECT_GT(int{cell.pixel[static_cast<std::size_t>(c.channel)]}, int{cell.pixel[1]} + 60)
            << c.primitive << " colour at " << cell.column << ", " << cell.row;
      }
    }
  }
}

TEST_F(RecipeBoardTest, TheSameSceneOnAnyCanvasSizeDrawsTheSamePicture) {
  ASSERT_TRUE(kFontsPinned);
  apply(recipeBoard(sampleScene(1, 1)));
  // Taken before the next apply, which replaces the scene on the same board.
  const auto unit = picture();
  apply(recipeBoard(sampleScene(100, 50)));
  const auto scaled = picture();
  ASSERT_TRUE(errors_.empty());
  ASSERT_TRUE(unit && scaled);
  // Byte equality leaves no tolerance, so even a slight shift from scaling the canvas would fail.
  EXPECT_EQ(unit->bgraBytes, scaled->bgraBytes);
}

TEST_F(RecipeBoardTest, ChangingOnlyATintRecolorsWithoutNewRasters) {
  ASSERT_TRUE(kFontsPinned);
  RecipeLiveScene scene = onlyPrimitive("title");
  apply(recipeBoard(scene));
  // Read before the cells are drawn, so a preparation made while drawing would also show in the
  // final comparison.
  const auto prepared = board_->renderer().recipeAdapter().preparationCount();
  for (const LitCell& cell : litCells()) EXPECT_GT(int{cell.pixel[2]}, int{cell.pixel[0]} + 60) << "red";

  auto& title = std::get<RecipeTextContent>(scene.contents.pack.scene.primitives[0].content);
  title.tint = Color::named(Color::Kind::blue);
  apply(recipeBoard(scene));
  const auto lit = litCells();
  ASSERT_FALSE(lit.empty());
  for (const LitCell& cell : lit) EXPECT_GT(int{cell.pixel[0]}, int{cell.pixel[2]} + 60) << "blue";
  EXPECT_EQ(board_->renderer().recipeAdapter().preparationCount(), prepared);
}

TEST_F(RecipeBoardTest, AFailureCarriesItsDetailAndIsToldOnce) {
  ASSERT_TRUE(kFontsPinned);
  RecipeLiveScene scene = sampleScene();
  scene.contents.files.clear();  // the image's bytes are gone
  const BoardConfiguration configuration = recipeBoard(scene);
  apply(configuration);
  // Clears the pause between the two applies, so the last check shows that the repeated failure
  // pauses the view again, even though it is not reported twice.
  view_->paused = false;
  apply(configuration);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].kind(), ObjectRenderError::Kind::missingRecipeSource);
  ASSERT_TRUE(errors_[0].detail());
  EXPECT_NE(errors_[0].detail()->find("logo"), std::string::npos) << *errors_[0].detail();
  EXPECT_TRUE(view_->paused);
}

TEST_F(RecipeBoardTest, TheBannerPrimitivePlaysAsTheStageEffectsMessage) {
  ASSERT_TRUE(kFontsPinned);
  RecipeLiveScene scene = onlyPrimitive("title");
  RecipeScene& recipe = scene.contents.pack.scene;
  // The id, not the content, makes this primitive the banner: its text goes to the stage effect as
  // the message, and no object layer is made for it.
  recipe.primitives[0].id = RecipePrimitive::kBannerID;
  recipe.bindings.clear();
  std::get<RecipeTextContent>(recipe.primitives[0].content).text = QStringLiteral("HAPPY");
  recipe.stageEffect = StageEffect::nagaoka();
  scene.clock = ObjectPlaybackClock{0, 10, std::nullopt};  // stopped

  BoardConfiguration configuration = recipeBoard(scene);
  configuration.message = QStringLiteral("ignored while the recipe plays");
  // Starts the view running, so the pause checked below must come from applying the stopped clock.
  view_->paused = false;
  apply(configuration);
  ASSERT_TRUE(errors_.empty());
  const auto& lane = board_->renderer().pendingStageEffectFrame();
  ASSERT_TRUE(lane);
  EXPECT_EQ(lane->message, QStringLiteral("HAPPY"));
  EXPECT_EQ(lane->color, Color::named(Color::Kind::red)) << "the banner's tint";
  EXPECT_TRUE(board_->renderer().pendingObjectSnapshot()->layers.empty()) << "no layer of its own";
  EXPECT_TRUE(view_->paused) << "a stopped recipe holds its effect still";

  // Edits the scene the configuration already holds. Giving the clock a media time is the only
  // change, so it alone sets the view running.
  configuration.recipeScene->clock = ObjectPlaybackClock{0, 10, mediaTime_};
  apply(configuration);
  EXPECT_FALSE(view_->paused) << "a playing recipe plays its effect";
  EXPECT_GE(litCells().size(), 10u) << "the message and the show";
}

}  // namespace
}  // namespace lumivane
