/*
 * The tests compare dates from the two tube styles with fixed offsets from one ignition date, so
 * no real time passes. A schedule is asked directly for a list of entries; a timeline is then
 * driven by calls to advance() with chosen dates, and next() tells when the following redraw is
 * due. advance() returns whether the shown date changed, and next() is empty once a plain tube has
 * come to rest.
 */
#include "board_view/neon_tube_timeline.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

constexpr Date kIgnition{1000};

Date at(double elapsed) { return kIgnition.addingSeconds(elapsed); }

TEST(NeonTubeTimelineTest, AgedScheduleFollowsTheLightModel) {
  const NeonTubeAgedSchedule schedule{kIgnition};
  const std::vector<Date> entries = schedule.entries(at(1.19), 4);
  const NeonTubeLighting::FlickerEvent flicker = NeonTubeLighting::flickerEvent(0);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0], at(1.19));  // the first entry is the start itself
  // 1.2 is no multiple of 1/24 (28/24 is about 1.167, 29/24 about 1.208), so this entry is a date
  // of its own and not the next frame step.
  EXPECT_NEAR(entries[1].secondsSince(kIgnition), 1.2, 1e-9);
  EXPECT_NEAR(entries[2].secondsSince(kIgnition), flicker.start, 1e-6);  // nothing between
  EXPECT_NEAR(entries[3].secondsSince(kIgnition), flicker.start + 1.0 / 24, 1e-6);
  EXPECT_NEAR(schedule.entries(kIgnition, 2)[1].secondsSince(kIgnition), 1.0 / 24, 1e-9);
}

TEST(NeonTubeTimelineTest, PlainTubeStepsThroughItsIgnitionAndRests) {
  NeonTubeTimeline timeline(NeonTubeLighting::Style::plain, kIgnition, kIgnition);
  EXPECT_EQ(timeline.shownElapsedSeconds(), 0);
  ASSERT_TRUE(timeline.next());
  EXPECT_NEAR(timeline.next()->secondsSince(kIgnition), 1.0 / 30, 1e-9);

  EXPECT_FALSE(timeline.advance(at(0.02)));  // not yet due
  EXPECT_TRUE(timeline.advance(at(0.35)));   // the latest date that has come: 10 / 30
  EXPECT_NEAR(timeline.shownElapsedSeconds(), 1.0 / 3, 1e-9);
  EXPECT_NEAR(timeline.next()->secondsSince(kIgnition), 11.0 / 30, 1e-9);

  EXPECT_TRUE(timeline.advance(at(5)));
  // 0.7 is 21/30, the last ignition step. A call at 5 s lands there and does not show 5 s itself.
  EXPECT_NEAR(timeline.shownElapsedSeconds(), 0.7, 1e-9);
  EXPECT_FALSE(timeline.next());  // no more redraws
  EXPECT_FALSE(timeline.advance(at(50)));

  // A timeline started late shows the last ignition date at once.
  const NeonTubeTimeline late(NeonTubeLighting::Style::plain, kIgnition, at(30));
  EXPECT_NEAR(late.shownElapsedSeconds(), 0.7, 1e-9);
  EXPECT_FALSE(late.next());
}

TEST(NeonTubeTimelineTest, AgedTubeShowsEachEntryAndStartsOverWhenFarBehind) {
  NeonTubeTimeline timeline(NeonTubeLighting::Style::aged, kIgnition, at(0.01));
  EXPECT_NEAR(timeline.shownElapsedSeconds(), 0.01, 1e-9);
  EXPECT_NEAR(timeline.next()->secondsSince(kIgnition), 1.0 / 24, 1e-9);

  EXPECT_TRUE(timeline.advance(at(0.05)));  // a little late: the due entry itself
  // 0.05 lies between 1/24 (about 0.042) and 2/24 (about 0.083), so the entry's own date is shown,
  // not the date passed in.
  EXPECT_NEAR(timeline.shownElapsedSeconds(), 1.0 / 24, 1e-9);
  EXPECT_NEAR(timeline.next()->secondsSince(kIgnition), 2.0 / 24, 1e-9);

  EXPECT_TRUE(timeline.advance(at(3)));  // far behind: the present
  EXPECT_NEAR(timeline.shownElapsedSeconds(), 3, 1e-9);
  EXPECT_NEAR(timeline.next()->secondsSince(kIgnition), NeonTubeLighting::flickerEvent(0).start, 1e-6);
}

}  // namespace
}  // namespace lumivane
