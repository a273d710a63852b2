#pragma once

#include "platform/date.h"
#include "render/board/neon_tube_lighting.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace lumivane {

// The redraw dates of the aged tube: the first is the date asked from, each next one is when the
// light model's picture next changes (every 1/24 s while it ignites or flickers, otherwise the
// next flicker's start). The sequence never ends.
struct NeonTubeAgedSchedule {
  Date ignitionStart;

  Date entryAfter(Date date) const;
  // The first `count` entries from `start`.
  std::vector<Date> entries(Date start, std::size_t count) const;
};

// Which moment of the tube is on screen and when the next one is due. A plain tube steps
// through its 22 ignition dates and then rests; an aged tube follows `NeonTubeAgedSchedule`
// from the moment the timeline starts. Pure: the caller brings the present.
class NeonTubeTimeline {
 public:
  NeonTubeTimeline(NeonTubeLighting::Style style, Date ignitionStart, Date now);

  Date shown() const { return shown_; }
  double shownElapsedSeconds() const { return shown_.secondsSince(ignitionStart_); }
  // None once a plain tube has finished igniting.
  std::optional<Date> next() const { return next_; }

  // Shows the entry due at `now`, if any; returns whether the shown moment changed. An aged
  // timeline that has fallen more than one entry behind starts over from the present.
  bool advance(Date now);

 private:
  void showPlainEntryAt(Date now);

  NeonTubeLighting::Style style_;
  Date ignitionStart_;
  Date shown_;
  std::optional<Date> next_;
};

}  // namespace lumivane
