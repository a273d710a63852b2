#pragma once

#include "model/sign/dynamic_overlay_kind.h"
#include "platform/date.h"
#include "platform/json.h"

#include <QString>

#include <optional>

namespace lumivane {

// The state behind the countdown and stopwatch overlays. It does not tick: texts are
// computed from a date, so a timer keeps running across restarts.
struct SignTimer {
  // Longest countdown the sign model allows (99:59:59) and its shortest.
  static constexpr double kMinCountdownSeconds = 10;
  static constexpr double kMaxCountdownSeconds = 359999;
  // Bound on the size of stored accumulated time (about 317 years either way): damaged
  // records beyond it are clamped. Negative time is legitimate: pausing at a date before
  // the start lowers the accumulated time.
  static constexpr double kMaxAccumulatedSeconds = 1e10;

  std::optional<Date> startedAt;  // present exactly while running
  double accumulated = 0;
  double countdownDuration = 300;

  bool isRunning() const { return startedAt.has_value(); }
  // Whether a reset would change anything: the timer runs or holds time.
  bool canReset() const { return isRunning() || accumulated != 0; }
  // Seconds of the current run at `date`; 0 when not running or when `date` is earlier.
  double elapsed(Date date) const;
  QString displayText(DynamicOverlayKind kind, Date date) const;
  // Starts at `date`; a run-out countdown starts over. A running timer is left alone.
  void start(Date date, DynamicOverlayKind kind);

  // "m:ss" below an hour, "h:mm:ss" from there (hours unbounded), rounded up to whole
  // seconds; negative and NaN give 0:00, and huge values saturate instead of overflowing.
  static QString formatted(double seconds);

  // The timer with every value finite and in range: what a restored timer must be before it
  // is used (a damaged record can hold any number).
  SignTimer sanitized() const;
  // The timer with each value that is not finite replaced (a start date dropped, accumulated
  // 0, duration 300) and every finite one kept unchanged, so the timer can be stored.
  SignTimer withFiniteValues() const;

  // JSON: "startedAt" (seconds since 2001, only while running), "accumulated", "countdownDuration".
  Json toJson() const;
  static SignTimer fromJson(const Json& json);

  friend bool operator==(const SignTimer&, const SignTimer&) = default;
};

}  // namespace lumivane
