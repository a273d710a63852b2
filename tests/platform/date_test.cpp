/*
 * Checks that Date counts from 2001 and converts to and from QDateTime.
 */
#include "platform/date.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(DateTest, ReferenceDateIsTheStartOf2001InUTC) {
  EXPECT_EQ(Date{0}.toQDateTime(), QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc()));
  const Date later = Date::fromQDateTime(QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7, 250), QTimeZone::utc()));
  // 250 ms is a quarter of a second, so the fraction .25 must survive the conversion.
  EXPECT_DOUBLE_EQ(later.unixSeconds(), 1797239107.25);
  EXPECT_DOUBLE_EQ(later.addingSeconds(2).secondsSince(later), 2.0);
}

}  // namespace
}  // namespace lumivane
