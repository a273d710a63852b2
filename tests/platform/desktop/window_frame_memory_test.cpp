/*
 * Runs WindowFrameMemory on real widgets and checks what it writes to Defaults and what it puts
 * back. A frame travels from a shown window through the bytes under kKey to restore(), which a
 * second window calls as the next run of the program would. The writes have two timings: delayed
 * while the window moves, immediate when it closes or the memory is destroyed. Each test starts
 * with nothing stored, because the fixture's directory is new.
 */
#include "platform/desktop/window_frame_memory.h"

#include "platform/defaults.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace lumivane {
namespace {

const QString kKey = QStringLiteral("someWindowFrame");

class WindowFrameMemoryTest : public ::testing::Test {
 protected:
  QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

  // Declared before `defaults`, which takes its path from it and is therefore also destroyed
  // before the directory is removed.
  QTemporaryDir dir;
  Defaults defaults{dir.filePath(QStringLiteral("defaults.json"))};
};

TEST_F(WindowFrameMemoryTest, AFrameTheUserLeftComesBackInTheNextRun) {
  const QRect frame(available().topLeft() + QPoint(40, 30), QSize(520, 390));
  {
    QWidget window;
    WindowFrameMemory memory(window, defaults, kKey);
    EXPECT_FALSE(memory.restore());
    window.show();
    window.setGeometry(frame);
    // Stored once the window has rested, not at each step of a drag.
    EXPECT_FALSE(defaults.bytes(kKey).has_value());
    QTRY_VERIFY(defaults.bytes(kKey).has_value());
  }
  QWidget next;
  WindowFrameMemory memory(next, defaults, kKey);
  ASSERT_TRUE(memory.restore());
  EXPECT_EQ(next.geometry(), frame);
}

TEST_F(WindowFrameMemoryTest, ClosingOrGoingWhileShownStoresTheFrameAtOnce) {
  const QRect first(available().topLeft() + QPoint(10, 20), QSize(300, 200));
  const QRect second(available().topLeft() + QPoint(50, 60), QSize(320, 240));
  const auto stored = [this] {
    QWidget probe;
    // With nothing stored the bytes are empty, restoreGeometry() refuses them and the probe keeps
    // its own geometry, so the comparison fails.
    probe.restoreGeometry(defaults.bytes(kKey).value_or(QByteArray()));
    return probe.geometry();
  };
  QWidget window;
  auto memory = std::make_unique<WindowFrameMemory>(window, defaults, kKey);
  window.show();
  window.setGeometry(first);
  window.close();
  // Read without waiting, so a store that still depended on a delay would fail here.
  EXPECT_EQ(stored(), first);
  window.show();
  window.setGeometry(second);
  memory.reset();
  EXPECT_EQ(stored(), second);
}

TEST_F(WindowFrameMemoryTest, AStoredFrameIsKeptOnTheScreenAndUnusableOnesLeaveTheWindowAlone) {
  const QRect area = available();
  {
    // Stored on a screen that has gone since: far to the right of every screen there is.
    QWidget gone;
    // On a screen 1920 wide that starts at 0, right() is 1919 and the window is stored at x 5919.
    gone.setGeometry(QRect(area.right() + 4000, area.top() + 10, 400, 300));
    defaults.set(kKey, gone.saveGeometry());
    QWidget window;
    WindowFrameMemory memory(window, defaults, kKey);
    ASSERT_TRUE(memory.restore());
    EXPECT_TRUE(area.contains(window.geometry())) << window.geometry().x();
    EXPECT_EQ(window.size(), QSize(400, 300));
  }
  const struct {
    const char* name;
    Defaults::Value stored;
  } unusable[] = {
      {"an empty value", QByteArray()},
      // The frame format's magic number, then nothing of the frame.
      {"not a frame", QByteArray("\x01\xd9\xd0\xcb garbage")},
      {"a string", QStringLiteral("100,100,400,300")},
  };
  for (const auto& c : unusable) {
    SCOPED_TRACE(c.name);
    defaults.set(kKey, c.stored);
    QWidget window;
    // Set before the attempt, so that a restore which gives up halfway shows as a changed frame.
    const QRect before(area.topLeft() + QPoint(5, 5), QSize(333, 222));
    window.setGeometry(before);
    WindowFrameMemory memory(window, defaults, kKey);
    EXPECT_FALSE(memory.restore());
    EXPECT_EQ(window.geometry(), before);
  }
}

}  // namespace
}  // namespace lumivane
