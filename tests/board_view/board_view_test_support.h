#pragma once

#include "board_view/board_widget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <functional>

namespace lumivane::testing {

// Widgets get shared OpenGL 4.3 core contexts only when asked before the application exists.
inline const bool kBoardApplicationPrepared = [] {
  BoardWidget::prepareApplication();
  return true;
}();

// Generous: the software renderer under sanitizers is slow, and nothing waits for the timeout
// unless it fails.
inline constexpr int kPatienceMilliseconds = 10000;

inline bool waitUntil(const std::function<bool()>& condition) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > kPatienceMilliseconds) return false;
    QTest::qWait(5);
  }
  return true;
}

// Runs everything already queued: the coalesced draws and the paints they ask for.
inline void settle() {
  for (int i = 0; i < 4; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

}  // namespace lumivane::testing
