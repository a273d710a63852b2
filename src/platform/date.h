#pragma once

#include <QDateTime>

#include <compare>

namespace lumivane {

// A point in wall-clock time, kept as seconds since 2001-01-01 00:00:00 UTC: the form
// stored records use for dates, so a date survives a JSON round trip exactly.
struct Date {
  // 2001-01-01T00:00:00Z in Unix seconds.
  static constexpr double kReferenceUnixSeconds = 978307200.0;

  double secondsSinceReferenceDate = 0;

  static Date now();
  static Date fromUnixSeconds(double seconds) { return {seconds - kReferenceUnixSeconds}; }
  static Date fromQDateTime(const QDateTime& dateTime);

  double unixSeconds() const { return secondsSinceReferenceDate + kReferenceUnixSeconds; }
  QDateTime toQDateTime() const;
  Date addingSeconds(double seconds) const { return {secondsSinceReferenceDate + seconds}; }
  // Seconds from `earlier` to this date (negative when this date comes first).
  double secondsSince(Date earlier) const { return secondsSinceReferenceDate - earlier.secondsSinceReferenceDate; }

  friend auto operator<=>(const Date&, const Date&) = default;
};

}  // namespace lumivane
