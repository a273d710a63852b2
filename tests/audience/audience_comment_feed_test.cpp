/*
 * Runs the feed as a small simulation: comments come in, surfaces tick with their size, and the
 * tests read what runs, what waits and how often a change was signalled. The fixture supplies the
 * clock, the random picks and the mask rendering, so each run is repeatable. Progress moves only
 * on ticks, so many tests write `traveled` by hand and tick with a gap of 0 to land just before or
 * after a limit. A comment's length, and so its end, follows from the aspect of its mask and the
 * ratio of the surface.
 */
#include "audience/audience_comment_feed.h"

#include "audience/audience_comment_geometry.h"
#include "audience/audience_comment_text.h"
#include "audience_feed_fixture.h"
#include "platform/defaults.h"

#include <limits>

namespace lumivane {
namespace {

using testing::AudienceFeedTest;

const QSizeF kWide(1600, 900);  // ratio 0.5625

TEST(AudienceCommentText, TrimsToOneLineOfTwentyCharacters) {
  struct Case {
    const char16_t* text;
    const char16_t* shown;
  };
  // A run of white space becomes one space and is dropped at both ends, so text made only of white
  // space comes out empty.
  const Case cases[] = {
      {u"abcdefghijklmnopqrstuvwxy", u"abcdefghijklmnopqrst"},
      {u"a\n\n b", u"a b"},
      {u"  hello \t  world  ", u"hello world"},
      {u" \n \n\t", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sanitizeCommentText(QString::fromUtf16(c.text)), QString::fromUtf16(c.shown))
        << QString::fromUtf16(c.text).toStdString();
  }
  // Characters, not code units: a skin-toned thumb is one.
  const QString thumb = QString::fromUtf16(u"\U0001F44D\U0001F3FD");
  // This thumb takes four UTF-16 units. A cut at 20 units would leave 5 thumbs, while 20 whole
  // ones are 80 units.
  EXPECT_EQ(sanitizeCommentText(thumb.repeated(25)), thumb.repeated(20));
}

TEST_F(AudienceFeedTest, AcceptedCommentsTakeThePaletteInTurn) {
  AudienceCommentFeed& feed = makeFeed();
  // Twelve texts go in and ten come out: the refused one and the blank one must not use up a
  // colour, or "4" would get the sixth tint instead of the fourth.
  receiveAll({"1", "2", "3", "rejected", "   ", "4", "5", "6", "7", "8", "9", "10"});
  ASSERT_EQ(feed.active().size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(feed.active()[i]->tint, kAudienceCommentTints[i % 9]) << i;
  // The index counts on past the palette and is reduced only on lookup: the tenth comment has i =
  // 9 and takes tint 9 % 9 = 0.
  EXPECT_EQ(feed.nextTintIndex(), 10);
}

TEST_F(AudienceFeedTest, NewCommentsGoToTheLeastCrowdedSlot) {
  struct Case {
    AudienceCommentMode mode;
    int comments;
    std::vector<int> taken;            // slots of the comments, in order, with every random pick 0
    std::vector<std::size_t> choices;  // how many slots each pick chose among
  };
  // The pick chooses only among the slots with the fewest comments. In overlay mode the first
  // comment has 4 empty slots to choose from, the next 3, then 2, then 1; with one comment in each
  // slot all 4 tie again. The ticker has a single slot but still asks for a pick.
  const Case cases[] = {
      {AudienceCommentMode::overlay, 5, {0, 1, 2, 3, 0}, {4, 3, 2, 1, 4}},
      {AudienceCommentMode::rise, 7, {0, 1, 2, 3, 4, 5, 0}, {6, 5, 4, 3, 2, 1, 6}},
      {AudienceCommentMode::ticker, 2, {0, 0}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // The counts add up across feeds, so each case has to start from an empty list.
    randomCounts_.clear();
    AudienceCommentFeed& feed = makeFeed();
    feed.setMode(c.mode);
    for (int i = 0; i < c.comments; ++i) feed.receive(QStringLiteral("comment %1").arg(i));
    std::vector<int> taken;
    for (const auto& comment : feed.active()) taken.push_back(comment->slot);
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(randomCounts_, c.choices);
  }
}

TEST_F(AudienceFeedTest, TiesAreBrokenByTheRandomPick) {
  AudienceCommentFeed& feed = makeFeed();
  receiveAll({"a", "b", "c", "d"});
  // The first four comments fill slots 0 to 3, which leaves a tie of four for the fifth; pick 2
  // then has to mean slot 2.
  picks_ = {2};
  feed.receive(QStringLiteral("e"));
  EXPECT_EQ(feed.active().back()->slot, 2);
}

TEST_F(AudienceFeedTest, TheNewestFortyRunAndTheNewestEightWait) {
  AudienceCommentFeed& feed = makeFeed();
  // One more than the limit: the oldest, "c0", has to make room instead of the new comment being
  // refused.
  for (int i = 0; i < 41; ++i) feed.receive(QStringLiteral("c%1").arg(i));
  ASSERT_EQ(feed.active().size(), 40u);
  EXPECT_EQ(feed.active().front()->text, QStringLiteral("c1"));
  EXPECT_EQ(feed.active().back()->text, QStringLiteral("c40"));

  // Changing the mode empties the feed, so the forty comments above do not count below. Banners go
  // to the waiting list and stay there until a surface ticks, which is why none is active yet.
  feed.setMode(AudienceCommentMode::banner);
  for (int i = 0; i < 9; ++i) feed.receive(QStringLiteral("b%1").arg(i));
  EXPECT_TRUE(feed.active().empty());
  ASSERT_EQ(feed.pending().size(), 8u);
  EXPECT_EQ(feed.pending().front()->text, QStringLiteral("b1"));
  for (const auto& banner : feed.pending()) EXPECT_EQ(banner->slot, 0);
}

TEST_F(AudienceFeedTest, ProgressFollowsTheWallClockOncePerInstant) {
  struct Case {
    const char* name;
    std::vector<double> gaps;  // seconds before each tick of the surface
    double progress;
  };
  // Progress grows by 0.3 a second: 0.05 s gives 0.015, and a pause of 5 s is cut to 0.1 s, giving
  // 0.03. The first tick only sets the starting time, so 61 ticks of 1/60 s span 60 gaps, or one
  // second; counting the first as well would give 0.305.
  const Case cases[] = {
      {"first tick", {0}, 0},
      {"a frame", {0, 0.05}, 0.015},
      {"a long pause counts as a tenth of a second", {0, 5}, 0.03},
      {"a clock that went back", {0, -3}, 0},
      {"a second in frames", std::vector<double>(61, 1.0 / 60), 0.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudienceCommentFeed& feed = makeFeed();
    receiveAll({"hello"});
    for (double gap : c.gaps) tickAfter(gap, surface_, kWide);
    ASSERT_EQ(feed.active().size(), 1u);
    EXPECT_NEAR(feed.active()[0]->traveled, c.progress, 1e-6);  // the clock counts from 1970
  }
}

TEST_F(AudienceFeedTest, SurfacesTickingTogetherAdvanceOnce) {
  AudienceCommentFeed& feed = makeFeed();
  receiveAll({"hello"});
  const QUuid other = QUuid::createUuid();
  tickAfter(0, surface_, kWide);
  tickAfter(0.05, surface_, kWide);
  // Same instant, other surface: its size is recorded but the time since the last advance is 0. If
  // each surface moved the comments by its own 0.05 s, progress would be 0.03.
  tickAfter(0, other, QSizeF(800, 800));
  EXPECT_NEAR(feed.active()[0]->traveled, 0.015, 1e-6);
  EXPECT_EQ(feed.surfaceSizes().size(), 2u);
}

TEST_F(AudienceFeedTest, WithoutTicksCommentsStandStill) {
  AudienceCommentFeed& feed = makeFeed();
  receiveAll({"a", "b"});
  // The clock moves on without a tick. A new comment arriving after that minute must not push the
  // older ones forward, nor start the feed's own time.
  now_ += 60;
  receiveAll({"c"});
  for (const auto& comment : feed.active()) EXPECT_EQ(comment->traveled, 0);
  EXPECT_FALSE(feed.lastAdvanceAt().has_value());
}

TEST_F(AudienceFeedTest, CommentsRetireAtTheEndOfTheirRun) {
  // On a 16:9 surface a ticker comment of aspect 10 is 0.5625 × 0.16 × 10 = 0.9 widths long.
  AudienceCommentFeed& feed = makeFeed();
  feed.setMode(AudienceCommentMode::ticker);
  receiveAll({"ticker"});
  ASSERT_EQ(feed.active().size(), 1u);
  EXPECT_DOUBLE_EQ(feed.active()[0]->aspect, 10);
  tickAfter(0, surface_, kWide);
  const int changesBefore = changeCount();
  // The run ends at 1 + 0.9 = 1.9, when the tail has left the surface. 1.89 is still inside and
  // must signal nothing; 1.9 itself already counts as over, and the feed running empty is
  // signalled once.
  feed.active()[0]->traveled = 1.89;
  tickAfter(0, surface_, kWide);
  EXPECT_EQ(feed.active().size(), 1u);
  EXPECT_EQ(changeCount(), changesBefore);
  feed.active()[0]->traveled = 1.9;
  tickAfter(0, surface_, kWide);
  EXPECT_TRUE(feed.active().empty());
  EXPECT_EQ(changeCount(), changesBefore + 1);
}

TEST_F(AudienceFeedTest, CommentsShowOnEachSurfaceUntilTheyHaveCrossedIt) {
  AudienceCommentFeed& feed = makeFeed();
  feed.setMode(AudienceCommentMode::ticker);
  receiveAll({"ticker"});
  const auto comment = feed.active()[0];
  comment->traveled = 1.5;
  // Ends: 1 + 0.16 × 10 × ratio.
  EXPECT_FALSE(feed.isVisibleOnSurface(*comment, QSizeF(1000, 250)));  // 1.4
  EXPECT_TRUE(feed.isVisibleOnSurface(*comment, QSizeF(1000, 500)));   // 1.8
  // A surface without width has no ratio to work out an end from, so the comment counts as not
  // visible there.
  EXPECT_FALSE(feed.isVisibleOnSurface(*comment, QSizeF(0, 500)));
}

TEST_F(AudienceFeedTest, BannersWaitTheirTurn) {
  // On a 2:1 surface a banner of aspect a is 0.5 × 0.2 × a widths long.
  struct Case {
    double aspect;
    double releasedAt;  // progress of the running banner that lets the next one in
    double finishesAt;
  };
  // A run is 0.165 of entry, a hold until 0.765, then the exit. For w = 0.5 the exit takes 0.5,
  // ending at 1.265, and the next banner may start at 1.265 − 0.165 = 1.1. For w = 0.1 that sum
  // gives 0.7, so the end of the hold, 0.765, applies instead. For w = 2 a scroll of (2 − 2/3) ×
  // 1.8 = 2.4 and an exit of 0.16 follow the hold: 3.325.
  const Case cases[] = {
      {5, 1.1, 1.265},    // w = 0.5: released 0.165 before the end
      {1, 0.765, 0.865},  // w = 0.1: never before the hold has ended
      {20, 3.16, 3.325},  // w = 2: wider than the surface, scrolls first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aspect);
    // Has to be set before the comments are received, because their masks take this aspect.
    maskAspect_ = c.aspect;
    AudienceCommentFeed& feed = makeFeed();
    feed.setMode(AudienceCommentMode::banner);
    receiveAll({"first", "second", "third"});
    ASSERT_EQ(feed.pending().size(), 3u);
    picks_ = {1};
    tickAfter(0, surface_, QSizeF(1000, 500));
    ASSERT_EQ(feed.active().size(), 1u);
    EXPECT_EQ(feed.active()[0]->text, QStringLiteral("second"));  // a random one of those waiting
    const auto running = feed.active()[0];

    // The small margins on both sides of a limit keep rounding in the sums from deciding the
    // outcome.
    running->traveled = c.releasedAt - 0.001;
    tickAfter(0, surface_, QSizeF(1000, 500));
    EXPECT_EQ(feed.active().size(), 1u);
    const int changesBefore = changeCount();
    running->traveled = c.releasedAt + 1e-9;
    tickAfter(0, surface_, QSizeF(1000, 500));
    EXPECT_EQ(feed.active().size(), 2u);
    EXPECT_EQ(feed.pending().size(), 1u);
    EXPECT_EQ(changeCount(), changesBefore + 1);

    // Release and end are separate events: the old banner stays active beside the new one until
    // its own end has passed.
    running->traveled = c.finishesAt - 0.001;
    tickAfter(0, surface_, QSizeF(1000, 500));
    EXPECT_EQ(feed.active().front(), running);
    running->traveled = c.finishesAt + 1e-9;
    tickAfter(0, surface_, QSizeF(1000, 500));
    EXPECT_NE(feed.active().front(), running);
  }
}

TEST_F(AudienceFeedTest, ASurfaceThatGoesAwayNoLongerHoldsCommentsBack) {
  maskAspect_ = 5;
  AudienceCommentFeed& feed = makeFeed();
  feed.setMode(AudienceCommentMode::banner);
  receiveAll({"first"});
  const QUuid tall = QUuid::createUuid();
  // The tall surface ticks first and lets the banner in. From then on both sizes are known, and
  // the longest run among them decides when the next banner may follow.
  tickAfter(0, tall, QSizeF(500, 1000));  // ratio 2: w = 2 × 0.2 × 5 = 2, ends at 3.325
  tickAfter(0, surface_, QSizeF(1000, 500));
  receiveAll({"second"});
  ASSERT_EQ(feed.active().size(), 1u);
  feed.active()[0]->traveled = 1.2;  // past its end on the wide surface (1.265 - 0.165)
  tickAfter(0, surface_, QSizeF(1000, 500));
  // The wide surface alone would have released the next banner at 1.1, but the tall one does so
  // only at 3.325 − 0.165 = 3.16.
  EXPECT_EQ(feed.pending().size(), 1u) << "the tall surface still shows the banner";

  feed.removeSurface(tall);
  EXPECT_EQ(feed.surfaceSizes().size(), 1u);
  // With the tall surface gone the end is 1.265 again. At 1.27 one tick both retires the first
  // banner and lets in the second, so the feed does not stay empty for a frame.
  feed.active()[0]->traveled = 1.27;
  tickAfter(0, surface_, QSizeF(1000, 500));
  ASSERT_EQ(feed.active().size(), 1u);
  EXPECT_EQ(feed.active()[0]->text, QStringLiteral("second"));
  EXPECT_TRUE(feed.pending().empty());
}

TEST_F(AudienceFeedTest, TicksOfSurfacesWithoutAUsableSizeAreIgnored) {
  AudienceCommentFeed& feed = makeFeed();
  receiveAll({"hello"});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  for (QSizeF size : {QSizeF(0, 100), QSizeF(-5, 100), QSizeF(nan, 100), QSizeF(100, nan), QSizeF(infinity, 100),
                      QSizeF(100, infinity)}) {
    // Such a tick must leave no trace: neither a stored size, which would spoil the ratio, nor a
    // starting time for the clock.
    tickAfter(0.05, surface_, size);
  }
  EXPECT_TRUE(feed.surfaceSizes().empty());
  EXPECT_FALSE(feed.lastAdvanceAt().has_value());
}

TEST_F(AudienceFeedTest, SwitchingOffOrToAnotherModeClearsTheFeed) {
  struct Case {
    const char* name;
    std::function<void(AudienceCommentFeed&)> change;
    bool clears;
  };
  // A new feed is enabled and in overlay mode, so the last two cases set what is already set and
  // must leave the running comments alone.
  const Case cases[] = {
      {"off", [](auto& feed) { feed.setCommentsEnabled(false); }, true},
      {"another mode", [](auto& feed) { feed.setMode(AudienceCommentMode::rise); }, true},
      {"the same mode", [](auto& feed) { feed.setMode(AudienceCommentMode::overlay); }, false},
      {"on again", [](auto& feed) { feed.setCommentsEnabled(true); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudienceCommentFeed& feed = makeFeed();
    receiveAll({"a", "b"});
    tickAfter(0, surface_, kWide);
    c.change(feed);
    EXPECT_EQ(feed.active().empty(), c.clears);
    // Clearing also forgets the time of the last advance, while the known surfaces and the place
    // in the palette outlive it.
    EXPECT_EQ(feed.lastAdvanceAt().has_value(), !c.clears);
    EXPECT_EQ(feed.surfaceSizes().size(), 1u);
    EXPECT_EQ(feed.nextTintIndex(), 2);
  }
}

TEST_F(AudienceFeedTest, DisabledFeedDropsComments) {
  AudienceCommentFeed& feed = makeFeed();
  feed.setCommentsEnabled(false);
  receiveAll({"hello"});
  EXPECT_TRUE(feed.active().empty());
  // The comment is dropped before it takes a tint, so the palette does not move on while the feed
  // is off.
  EXPECT_EQ(feed.nextTintIndex(), 0);
}

TEST_F(AudienceFeedTest, SignalsWhenTheFeedFillsOrEmptiesButNotForEveryComment) {
  AudienceCommentFeed& feed = makeFeed();
  feed.receive(QStringLiteral("a"));
  EXPECT_EQ(changeCount(), 1);
  feed.receive(QStringLiteral("b"));
  EXPECT_EQ(changeCount(), 1);
  settle();  // storing masks sends nothing
  EXPECT_EQ(changeCount(), 1);
}

TEST_F(AudienceFeedTest, CommentsWhoseMasksCannotBeRenderedLeave) {
  AudienceCommentFeed& feed = makeFeed();
  feed.receive(QStringLiteral("fine"));
  feed.receive(QStringLiteral("unrenderable"));
  settle();
  ASSERT_EQ(feed.active().size(), 1u);
  EXPECT_EQ(feed.active()[0]->text, QStringLiteral("fine"));
  // The one signal is from the feed filling up. A comment that leaves while another still runs
  // adds none.
  EXPECT_EQ(changeCount(), 1);

  // The last comment leaving empties the feed: surfaces hear of it.
  AudienceCommentFeed& lonely = makeFeed();
  lonely.receive(QStringLiteral("unrenderable"));
  settle();
  EXPECT_TRUE(lonely.active().empty());
  // One signal for filling and one for emptying; the count starts afresh with the new feed.
  EXPECT_EQ(changeCount(), 2);
}

TEST_F(AudienceFeedTest, MasksArrivingForAGoneFeedOrCommentAreDropped) {
  makeFeed().receive(QStringLiteral("late"));
  // The masks of "late" are still on their way when the feed is destroyed. settle() then delivers
  // them, and they must not reach into the dead feed.
  feed_.reset();
  settle();

  AudienceCommentFeed& feed = makeFeed();
  feed.receive(QStringLiteral("cleared"));
  // Here the feed lives on but the comment is gone; its masks must not bring it back.
  feed.setCommentsEnabled(false);
  settle();
  EXPECT_TRUE(feed.active().empty());
}

TEST_F(AudienceFeedTest, SettingsAreReadAndWrittenOnlyWhenPersisting) {
  const QString file = path(QStringLiteral("defaults.json"));
  {
    Defaults defaults(file);
    AudienceCommentFeed& feed = makeFeed(&defaults);
    EXPECT_TRUE(feed.commentsEnabled());  // registered default
    EXPECT_EQ(feed.mode(), AudienceCommentMode::overlay);
    // Reading a setting falls back to the registered default without writing it to the store.
    EXPECT_FALSE(defaults.containsStoredValue(QString::fromLatin1(AudienceCommentFeed::kCommentsEnabledKey)));
    feed.setCommentsEnabled(false);
    feed.setMode(AudienceCommentMode::rise);
    // The feed was given a pointer to `defaults`, so it has to go before the block ends. The next
    // block opens the same file with a new object and so sees only what was really saved.
    feed_.reset();
  }
  {
    Defaults defaults(file);
    EXPECT_EQ(defaults.string(QString::fromLatin1(AudienceCommentFeed::kModeKey)), QStringLiteral("rise"));
    AudienceCommentFeed& feed = makeFeed(&defaults);
    EXPECT_FALSE(feed.commentsEnabled());
    EXPECT_EQ(feed.mode(), AudienceCommentMode::rise);
    // An unknown stored name must not break the start: the feed falls back to overlay.
    defaults.set(QString::fromLatin1(AudienceCommentFeed::kModeKey), QStringLiteral("sideways"));
    EXPECT_EQ(makeFeed(&defaults).mode(), AudienceCommentMode::overlay);
    feed_.reset();
  }
}

TEST(AudienceCommentLanes, GrowOnlyAsFarAsTheirNeighboursAllow) {
  // At scale 2 a lane of 0.16 would be 0.32 tall, but the centres are only 0.18 apart. Growth
  // stops at 0.18 / 0.16 = 1.125, which puts the top of lane 0 at 0.12 − 0.09 = 0.03.
  const std::vector<AudienceCommentLane> grown = audienceCommentLanes(AudienceCommentMode::overlay, 2);
  ASSERT_EQ(grown.size(), 4u);
  // Lanes 0 and 1 (centres 0.12 and 0.30) touch at scale 1.125.
  EXPECT_NEAR(grown[0].height, 0.18, 1e-12);
  EXPECT_NEAR(grown[0].top + grown[0].height, grown[1].top, 1e-12);
  EXPECT_NEAR(grown[0].top, 0.03, 1e-12);
  // A scale below 1 does not shrink the lanes.
  EXPECT_EQ(audienceCommentLanes(AudienceCommentMode::overlay, 0.5),
            audienceCommentLanes(AudienceCommentMode::overlay, 1));
  // The banner lane grows about its centre until it meets the bottom edge.
  const std::vector<AudienceCommentLane> banner = audienceCommentLanes(AudienceCommentMode::banner, 1.5);
  ASSERT_EQ(banner.size(), 1u);
  EXPECT_NEAR(banner[0].height, 0.3, 1e-12);
  EXPECT_NEAR(banner[0].top, 0.7, 1e-12);
  EXPECT_TRUE(audienceCommentLanes(AudienceCommentMode::rise, 2).empty());
  // Rise mode has no fixed lanes, but its comments still have a height, and no neighbour limits
  // it: 0.12 × 2 = 0.24.
  EXPECT_NEAR(audienceCommentLaneHeight(AudienceCommentMode::rise, 3, 2), 0.24, 1e-12);
  EXPECT_NEAR(audienceCommentLaneHeight(AudienceCommentMode::ticker, 3, 1), 0.16, 1e-12);
}

}  // namespace
}  // namespace lumivane
