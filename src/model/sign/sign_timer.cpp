/*
 * Computes countdown and stopwatch texts from a start date plus the time accumulated in earlier
 * runs, and converts the timer to and from JSON. Reading JSON does not check ranges, so a timer
 * from a stored record has to pass through sanitized() before use.
 */
#include "model/sign/sign_timer.h"

#include "model/json/json_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lumivane {
namespace {

// Whole seconds beyond which formatting saturates; far below the 64-bit limit.
constexpr double kMaxFormattedSeconds = 1e15;

}  // namespace

double SignTimer::elapsed(Date date) const {
  if (!startedAt) return 0;
  return std::max(0.0, date.secondsSince(*startedAt));
}

QString SignTimer::displayText(DynamicOverlayKind kind, Date date) const {
  switch (kind) {
    case DynamicOverlayKind::countdown:
      // With a duration of 300, 40 seconds accumulated and 20 in this run, 240 remain and the text
      // is 4:00. Past the end it stays at 0:00.
      return formatted(std::max(0.0, countdownDuration - (accumulated + elapsed(date))));
    case DynamicOverlayKind::stopwatch:
      return formatted(accumulated + elapsed(date));
    default:
      return {};
  }
}

void SignTimer::start(Date date, DynamicOverlayKind kind) {
  // A paused countdown with time left keeps its accumulated time and so resumes; only a used-up
  // one starts again from zero.
  if (kind == DynamicOverlayKind::countdown && !isRunning() && !(countdownDuration > accumulated)) {
    accumulated = 0;
  }
  if (!isRunning()) startedAt = date;
}

QString SignTimer::formatted(double seconds) {
  // Rounding comes before the choice of format, so 3599.5 becomes 3600 and shows as 1:00:00.
  double rounded = std::ceil(seconds);
  if (std::isnan(rounded)) rounded = 0;
  // The clamp must precede the cast, because converting a double outside the integer's range is
  // undefined.
  const auto s = static_cast<std::int64_t>(std::clamp(rounded, 0.0, kMaxFormattedSeconds));
  if (s < 3600) {
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
  }
  return QStringLiteral("%1:%2:%3")
      .arg(s / 3600)
      .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'))
      .arg(s % 60, 2, 10, QLatin1Char('0'));
}

SignTimer SignTimer::sanitized() const {
  // Comes first because std::clamp would let NaN through. It also means an infinite duration
  // becomes 300, not the maximum.
  SignTimer result = withFiniteValues();
  result.accumulated = std::clamp(result.accumulated, -kMaxAccumulatedSeconds, kMaxAccumulatedSeconds);
  result.countdownDuration = std::clamp(result.countdownDuration, kMinCountdownSeconds, kMaxCountdownSeconds);
  return result;
}

SignTimer SignTimer::withFiniteValues() const {
  const SignTimer defaults;
  SignTimer result = *this;
  if (result.startedAt && !std::isfinite(result.startedAt->secondsSinceReferenceDate)) result.startedAt.reset();
  if (!std::isfinite(result.accumulated)) result.accumulated = defaults.accumulated;
  if (!std::isfinite(result.countdownDuration)) result.countdownDuration = defaults.countdownDuration;
  return result;
}

Json SignTimer::toJson() const {
  Json json = Json::object();
  if (startedAt) json["startedAt"] = startedAt->secondsSinceReferenceDate;
  json["accumulated"] = accumulated;
  json["countdownDuration"] = countdownDuration;
  return json;
}

SignTimer SignTimer::fromJson(const Json& json) {
  using namespace json_reading;
  if (!json.is_object()) throw DecodingError::typeMismatch("timer expects an object");
  SignTimer timer;
  // Without a start date the timer is read as paused.
  if (auto started = optionalNumber(json, "startedAt")) timer.startedAt = Date{*started};
  timer.accumulated = optionalNumber(json, "accumulated").value_or(0);
  timer.countdownDuration = optionalNumber(json, "countdownDuration").value_or(300);
  return timer;
}

}  // namespace lumivane
