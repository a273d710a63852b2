/*
 * Feeds parsePublishedAtTimestamp one table of texts it must read and one it must refuse. Accepted
 * texts are compared in seconds since the start of 2001, with most expected values worked out by
 * Qt's calendar, so leap years are not counted by hand. Refused texts must give an empty optional,
 * not a Date moved to a nearby valid time.
 */
#include "stickers/catalog/published_at_timestamp.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <optional>

namespace lumivane {
namespace {

// Seconds since 2001-01-01 UTC of a UTC time, by Qt's calendar.
double referenceSeconds(int year, int month, int day, int hour, int minute, int second) {
  const QDateTime time(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc());
  // Qt counts from 1970, so the subtraction moves zero to 2001; earlier times come out negative.
  return static_cast<double>(time.toSecsSinceEpoch()) - Date::kReferenceUnixSeconds;
}

TEST(PublishedAtTimestampTest, AcceptedTimes) {
  struct Case {
    const char* text;
    double seconds;
  };
  const Case cases[] = {
      {"2001-01-01T00:00:00Z", 0},
      {"2024-05-01T12:34:56Z", referenceSeconds(2024, 5, 1, 12, 34, 56)},
      {"2024-05-01T12:34:56.789Z", referenceSeconds(2024, 5, 1, 12, 34, 56) + 0.789},
      {"2024-05-01T12:34:56.5000000000Z", referenceSeconds(2024, 5, 1, 12, 34, 56) + 0.5},
      {"2024-02-29T23:59:59Z", referenceSeconds(2024, 2, 29, 23, 59, 59)},
      {"2000-02-29T00:00:00Z", referenceSeconds(2000, 2, 29, 0, 0, 0)},
      {"1970-01-01T00:00:00Z", -Date::kReferenceUnixSeconds},
      {"0001-01-01T00:00:00Z", referenceSeconds(1, 1, 1, 0, 0, 0)},
      {"9999-12-31T23:59:59Z", referenceSeconds(9999, 12, 31, 23, 59, 59)},
  };
  for (const auto& c : cases) {
    const auto date = parsePublishedAtTimestamp(c.text);
    ASSERT_TRUE(date) << c.text;
    // The assertion above makes this dereference valid. Near 2024 a double of this size steps by
    // about 1.2e-7 seconds, so 1e-6 absorbs the rounding of a fraction such as .789.
    EXPECT_NEAR(date->secondsSinceReferenceDate, c.seconds, 1e-6) << c.text;
  }
}

TEST(PublishedAtTimestampTest, RefusedTexts) {
  const char* const texts[] = {
      // The pattern: UTC only, full fields, "T" and "Z" in upper case, a fraction with digits,
      // nothing before or after.
      "2024-05-01T12:34:56+00:00",
      "2024-05-01 12:34:56Z",
      "2024-5-01T12:34:56Z",
      "2024-05-01T12:34Z",
      "2024-05-01t12:34:56Z",
      "2024-05-01T12:34:56z",
      "2024-05-01T12:34:56.Z",
      "2024-05-01T12:34:56,5Z",
      "2024-05-01T12:34:56Z\n",
      " 2024-05-01T12:34:56Z",
      "+2024-05-01T12:34:56Z",
      "12024-05-01T12:34:56Z",
      "\xD9\xA2\xD9\xA0\xD9\xA2\xD9\xA4-05-01T12:34:56Z",  // Arabic-Indic digits
      "",
      // Calendar and clock fields that exist only after normalisation.
      "2024-02-30T10:00:00Z",
      "2023-02-29T10:00:00Z",
      "2100-02-29T10:00:00Z",
      "2024-04-31T10:00:00Z",
      "2024-13-01T10:00:00Z",
      "2024-00-01T10:00:00Z",
      "2024-05-00T10:00:00Z",
      "2024-05-01T24:00:00Z",
      "2024-05-01T23:60:00Z",
      "2024-05-01T23:59:60Z",
      "0000-01-01T00:00:00Z",
  };
  // A reader that normalised would turn 2024-02-30 into 1 March and 23:59:60 into the next
  // midnight; both must be refused.
  for (const char* text : texts) EXPECT_EQ(parsePublishedAtTimestamp(text), std::nullopt) << text;
}

}  // namespace
}  // namespace lumivane
