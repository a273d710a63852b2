#include "platform/desktop/window_cover_watch.h"

#include "platform/desktop/compositing_manager.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// The X server tells a window how much of it others hide; only a window hidden whole counts.
TEST(WindowCoverWatchTest, AWindowIsCoveredOnlyWhileAnotherHidesAllOfIt) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "not on X11";
  if (compositingManagerRunning()) GTEST_SKIP() << "under a compositor no window is covered";
  QWidget below;
  below.setGeometry(100, 100, 200, 150);
  below.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));
  int changes = 0;
  WindowCoverWatch watch(*below.windowHandle(), [&changes] { ++changes; });
  EXPECT_FALSE(watch.isCoveredWhole());

  QWidget above;
  above.setGeometry(50, 50, 400, 300);
  above.show();
  above.raise();
  QTRY_VERIFY(watch.isCoveredWhole());
  EXPECT_EQ(changes, 1);

  const struct {
    const char* name;
    QPoint abovesPlace;
    bool covered;
  } moves[] = {
      {"partly covered", QPoint(200, 50), false},
      {"covered whole again", QPoint(60, 60), true},
      {"beside it", QPoint(400, 400), false},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.name);
    above.move(m.abovesPlace);
    QTRY_COMPARE(watch.isCoveredWhole(), m.covered);
  }

  // Hidden and shown again, under the cover: the server tells the state anew.
  above.move(50, 50);
  QTRY_VERIFY(watch.isCoveredWhole());
  below.hide();
  EXPECT_FALSE(watch.isCoveredWhole());
  below.show();
  above.raise();
  QTRY_VERIFY(watch.isCoveredWhole());
}

}  // namespace
}  // namespace lumivane
