/*
 * Checks that the presentation flag starts off and signals each write, changed or not.
 */
#include "ui/panels/presentation.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(PresentationTest, StartsOffAndAnnouncesEveryWrite) {
  Presentation presentation;
  QSignalSpy changes(&presentation, &Presentation::didChange);
  EXPECT_FALSE(presentation.isOn());

  presentation.setIsOn(false);  // Escape while off
  EXPECT_FALSE(presentation.isOn());
  presentation.setIsOn(true);
  EXPECT_TRUE(presentation.isOn());
  presentation.setIsOn(true);

  // Three writes, of which just the second changes the value, give three signals.
  EXPECT_EQ(changes.count(), 3);
}

}  // namespace
}  // namespace lumivane
