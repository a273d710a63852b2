#include "model/sign/sign_presets.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumivane {
namespace {

TEST(SignPresetsTest, AValueChecksTheNearestSpeedTiesGoingSlower) {
  struct Case {
    double value;
    DanmakuSpeedPreset expected;
  };
  const Case cases[] = {
      {0.25, DanmakuSpeedPreset::slow},  {2.0, DanmakuSpeedPreset::slow},   {2.25, DanmakuSpeedPreset::slow},
      {2.3, DanmakuSpeedPreset::normal}, {4.5, DanmakuSpeedPreset::normal}, {4.6, DanmakuSpeedPreset::fast},
      {8.0, DanmakuSpeedPreset::fast},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(nearestSpeedPreset(c.value), c.expected);
  }
  for (const DanmakuSpeedPreset preset : allCases<DanmakuSpeedPreset>()) {
    EXPECT_EQ(nearestSpeedPreset(presetValue(preset)), preset);
  }
}

// 1.6 is the midpoint of 1.2 and 2.0, though in binary |1.6 − 1.2| comes out a hair longer
// than |1.6 − 2.0|: it must still read as a tie and show the smaller size.
TEST(SignPresetsTest, AValueChecksTheNearestSizeAndAMidpointIsATie) {
  ASSERT_GT(std::abs(1.6 - 1.2), std::abs(1.6 - 2.0));
  struct Case {
    double value;
    DanmakuTextSizePreset expected;
  };
  const Case cases[] = {
      {0.4, DanmakuTextSizePreset::small},  {1.6, DanmakuTextSizePreset::small},  {1.61, DanmakuTextSizePreset::medium},
      {2.6, DanmakuTextSizePreset::medium}, {2.61, DanmakuTextSizePreset::large}, {4.0, DanmakuTextSizePreset::large},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(nearestTextSizePreset(c.value), c.expected);
  }
  for (const DanmakuTextSizePreset preset : allCases<DanmakuTextSizePreset>()) {
    EXPECT_EQ(nearestTextSizePreset(presetValue(preset)), preset);
  }
}

}  // namespace
}  // namespace lumivane
