/*
 * Pins down when a live recipe scene has to be drawn again, how often, and with which banner
 * values. Two sources of movement are kept apart: the timeline, which depends on the clock, and
 * symbols or stickers that move on their own, which do not. The builders start from a scene where
 * nothing moves, so a changed answer comes from what a case adds. Later tests combine both
 * sources, then check the frame interval and the values that live slots feed to the banner and the
 * stage effect.
 */
#include "effects/led_recipe_live_scene.h"

#include <gtest/gtest.h>

#include <functional>

namespace lumivane {
namespace {

constexpr double kDuration = 10;

// The appear span equals the whole timeline, so a primitive built here neither enters nor leaves
// during a pass and gives the timeline nothing to animate.
LEDRecipePrimitive primitive(std::string id, LEDRecipePrimitive::Content content) {
  LEDRecipePrimitive result;
  result.id = std::move(id);
  result.regionID = "main";
  result.content = std::move(content);
  result.appear = {0, kDuration};
  return result;
}

// A still text over the whole timeline, on a clock that runs from 0 and wraps far away.
LEDRecipeLiveScene stillScene() {
  LEDRecipeLiveScene live;
  LEDRecipeScene& scene = live.contents.pack.scene;
  scene.timeline = {kDuration, false, 1};
  LEDRecipeTextContent text;
  text.text = "Hi";
  scene.primitives = {primitive("title", text)};
  // Position, duration and start time, in that order. With a start of 0, a query at time 0 reads
  // exactly the position, so a test can pick its moment through the position alone.
  live.clock = {0, 1000, 0};
  return live;
}

// Works on its own copy and hands it back, so calls can be nested. The symbol lands at index 1,
// behind the title, which is where the tests reach for it.
LEDRecipeLiveScene withSymbol(LEDRecipeLiveScene live, LEDSymbolMotion motion) {
  live.contents.pack.scene.primitives.push_back(
      primitive("star", LEDRecipeSymbolContent{"star", motion, 0, {}, "star#h"}));
  return live;
}

// Without a loop mode the row has no animation at all; with a mode but no track it has an
// animation that holds nothing to play. The motion table below tests both.
LEDRecipeLiveScene withSticker(LEDRecipeLiveScene live, std::optional<LEDStickerLoopMode> loop, bool track) {
  LEDRecipeStickerAsset row{"cat", "h", {}, {}};
  if (loop) {
    row.asset.animation = LEDStickerAnimation{1, *loop, 0, {}};
    if (track) row.asset.animation->tracks.push_back({});
  }
  live.contents.pack.scene.stickers = {row};
  // The key "cat#h" joins the id and the hash of the row above. Once the row's hash differs, the
  // two no longer match and the sticker counts as still.
  live.contents.pack.scene.primitives.push_back(
      primitive("cat", LEDRecipeStickerContent{"cat", LEDSymbolMotion::none, 0, 0, {}, "cat#h"}));
  return live;
}

TEST(LEDRecipeLiveSceneTest, TimelineAnimatesOnlyWhenSomethingChangesAndTheClockRuns) {
  using Edit = std::function<void(LEDRecipeLiveScene&)>;
  // An end of 10.001 against a timeline of 10 is already enough to count as a change. The cases
  // about clock and rate need it, because without a change the answer would be false whatever the
  // clock did.
  const auto animatedEnd = [](LEDRecipeLiveScene& live) {
    live.contents.pack.scene.primitives[0].appear.end = kDuration + 0.001;
  };
  struct Case {
    const char* name;
    Edit edit;
    double position;
    bool animating;
  };
  const Case cases[] = {
      {"one key over the whole timeline", [](LEDRecipeLiveScene&) {}, 1, false},
      {"an appear end moved by 0.001", animatedEnd, 1, true},
      {"two keys",
       [](LEDRecipeLiveScene& l) {
         // Both keys carry the same default values, so it is having two of them that counts, not a
         // difference between them.
         l.contents.pack.scene.primitives[0].keyframes = {{0, {}}, {1, {}}};
       },
       1, true},
      {"a stopped clock",
       [&](LEDRecipeLiveScene& l) {
         animatedEnd(l);
         l.clock.startedAt.reset();
       },
       1, false},
      {"rate 2 before the end of its pass",
       [&](LEDRecipeLiveScene& l) {
         // At rate 2 the 10 s timeline is over after 10 / 2 = 5 s of clock time. Position 4.99 is
         // scene time 9.98, still inside the pass; position 5 in the next case is the end and no
         // longer animates.
         animatedEnd(l);
         l.contents.pack.scene.timeline.playbackRate = 2;
       },
       4.99, true},
      {"rate 2 at the end of its pass",
       [&](LEDRecipeLiveScene& l) {
         animatedEnd(l);
         l.contents.pack.scene.timeline.playbackRate = 2;
       },
       5, false},
      {"rate 0.25 plays 40 s",
       [&](LEDRecipeLiveScene& l) {
         // The slow direction: 10 / 0.25 = 40 s of clock time, so position 39.9 is scene time
         // 9.975. Comparing the clock position with the bare duration of 10 would stop the board
         // far too early.
         animatedEnd(l);
         l.contents.pack.scene.timeline.playbackRate = 0.25;
       },
       39.9, true},
      {"rate 0.25 after 40 s",
       [&](LEDRecipeLiveScene& l) {
         animatedEnd(l);
         l.contents.pack.scene.timeline.playbackRate = 0.25;
       },
       40, false},
      {"a short clock wraps first",
       [&](LEDRecipeLiveScene& l) {
         animatedEnd(l);
         l.contents.pack.scene.timeline.playbackRate = 0.25;
         // The pass needs 40 s but the clock starts over at 30, so the end of the pass is not
         // reached and position 45 still animates.
         l.clock.duration = 30;
       },
       45, true},
      {"a loop keeps playing",
       [&](LEDRecipeLiveScene& l) {
         animatedEnd(l);
         l.contents.pack.scene.timeline.loop = true;
       },
       500, true},
      {"an active stage effect",
       [](LEDRecipeLiveScene& l) {
         // A default stage effect is inactive and animates nothing, as a later case shows; the
         // surround makes it active. The title is left as it was, so the effect alone decides the
         // answer.
         l.contents.pack.scene.stageEffect = LEDStageEffect{};
         l.contents.pack.scene.stageEffect->surround = LEDStageEffect::Surround::christmas;
       },
       1, true},
      {"an active stage effect under the still policy",
       [](LEDRecipeLiveScene& l) {
         l.contents.pack.scene.stageEffect = LEDStageEffect{};
         l.contents.pack.scene.stageEffect->surround = LEDStageEffect::Surround::christmas;
         l.motionPolicy = LEDSymbolMotionPolicy::still;
       },
       1, false},
      {"an inactive stage effect", [](LEDRecipeLiveScene& l) { l.contents.pack.scene.stageEffect = LEDStageEffect{}; },
       1, false},
      {"a chasing LED frame",
       [](LEDRecipeLiveScene& l) { l.contents.pack.scene.stageEffectLEDFrame = LEDStageEffectLEDFrame::ledChase; }, 1,
       true},
      {"a border LED frame",
       [](LEDRecipeLiveScene& l) { l.contents.pack.scene.stageEffectLEDFrame = LEDStageEffectLEDFrame::ledBorder; }, 1,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LEDRecipeLiveScene live = stillScene();
    c.edit(live);
    // Set after the edit, so the position of the case holds whatever the edit did to the clock.
    live.clock.position = c.position;
    EXPECT_EQ(live.isTimelineAnimating(0), c.animating);
  }
}

TEST(LEDRecipeLiveSceneTest, FindsPrimitivesThatMoveOnTheirOwn) {
  LEDRecipeLiveScene rainbowText = stillScene();
  std::get<LEDRecipeTextContent>(rainbowText.contents.pack.scene.primitives[0].content).paint =
      LEDTextPaint{LEDTextPaint::Solid{DanmakuColorMode::named(DanmakuColorMode::Kind::rainbow)}};
  // The still policy stops symbols but not rainbow paint: this scene must go on moving, while the
  // rotating symbol below must rest under the same policy.
  rainbowText.motionPolicy = LEDSymbolMotionPolicy::still;

  LEDRecipeLiveScene rotatingStill = withSymbol(stillScene(), LEDSymbolMotion::rotate);
  rotatingStill.motionPolicy = LEDSymbolMotionPolicy::still;

  LEDRecipeLiveScene hiddenSymbol = withSymbol(stillScene(), LEDSymbolMotion::rotate);
  // The queries ask about time 0, which lies outside 5 to 6. A symbol that is not showing gives no
  // reason to redraw, even though it would rotate.
  hiddenSymbol.contents.pack.scene.primitives[1].appear = {5, 6};

  LEDRecipeLiveScene wrongRow = withSticker(stillScene(), LEDStickerLoopMode::loop, true);
  wrongRow.contents.pack.scene.stickers[0].contentHash = "other";

  struct Case {
    const char* name;
    LEDRecipeLiveScene live;
    bool moves;
  };
  const Case cases[] = {
      {"still text", stillScene(), false},
      {"rainbow text moves under any policy", rainbowText, true},
      {"a rotating symbol", withSymbol(stillScene(), LEDSymbolMotion::rotate), true},
      {"a symbol without motion", withSymbol(stillScene(), LEDSymbolMotion::none), false},
      {"a rotating symbol under the still policy", rotatingStill, false},
      {"a symbol outside its appear span", hiddenSymbol, false},
      {"a sticker playing its track once", withSticker(stillScene(), LEDStickerLoopMode::once, true), false},
      {"a sticker ping-ponging its track", withSticker(stillScene(), LEDStickerLoopMode::pingPong, true), true},
      {"a looping sticker with nothing to play", withSticker(stillScene(), LEDStickerLoopMode::loop, false), false},
      {"a sticker without animation", withSticker(stillScene(), std::nullopt, false), false},
      {"a sticker whose row hash differs", wrongRow, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.live.hasSymbolOrStickerMotion(0), c.moves);
    // With the clock stopped the timeline plays no part: only motion keeps the board drawing.
    LEDRecipeLiveScene stopped = c.live;
    stopped.clock.startedAt.reset();
    EXPECT_EQ(stopped.needsContinuousRedraw(0), c.moves);
  }
}

// A caller that asked only about the timeline would freeze the symbol here, which is why the
// redraw query has to consider both sources.
TEST(LEDRecipeLiveSceneTest, StoppedClockWithAMovingSymbolStillRedraws) {
  LEDRecipeLiveScene live = withSymbol(stillScene(), LEDSymbolMotion::rotate);
  live.clock.startedAt.reset();
  EXPECT_FALSE(live.isTimelineAnimating(3));
  EXPECT_TRUE(live.needsContinuousRedraw(3));
}

TEST(LEDRecipeLiveSceneTest, SubtleMotionAloneAsksForFifteenFramesASecond) {
  LEDRecipeLiveScene live = withSymbol(stillScene(), LEDSymbolMotion::rotate);
  live.motionPolicy = LEDSymbolMotionPolicy::subtle;
  EXPECT_EQ(live.preferredFrameInterval(0), LEDRecipeLiveScene::kSubtleMotionFrameIntervalSeconds);

  // Two keys make the timeline animate, and the slower interval for subtle motion must then give
  // way or the timeline would be paced by it too.
  live.contents.pack.scene.primitives[0].keyframes = {{0, {}}, {1, {}}};
  EXPECT_EQ(live.preferredFrameInterval(0), std::nullopt);  // the timeline paces the board

  // Removing the keys takes the timeline out again, so the missing interval below comes from the
  // full policy alone.
  live.contents.pack.scene.primitives[0].keyframes.clear();
  live.motionPolicy = LEDSymbolMotionPolicy::full;
  EXPECT_EQ(live.preferredFrameInterval(0), std::nullopt);
}

TEST(LEDRecipeLiveSceneTest, BannerQueriesUseTheLiveSlotValues) {
  LEDRecipeLiveScene live = stillScene();
  LEDRecipeScene& scene = live.contents.pack.scene;
  scene.stageEffect = LEDStageEffect{};
  scene.ledStyle.color = LEDColorMode::custom({1, 2, 3});
  scene.primitives[0].id = "banner";
  // Both live values pass their slots: 3 lies within 0 to 4, and "Live" has 4 of the 8 characters
  // allowed. They must therefore win over the defaults 1 and "Hey".
  scene.recipeSlots = {{LEDRecipeSlot::Number{"speed", 1, 0, 4}}, {LEDRecipeSlot::Text{"msg", "Hey", 8}}};
  scene.bindings = {{{"speed"}, LEDRecipeBinding::TimelinePlaybackRate{}},
                    {{"msg"}, LEDRecipeBinding::PrimitiveText{"banner"}}};
  live.slotValues = {{"speed", LEDRecipeSlotValue::number(3)}, {"msg", LEDRecipeSlotValue::text("Live")}};
  // Started at 10 from position 2, the clock stands at 2 + (11 - 10) = 3 when asked at 11. The
  // bound rate of 3 turns that into effect time 9; the stored rate of 1 would give 3.
  live.clock = {2, 1000, 10};

  EXPECT_EQ(live.playbackRate(), 3);
  EXPECT_DOUBLE_EQ(live.stageEffectTime(11), 9);  // position 3 at rate 3

  const std::optional<LEDRecipeTextContent> banner = live.bannerTextContent();
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->text, "Live");
  // The stored colour, not a bound one, when the banner has no tint of its own.
  EXPECT_EQ(live.bannerColor(*banner), DanmakuColorMode::custom({1, 2, 3}));
  // A tint on the banner text itself takes precedence over the stored colour of the LED style.
  LEDRecipeTextContent tinted = *banner;
  tinted.tint = DanmakuColorMode::named(DanmakuColorMode::Kind::green);
  EXPECT_EQ(live.bannerColor(tinted), *tinted.tint);

  EXPECT_FALSE(live.stageEffectReducesMotion());
  live.motionPolicy = LEDSymbolMotionPolicy::still;
  EXPECT_TRUE(live.stageEffectReducesMotion());
}

}  // namespace
}  // namespace lumivane
