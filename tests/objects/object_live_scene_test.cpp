/*
 * Checks the arithmetic of a playback clock and the two answers a live scene gives its view:
 * whether to keep redrawing, and how long to wait between frames. Tables pair literal inputs with
 * expected results, and scene() builds the value under test from objects, a running flag and a
 * motion policy. The answers depend on a timeline that moves and on the motion of symbols visible
 * at the stored position, so the cases vary these separately.
 */
#include "objects/object_live_scene.h"

#include "object_scene_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumivane {
namespace {

using namespace object_fixtures;
using Policy = SymbolMotionPolicy;

TEST(ObjectPlaybackClockTest, Positions) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  struct Case {
    // Written as stored position, duration and optional start time. With {1, 5, 100}, a now of 103
    // gives 1 + 3 = 4, while 105 gives 6, which wraps over 5 to 1.
    ObjectPlaybackClock clock;
    double now;
    double position;
  };
  const Case cases[] = {
      {{2.5, 5, std::nullopt}, 1e9, 2.5},  // stopped
      {{1, 5, 100.0}, 100, 1},
      {{1, 5, 100.0}, 103, 4},
      {{1, 5, 100.0}, 105, 1},  // wraps at the duration
      {{1, 5, 100.0}, 99, 1},   // before the start: no time has passed
      {{1, 5, 100.0}, kNaN, 1},
      {{-1, 5, 100.0}, 100.5, -0.5},  // the remainder keeps the sign of the dividend
      // A duration that cannot wrap holds the stored position instead of hiding everything.
      {{1.5, 0, 100.0}, 103, 1.5},
      {{1.5, -2, 100.0}, 103, 1.5},
      {{1.5, kNaN, 100.0}, 103, 1.5},
      {{1.5, kInfinity, 100.0}, 103, 1.5},
  };
  for (const Case& c : cases) {
    // EXPECT_DOUBLE_EQ fails on NaN, so the rows with a NaN time or duration also prove that it
    // does not leak into the position.
    EXPECT_DOUBLE_EQ(c.clock.positionAt(c.now), c.position)
        << c.clock.position << " " << c.clock.duration << " at " << c.now;
  }
}

class ObjectLiveSceneTest : public testing::Test {
 protected:
  static ObjectLiveScene scene(std::vector<TextObject> objects, bool running, Policy policy) {
    ObjectLiveScene result;
    result.document.objects = std::move(objects);
    // The optional start time is what makes the clock run; without it the position stays at 0.
    result.clock = {0, 5, running ? std::optional<double>(10) : std::nullopt};
    result.symbols.symbols = {symbol("heart", {SymbolMotion::pulse}, SymbolMotion::pulse)};
    result.motionPolicy = policy;
    return result;
  }
  // Two keys make the object depend on the timeline even though the fixture gives them equal
  // poses, so a running scene redraws.
  static TextObject text(int keys) { return object(1, QStringLiteral("Hi"), keys); }
  static TextObject pulsingSymbol() { return object(2, symbolRef("heart", SymbolMotion::pulse)); }
};

TEST_F(ObjectLiveSceneTest, RedrawAndFrameInterval) {
  // Subtle motion on its own is held to 15 frames a second. An empty interval means no preference:
  // nothing redraws, or a timeline or full motion sets the pace.
  constexpr double kFifteenth = 1.0 / 15.0;
  struct Case {
    const char* name;
    std::vector<TextObject> objects;
    bool running;
    Policy policy;
    bool redraws;
    std::optional<double> interval;
  };
  const Case cases[] = {
      {"running over a static document", {text(1)}, true, Policy::full, false, std::nullopt},
      {"stopped pulse, full", {pulsingSymbol()}, false, Policy::full, true, std::nullopt},
      {"stopped pulse, subtle", {pulsingSymbol()}, false, Policy::subtle, true, kFifteenth},
      {"stopped pulse, static", {pulsingSymbol()}, false, Policy::still, false, std::nullopt},
      {"running timeline, full", {text(2)}, true, Policy::full, true, std::nullopt},
      {"running timeline, subtle", {text(2), pulsingSymbol()}, true, Policy::subtle, true, std::nullopt},
      {"running timeline, static", {text(2)}, true, Policy::still, true, std::nullopt},
      {"stopped timeline with keys", {text(2)}, false, Policy::subtle, false, std::nullopt},
      {"running static document, subtle pulse", {pulsingSymbol()}, true, Policy::subtle, true, kFifteenth},
  };
  for (const Case& c : cases) {
    const auto live = scene(c.objects, c.running, c.policy);
    EXPECT_EQ(live.needsContinuousRedraw(), c.redraws) << c.name;
    EXPECT_EQ(live.preferredFrameInterval(), c.interval) << c.name;
  }
}

TEST_F(ObjectLiveSceneTest, OwnMotionIsJudgedAtTheStoredPosition) {
  TextObject late = pulsingSymbol();
  late.visibleStart = 3;
  auto live = scene({late}, false, Policy::subtle);
  EXPECT_FALSE(live.needsContinuousRedraw());  // not yet shown at 0 s
  EXPECT_EQ(live.preferredFrameInterval(), std::nullopt);
  // The window start is inclusive, so position 3 shows the symbol, and its own pulse asks for
  // redraws although the clock is stopped.
  live.clock.position = 3;
  EXPECT_TRUE(live.needsContinuousRedraw());
}

}  // namespace
}  // namespace lumivane
