/*
 * Checks SignWindows, which keeps two sets of designated displays, wallpapers and board displays,
 * and the windows that go with them. Setting a role saves both lists and runs a pass that opens
 * windows for designated displays that are connected and closes those no longer wanted. Windows
 * can open once the dependencies are set. While a board display window is up, one idle inhibition
 * is held, the cursor is hidden and Escape is caught. Escape, a close from outside and a scheduled
 * pass take effect through the event queue, so tests run it before checking.
 */
#include "surfaces/sign_windows.h"

#include "model/sign/sign_model.h"
#include "platform/defaults.h"
#include "support/fake_window_system_effects.h"
#include "support/temp_dir.h"
#include "surfaces/board_display_presentation.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lumivane {
namespace {

constexpr std::uint32_t kLeft = 11;
constexpr std::uint32_t kProjector = 22;
// Absent from the fixture's displays, so it can carry a role but gets no window.
constexpr std::uint32_t kUnplugged = 99;

using Windows = std::map<std::uint32_t, std::unique_ptr<QWidget>>;

std::set<std::uint32_t> keysOf(const Windows& windows) {
  std::set<std::uint32_t> keys;
  for (const auto& [display, window] : windows) keys.insert(display);
  return keys;
}

// A widget that records the keys it is given.
class KeyRecorder : public QWidget {
 public:
  std::vector<int> keys;

 protected:
  // A key filtered out before delivery does not get this far, which is how the tests tell whether
  // Escape was swallowed.
  void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

// A manager over made-up displays, recording window-system effects; its windows are plain widgets.
class SignWindowsTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    model_ = std::make_unique<SignModel>(*defaults_);
    // Starts the sign playing, so that tests can see whether it is stopped.
    model_->submit(QStringLiteral("Hello"));
    ASSERT_TRUE(model_->isPlaying());
  }

  // The manager works with defaults_, model_ and effects, so it goes while they are still there.
  void TearDown() override { manager_.reset(); }

  // No manager, no stored display lists and no recorded effects: each case of a table starts here.
  void startAfresh() {
    // The order matters: a dying manager gives back its idle cookie through effects, so it goes
    // before effects is cleared, and the lists are removed before the next manager loads them.
    // windowsMade, displays and the model carry over to the next case.
    manager_.reset();
    defaults_->remove(QString::fromLatin1(SignWindows::kWallpaperDisplaysKey));
    defaults_->remove(QString::fromLatin1(SignWindows::kSignDisplaysKey));
    effects = {};
  }

  // Built on the first call, so a test can store lists or change displays beforehand, and the
  // lists are loaded at that moment. withDependencies has an effect on that first call alone.
  SignWindows& manager(bool withDependencies = true) {
    if (!manager_) {
      // The displays are read through a callback, so changing the vector plugs and unplugs them
      // for the next pass.
      SignWindows::Environment environment{
          .connectedDisplays = [this] { return displays; },
          .effects = &effects,
          .makeWindow =
              [this](const SurfaceDependencies&) {
                // The count tells a reused window from one made anew.
                ++windowsMade;
                return std::make_unique<QWidget>();
              },
      };
      manager_ = std::make_unique<SignWindows>(*defaults_, std::move(environment));
      if (withDependencies) manager_->setDependencies(dependencies());
    }
    return *manager_;
  }

  SurfaceDependencies dependencies() { return SurfaceDependencies{.model = model_.get()}; }

  void store(const char* key, const char* json) { defaults_->set(QString::fromLatin1(key), QByteArray(json)); }
  // An absent key gives a marker text, which tells it apart from a stored empty list.
  std::string stored(const char* key) const {
    return defaults_->bytes(QString::fromLatin1(key)).value_or(QByteArray("<none>")).toStdString();
  }

  // The QPointer of a freed window is null, so an old entry cannot match a new window at the same
  // address.
  bool madeDesktopWindow(const QWidget* window) const {
    return std::ranges::any_of(effects.desktopWindows,
                               [window](const QPointer<QWidget>& made) { return made.data() == window; });
  }

  static void runPendingTasks() {
    // A task may queue another one, so a few rounds are run instead of one.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  std::vector<ConnectedDisplay> displays{
      {kLeft, QStringLiteral("Left"), QRect(0, 0, 1920, 1080), nullptr},
      {kProjector, QStringLiteral("Projector"), QRect(1920, 0, 1280, 720), nullptr},
  };
  testing::FakeWindowSystemEffects effects;
  int windowsMade = 0;
  std::unique_ptr<Defaults> defaults_;
  std::unique_ptr<SignModel> model_;
  std::unique_ptr<SignWindows> manager_;
};

TEST_F(SignWindowsTest, RoleChangesOpenAndCloseTheWindowsOfConnectedDisplays) {
  struct Case {
    const char* name;
    std::vector<std::pair<DisplayRole, std::uint32_t>> roles;
    std::set<std::uint32_t> wallpapers;
    std::set<std::uint32_t> boardDisplays;
  };
  // The roles of a case are applied in turn to one manager, so a later one has to undo an earlier
  // one: wallpaper and then off leaves nothing. An unconnected display leaves both maps empty.
  const Case cases[] = {
      {"wallpaper", {{DisplayRole::wallpaper, kLeft}}, {kLeft}, {}},
      {"board display", {{DisplayRole::sign, kProjector}}, {}, {kProjector}},
      {"one of each", {{DisplayRole::wallpaper, kLeft}, {DisplayRole::sign, kProjector}}, {kLeft}, {kProjector}},
      {"wallpaper off", {{DisplayRole::wallpaper, kLeft}, {DisplayRole::off, kLeft}}, {}, {}},
      {"board display to wallpaper", {{DisplayRole::sign, kLeft}, {DisplayRole::wallpaper, kLeft}}, {kLeft}, {}},
      {"wallpaper to board display", {{DisplayRole::wallpaper, kLeft}, {DisplayRole::sign, kLeft}}, {}, {kLeft}},
      {"not connected", {{DisplayRole::wallpaper, kUnplugged}, {DisplayRole::sign, kUnplugged}}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startAfresh();
    SignWindows& windows = manager();
    windows.reconcile();
    for (const auto& [role, display] : c.roles) windows.setRole(role, display);

    EXPECT_EQ(keysOf(windows.wallpaperWindows()), c.wallpapers);
    EXPECT_EQ(keysOf(windows.boardDisplayWindows()), c.boardDisplays);
    for (const auto& [display, window] : windows.wallpaperWindows()) {
      EXPECT_TRUE(window->isVisible());
      EXPECT_FALSE(window->isFullScreen());
      EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
      // A wallpaper covers its display by taking its geometry and stays out of full screen, while
      // a board display is full screen. The desktop-window effect is for the wallpaper alone.
      EXPECT_EQ(window->geometry(), displays[display == kLeft ? 0 : 1].geometry);
      EXPECT_TRUE(madeDesktopWindow(window.get()));
    }
    for (const auto& [display, window] : windows.boardDisplayWindows()) {
      EXPECT_TRUE(window->isVisible());
      EXPECT_TRUE(window->isFullScreen());
      EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
      EXPECT_FALSE(madeDesktopWindow(window.get()));
    }
  }
}

TEST_F(SignWindowsTest, AWallpaperBecomesABoardDisplayInOnePass) {
  SignWindows& windows = manager();
  windows.setRole(DisplayRole::wallpaper, kLeft);
  // A QPointer turns null when its widget is destroyed, so the check below shows that the window
  // was freed within setRole(), without help from the event loop.
  const QPointer<QWidget> wallpaper = windows.wallpaperWindows().at(kLeft).get();

  windows.setRole(DisplayRole::sign, kLeft);

  EXPECT_TRUE(wallpaper.isNull());
  EXPECT_TRUE(windows.wallpaperWindows().empty());
  ASSERT_TRUE(windows.boardDisplayWindows().contains(kLeft));
  EXPECT_TRUE(windows.boardDisplayWindows().at(kLeft)->isFullScreen());
  // One wallpaper and one board display: the new role gets a new window.
  EXPECT_EQ(windowsMade, 2);
  EXPECT_EQ(windows.wallpaperIDs(), std::set<std::uint32_t>{});
  EXPECT_EQ(windows.dedicatedIDs(), std::set<std::uint32_t>{kLeft});
}

TEST_F(SignWindowsTest, ALaterPassNeitherReplacesNorResizesAWindow) {
  SignWindows& windows = manager();
  windows.setRole(DisplayRole::wallpaper, kLeft);
  QWidget* window = windows.wallpaperWindows().at(kLeft).get();

  // The display grows after its window was made. Two passes follow, the second from setRole(), and
  // the window must stay at 1920 × 1080. The second window counted is the projector's.
  displays[0].geometry = QRect(0, 0, 2560, 1440);
  windows.reconcile();
  windows.setRole(DisplayRole::sign, kProjector);

  EXPECT_EQ(windows.wallpaperWindows().at(kLeft).get(), window);
  EXPECT_EQ(window->geometry(), QRect(0, 0, 1920, 1080));
  EXPECT_EQ(windowsMade, 2);
}

TEST_F(SignWindowsTest, LoadsBothListsAndADisplayInBothIsABoardDisplay) {
  // Display 22 is in both lists under different names. The board display list wins the role and
  // the name; 5 stays a wallpaper, and 99, which is in neither list, has an empty name.
  store(SignWindows::kWallpaperDisplaysKey, R"([{"id":22,"name":"As Wallpaper"},{"id":5,"name":"Old"}])");
  store(SignWindows::kSignDisplaysKey, R"([{"id":22,"name":"Projector"}])");
  const std::string wallpaperBefore = stored(SignWindows::kWallpaperDisplaysKey);

  SignWindows& windows = manager();

  EXPECT_EQ(windows.wallpaperIDs(), std::set<std::uint32_t>{5});
  EXPECT_EQ(windows.dedicatedIDs(), std::set<std::uint32_t>{kProjector});
  EXPECT_EQ(windows.designatedDisplays({5, kProjector, kUnplugged}),
            (std::vector<DesignatedDisplay>{
                {5, QStringLiteral("Old")}, {kProjector, QStringLiteral("Projector")}, {kUnplugged, QString()}}));
  // Nothing is written back until a save, and no window opens before a pass.
  EXPECT_EQ(stored(SignWindows::kWallpaperDisplaysKey), wallpaperBefore);
  EXPECT_EQ(windowsMade, 0);
}

TEST_F(SignWindowsTest, AListThatDoesNotDecodeIsEmptyAndLendsNoNames) {
  // The second entry has no name, which makes the whole list undecodable: 5 is lost too, along
  // with its name. The other list is decoded on its own and survives.
  store(SignWindows::kWallpaperDisplaysKey, R"([{"id":5,"name":"Old"},{"id":6}])");
  store(SignWindows::kSignDisplaysKey, R"([{"id":22,"name":"Projector"}])");

  SignWindows& windows = manager();

  EXPECT_TRUE(windows.wallpaperIDs().empty());
  EXPECT_EQ(windows.dedicatedIDs(), std::set<std::uint32_t>{kProjector});
  EXPECT_EQ(windows.designatedDisplays({5}), (std::vector<DesignatedDisplay>{{5, QString()}}));
}

TEST_F(SignWindowsTest, SavesBothListsSortedWithTheNamesLastSeen) {
  SignWindows& windows = manager();
  // There is no role to remove here, and setRole() still writes both lists.
  windows.setRole(DisplayRole::off, kLeft);
  EXPECT_EQ(stored(SignWindows::kWallpaperDisplaysKey), "[]");
  EXPECT_EQ(stored(SignWindows::kSignDisplaysKey), "[]");

  windows.reconcile();
  windows.setRole(DisplayRole::wallpaper, kProjector);
  // Larger than a signed 32-bit number can hold, so the stored ID must not turn negative. It is
  // set before 11 and written after it, because the list is sorted by ID.
  windows.setRole(DisplayRole::wallpaper, 4000000000u);
  windows.setRole(DisplayRole::wallpaper, kLeft);
  windows.setRole(DisplayRole::sign, kUnplugged);

  EXPECT_EQ(stored(SignWindows::kWallpaperDisplaysKey),
            R"([{"id":11,"name":"Left"},{"id":22,"name":"Projector"},{"id":4000000000,"name":""}])");
  EXPECT_EQ(stored(SignWindows::kSignDisplaysKey), R"([{"id":99,"name":""}])");
}

TEST_F(SignWindowsTest, AnUnpluggedDisplayKeepsItsRoleAndGetsANewWindowWhenItReturns) {
  SignWindows& windows = manager();
  windows.setRole(DisplayRole::sign, kProjector);
  const QPointer<QWidget> first = windows.boardDisplayWindows().at(kProjector).get();
  const ConnectedDisplay projector = displays[1];

  // Unplugs the projector, the last entry; its designation and the name last seen stay behind.
  displays.pop_back();
  windows.scheduleReconcile();
  EXPECT_FALSE(first.isNull());  // the pass runs later
  runPendingTasks();

  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(windows.boardDisplayWindows().empty());
  EXPECT_EQ(windows.dedicatedIDs(), std::set<std::uint32_t>{kProjector});
  EXPECT_EQ(windows.screenRows(), (std::vector<SignWindows::ScreenRow>{
                                      {kLeft, QStringLiteral("Left"), true},
                                      {kProjector, QStringLiteral("Projector \u2014 Not Connected"), false}}));
  EXPECT_TRUE(effects.heldCookies.empty());
  EXPECT_FALSE(effects.cursorHidden);

  displays.push_back(projector);
  windows.scheduleReconcile();
  runPendingTasks();

  ASSERT_TRUE(windows.boardDisplayWindows().contains(kProjector));
  EXPECT_TRUE(windows.boardDisplayWindows().at(kProjector)->isFullScreen());
  // The returning display gets a second window, because the first one was freed and not just
  // hidden.
  EXPECT_EQ(windowsMade, 2);
  EXPECT_EQ(windows.screenRows().back(), (SignWindows::ScreenRow{kProjector, QStringLiteral("Projector"), true}));
  EXPECT_EQ(effects.heldCookies.size(), 1u);
}

TEST_F(SignWindowsTest, RowsTellApartScreensOfOneNameAndListAbsentDesignationsLast) {
  // 40 is stored as "Left" but connected as "Side Screen", so it appears once, under its present
  // name. The absent ones come from both lists and are shown in ID order: 1, 3, 8. The size is
  // added where two connected screens share a name.
  store(SignWindows::kSignDisplaysKey, R"([{"id":8,"name":"Stage"},{"id":3,"name":"Hall"}])");
  store(SignWindows::kWallpaperDisplaysKey, R"([{"id":1,"name":""},{"id":40,"name":"Left"}])");
  displays = {
      {40, QStringLiteral("Side Screen"), QRect(0, 0, 1920, 1080), nullptr},
      {41, QStringLiteral("Built-in"), QRect(1920, 0, 1512, 982), nullptr},
      {42, QStringLiteral("Side Screen"), QRect(3432, 0, 2560, 1440), nullptr},
  };
  SignWindows& windows = manager(/*withDependencies=*/false);
  // Rows come from a pass, so there are none before the first one. The pass builds them without
  // the dependencies that windows need.
  EXPECT_TRUE(windows.screenRows().empty());

  windows.reconcile();

  const std::vector<SignWindows::ScreenRow> expected{
      {40, QStringLiteral("Side Screen (1920\u00D71080)"), true},
      {41, QStringLiteral("Built-in"), true},
      {42, QStringLiteral("Side Screen (2560\u00D71440)"), true},
      {1, QStringLiteral(" \u2014 Not Connected"), false},
      {3, QStringLiteral("Hall \u2014 Not Connected"), false},
      {8, QStringLiteral("Stage \u2014 Not Connected"), false},
  };
  EXPECT_EQ(windows.screenRows(), expected);
}

TEST_F(SignWindowsTest, AnAbsentDisplayNeverSeenReadsNotConnected) {
  SignWindows& windows = manager();
  windows.setRole(DisplayRole::wallpaper, kUnplugged);
  // No name was ever stored or seen for this display, so the row has no dash, unlike display 1 in
  // the test above, which was stored with an empty name.
  EXPECT_EQ(windows.screenRows().back(), (SignWindows::ScreenRow{kUnplugged, QStringLiteral("Not Connected"), false}));
}

TEST_F(SignWindowsTest, TheSignStopsOnlyWhenTheLastBoardDisplayGoes) {
  SignWindows& windows = manager();
  windows.setRole(DisplayRole::wallpaper, kLeft);
  windows.setRole(DisplayRole::sign, kProjector);
  // 99 has no window but counts as a designation, so turning off the projector, the last board
  // display with a window, leaves the sign playing. Making 99 a wallpaper then removes the last
  // designation and stops it.
  windows.setRole(DisplayRole::sign, kUnplugged);

  windows.setRole(DisplayRole::off, kLeft);
  EXPECT_TRUE(model_->isPlaying()) << "a wallpaper turned off";
  windows.setRole(DisplayRole::off, kProjector);
  EXPECT_TRUE(model_->isPlaying()) << "a designation remains, though its display is unplugged";
  windows.setRole(DisplayRole::wallpaper, kUnplugged);
  EXPECT_FALSE(model_->isPlaying());
}

TEST_F(SignWindowsTest, TogglesSwitchBetweenTheirRoleAndOff) {
  struct Case {
    DisplayRole before;
    bool toggleBoardDisplay;
    DisplayRole after;
  };
  // A toggle leads to off only from its own role: the wallpaper toggle on a board display gives a
  // wallpaper, not off.
  const Case cases[] = {
      {DisplayRole::off, false, DisplayRole::wallpaper},  {DisplayRole::wallpaper, false, DisplayRole::off},
      {DisplayRole::sign, false, DisplayRole::wallpaper}, {DisplayRole::off, true, DisplayRole::sign},
      {DisplayRole::sign, true, DisplayRole::off},        {DisplayRole::wallpaper, true, DisplayRole::sign},
  };
  SignWindows& windows = manager();
  for (const Case& c : cases) {
    windows.setRole(c.before, kLeft);
    c.toggleBoardDisplay ? windows.toggleBoardDisplay(kLeft) : windows.toggleWallpaper(kLeft);
    EXPECT_EQ(windows.role(kLeft), c.after)
        << title(c.before).toStdString() << (c.toggleBoardDisplay ? " board" : " wall");
  }
}

TEST_F(SignWindowsTest, BoardDisplaysShareOneIdleInhibitionUntilTheLastCloses) {
  SignWindows& windows = manager();
  windows.setRole(DisplayRole::wallpaper, kLeft);
  EXPECT_TRUE(effects.heldCookies.empty()) << "a wallpaper is no Board Display";
  EXPECT_FALSE(effects.cursorHidden);

  windows.setRole(DisplayRole::sign, kLeft);
  windows.setRole(DisplayRole::sign, kProjector);
  // No window opens for this one, so it adds nothing to the inhibition.
  windows.setRole(DisplayRole::sign, kUnplugged);
  EXPECT_TRUE(effects.cursorHidden);
  ASSERT_EQ(effects.heldCookies.size(), 1u);
  EXPECT_EQ(*effects.heldCookies.begin(), windows.presentation().idleCookie());

  // The projector's window is still up, so the cookie and the Escape filter stay.
  windows.setRole(DisplayRole::off, kLeft);
  EXPECT_EQ(effects.heldCookies.size(), 1u);
  EXPECT_TRUE(windows.presentation().filtersEscape());

  windows.setRole(DisplayRole::off, kProjector);
  EXPECT_TRUE(effects.heldCookies.empty()) << "an unplugged Board Display holds nothing";
  EXPECT_FALSE(effects.cursorHidden);
  EXPECT_FALSE(windows.presentation().filtersEscape());
  // The next cookie being 2 shows that a single one was handed out over the whole test.
  EXPECT_EQ(effects.nextCookie, 2u);
}

TEST_F(SignWindowsTest, RestoringDesktopControlsKeepsTheWindowsUntilTheNextPass) {
  SignWindows& windows = manager();
  windows.setRole(DisplayRole::sign, kProjector);
  KeyRecorder recorder;
  recorder.show();

  // Gives back the cookie, the cursor and the Escape key, but leaves windows and designations
  // alone.
  windows.restoreDesktopControls();

  EXPECT_TRUE(effects.heldCookies.empty());
  EXPECT_FALSE(effects.cursorHidden);
  EXPECT_EQ(keysOf(windows.boardDisplayWindows()), std::set<std::uint32_t>{kProjector});
  QTest::keyClick(&recorder, Qt::Key_Escape);
  runPendingTasks();
  EXPECT_EQ(recorder.keys, std::vector<int>{Qt::Key_Escape});
  EXPECT_EQ(windows.dedicatedIDs(), std::set<std::uint32_t>{kProjector});

  // A role change on another display runs a pass, which finds the projector's window and takes up
  // the presentation again.
  windows.setRole(DisplayRole::wallpaper, kLeft);
  EXPECT_TRUE(effects.cursorHidden);
  EXPECT_EQ(effects.heldCookies.size(), 1u);
  EXPECT_TRUE(windows.presentation().filtersEscape());
}

TEST_F(SignWindowsTest, EscapeEndsEveryBoardDisplayAndStopsTheSign) {
  SignWindows& windows = manager();
  windows.setRole(DisplayRole::wallpaper, kLeft);
  windows.setRole(DisplayRole::sign, kProjector);
  windows.setRole(DisplayRole::sign, kUnplugged);
  KeyRecorder recorder;
  recorder.show();

  QTest::keyClick(&recorder, Qt::Key_A);
  // The key is kept from the recorder, and closing is left to the event queue so that no window is
  // destroyed while the key is being delivered. The one window counted below is the projector's,
  // as 99 has none.
  QTest::keyClick(&recorder, Qt::Key_Escape);
  EXPECT_EQ(recorder.keys, std::vector<int>{Qt::Key_A}) << "Escape is swallowed";
  EXPECT_EQ(windows.boardDisplayWindows().size(), 1u) << "nothing closes inside the key's delivery";

  runPendingTasks();

  // Escape clears the unplugged 99 as well; the wallpaper keeps its role and its window.
  EXPECT_TRUE(windows.dedicatedIDs().empty());
  EXPECT_TRUE(windows.boardDisplayWindows().empty());
  EXPECT_EQ(keysOf(windows.wallpaperWindows()), std::set<std::uint32_t>{kLeft});
  EXPECT_EQ(windows.wallpaperIDs(), std::set<std::uint32_t>{kLeft});
  EXPECT_EQ(stored(SignWindows::kSignDisplaysKey), "[]");
  EXPECT_FALSE(model_->isPlaying());
  EXPECT_TRUE(effects.heldCookies.empty());
  EXPECT_FALSE(windows.presentation().filtersEscape());

  QTest::keyClick(&recorder, Qt::Key_Escape);
  EXPECT_EQ(recorder.keys, (std::vector<int>{Qt::Key_A, Qt::Key_Escape}));
}

TEST_F(SignWindowsTest, EscapeReachesTheWindowWithoutBoardDisplays) {
  SignWindows& windows = manager();
  windows.setRole(DisplayRole::wallpaper, kLeft);
  KeyRecorder recorder;
  recorder.show();

  // A wallpaper alone does not switch the filter on, so the key arrives and nothing stops.
  QTest::keyClick(&recorder, Qt::Key_Escape);
  runPendingTasks();

  EXPECT_EQ(recorder.keys, std::vector<int>{Qt::Key_Escape});
  EXPECT_EQ(keysOf(windows.wallpaperWindows()), std::set<std::uint32_t>{kLeft});
  EXPECT_TRUE(model_->isPlaying());
}

TEST_F(SignWindowsTest, WindowsOpenAtTheFirstPassAfterTheDependenciesArrive) {
  SignWindows& windows = manager(/*withDependencies=*/false);
  // Without dependencies the roles are kept but no window can be made, and without a board display
  // window there is no inhibition. Setting the dependencies does not start a pass; reconcile()
  // does.
  windows.setRole(DisplayRole::wallpaper, kLeft);
  windows.setRole(DisplayRole::sign, kProjector);
  EXPECT_EQ(windowsMade, 0);
  EXPECT_EQ(windows.role(kProjector), DisplayRole::sign);
  EXPECT_TRUE(effects.heldCookies.empty());

  windows.setDependencies(dependencies());
  EXPECT_EQ(windowsMade, 0);
  windows.reconcile();

  EXPECT_EQ(keysOf(windows.wallpaperWindows()), std::set<std::uint32_t>{kLeft});
  EXPECT_EQ(keysOf(windows.boardDisplayWindows()), std::set<std::uint32_t>{kProjector});
  EXPECT_EQ(effects.heldCookies.size(), 1u);
}

TEST_F(SignWindowsTest, TheManagerLetsTheIdleInhibitionGoWithIt) {
  manager().setRole(DisplayRole::sign, kLeft);
  ASSERT_EQ(effects.heldCookies.size(), 1u);
  // effects belongs to the fixture, so it is still there to take the cookie back and to be
  // checked.
  manager_.reset();
  EXPECT_TRUE(effects.heldCookies.empty());
}

// However a surface window ends, nothing of the Board Display presentation outlives the last
// Board Display window, and the display can be given its role again.
TEST_F(SignWindowsTest, EveryWayASurfaceWindowEndsLeavesTheKioskStateOff) {
  enum class Ending { closeButton, windowManager, unplugged };
  struct Case {
    const char* name;
    DisplayRole kind;
    Ending ending;
  };
  const Case cases[] = {
      {"board display, close button", DisplayRole::sign, Ending::closeButton},
      {"board display, window manager", DisplayRole::sign, Ending::windowManager},
      {"board display, display unplugged", DisplayRole::sign, Ending::unplugged},
      {"wallpaper, close button", DisplayRole::wallpaper, Ending::closeButton},
      {"wallpaper, window manager", DisplayRole::wallpaper, Ending::windowManager},
      {"wallpaper, display unplugged", DisplayRole::wallpaper, Ending::unplugged},
  };
  // Returns the manager's own map by reference, so a later call sees the windows as they are then.
  const auto windowsOf = [](const SignWindows& windows, DisplayRole kind) -> const Windows& {
    return kind == DisplayRole::sign ? windows.boardDisplayWindows() : windows.wallpaperWindows();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startAfresh();
    displays = {{kLeft, QStringLiteral("Left"), QRect(0, 0, 1920, 1080), nullptr},
                {kProjector, QStringLiteral("Projector"), QRect(1920, 0, 1280, 720), nullptr}};
    // An earlier board display case may have stopped the sign, so it is started again.
    model_->submit(QStringLiteral("Hello"));
    SignWindows& windows = manager();
    windows.setRole(c.kind, kProjector);
    ASSERT_EQ(windowsOf(windows, c.kind).size(), 1u);
    QPointer<QWidget> window = windowsOf(windows, c.kind).at(kProjector).get();
    ASSERT_TRUE(window->isVisible());
    const int madeBefore = windowsMade;

    // Three routes to the same end: close() on the widget, a close event sent to its native
    // window, and a pass that finds the display gone.
    switch (c.ending) {
      case Ending::closeButton:
        window->close();
        break;
      case Ending::windowManager: {
        // What Qt makes of a close request from the window manager (WM_DELETE_WINDOW on X11).
        QCloseEvent request;
        // sendEvent() delivers at once and does not take ownership, so the event can live on the
        // stack.
        QCoreApplication::sendEvent(window->windowHandle(), &request);
        break;
      }
      case Ending::unplugged:
        displays.pop_back();
        windows.scheduleReconcile();
        break;
    }
    runPendingTasks();

    EXPECT_TRUE(window.isNull()) << "the window is freed";
    EXPECT_TRUE(windowsOf(windows, c.kind).empty());
    EXPECT_FALSE(effects.cursorHidden);
    EXPECT_TRUE(effects.heldCookies.empty());
    EXPECT_EQ(windows.presentation().idleCookie(), 0u);
    EXPECT_FALSE(windows.presentation().filtersEscape());
    KeyRecorder recorder;
    recorder.show();
    QTest::keyClick(&recorder, Qt::Key_Escape);
    runPendingTasks();
    EXPECT_EQ(recorder.keys, std::vector<int>{Qt::Key_Escape}) << "Escape reaches the window";

    if (c.ending == Ending::unplugged) {
      // The display keeps its role and gets a window again when it returns.
      EXPECT_EQ(windows.role(kProjector), c.kind);
      EXPECT_TRUE(model_->isPlaying());
      displays.push_back({kProjector, QStringLiteral("Projector"), QRect(1920, 0, 1280, 720), nullptr});
      windows.reconcile();
    } else {
      // Closed from outside: the display is off, as if turned off by hand, and stays so after a
      // restart; a closed last Board Display stops the sign as Escape does.
      EXPECT_EQ(windows.role(kProjector), DisplayRole::off);
      EXPECT_EQ(
          stored(c.kind == DisplayRole::sign ? SignWindows::kSignDisplaysKey : SignWindows::kWallpaperDisplaysKey),
          "[]");
      // After a board display the sign must have stopped; after a wallpaper it plays on.
      EXPECT_EQ(model_->isPlaying(), c.kind != DisplayRole::sign);
      windows.setRole(c.kind, kProjector);
    }
    // In the unplugged case the window comes from reconcile(), in the others from setRole(). The
    // count carries over between cases, so it is compared with the value taken before the ending.
    EXPECT_EQ(windowsMade, madeBefore + 1) << "choosing the role again opens a new window";
    ASSERT_EQ(windowsOf(windows, c.kind).size(), 1u);
    EXPECT_TRUE(windowsOf(windows, c.kind).at(kProjector)->isVisible());
    EXPECT_EQ(windows.presentation().filtersEscape(), c.kind == DisplayRole::sign);
    EXPECT_EQ(effects.heldCookies.size(), c.kind == DisplayRole::sign ? 1u : 0u);
  }
}

TEST_F(SignWindowsTest, ClosingOneOfTwoBoardDisplaysKeepsTheOtherAndThePresentation) {
  SignWindows& windows = manager();
  windows.setRole(DisplayRole::sign, kLeft);
  windows.setRole(DisplayRole::sign, kProjector);
  // A close from outside turns off this display alone. The projector still has its designation and
  // its window, which keep the inhibition, the Escape filter and the sign going.
  windows.boardDisplayWindows().at(kLeft)->close();
  runPendingTasks();

  EXPECT_EQ(keysOf(windows.boardDisplayWindows()), std::set<std::uint32_t>{kProjector});
  EXPECT_EQ(windows.dedicatedIDs(), std::set<std::uint32_t>{kProjector});
  EXPECT_TRUE(windows.presentation().filtersEscape());
  EXPECT_EQ(effects.heldCookies.size(), 1u);
  EXPECT_TRUE(model_->isPlaying());
}

}  // namespace
}  // namespace lumivane
