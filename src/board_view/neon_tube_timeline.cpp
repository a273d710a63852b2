/*
 * Steps the tube's drawn moment from one redraw date to the next. Construction picks the first
 * moment and the date after it; later advances change nothing until that date has come, then move
 * both. The entries are worked out from the ignition start, which must therefore stay the same for
 * the life of a timeline.
 */
#include "board_view/neon_tube_timeline.h"

namespace lumivane {

Date NeonTubeAgedSchedule::entryAfter(Date date) const {
  return ignitionStart.addingSeconds(NeonTubeLighting::nextRedraw(date.secondsSince(ignitionStart)));
}

std::vector<Date> NeonTubeAgedSchedule::entries(Date start, std::size_t count) const {
  std::vector<Date> dates;
  dates.reserve(count);
  for (Date date = start; dates.size() < count; date = entryAfter(date)) dates.push_back(date);
  return dates;
}

NeonTubeTimeline::NeonTubeTimeline(NeonTubeLighting::Style style, Date ignitionStart, Date now)
    : style_(style), ignitionStart_(ignitionStart), shown_(now) {
  if (style_ == NeonTubeLighting::Style::aged) {
    next_ = NeonTubeAgedSchedule{ignitionStart_}.entryAfter(shown_);
  } else {
    showPlainEntryAt(now);
  }
}

bool NeonTubeTimeline::advance(Date now) {
  if (!next_ || now < *next_) return false;
  const Date before = shown_;
  if (style_ == NeonTubeLighting::Style::aged) {
    const NeonTubeAgedSchedule schedule{ignitionStart_};
    // With next_ at 2.00 s and the entry after it at 2.04 s, a call at 2.01 shows 2.00, but a call
    // at 2.10 shows 2.10 itself: missed entries are dropped, not replayed.
    shown_ = now < schedule.entryAfter(*next_) ? *next_ : now;
    next_ = schedule.entryAfter(shown_);
  } else {
    showPlainEntryAt(now);
  }
  return shown_ != before;
}

void NeonTubeTimeline::showPlainEntryAt(Date now) {
  // Before its first date a timeline shows the first; after its last, the last, for good.
  const std::vector<Date> dates = NeonTubeLighting::ignitionDates(ignitionStart_);
  shown_ = dates.front();
  next_.reset();
  for (const Date& date : dates) {
    if (date <= now) {
      shown_ = date;
    } else {
      next_ = date;
      break;
    }
  }
}

}  // namespace lumivane
