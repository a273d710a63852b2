/*
 * Checks how a comment overlay opens and closes one window per connected display as its switch,
 * the list of displays and the compositing manager change. The fixture builds the overlay on fakes
 * that read its own `displays` and `effects`, so a test changes those members and then calls
 * `sync()` or delivers posted events to let the overlay catch up. Results are read back from the
 * overlay's surfaces, the feed's size entries, the stored setting and the window log's running
 * totals of windows made and closed.
 */
#include "surfaces/comment_overlay.h"

#include "overlay_fixture.h"
#include "support/captured_log.h"
#include "support/fake_window_system_effects.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace lumivane {
namespace {

constexpr std::uint32_t kLeft = 11;
constexpr std::uint32_t kRight = 22;

const QString kEnabled = QString::fromLatin1(CommentOverlay::kEnabledKey);

// Collects the display numbers into a set, so one comparison shows both missing and surplus
// surfaces.
std::set<std::uint32_t> keysOf(const CommentOverlay& overlay) {
  std::set<std::uint32_t> keys;
  for (const auto& [display, surface] : overlay.surfaces()) keys.insert(display);
  return keys;
}

// An overlay over made-up displays whose windows are fakes.
class CommentOverlayTest : public testing::OverlayTest {
 protected:
  // The overlay is built on the base fixture's settings and dependencies, so it goes before the
  // base tears down.
  void TearDown() override {
    overlay_.reset();
    OverlayTest::TearDown();
  }

  // Builds the overlay on the first call and returns the same one afterwards, so settings,
  // displays or effects that must be in place at construction are changed before it. `attached`
  // counts on that first call only.
  CommentOverlay& overlay(bool attached = true) {
    if (!overlay_) {
      CommentOverlay::Environment environment{.connectedDisplays = [this] { return displays; },
                                              .effects = &effects,
                                              .makeWindow =
                                                  [this](const ConnectedDisplay& display, WindowSystemEffects& given) {
                                                    EXPECT_EQ(&given, &effects);
                                                    // The fakes share one log, so its counts outlast the
                                                    // windows they describe.
                                                    return std::make_unique<testing::FakeOverlayWindow>(windowLog,
                                                                                                        display);
                                                  },
                                              .mediaClock = [this] { return mediaNow; }};
      overlay_ = std::make_unique<CommentOverlay>(*defaults, environment);
      if (attached) overlay_->setDependencies(dependencies());
    }
    return *overlay_;
  }

  // Needs a built overlay and an open surface for `display`; `at` throws otherwise. The cast holds
  // because `makeWindow` creates nothing but fake windows.
  testing::FakeOverlayWindow& windowOf(std::uint32_t display) {
    return static_cast<testing::FakeOverlayWindow&>(overlay_->surfaces().at(display)->window());
  }

  std::vector<ConnectedDisplay> displays{{kLeft, QStringLiteral("Left"), QRect(0, 0, 800, 600), nullptr},
                                         {kRight, QStringLiteral("Right"), QRect(800, 0, 1024, 768), nullptr}};
  testing::FakeWindowSystemEffects effects;
  // Declared last and so destroyed first, ahead of the displays and effects its environment points
  // to.
  std::unique_ptr<CommentOverlay> overlay_;
};

TEST_F(CommentOverlayTest, OneWindowPerDisplayFollowsTheDisplaysAndTheSwitch) {
  CommentOverlay& o = overlay();
  EXPECT_FALSE(o.enabled()) << "off unless stored on";
  o.sync();
  EXPECT_TRUE(o.surfaces().empty());

  o.setEnabled(true);
  EXPECT_EQ(defaults->boolean(kEnabled), true);
  EXPECT_EQ(keysOf(o), (std::set<std::uint32_t>{kLeft, kRight}));
  EXPECT_EQ(windowOf(kRight).display.geometry, QRect(800, 0, 1024, 768));
  EXPECT_EQ(windowOf(kLeft).frontings, 1) << "brought to the front once";
  const OverlaySurface* right = o.surfaces().at(kRight).get();
  receiveAll({"hello"});
  QCoreApplication::sendPostedEvents();
  // Without two entries here, the drop to one after the unplugging would prove nothing.
  ASSERT_EQ(feed_->surfaceSizes().size(), 2U) << "both surfaces tick the feed";

  // The left display is unplugged: its window goes, with its entry in the feed.
  displays.erase(displays.begin());
  o.sync();
  EXPECT_EQ(keysOf(o), (std::set<std::uint32_t>{kRight}));
  EXPECT_EQ(o.surfaces().at(kRight).get(), right) << "the other window is left as it was";
  // Still the two windows from switching on: a rebuilt right window would make this 3.
  EXPECT_EQ(windowLog->made, 2);
  EXPECT_EQ(windowLog->closed, 1);
  EXPECT_EQ(feed_->surfaceSizes().size(), 1U);
  EXPECT_TRUE(feed_->surfaceSizes().contains(right->surfaceID()));

  // Copied now, because switching off removes the surface `right` points to.
  const QUuid oldID = right->surfaceID();
  o.setEnabled(false);
  EXPECT_TRUE(o.surfaces().empty());
  EXPECT_EQ(windowLog->closed, 2);
  EXPECT_TRUE(feed_->surfaceSizes().empty());
  EXPECT_EQ(defaults->boolean(kEnabled), false);

  o.setEnabled(true);
  ASSERT_EQ(keysOf(o), (std::set<std::uint32_t>{kRight}));
  EXPECT_NE(o.surfaces().at(kRight)->surfaceID(), oldID) << "a new surface, a new identifier";
}

TEST_F(CommentOverlayTest, OpensNothingBeforeItIsAttachedNorForADisplayWithoutANumber) {
  defaults->set(kEnabled, true);
  // Number 0 marks a display that gets no surface, so three displays yield two keys below.
  displays.push_back({0, QStringLiteral("Unnumbered"), QRect(0, 768, 640, 480), nullptr});
  CommentOverlay& o = overlay(/*attached=*/false);
  EXPECT_TRUE(o.enabled()) << "restored from the settings";
  o.sync();
  EXPECT_TRUE(o.surfaces().empty());
  EXPECT_TRUE(o.unavailableReason().isEmpty());

  o.setDependencies(dependencies());
  o.sync();
  EXPECT_EQ(keysOf(o), (std::set<std::uint32_t>{kLeft, kRight}));
}

TEST_F(CommentOverlayTest, WithoutACompositingManagerItStaysOffAndSaysWhy) {
  effects.compositing = false;
  CommentOverlay& o = overlay();
  o.setEnabled(true);
  EXPECT_TRUE(o.surfaces().empty()) << "transparent windows would cover the desktop in black";
  EXPECT_FALSE(o.unavailableReason().isEmpty());
  EXPECT_EQ(defaults->boolean(kEnabled), true) << "the switch itself stays on";

  // Set directly, not through `setCompositing`, so no watch is told and only the scheduled sync
  // can open the windows.
  effects.compositing = true;  // a compositor started; the next display change finds it
  o.scheduleSync();
  EXPECT_TRUE(o.surfaces().empty()) << "later, not at once";
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(keysOf(o), (std::set<std::uint32_t>{kLeft, kRight}));
  EXPECT_TRUE(o.unavailableReason().isEmpty());

  effects.compositing = false;
  o.sync();
  EXPECT_TRUE(o.surfaces().empty());
  o.setEnabled(false);
  EXPECT_TRUE(o.unavailableReason().isEmpty()) << "nothing to explain while off";
}

// A compositing manager that stops while the overlay is up would leave its windows black over
// the whole screen: they close at once, the overlay says why once, and they come back with the
// next compositing manager.
TEST_F(CommentOverlayTest, ClosesItsWindowsWhileNoCompositingManagerRunsAndReopensThemAfter) {
  // Installed before the overlay exists, so the count of one message below covers everything
  // logged up to that check.
  testing::CapturedLog log("lumivane.overlay");
  CommentOverlay& o = overlay();
  o.setEnabled(true);
  ASSERT_EQ(keysOf(o), (std::set<std::uint32_t>{kLeft, kRight}));
  const QUuid before = o.surfaces().at(kLeft)->surfaceID();

  effects.setCompositing(false);
  EXPECT_EQ(o.surfaces().size(), 2U) << "not inside the X server's notification";
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(o.surfaces().empty());
  EXPECT_EQ(windowLog->closed, 2);
  EXPECT_FALSE(o.unavailableReason().isEmpty());
  EXPECT_EQ(defaults->boolean(kEnabled), true) << "the switch stays on";

  // The selection changes hands more than once on the way (its owner window, then its client).
  effects.setCompositing(false);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(log.messages.size(), 1) << log.messages.join(QLatin1Char('\n')).toStdString();

  effects.setCompositing(true);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(keysOf(o), (std::set<std::uint32_t>{kLeft, kRight}));
  EXPECT_NE(o.surfaces().at(kLeft)->surfaceID(), before);
  EXPECT_TRUE(o.unavailableReason().isEmpty());
  // Two windows from the first opening and two from the reopening.
  EXPECT_EQ(windowLog->made, 4);

  // Switched off, or gone before the news arrives: nothing opens.
  o.setEnabled(false);
  // Both notices are delivered after compositing is back on, so only the switch keeps windows from
  // opening.
  effects.setCompositing(false);
  effects.setCompositing(true);
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(o.surfaces().empty());
  EXPECT_EQ(windowLog->made, 4);
  o.setEnabled(true);
  // The notice is still queued when the overlay goes. Switching on again brought the windows made
  // to 6 with 4 closed, so the reset has to close the last two. `o` dangles from then on.
  effects.setCompositing(false);
  overlay_.reset();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(windowLog->closed, windowLog->made);
}

}  // namespace
}  // namespace lumivane
