/*
 * Checks what a live scene tells the code that redraws it: whether the timeline is still changing
 * the picture, whether a primitive moves by itself, how often to draw, and what the stage effect's
 * banner says. The tests start from one still scene and change a little of it, so an answer can be
 * traced to that change. Time comes from the clock's position, duration and start, and a clock
 * without a start is stopped. Timeline animation and a primitive's own motion are separate
 * answers, and needsContinuousRedraw() is true when either asks for drawing.
 */
#include "effects/recipes/recipe_live_scene.h"

#include <gtest/gtest.h>

#include <functional>

namespace lumivane {
namespace {

// Used for both the timeline and the primitives' appear end. The two must be equal for the base
// scene to count as still.
constexpr double kDuration = 10;

RecipePrimitive primitive(std::string id, RecipePrimitive::Content content) {
  RecipePrimitive result;
  result.id = std::move(id);
  result.regionID = "main";
  result.content = std::move(content);
  result.appear = {0, kDuration};
  return result;
}

// A still text over the whole timeline, on a clock that runs from 0 and wraps far away.
RecipeLiveScene stillScene() {
  RecipeLiveScene live;
  RecipeScene& scene = live.contents.pack.scene;
  scene.timeline = {kDuration, false, 1};
  RecipeTextContent text;
  text.text = "Hi";
  scene.primitives = {primitive("title", text)};
  // Position, duration and start time. Asked at time 0, the clock has run for nothing, so the
  // position in effect is the one a test writes here.
  live.clock = {0, 1000, 0};
  return live;
}

// Works on its own copy and appends, so the title stays at index 0 and the symbol lands at index
// 1.
RecipeLiveScene withSymbol(RecipeLiveScene live, SymbolMotion motion) {
  live.contents.pack.scene.primitives.push_back(
      primitive("star", RecipeSymbolContent{"star", motion, 0, {}, "star#h"}));
  return live;
}

// No loop mode means a sticker without an animation; a loop mode without a track means an
// animation with nothing to play. The row's id and hash, "cat" and "h", must match the reference
// "cat#h" for the sticker to be found.
RecipeLiveScene withSticker(RecipeLiveScene live, std::optional<StickerLoopMode> loop, bool track) {
  RecipeStickerAsset row{"cat", "h", {}, {}};
  if (loop) {
    row.asset.animation = StickerAnimation{1, *loop, 0, {}};
    if (track) row.asset.animation->tracks.push_back({});
  }
  live.contents.pack.scene.stickers = {row};
  live.contents.pack.scene.primitives.push_back(
      primitive("cat", RecipeStickerContent{"cat", SymbolMotion::none, 0, 0, {}, "cat#h"}));
  return live;
}

TEST(LEDRecipeLiveSceneTest, TimelineAnimatesOnlyWhenSomethingChangesAndTheClockRuns) {
  using Edit = std::function<void(RecipeLiveScene&)>;
  const auto animatedEnd = [](RecipeLiveScene& live) {
    // Ending 0.001 after the timeline is enough for the appear span to differ from it, which makes
    // the scene count as changing.
    live.contents.pack.scene.primitives[0].appear.end = kDuration + 0.001;
  };
  struct Case {
    const char* name;
    Edit edit;
    double position;
    bool animating;
  };
  const Case cases[] = {
      {"one key over the whole timeline", [](RecipeLiveScene&) {}, 1, false},
      {"an appear end moved by 0.001", animatedEnd, 1, true},
      {"two keys",
       [](RecipeLiveScene& l) {
         // Both keys hold the same default transform, so the picture would not change. Having two
         // keys is what counts, not their values.
         l.contents.pack.scene.primitives[0].keyframes = {{0, {}}, {1, {}}};
       },
       1, true},
      {"a stopped clock",
       [&](RecipeLiveScene& l) {
         animatedEnd(l);
         l.clock.startedAt.reset();
       },
       1, false},
      {"rate 2 before the end of its pass",
       [&](RecipeLiveScene& l) {
         // A duration of 10 at rate 2 takes 5 s of clock time, so 4.99 is still inside the pass
         // and 5 is already its end.
         animatedEnd(l);
         l.contents.pack.scene.timeline.playbackRate = 2;
       },
       4.99, true},
      {"rate 2 at the end of its pass",
       [&](RecipeLiveScene& l) {
         animatedEnd(l);
         l.contents.pack.scene.timeline.playbackRate = 2;
       },
       5, false},
      {"rate 0.25 plays 40 s",
       [&](RecipeLiveScene& l) {
         // At the lowest rate, 10 / 0.25 = 40 s of clock time. The end is measured in real time,
         // not against the stored duration of 10.
         animatedEnd(l);
         l.contents.pack.scene.timeline.playbackRate = 0.25;
       },
       39.9, true},
      {"rate 0.25 after 40 s",
       [&](RecipeLiveScene& l) {
         animatedEnd(l);
         l.contents.pack.scene.timeline.playbackRate = 0.25;
       },
       40, false},
      {"a short clock wraps first",
       [&](RecipeLiveScene& l) {
         animatedEnd(l);
         l.contents.pack.scene.timeline.playbackRate = 0.25;
         // A clock of 30 s comes round before the 40 s pass can finish, so the timeline never
         // reaches its end. Taken unwrapped, 45 would lie beyond it.
         l.clock.duration = 30;
       },
       45, true},
      {"a loop keeps playing",
       [&](RecipeLiveScene& l) {
         animatedEnd(l);
         l.contents.pack.scene.timeline.loop = true;
       },
       500, true},
      {"an active stage effect",
       [](RecipeLiveScene& l) {
         l.contents.pack.scene.stageEffect = StageEffect{};
         // The surround makes the effect active; a StageEffect left at its defaults counts as
         // inactive. The primitives stay still, so the effect alone drives the answer.
         l.contents.pack.scene.stageEffect->surround = StageEffect::Surround::christmas;
       },
       1, true},
      {"an active stage effect under the still policy",
       [](RecipeLiveScene& l) {
         l.contents.pack.scene.stageEffect = StageEffect{};
         l.contents.pack.scene.stageEffect->surround = StageEffect::Surround::christmas;
         l.motionPolicy = SymbolMotionPolicy::still;
       },
       1, false},
      {"an inactive stage effect", [](RecipeLiveScene& l) { l.contents.pack.scene.stageEffect = StageEffect{}; }, 1,
       false},
      {"a chasing LED frame",
       [](RecipeLiveScene& l) { l.contents.pack.scene.stageEffectLEDFrame = StageEffectLEDFrame::ledChase; }, 1, true},
      {"a border LED frame",
       [](RecipeLiveScene& l) { l.contents.pack.scene.stageEffectLEDFrame = StageEffectLEDFrame::ledBorder; }, 1,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecipeLiveScene live = stillScene();
    c.edit(live);
    // Set after the edit, so that the case's position holds whatever the edit did to the clock.
    live.clock.position = c.position;
    EXPECT_EQ(live.isTimelineAnimating(0), c.animating);
  }
}

TEST(LEDRecipeLiveSceneTest, FindsPrimitivesThatMoveOnTheirOwn) {
  RecipeLiveScene rainbowText = stillScene();
  std::get<RecipeTextContent>(rainbowText.contents.pack.scene.primitives[0].content).paint =
      TextPaint{TextPaint::Solid{ColorMode::named(ColorMode::Kind::rainbow)}};
  // Rainbow paint changes with time and is no symbol motion, so the still policy does not stop it,
  // unlike the rotation below.
  rainbowText.motionPolicy = SymbolMotionPolicy::still;

  RecipeLiveScene rotatingStill = withSymbol(stillScene(), SymbolMotion::rotate);
  rotatingStill.motionPolicy = SymbolMotionPolicy::still;

  RecipeLiveScene hiddenSymbol = withSymbol(stillScene(), SymbolMotion::rotate);
  // The clock stands at 0, before the span of 5 to 6, and a hidden symbol gives no reason to
  // redraw.
  hiddenSymbol.contents.pack.scene.primitives[1].appear = {5, 6};

  RecipeLiveScene wrongRow = withSticker(stillScene(), StickerLoopMode::loop, true);
  // The primitive still asks for "cat#h", so the row with the looping track is no longer its row
  // and its animation must not count.
  wrongRow.contents.pack.scene.stickers[0].contentHash = "other";

  struct Case {
    const char* name;
    RecipeLiveScene live;
    bool moves;
  };
  const Case cases[] = {
      {"still text", stillScene(), false},
      {"rainbow text moves under any policy", rainbowText, true},
      {"a rotating symbol", withSymbol(stillScene(), SymbolMotion::rotate), true},
      {"a symbol without motion", withSymbol(stillScene(), SymbolMotion::none), false},
      {"a rotating symbol under the still policy", rotatingStill, false},
      {"a symbol outside its appear span", hiddenSymbol, false},
      {"a sticker playing its track once", withSticker(stillScene(), StickerLoopMode::once, true), false},
      {"a sticker ping-ponging its track", withSticker(stillScene(), StickerLoopMode::pingPong, true), true},
      {"a looping sticker with nothing to play", withSticker(stillScene(), StickerLoopMode::loop, false), false},
      {"a sticker without animation", withSticker(stillScene(), std::nullopt, false), false},
      {"a sticker whose row hash differs", wrongRow, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Playing a track once does not count as motion, while looping and ping-pong do, provided
    // there is a track.
    EXPECT_EQ(c.live.hasSymbolOrStickerMotion(0), c.moves);
    // With the clock stopped the timeline plays no part: only motion keeps the board drawing.
    RecipeLiveScene stopped = c.live;
    stopped.clock.startedAt.reset();
    EXPECT_EQ(stopped.needsContinuousRedraw(0), c.moves);
  }
}

// The two answers differ here: stopping the clock ends timeline animation, but a rotating symbol
// does not depend on the clock's start.
TEST(LEDRecipeLiveSceneTest, StoppedClockWithAMovingSymbolStillRedraws) {
  RecipeLiveScene live = withSymbol(stillScene(), SymbolMotion::rotate);
  live.clock.startedAt.reset();
  EXPECT_FALSE(live.isTimelineAnimating(3));
  EXPECT_TRUE(live.needsContinuousRedraw(3));
}

// The slower pace applies when the policy is subtle and motion is the sole reason to draw.
// Otherwise there is no preferred interval.
TEST(LEDRecipeLiveSceneTest, SubtleMotionAloneAsksForFifteenFramesASecond) {
  RecipeLiveScene live = withSymbol(stillScene(), SymbolMotion::rotate);
  live.motionPolicy = SymbolMotionPolicy::subtle;
  EXPECT_EQ(live.preferredFrameInterval(0), RecipeLiveScene::kSubtleMotionFrameIntervalSeconds);

  live.contents.pack.scene.primitives[0].keyframes = {{0, {}}, {1, {}}};
  EXPECT_EQ(live.preferredFrameInterval(0), std::nullopt);  // the timeline paces the board

  // Back to one reason to draw, so the policy is the one difference from the first check.
  live.contents.pack.scene.primitives[0].keyframes.clear();
  live.motionPolicy = SymbolMotionPolicy::full;
  EXPECT_EQ(live.preferredFrameInterval(0), std::nullopt);
}

TEST(LEDRecipeLiveSceneTest, BannerQueriesUseTheLiveSlotValues) {
  RecipeLiveScene live = stillScene();
  RecipeScene& scene = live.contents.pack.scene;
  scene.stageEffect = StageEffect{};
  scene.ledStyle.color = RecipeColorMode::custom({1, 2, 3});
  // The id marks this text as the banner; the binding below names the same id and has to follow
  // it.
  scene.primitives[0].id = "banner";
  scene.recipeSlots = {{RecipeSlot::Number{"speed", 1, 0, 4}}, {RecipeSlot::Text{"msg", "Hey", 8}}};
  scene.bindings = {{{"speed"}, RecipeBinding::TimelinePlaybackRate{}},
                    {{"msg"}, RecipeBinding::PrimitiveText{"banner"}}};
  live.slotValues = {{"speed", RecipeSlotValue::number(3)}, {"msg", RecipeSlotValue::text("Live")}};
  // Started at 10 from position 2, the clock stands at 2 + (11 − 10) = 3 when asked at 11. The
  // bound rate of 3 makes that 9.
  live.clock = {2, 1000, 10};

  EXPECT_EQ(live.playbackRate(), 3);
  EXPECT_DOUBLE_EQ(live.stageEffectTime(11), 9);  // position 3 at rate 3

  const std::optional<RecipeTextContent> banner = live.bannerTextContent();
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->text, "Live");
  // The stored colour, not a bound one, when the banner has no tint of its own.
  EXPECT_EQ(live.bannerColor(*banner), ColorMode::custom({1, 2, 3}));
  // A copy, so the scene keeps its untinted banner. A tint on the text passed in wins over the LED
  // style's colour.
  RecipeTextContent tinted = *banner;
  tinted.tint = ColorMode::named(ColorMode::Kind::green);
  EXPECT_EQ(live.bannerColor(tinted), *tinted.tint);

  EXPECT_FALSE(live.stageEffectReducesMotion());
  live.motionPolicy = SymbolMotionPolicy::still;
  EXPECT_TRUE(live.stageEffectReducesMotion());
}

}  // namespace
}  // namespace lumivane
