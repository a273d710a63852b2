#include "model/sign/sign_presets.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumivane {
namespace {

TEST(SignPresetsTest, AValueChecksTheNearestSpeedTiesGoingSlower) {
  struct Case {
    double value;
    SpeedPreset expected;
  };
  const Case cases[] = {
      {0.25, SpeedPreset::slow},  {2.0, SpeedPreset::slow}, {2.25, SpeedPreset::slow}, {2.3, SpeedPreset::normal},
      {4.5, SpeedPreset::normal}, {4.6, SpeedPreset::fast}, {8.0, SpeedPreset::fast},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(nearestSpeedPreset(c.value), c.expected);
  }
  for (const SpeedPreset preset : allCases<SpeedPreset>()) {
    EXPECT_EQ(nearestSpeedPreset(presetValue(preset)), preset);
  }
}

// 1.6 is the midpoint of 1.2 and 2.0, though in binary |1.6 − 1.2| comes out a hair longer
// than |1.6 − 2.0|: it must still read as a tie and show the smaller size.
TEST(SignPresetsTest, AValueChecksTheNearestSizeAndAMidpointIsATie) {
  ASSERT_GT(std::abs(1.6 - 1.2), std::abs(1.6 - 2.0));
  struct Case {
    double value;
    TextSizePreset expected;
  };
  const Case cases[] = {
      {0.4, TextSizePreset::small},  {1.6, TextSizePreset::small},  {1.61, TextSizePreset::medium},
      {2.6, TextSizePreset::medium}, {2.61, TextSizePreset::large}, {4.0, TextSizePreset::large},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(nearestTextSizePreset(c.value), c.expected);
  }
  for (const TextSizePreset preset : allCases<TextSizePreset>()) {
    EXPECT_EQ(nearestTextSizePreset(presetValue(preset)), preset);
  }
}

}  // namespace
}  // namespace lumivane
