/*
 * Drives an OverlaySurface through a fake window that records the board configurations it is
 * given, with a media clock and a wall clock the tests move by hand. Comments enter through the
 * feed, whose change announcements are queued, so a test has to run the queue before the surface
 * wakes or rests. After that, ticks stand in for frames: one that comes late enough advances the
 * feed and gives the window a new configuration. The checks read the last configuration, the
 * number recorded and the feed's surface sizes.
 */
#include "surfaces/overlay_surface.h"

#include "audience/audience_comment_feed.h"
#include "overlay_fixture.h"
#include "surfaces/overlay_board_configuration.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace lumivane {
namespace {

// Compares the top byte alone, so the lower 24 bits of a tint do not matter. The tag itself must
// have those bits clear, or nothing can equal it.
bool hasTag(const std::vector<CellTint>& tints, CellTint tag) {
  return std::any_of(tints.begin(), tints.end(), [tag](CellTint word) { return (word & 0xFF000000u) == tag; });
}

class OverlaySurfaceTest : public testing::OverlayTest {
 protected:
  // Takes a raw pointer to the window before ownership moves into the surface, so window_ is valid
  // only while surface_ lives. The clock is a lambda that reads mediaNow when called, which lets a
  // test move time after construction.
  OverlaySurface& makeSurface() {
    auto window = std::make_unique<testing::FakeOverlayWindow>(windowLog, ConnectedDisplay{});
    window_ = window.get();
    surface_ = std::make_unique<OverlaySurface>(std::move(window), dependencies(), [this] { return mediaNow; });
    return *surface_;
  }

  // Lets queued change announcements run, as the main loop would.
  static void runQueuedTasks() { QCoreApplication::sendPostedEvents(); }

  // Frames a tenth of a second apart, on both clocks.
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
      // 0.1 s is well past the 0.015 s interval used without a screen and the 0.0075 s of 120
      // frames per second, so these ticks do not come too early.
      mediaNow += 0.1;
      now_ += 0.1;
      surface_->tick();
    }
  }

  // The feed lists the size of a surface that ticks it, so an entry under this ID is the evidence
  // of a tick.
  bool tickedTheFeed() const { return feed_->surfaceSizes().contains(surface_->surfaceID()); }

  testing::FakeOverlayWindow* window_ = nullptr;
  std::unique_ptr<OverlaySurface> surface_;
};

TEST_F(OverlaySurfaceTest, RestsWhileNothingIsQueuedAndRunsOnceACommentArrives) {
  OverlaySurface& surface = makeSurface();
  ASSERT_FALSE(window_->configurations.empty()) << "a new surface draws once";
  EXPECT_FALSE(surface.isAnimating());
  EXPECT_FALSE(window_->running);
  EXPECT_FALSE(window_->last().liveShaderClock);
  EXPECT_FALSE(window_->last().directLayout) << "no ink, no grid";
  EXPECT_FALSE(tickedTheFeed()) << "an idle surface does not tick the feed";

  receiveAll({"hello"});  // the feed announces that it is no longer empty
  runQueuedTasks();
  EXPECT_TRUE(surface.isAnimating());
  EXPECT_TRUE(window_->running);
  EXPECT_TRUE(window_->last().liveShaderClock);
  EXPECT_TRUE(tickedTheFeed());
  EXPECT_EQ(feed_->surfaceSizes().at(surface.surfaceID()), window_->size);
  runFrames(5);  // the comment enters from the right edge
  ASSERT_TRUE(window_->last().directLayout);
  EXPECT_EQ(window_->last().directLayout->columns, 80) << "800 points at the sign's pitch of 10";
  ASSERT_TRUE(window_->last().directSecondaryLevels);
  EXPECT_GT(
      *std::max_element(window_->last().directSecondaryLevels->begin(), window_->last().directSecondaryLevels->end()),
      0.0);
  // The first flag comes from the draw made at construction and is skipped; the later ones must be
  // true.
  EXPECT_TRUE(std::all_of(window_->forDrawFlags.begin() + 1, window_->forDrawFlags.end(), [](bool f) { return f; }))
      << "ticks rebuild the board for the frame being drawn";

  // The comment runs out; its retirement is announced and the next draw finds the surface idle.
  for (int i = 0; i < 400 && !feed_->active().empty(); ++i) {
    // 0.02 s still exceeds the 0.015 s interval, while now_ gains 0.1 s. The bound of 400 rounds,
    // 40 s of now_, ends the loop if the comment does not retire.
    mediaNow += 0.02;
    now_ += 0.1;
    surface.tick();
  }
  ASSERT_TRUE(feed_->active().empty());
  runQueuedTasks();
  EXPECT_FALSE(surface.isAnimating());
  EXPECT_FALSE(window_->running);
  EXPECT_FALSE(window_->last().liveShaderClock);
}

TEST_F(OverlaySurfaceTest, AdvancesTheFeedAtMostOncePerRefreshOfItsScreen) {
  struct Case {
    const char* what;
    std::optional<double> framesPerSecond;
    double interval;
  };
  // The interval is 0.9 divided by the rate: 0.9 / 120 = 0.0075. No screen gives 0.015, as 60
  // frames per second would, and 0.5 is raised to 1, which gives 0.9.
  const Case cases[] = {
      {"120 frames per second", 120, 0.0075},
      {"no screen", std::nullopt, 0.015},
      {"a rate below 2 counts as 1", 0.5, 0.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(overlayAdvanceInterval(c.framesPerSecond), c.interval);
  }

  OverlaySurface& surface = makeSurface();
  window_->framesPerSecond = 120;
  receiveAll({"hello"});
  runQueuedTasks();
  ASSERT_TRUE(surface.isAnimating());
  const double advancedAt = surface.lastAdvanceAt();
  ASSERT_EQ(advancedAt, mediaNow);
  const auto builds = window_->configurations.size();

  // At 120 frames per second the interval is 0.0075 s, so 0.007 s is too early.
  mediaNow += 0.007;
  now_ += 0.007;  // wall-clock time passes too
  const double traveled = feed_->active().front()->traveled;
  surface.tick();
  EXPECT_EQ(window_->configurations.size(), builds) << "too soon: the frame keeps the board it has";
  EXPECT_EQ(feed_->active().front()->traveled, traveled);

  // 0.007 + 0.001 = 0.008 s since the last advance, past 0.0075. now_ gains nothing after the
  // skipped tick, yet the comment must have moved.
  mediaNow += 0.001;
  surface.tick();
  EXPECT_EQ(window_->configurations.size(), builds + 1);
  EXPECT_EQ(surface.lastAdvanceAt(), mediaNow);
  EXPECT_GT(feed_->active().front()->traveled, traveled);
}

TEST_F(OverlaySurfaceTest, APausedTransportHoldsTheCommentsStill) {
  OverlaySurface& surface = makeSurface();
  receiveAll({"hello"});
  runQueuedTasks();
  ASSERT_TRUE(window_->running);
  runFrames(5);

  transport.setPaused(true);
  runQueuedTasks();
  EXPECT_FALSE(surface.isAnimating());
  EXPECT_FALSE(window_->running);
  const double traveled = feed_->active().front()->traveled;
  // tick() is called directly although the window has stopped, so this shows the surface itself
  // holding the comments still.
  runFrames(5);
  EXPECT_EQ(feed_->active().front()->traveled, traveled);
  ASSERT_TRUE(window_->last().directSecondaryLevels) << "the comment stands where it was";

  transport.setPaused(false);
  runQueuedTasks();
  EXPECT_TRUE(window_->running);
  mediaNow += 0.1;
  now_ += 0.1;
  surface.tick();
  EXPECT_GT(feed_->active().front()->traveled, traveled);
}

TEST_F(OverlaySurfaceTest, TheInkFollowsTheFeedsSwitchAndMode) {
  OverlaySurface& surface = makeSurface();
  feed_->setMode(AudienceCommentMode::banner);
  runQueuedTasks();
  surface.draw(false);
  ASSERT_TRUE(window_->last().directSecondaryCellTints) << "an empty banner feed still lays its band";
  EXPECT_TRUE(hasTag(*window_->last().directSecondaryCellTints, kCellTintCommentBandTag));
  const auto& levels = *window_->last().directSecondaryLevels;
  EXPECT_DOUBLE_EQ(*std::max_element(levels.begin(), levels.end()), 0.7) << "the band's level";

  feed_->setMode(AudienceCommentMode::overlay);
  receiveAll({"hello"});
  runQueuedTasks();
  runFrames(5);
  ASSERT_TRUE(window_->last().directSecondaryCellTints);
  EXPECT_FALSE(hasTag(*window_->last().directSecondaryCellTints, kCellTintCommentBandTag));
  EXPECT_TRUE(hasTag(*window_->last().directSecondaryCellTints, kCellTintColorTag));

  feed_->setCommentsEnabled(false);
  runQueuedTasks();
  surface.draw(false);
  EXPECT_FALSE(window_->last().directLayout) << "comments off: no grid and no ink";
  EXPECT_FALSE(window_->last().directSecondaryLevels);
  EXPECT_EQ(window_->last().secondaryTint, (Float4{0, 0, 0, 0}));
}

TEST_F(OverlaySurfaceTest, TearingDownLeavesTheFeedAndIgnoresLaterFrames) {
  OverlaySurface& surface = makeSurface();
  receiveAll({"hello"});
  runQueuedTasks();
  ASSERT_TRUE(tickedTheFeed());

  surface.tearDown();
  EXPECT_FALSE(tickedTheFeed()) << "its size no longer holds comments back";
  const auto builds = window_->configurations.size();
  // The surface object still exists, so window_ can be used; a frame asked for after tearDown()
  // must add no configuration.
  window_->draw();
  feed_->receive(QStringLiteral("again"));
  settle();
  runQueuedTasks();
  EXPECT_EQ(window_->configurations.size(), builds);
}

TEST_F(OverlaySurfaceTest, AFeedThatGoesAwayTurnsFramesIntoNothing) {
  OverlaySurface& surface = makeSurface();
  const auto builds = window_->configurations.size();
  // Destroys the feed while the surface lives. From here feed_ is null, so tickedTheFeed() cannot
  // be used and the count of configurations is the evidence.
  feed_.reset();
  surface.tick();
  surface.draw(false);
  window_->draw();
  EXPECT_EQ(window_->configurations.size(), builds);
  EXPECT_FALSE(surface.isAnimating());
}

}  // namespace
}  // namespace lumivane
