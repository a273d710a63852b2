/*
 * Checks that an observer runs its callback when a screen or the set of screens changes, and no
 * longer once it is destroyed. Signals are invoked by name over a direct connection, so the
 * counter can be read right after each one.
 */
#include "platform/desktop/screen_parameters_observer.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace lumivane {
namespace {

// Qt's own signals, raised by hand: the offscreen platform never changes its screen.
void raise(QObject* sender, const char* signal, QGenericArgument argument) {
  // A misspelt signal or wrong argument type makes invokeMethod return false and fails here, not
  // later as a missing call. The assertion leaves only this helper; the calling test goes on.
  ASSERT_TRUE(QMetaObject::invokeMethod(sender, signal, Qt::DirectConnection, argument)) << signal;
}

TEST(ScreenParametersObserverTest, EveryScreenChangeCallsBackUntilTheObserverIsGone) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect geometry = screen->geometry();
  const qreal dotsPerInch = screen->logicalDotsPerInch();
  const std::vector<std::function<void()>> changes = {
      [&] { raise(screen, "geometryChanged", Q_ARG(QRect, geometry)); },
      [&] { raise(screen, "availableGeometryChanged", Q_ARG(QRect, geometry)); },
      [&] { raise(screen, "logicalDotsPerInchChanged", Q_ARG(qreal, dotsPerInch)); },
      [&] { raise(qGuiApp, "primaryScreenChanged", Q_ARG(QScreen*, screen)); },
      [&] { raise(qGuiApp, "screenRemoved", Q_ARG(QScreen*, screen)); },
  };

  int calls = 0;
  auto observer = std::make_unique<ScreenParametersObserver>([&calls] { ++calls; });
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    // Checking inside the loop ties one call to each signal: 1 after the first, 5 after the fifth.
    EXPECT_EQ(calls, static_cast<int>(i) + 1) << "change " << i;
  }

  observer.reset();
  for (const auto& change : changes) change();
  EXPECT_EQ(calls, static_cast<int>(changes.size()));
}

TEST(ScreenParametersObserverTest, AnAddedScreenIsObservedToo) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  int calls = 0;
  ScreenParametersObserver observer([&calls] { ++calls; });
  // The same screen announced once more stands in for a new one: its changes now arrive twice.
  raise(qGuiApp, "screenAdded", Q_ARG(QScreen*, screen));
  EXPECT_EQ(calls, 1);
  raise(screen, "geometryChanged", Q_ARG(QRect, screen->geometry()));
  // One call for the addition and two for the single geometry change give 3.
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace lumivane
