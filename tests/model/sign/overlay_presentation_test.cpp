/*
 * Checks the text shown for each overlay kind at a given moment, and how kinds are labelled and
 * decoded. The moment, time zone and timer are all passed in, so the expected texts do not depend
 * on when the tests run.
 */
#include "model/sign/overlay_presentation.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

const QTimeZone kBerlin("Europe/Berlin");

// 2026-07-01 09:05:07 in Berlin (summer time, UTC+2).
Date morning() { return Date::fromQDateTime(QDateTime(QDate(2026, 7, 1), QTime(9, 5, 7), kBerlin)); }

TEST(OverlayPresentationTest, ClockIsTwentyFourHourWhateverTheLocale) {
  // This locale would write the evening time with PM, so "21:05:07" shows that it has no say. The
  // default is shared by the whole process, so it is set back to C at the end.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(OverlayPresentation::clockTextAt(morning(), true, kBerlin), "09:05:07");
  EXPECT_EQ(OverlayPresentation::clockTextAt(morning(), false, kBerlin), "09:05");
  EXPECT_EQ(OverlayPresentation::clockTextAt(morning().addingSeconds(12 * 3600), true, kBerlin), "21:05:07");
  QLocale::setDefault(QLocale::c());
}

TEST(OverlayPresentationTest, EachKindPresentsItsText) {
  // The timer started 30 seconds before the moment shown and lasts 300, so the stopwatch reads
  // 0:30 and the countdown 270 seconds, 4:30.
  const SignTimer timer{morning().addingSeconds(-30), 0, 300};
  struct Case {
    DynamicOverlayKind kind;
    std::int64_t number;
    QString main;
    QString clock;
    bool liveDigits;
  };
  // The number is limited to 0 through 9999, so 10000 shows as 9999 and -3 as 0. The other kinds
  // ignore it.
  const Case cases[] = {
      {DynamicOverlayKind::none, 5, "Hello", "", false},
      {DynamicOverlayKind::clock, 5, "09:05:07", "09:05:07", true},
      {DynamicOverlayKind::number, 42, "42", "", false},
      {DynamicOverlayKind::number, 10000, "9999", "", false},
      {DynamicOverlayKind::number, -3, "0", "", false},
      {DynamicOverlayKind::countdown, 5, "4:30", "4:30", true},
      {DynamicOverlayKind::stopwatch, 5, "0:30", "0:30", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(rawValue(c.kind)) + " " + std::to_string(c.number));
    const auto presentation = makeOverlayPresentation(c.kind, c.number, true, "Hello", timer, morning(), kBerlin);
    EXPECT_EQ(presentation.main, c.main);
    EXPECT_EQ(presentation.clockText, c.clock);
    EXPECT_EQ(presentation.mainIsLiveDigits, c.liveDigits);
    EXPECT_TRUE(presentation.captionText.isEmpty());
    EXPECT_TRUE(presentation.extraBands.empty());
  }
}

TEST(OverlayKindTest, LabelsTimerUseAndLenientDecoding) {
  EXPECT_EQ(label(DynamicOverlayKind::none), "Off");
  EXPECT_EQ(label(DynamicOverlayKind::countdown), "Countdown");
  EXPECT_TRUE(usesTimer(DynamicOverlayKind::stopwatch));
  EXPECT_FALSE(usesTimer(DynamicOverlayKind::clock));
  EXPECT_EQ(decodeDynamicOverlayKind("stopwatch"), DynamicOverlayKind::stopwatch);
  // Unknown text falls back to none, while a value that is not text throws.
  EXPECT_EQ(decodeDynamicOverlayKind("weather"), DynamicOverlayKind::none);
  EXPECT_THROW(decodeDynamicOverlayKind(3), DecodingError);
}

}  // namespace
}  // namespace lumivane
