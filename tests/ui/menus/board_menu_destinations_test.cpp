/*
 * Builds the last three submenus of a board menu from live objects, compares them as lines of
 * text, and triggers their items to see the effect on displays, share window, server and comments.
 * Every accessor for a submenu rebuilds the whole menu, so a check made after a change reads fresh
 * state. Tests steer the input through the fixture's display list and host name, and read the
 * outcome from the objects, the stored defaults or the recorded copies and openings. A change to
 * the display list takes hold only after reconcile() is called on the window manager.
 */
#include "shell/board_menu_destinations.h"

#include "remote/admin_controls.h"
#include "support/fake_window_system_effects.h"
#include "surfaces/board_display_presentation.h"
#include "ui/main_window/main_window_fixture.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lumivane {
namespace {

constexpr std::uint32_t kLeft = 11;
constexpr std::uint32_t kProjector = 22;
constexpr std::uint32_t kOldTV = 33;

using Lines = std::vector<std::string>;

// One line per item, as a user reads the menu: "---" for a divider, "Title >" for a submenu,
// "[x] " or "[ ] " before a toggle or choice, " (disabled)" after a greyed-out item.
Lines describe(const QMenu& menu) {
  Lines lines;
  for (const QAction* item : menu.actions()) {
    if (item->isSeparator()) {
      lines.push_back("---");
      continue;
    }
    std::string line;
    // The marks go on in a fixed order, so a checked, greyed-out "Left" reads "[x] Left
    // (disabled)". Items that can't be checked get no brackets at all.
    if (item->isCheckable()) line += item->isChecked() ? "[x] " : "[ ] ";
    line += item->text().toStdString();
    if (item->menu()) line += " >";
    if (!item->isEnabled()) line += " (disabled)";
    lines.push_back(line);
  }
  return lines;
}

// Returns the first item whose text matches exactly. A miss records a failure that prints the
// whole menu but doesn't end the test, so callers get null and must allow for it. Some tests call
// it just for that failure.
QAction* itemTitled(const QMenu& menu, const QString& title) {
  for (QAction* item : menu.actions()) {
    if (item->text() == title) return item;
  }
  ADD_FAILURE() << "no item " << title.toStdString() << " in " << ::testing::PrintToString(describe(menu));
  return nullptr;
}

QMenu* submenu(const QMenu& menu, const QString& title) {
  QAction* item = itemTitled(menu, title);
  // Null both when the title is missing and when the item opens no submenu. Tests that dereference
  // the result count on the title being there.
  return item ? item->menu() : nullptr;
}

// The three submenus over the shared objects, with a display manager over made-up displays, a
// host name the test sets and a clipboard and browser that record what they are given.
class BoardMenuDestinationsTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    shared_ = std::make_unique<testing::SharedObjects>(*defaults_, path(QStringLiteral("fonts")));
    // The manager asks for the displays through a callback that copies the fixture's list at that
    // moment, so a test edits the list and then reconciles. The windows it makes are plain widgets
    // that ignore the dependencies passed to them.
    SignWindows::Environment environment{
        .connectedDisplays = [this] { return displays; },
        .effects = &effects,
        .makeWindow = [](const SurfaceDependencies&) { return std::make_unique<QWidget>(); },
    };
    windows_ = std::make_unique<SignWindows>(*defaults_, std::move(environment));
    // Lets the manager take in the two starting displays before a test gives one of them a role.
    windows_->reconcile();
    // The callbacks capture the fixture, not a value, so a host name set later in a test is the
    // one that gets read.
    services.hostName = [this] { return hostName; };
    services.openURL = [this](const QUrl& url) { opened.push_back(url); };
    services.copyText = [this](const QString& text) { copied << text; };
  }

  // Taken down from the outside in: the menu's actions work on the windows and shared objects, and
  // one test hands the windows a pointer to the shared model. The defaults outlive them all, being
  // a member that is destroyed after this body has run.
  void TearDown() override {
    menu_.reset();
    windows_.reset();
    shared_.reset();
  }

  AppObjects objects() {
    testing::SharedObjects& s = *shared_;
    // The values are matched by position, so their order has to follow AppObjects. The window
    // manager is the fixture's own, over the made-up displays; the rest comes from the shared
    // objects.
    return {s.model,
            s.look,
            s.transport,
            s.plane,
            s.comments,
            s.balls,
            s.qr,
            s.recents,
            s.commentOverlay,
            s.editing,
            s.saved,
            *windows_,
            s.fontManager,
            s.fontPanel,
            s.server,
            s.relay,
            s.share,
            s.presentation,
            s.appDelegate,
            s.navigation,
            s.audienceConnection,
            s.accessibility,
            s.thumbnails};
  }

  // The Board menu's tail built anew from the current state, as on every showing.
  QMenu& boardMenu() {
    // The previous menu is destroyed here, so a reference from an earlier call must not be used
    // once another accessor has run.
    menu_ = std::make_unique<QMenu>();
    addDisplayDestinationsMenu(*menu_, objects());
    addMeetingShareMenu(*menu_, objects());
    addParticipationMenu(*menu_, objects(), services);
    return *menu_;
  }
  QMenu& destinations() { return *submenu(boardMenu(), QStringLiteral("Display Destinations")); }
  QMenu& meetingShare() { return *submenu(boardMenu(), QStringLiteral("Meeting Share")); }
  // The title doubles its ampersand, which would otherwise mark an accelerator.
  QMenu& participation() { return *submenu(boardMenu(), QStringLiteral("Participation && Remote")); }

  void trigger(QMenu& menu, const QString& title) {
    // A missing item has already been reported by the lookup, so the null is just skipped.
    if (QAction* item = itemTitled(menu, title)) item->trigger();
  }

  testing::SharedObjects& shared() { return *shared_; }
  SignWindows& windows() { return *windows_; }

  // The displays stand side by side: Left covers x 0 to 1919 and Projector starts at 1920.
  std::vector<ConnectedDisplay> displays{
      {kLeft, QStringLiteral("Left"), QRect(0, 0, 1920, 1080), nullptr},
      {kProjector, QStringLiteral("Projector"), QRect(1920, 0, 1280, 720), nullptr},
  };
  testing::FakeWindowSystemEffects effects;
  QString hostName = QStringLiteral("studio");
  MenuServices services;
  std::vector<QUrl> opened;
  QStringList copied;
  // Declared ahead of the objects built over it, so it is destroyed after them.
  std::unique_ptr<Defaults> defaults_;

 private:
  std::unique_ptr<testing::SharedObjects> shared_;
  std::unique_ptr<SignWindows> windows_;
  std::unique_ptr<QMenu> menu_;
};

TEST_F(BoardMenuDestinationsTest, TheThreeSubmenusFollowEachOther) {
  EXPECT_EQ(describe(boardMenu()), (Lines{"Display Destinations >", "Meeting Share >", "Participation && Remote >"}));
  EXPECT_EQ(describe(destinations()), (Lines{"Desktop Wallpaper >", "Board Display >", "---", "Reset Presentation"}));
}

TEST_F(BoardMenuDestinationsTest, DisplayRowsCheckTheDisplaysHoldingTheirRole) {
  struct Case {
    const char* name;
    std::vector<std::pair<DisplayRole, std::uint32_t>> roles;
    Lines wallpaper;
    Lines boardDisplay;
  };
  // The cases share one fixture and run in this order, so each has to begin by undoing the roles
  // of the one before.
  const Case cases[] = {
      {"no roles", {}, {"[ ] Left", "[ ] Projector"}, {"[ ] Left", "[ ] Projector"}},
      {"one of each",
       {{DisplayRole::wallpaper, kLeft}, {DisplayRole::sign, kProjector}},
       {"[x] Left", "[ ] Projector"},
       {"[ ] Left", "[x] Projector"}},
      {"both wallpaper",
       {{DisplayRole::wallpaper, kLeft}, {DisplayRole::wallpaper, kProjector}},
       {"[x] Left", "[x] Projector"},
       {"[ ] Left", "[ ] Projector"}},
      // A designated display that went away stays listed, greyed out, checked in its role's list.
      {"unplugged board display",
       {{DisplayRole::sign, kOldTV}},
       {"[ ] Left", "[ ] Projector", "[ ] Old TV \u2014 Not Connected (disabled)"},
       {"[ ] Left", "[ ] Projector", "[x] Old TV \u2014 Not Connected (disabled)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The id of the absent display is cleared too; otherwise its role could outlast the case that
    // set it.
    for (std::uint32_t display : {kLeft, kProjector, kOldTV}) windows().setRole(DisplayRole::off, display);
    // Old TV is plugged in just long enough to be given a role under its name. It sits at x 3200,
    // where Projector ends (1920 + 1280).
    displays.push_back({kOldTV, QStringLiteral("Old TV"), QRect(3200, 0, 1280, 720), nullptr});
    windows().reconcile();
    for (const auto& [role, display] : c.roles) windows().setRole(role, display);
    // Takes out the entry pushed above, leaving Left and Projector. The second reconcile is what
    // turns a designated Old TV into one that is not connected; without a role it drops out of the
    // lists.
    displays.pop_back();
    windows().reconcile();

    EXPECT_EQ(describe(*submenu(destinations(), QStringLiteral("Desktop Wallpaper"))), c.wallpaper);
    EXPECT_EQ(describe(*submenu(destinations(), QStringLiteral("Board Display"))), c.boardDisplay);
  }
}

TEST_F(BoardMenuDestinationsTest, OneDisplayKeepsDistinctItemsInTheTwoLists) {
  // Both lists come from one build, so the two "Projector" items exist side by side and need names
  // that differ. The number in the name is the display's id, 22.
  QMenu& menu = destinations();
  EXPECT_EQ(itemTitled(*submenu(menu, QStringLiteral("Desktop Wallpaper")), QStringLiteral("Projector"))->objectName(),
            QStringLiteral("wallpaper-22"));
  EXPECT_EQ(itemTitled(*submenu(menu, QStringLiteral("Board Display")), QStringLiteral("Projector"))->objectName(),
            QStringLiteral("dedicated-22"));
}

TEST_F(BoardMenuDestinationsTest, ChoosingADisplayTogglesTheRoleOfItsList) {
  struct Step {
    const char* list;
    DisplayRole expected;
  };
  // Each step chooses "Left" in a freshly built list; a display holds one role at a time.
  const Step steps[] = {
      {"Desktop Wallpaper", DisplayRole::wallpaper}, {"Board Display", DisplayRole::sign},
      {"Desktop Wallpaper", DisplayRole::wallpaper}, {"Desktop Wallpaper", DisplayRole::off},
      {"Board Display", DisplayRole::sign},          {"Board Display", DisplayRole::off},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.list);
    // Choosing from the other list replaces the role in one go, as in step two, where wallpaper
    // becomes sign without passing through off. Choosing the list that already holds the display
    // takes the role away, as in step four.
    trigger(*submenu(destinations(), QString::fromLatin1(step.list)), QStringLiteral("Left"));
    EXPECT_EQ(windows().role(kLeft), step.expected);
    EXPECT_EQ(windows().role(kProjector), DisplayRole::off);
  }
}

// With nothing connected there is no presentation to undo, and the reset item must still be there
// and leave the idle state as it was.
TEST_F(BoardMenuDestinationsTest, WithoutDisplaysBothListsAreEmptyAndResetStillRuns) {
  displays.clear();
  windows().reconcile();
  QMenu& menu = destinations();
  EXPECT_TRUE(describe(*submenu(menu, QStringLiteral("Desktop Wallpaper"))).empty());
  EXPECT_TRUE(describe(*submenu(menu, QStringLiteral("Board Display"))).empty());
  trigger(menu, QStringLiteral("Reset Presentation"));
  EXPECT_FALSE(windows().presentation().filtersEscape());
  EXPECT_EQ(windows().presentation().idleCookie(), 0u);
}

TEST_F(BoardMenuDestinationsTest, ResetPresentationRestoresTheDesktopButKeepsTheBoardDisplay) {
  // Just the model is filled in; the plain widgets made for this fixture need nothing else.
  windows().setDependencies(SurfaceDependencies{.model = &shared().model});
  windows().setRole(DisplayRole::sign, kProjector);
  // Both must hold beforehand, or the checks after the reset would pass without it having done
  // anything.
  ASSERT_TRUE(windows().presentation().filtersEscape());
  ASSERT_NE(windows().presentation().idleCookie(), 0u);

  trigger(destinations(), QStringLiteral("Reset Presentation"));
  EXPECT_FALSE(windows().presentation().filtersEscape());
  EXPECT_EQ(windows().presentation().idleCookie(), 0u);
  // The fake effects show the same release from the window system's side: no idle cookie is still
  // held and the cursor is visible.
  EXPECT_TRUE(effects.heldCookies.empty());
  EXPECT_FALSE(effects.cursorHidden);
  // The display keeps both its role and its window; the reset gives back just the hold on the
  // desktop.
  EXPECT_EQ(windows().dedicatedIDs(), std::set<std::uint32_t>{kProjector});
  EXPECT_TRUE(windows().boardDisplayWindows().contains(kProjector));
}

TEST_F(BoardMenuDestinationsTest, MeetingShareShowsTheShareWindowsState) {
  struct Case {
    const char* name;
    bool floating;
    ShareAspect aspect;
    Lines items;
    Lines aspects;
  };
  // Keep on Top mirrors the floating flag, and one aspect is checked at a time. Share Window stays
  // unchecked throughout, since no case opens the window.
  const Case cases[] = {
      {"as built",
       true,
       ShareAspect::wide,
       {"[ ] Share Window", "---", "[x] Keep on Top", "Aspect >"},
       {"[ ] Freeform", "[x] 16:9", "[ ] 4:3", "[ ] 1:1"}},
      {"normal level, free",
       false,
       ShareAspect::free,
       {"[ ] Share Window", "---", "[ ] Keep on Top", "Aspect >"},
       {"[x] Freeform", "[ ] 16:9", "[ ] 4:3", "[ ] 1:1"}},
      {"square",
       true,
       ShareAspect::square,
       {"[ ] Share Window", "---", "[x] Keep on Top", "Aspect >"},
       {"[ ] Freeform", "[ ] 16:9", "[ ] 4:3", "[x] 1:1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // State is set on the share window itself, so this covers the reading direction alone; the
    // next test covers the choices.
    shared().share.setFloating(c.floating);
    shared().share.setAspect(c.aspect);
    QMenu& menu = meetingShare();
    EXPECT_EQ(describe(menu), c.items);
    EXPECT_EQ(describe(*submenu(menu, QStringLiteral("Aspect"))), c.aspects);
  }
}

TEST_F(BoardMenuDestinationsTest, MeetingShareChoicesReachTheShareWindowAndAreStored) {
  trigger(*submenu(meetingShare(), QStringLiteral("Aspect")), QStringLiteral("4:3"));
  EXPECT_EQ(shared().share.aspect(), ShareAspect::standard);
  // What is stored is the aspect's own word, "standard", and not the menu title "4:3".
  EXPECT_EQ(defaults_->string(QString::fromLatin1(ShareWindow::kAspectKey)), QStringLiteral("standard"));

  // The share window starts out floating, so the first choice turns it off and the second turns it
  // on again. Each call rebuilds the menu, so the second choice starts from the new state.
  trigger(meetingShare(), QStringLiteral("Keep on Top"));
  EXPECT_FALSE(shared().share.isFloating());
  EXPECT_EQ(defaults_->boolean(QString::fromLatin1(ShareWindow::kFloatingKey)), false);
  trigger(meetingShare(), QStringLiteral("Keep on Top"));
  EXPECT_TRUE(shared().share.isFloating());
}

TEST_F(BoardMenuDestinationsTest, ParticipationItemsFollowAdminControlsAndComments) {
  // The block that closes the menu whenever admin controls are on. The heading and the address are
  // disabled items, there to be read and not chosen.
  const Lines controlPage = {"---", "Control page (disabled)", "http://studio.local:7878 (disabled)", "Copy Address",
                             "Open in Browser"};
  struct Case {
    const char* name;
    bool adminControls;
    bool comments;
    bool overlay;
    Lines items;
  };
  // Switching admin controls off hides everything else, even with comments on. Desktop Overlay and
  // the audience link need comments as well, which is why the third case has neither.
  const Case cases[] = {
      {"admin off, comments on", false, true, false, {"[ ] Admin Controls"}},
      {"admin off, comments off", false, false, false, {"[ ] Admin Controls"}},
      {"admin on, comments off",
       true,
       false,
       false,
       {"[x] Admin Controls", "[ ] Audience Comments", "Comment Display >"}},
      {"admin on, comments on",
       true,
       true,
       true,
       {"[x] Admin Controls", "[x] Audience Comments", "Comment Display >", "[x] Desktop Overlay", "---",
        "Audience link (disabled)", "http://studio.local:7878/audience (disabled)", "Copy Audience Link",
        "Open Audience Page"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setAdminControls(shared().server, c.adminControls);
    shared().comments.setCommentsEnabled(c.comments);
    shared().commentOverlay.setEnabled(c.overlay);
    Lines expected = c.items;
    // The last case expects nine items of its own and five from the control page, fourteen in all;
    // the third expects three and five.
    if (c.adminControls) expected.insert(expected.end(), controlPage.begin(), controlPage.end());
    EXPECT_EQ(describe(participation()), expected);
  }
}

TEST_F(BoardMenuDestinationsTest, AdminControlsAreOnUntilSwitchedOff) {
  // Nothing has touched the switch in this test, so this is the state of a fresh set of defaults.
  EXPECT_EQ(describe(participation()).front(), "[x] Admin Controls");
}

TEST_F(BoardMenuDestinationsTest, AdminControlsStoreTheSwitchAndTheListenerFollowsBothEntrances) {
  SignServer& server = shared().server;
  // Port 0 lets the system pick a free port, and the loopback address keeps the listener on this
  // machine.
  server.listenForTesting(QHostAddress::LocalHost, 0);
  for (bool audience : {false, true}) {
    SCOPED_TRACE(audience ? "audience entrance open" : "audience entrance closed");
    server.setAudienceEnabled(audience);
    server.refreshListening();
    // The listener has to be up before the switch is touched, or finding it off later would prove
    // nothing. The second pass can rely on admin controls being on, because the first pass ends by
    // switching them back.
    ASSERT_NE(server.connectionState().kind, LANConnectionState::Kind::off);
    trigger(participation(), QStringLiteral("Admin Controls"));  // on -> off
    EXPECT_EQ(defaults_->boolean(QString::fromLatin1(SignServer::kAdministratorEnabledKey)), false);
    EXPECT_FALSE(server.administratorEnabled());
    // The listener serves two entrances and closes only when both are shut. With the audience
    // entrance closed, switching admin off gives off == true; with it open, the expected value is
    // false.
    EXPECT_EQ(server.connectionState().kind == LANConnectionState::Kind::off, !audience);

    trigger(participation(), QStringLiteral("Admin Controls"));  // off -> on
    EXPECT_EQ(defaults_->boolean(QString::fromLatin1(SignServer::kAdministratorEnabledKey)), true);
    EXPECT_TRUE(server.administratorEnabled());
    EXPECT_NE(server.connectionState().kind, LANConnectionState::Kind::off);
  }
}

TEST_F(BoardMenuDestinationsTest, CommentSwitchesAndLayoutReachTheirObjects) {
  QMenu& modes = *submenu(participation(), QStringLiteral("Comment Display"));
  EXPECT_EQ(describe(modes), (Lines{"[x] Lanes", "[ ] Ticker", "[ ] Float", "[ ] Banner"}));
  trigger(modes, QStringLiteral("Float"));
  // The item titled "Float" stands for the mode called rise in code.
  EXPECT_EQ(shared().comments.mode(), AudienceCommentMode::rise);
  EXPECT_EQ(describe(*submenu(participation(), QStringLiteral("Comment Display"))),
            (Lines{"[ ] Lanes", "[ ] Ticker", "[x] Float", "[ ] Banner"}));

  // Done while comments are on, since Desktop Overlay is not listed without them.
  trigger(participation(), QStringLiteral("Desktop Overlay"));
  EXPECT_TRUE(shared().commentOverlay.enabled());
  EXPECT_EQ(defaults_->boolean(QString::fromLatin1(CommentOverlay::kEnabledKey)), true);

  trigger(participation(), QStringLiteral("Audience Comments"));
  EXPECT_FALSE(shared().comments.commentsEnabled());
  trigger(participation(), QStringLiteral("Audience Comments"));
  EXPECT_TRUE(shared().comments.commentsEnabled());
}

TEST_F(BoardMenuDestinationsTest, AddressesComeFromTheHostName) {
  struct Case {
    const char* hostName;
    const char* base;
  };
  // The suffix is added once: "studio" and "studio.local" both end as studio.local, while
  // "localhost" stays bare.
  const Case cases[] = {
      {"studio", "http://studio.local:7878"},
      {"studio.local", "http://studio.local:7878"},
      {"", "http://localhost:7878"},
      {"localhost", "http://localhost:7878"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hostName);
    hostName = QString::fromLatin1(c.hostName);
    const QString base = QString::fromLatin1(c.base);
    const QString audience = base + QStringLiteral("/audience");
    QMenu& menu = participation();
    // These two calls check that both addresses are shown; the lookup itself reports a missing
    // one.
    itemTitled(menu, base);
    itemTitled(menu, audience);

    // The recorders gather across cases, so they are emptied before each round of choices.
    copied.clear();
    opened.clear();
    trigger(menu, QStringLiteral("Copy Address"));
    trigger(menu, QStringLiteral("Copy Audience Link"));
    trigger(menu, QStringLiteral("Open in Browser"));
    trigger(menu, QStringLiteral("Open Audience Page"));
    EXPECT_EQ(copied, (QStringList{base, audience}));  // one string per copy
    // Copies and openings are recorded apart, so each list holds the base address first and the
    // audience address second.
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl(base), QUrl(audience)}));
  }
}

TEST_F(BoardMenuDestinationsTest, ActionsReadTheHostNameWhenTheyRun) {
  // Built while the host is still "studio", so the menu shows the old address when the host
  // changes. The copied text has to come from the new name, not from the title on display.
  QMenu& menu = participation();
  hostName = QStringLiteral("stage");
  trigger(menu, QStringLiteral("Copy Audience Link"));
  EXPECT_EQ(copied, QStringList{QStringLiteral("http://stage.local:7878/audience")});
}

TEST_F(BoardMenuDestinationsTest, AnAddressThatIsNoURLOpensNothing) {
  // The space makes the host invalid, so QUrl rejects the address and the browser is never asked.
  // Copying needs no valid URL and still gives the text as shown.
  hostName = QStringLiteral("bad host");
  QMenu& menu = participation();
  trigger(menu, QStringLiteral("Open in Browser"));
  trigger(menu, QStringLiteral("Open Audience Page"));
  EXPECT_TRUE(opened.empty());
  trigger(menu, QStringLiteral("Copy Address"));
  EXPECT_EQ(copied, QStringList{QStringLiteral("http://bad host.local:7878")});
}

}  // namespace
}  // namespace lumivane
