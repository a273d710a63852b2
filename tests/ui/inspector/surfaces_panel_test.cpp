/*
 * Drives the screens and meeting pages over a real SignWindows and ShareWindow and checks that
 * state travels both ways: a control acts on the window object, and a change to the window object
 * shows in the control. SignWindows reads the display list through a callback into the fixture, so
 * a test changes the displays by editing the vector and calling reconcile(). Window-system calls
 * land in a fake whose fields the tests read. Each test builds its own panel on the stack, so the
 * panel is gone before the fixture's objects are.
 */
#include "ui/inspector/surfaces_panel.h"

#include "audience/audience_comment_feed.h"
#include "content/qr_board.h"
#include "model/board/pointer_plane.h"
#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "model/sign/transport.h"
#include "platform/defaults.h"
#include "render/ball_field.h"
#include "render/ball_random_source.h"
#include "support/fake_window_system_effects.h"
#include "support/temp_dir.h"
#include "surfaces/share_board_window.h"
#include "surfaces/share_window.h"
#include "surfaces/sign_windows.h"
#include "text/installed_fonts.h"
#include "ui/inspector/display_role_row.h"
#include "ui/inspector/meeting_page.h"
#include "ui/inspector/screens_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace lumivane {
namespace {

// The first two are in the fixture's display list; the last is in no list, so a role given to it
// belongs to a display that is not connected.
constexpr std::uint32_t kLeft = 11;
constexpr std::uint32_t kProjector = 22;
constexpr std::uint32_t kUnplugged = 99;

QStringList itemsOf(const QComboBox& picker) {
  QStringList items;
  for (int index = 0; index < picker.count(); ++index) items << picker.itemText(index);
  return items;
}

// The real display manager over made-up displays whose windows are plain widgets, and the real
// share window over the shared objects (the offscreen window system leaves its board dark).
class SurfacesPanelTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // The callback reads the displays member on each call, so later edits to the vector are seen
    // without building the manager again. makeWindow ignores the dependencies it is given, so
    // nothing here draws a board.
    windows = std::make_unique<SignWindows>(
        defaults, SignWindows::Environment{
                      .connectedDisplays = [this] { return displays; },
                      .effects = &effects,
                      .makeWindow = [](const SurfaceDependencies&) { return std::make_unique<QWidget>(); },
                  });
    windows->setDependencies(dependencies());
  }

  // The windows hold pointers to the fixture's objects and a callback into it, so they go first.
  void TearDown() override { windows.reset(); }

  static InstalledFonts::Options fontOptions(const QString& root) {
    InstalledFonts::Options options;
    options.rootDirectory = root;
    return options;
  }

  // Gives out pointers to the fixture's members and owns none of them. SetUp passes a set to
  // SignWindows; the share window gets one only in the test that opens it.
  SurfaceDependencies dependencies() {
    return {.model = &model,
            .look = &look,
            .transport = &transport,
            .plane = &plane,
            .feed = &feed,
            .balls = &balls,
            .qr = &qr,
            .fontManager = &fonts};
  }

  // Needs a panel made with SurfacesPage::screens, since the cast gives null for a page of another
  // type. meeting() has the same rule for SurfacesPage::meeting.
  ScreensPage& screens(SurfacesPanel& panel) {
    auto* page = qobject_cast<ScreensPage*>(panel.page());
    EXPECT_NE(page, nullptr);
    return *page;
  }
  MeetingPage& meeting(SurfacesPanel& panel) {
    auto* page = qobject_cast<MeetingPage*>(panel.page());
    EXPECT_NE(page, nullptr);
    return *page;
  }

  // Declared first because the model, look, balls, QR board and both window objects are built from
  // it.
  Defaults defaults{path(QStringLiteral("defaults.json"))};
  SignModel model{defaults};
  SignLook look{defaults};
  InstalledFonts fonts{fontOptions(path(QStringLiteral("fonts")))};
  Transport transport;
  PointerPlane plane;
  AudienceCommentFeed feed{nullptr};
  BallField balls{defaults, std::make_unique<SeededBallRandomSource>(7)};
  QRBoard qr{defaults};
  ShareWindow share{defaults};
  std::vector<ConnectedDisplay> displays{
      {kLeft, QStringLiteral("Left"), QRect(0, 0, 1920, 1080), nullptr},
      {kProjector, QStringLiteral("Projector"), QRect(1920, 0, 1280, 720), nullptr},
  };
  testing::FakeWindowSystemEffects effects;
  std::unique_ptr<SignWindows> windows;
};

// The roles are set before the panel exists, so this checks the first fill of the rows, not an
// update. The absent display comes after the connected ones and its picker still shows the stored
// role, index 2, though it is disabled and the subtitle no longer names that role.
TEST_F(SurfacesPanelTest, EachDisplayShowsItsRoleAndAnAbsentOneCannotBeChanged) {
  windows->setRole(DisplayRole::wallpaper, kProjector);
  windows->setRole(DisplayRole::sign, kUnplugged);
  SurfacesPanel panel(*windows, share, SurfacesPage::screens);
  const std::vector<DisplayRoleRow*>& rows = screens(panel).rows();

  struct Expected {
    std::uint32_t display;
    const char* subtitle;
    int role;
    bool enabled;
  };
  const Expected expected[] = {
      {kLeft, "Off", 0, true},
      {kProjector, "Desktop Wallpaper", 1, true},
      {kUnplugged, "Not Connected", 2, false},
  };
  // Stops here on a wrong row count, because the loop uses the row index on the expected table
  // too.
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t index = 0; index < rows.size(); ++index) {
    SCOPED_TRACE(index);
    const DisplayRoleRow& row = *rows[index];
    const SignWindows::ScreenRow& screen = windows->screenRows()[index];
    EXPECT_EQ(row.display(), expected[index].display);
    EXPECT_EQ(row.nameLabel()->text(), screen.name);
    EXPECT_EQ(row.subtitle()->text(), QString::fromLatin1(expected[index].subtitle));
    EXPECT_EQ(itemsOf(*row.picker()), (QStringList{QStringLiteral("Off"), QStringLiteral("Desktop Wallpaper"),
                                                   QStringLiteral("Board Display")}));
    EXPECT_EQ(row.picker()->currentIndex(), expected[index].role);
    EXPECT_EQ(row.picker()->isEnabled(), expected[index].enabled);
    EXPECT_EQ(row.picker()->accessibleName(), screen.name);
  }
}

TEST_F(SurfacesPanelTest, PickingARoleGivesItToTheDisplayAndTheRowFollowsInPlace) {
  windows->reconcile();
  SurfacesPanel panel(*windows, share, SurfacesPage::screens);
  // A copy of the row pointers, so that it can be compared later with the page's current rows.
  const std::vector<DisplayRoleRow*> rows = screens(panel).rows();
  ASSERT_EQ(rows.size(), 2u);

  // QComboBox sends activated only for a user's choice, not for setCurrentIndex(), so the test
  // emits it. Index 2 is "Board Display".
  emit rows[1]->picker()->activated(2);  // as a choice in the list does
  EXPECT_EQ(windows->role(kProjector), DisplayRole::sign);
  EXPECT_EQ(windows->boardDisplayWindows().size(), 1u);
  EXPECT_EQ(rows[1]->subtitle()->text(), QStringLiteral("Board Display"));

  windows->setRole(DisplayRole::wallpaper, kProjector);
  EXPECT_EQ(rows[1]->picker()->currentIndex(), 1);
  EXPECT_EQ(rows[1]->subtitle()->text(), QStringLiteral("Desktop Wallpaper"));
  // Equal pointers mean the same row widgets were updated, not replaced.
  EXPECT_EQ(screens(panel).rows(), rows);

  // Both displays unplugged: the designated projector stays as an absent row, the other goes.
  displays.clear();
  // Emptying the vector tells the manager nothing by itself; this makes it look at the displays
  // again.
  windows->reconcile();
  ASSERT_EQ(screens(panel).rows().size(), 1u);
  EXPECT_EQ(screens(panel).rows()[0]->display(), kProjector);
  EXPECT_FALSE(screens(panel).rows()[0]->picker()->isEnabled());
}

TEST_F(SurfacesPanelTest, RestoreDesktopControlsEndsTheBoardDisplayPresentation) {
  windows->reconcile();
  windows->setRole(DisplayRole::sign, kLeft);
  // Without this the check after the click would pass even if the cursor had never been hidden.
  ASSERT_TRUE(effects.cursorHidden);
  SurfacesPanel panel(*windows, share, SurfacesPage::screens);

  screens(panel).restoreButton()->click();
  EXPECT_FALSE(effects.cursorHidden);
  EXPECT_TRUE(effects.heldCookies.empty());
  // Ending the presentation does not take the role away from the display.
  EXPECT_EQ(windows->role(kLeft), DisplayRole::sign);
}

TEST_F(SurfacesPanelTest, TheAspectPickerListsTheAspectsInOrderAndSetsTheChosenOne) {
  SurfacesPanel panel(*windows, share, SurfacesPage::meeting);
  QComboBox& picker = *meeting(panel).aspectPicker();
  EXPECT_EQ(itemsOf(picker), (QStringList{QStringLiteral("Freeform"), QStringLiteral("16:9"), QStringLiteral("4:3"),
                                          QStringLiteral("1:1")}));
  EXPECT_EQ(picker.currentIndex(), 1);  // wide, the share window's first aspect

  const ShareAspect chosen[] = {ShareAspect::free, ShareAspect::wide, ShareAspect::standard, ShareAspect::square};
  // The array follows the order of the list, so index 2, "4:3", must give ShareAspect::standard.
  for (int index = 0; index < picker.count(); ++index) {
    emit picker.activated(index);
    EXPECT_EQ(share.aspect(), chosen[index]);
  }
  share.setAspect(ShareAspect::standard);
  EXPECT_EQ(picker.currentIndex(), 2);
}

TEST_F(SurfacesPanelTest, TheShareToggleOpensAndClosesTheWindowAndFollowsItsClosing) {
  SurfacesPanel panel(*windows, share, SurfacesPage::meeting);
  QCheckBox& toggle = *meeting(panel).shareToggle();

  // Without the shared objects there is no board to share: the toggle stays off.
  toggle.click();
  // The click itself checks the box, so finding it unchecked means the panel set it back to match
  // the share window.
  EXPECT_FALSE(share.isOpen());
  EXPECT_FALSE(toggle.isChecked());

  share.setDependencies(dependencies());
  toggle.click();
  ASSERT_TRUE(share.isOpen());
  EXPECT_TRUE(toggle.isChecked());
  // Kept across the closing below: closing hides this window, and opening again must show the same
  // object.
  ShareBoardWindow* window = share.window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());

  toggle.click();
  EXPECT_FALSE(share.isOpen());
  EXPECT_FALSE(window->isVisible());

  toggle.click();
  EXPECT_EQ(share.window(), window);
  window->close();  // the window manager's close
  QCoreApplication::processEvents();
  EXPECT_FALSE(share.isOpen());
  EXPECT_FALSE(toggle.isChecked());

  meeting(panel).keepOnTop()->click();
  // The first check ties the box to the window; the second fixes the value. One click leaves both
  // off, so the box starts checked.
  EXPECT_EQ(share.isFloating(), meeting(panel).keepOnTop()->isChecked());
  EXPECT_FALSE(share.isFloating());
}

}  // namespace
}  // namespace lumivane
