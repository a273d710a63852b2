/*
 * Drives the inspector's tabs by mouse clicks and by direct writes to the pane state, then checks
 * the shown tab set, the chosen tab and the parent of the content widget. Stored defaults feed a
 * PaneState, which the navigation reads when built and follows afterwards. The content factory
 * counts its calls, so a test can tell a rebuild from a mere change of state. A test has to call
 * make() before it touches the tabs, since the fixture prepares just the defaults and the state.
 */
#include "ui/panels/inspector_navigation.h"

#include "platform/defaults.h"
#include "support/temp_dir.h"
#include "ui/panels/pane_state.h"
#include "ui/panels/pane_tab_header.h"
#include "ui/panels/pane_tabs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace lumivane {
namespace {

class InspectorNavigationTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    defaults = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    state = std::make_unique<PaneState>(*defaults);
  }

  void make() {
    navigation = std::make_unique<InspectorNavigation>(*state, [this] {
      ++builds;
      return new QLabel(QStringLiteral("content"));
    });
  }

  PaneTabHeader* header() const { return navigation->tabs()->header(); }
  QString chosenTitle() const {
    // A header with no marked segment reports -1, so the title is then empty rather than read from
    // an index out of range.
    const int index = header()->selectedIndex();
    return index < 0 ? QString() : header()->segment(index)->text();
  }
  void choose(int segment) { QTest::mouseClick(header()->segment(segment), Qt::LeftButton); }

  // Members are destroyed in reverse order, so the navigation goes before the state and defaults
  // beneath it.
  std::unique_ptr<Defaults> defaults;
  std::unique_ptr<PaneState> state;
  std::unique_ptr<InspectorNavigation> navigation;
  int builds = 0;
};

TEST_F(InspectorNavigationTest, EveryPaneOpensOnItsFirstTabWhenNothingIsStored) {
  struct Case {
    Pane pane;
    QStringList titles;
  };
  const Case cases[] = {
      {Pane::appearance, {"Text", "LED", "Motion"}},
      {Pane::content, {"Clock", "QR Code"}},
      {Pane::surfaces, {"Screens", "Meeting"}},
      {Pane::remote, {"Audience", "Admin Controls"}},
  };
  for (const Case& c : cases) {
    // The navigation was built on the old state, so it has to go before that state is replaced.
    navigation.reset();
    // The page is stored before the new PaneState exists, because stored choices are read at
    // construction. The tab keys stay unset, which leaves the first tab as the fallback.
    defaults->set(QString::fromLatin1(PaneState::kPageKey), QString::fromLatin1(rawValue(c.pane)));
    state = std::make_unique<PaneState>(*defaults);
    make();

    EXPECT_EQ(chosenTitle(), c.titles.first()) << rawValue(c.pane);
    EXPECT_EQ(header()->accessibleName(), title(c.pane)) << rawValue(c.pane);
    QStringList titles;
    for (int index = 0; index < header()->count(); ++index) titles.append(header()->segment(index)->text());
    EXPECT_EQ(titles, c.titles) << rawValue(c.pane);
    EXPECT_EQ(navigation->tabs()->stack()->currentIndex(), 0) << rawValue(c.pane);
    EXPECT_EQ(navigation->tabs()->content()->parentWidget(), navigation->tabs()->host(0)) << rawValue(c.pane);
  }
}

TEST_F(InspectorNavigationTest, ChoosingATabStoresThePageAndMovesTheContent) {
  make();
  choose(1);

  EXPECT_EQ(state->format(), FormatPage::led);
  EXPECT_EQ(defaults->string(QString::fromLatin1(PaneState::kFormatPageKey)), "led");
  EXPECT_EQ(chosenTitle(), "LED");
  EXPECT_EQ(navigation->tabs()->content()->parentWidget(), navigation->tabs()->host(1));
  // One build for the opening Text tab and one for LED: content is made anew for the new tab.
  EXPECT_EQ(builds, 2);
}

TEST_F(InspectorNavigationTest, SwitchingPaneAndBackKeepsTheChosenTab) {
  make();
  choose(1);
  PaneTabs* formatTabs = navigation->tabs();

  state->setPage(Pane::content);
  EXPECT_NE(navigation->tabs(), formatTabs);
  EXPECT_EQ(chosenTitle(), "Clock");

  state->setPage(Pane::appearance);
  // The LED choice lives in the state's format page, so it outlasts the switch to another pane.
  EXPECT_EQ(chosenTitle(), "LED");
  EXPECT_EQ(navigation->tabs()->stack()->currentIndex(), 1);
}

TEST_F(InspectorNavigationTest, APageChangeWithinThePaneKeepsTheTabSet) {
  make();
  PaneTabs* tabs = navigation->tabs();

  state->setFormat(FormatPage::motion);

  EXPECT_EQ(navigation->tabs(), tabs);
  EXPECT_EQ(chosenTitle(), "Motion");
  // Motion is the third of Text, LED and Motion, hence host 2.
  EXPECT_EQ(tabs->content()->parentWidget(), tabs->host(2));
}

TEST_F(InspectorNavigationTest, ChangesOutsideTheShownPaneBuildNothing) {
  make();
  // Taken after make(), so the build of the opening tab is not held against the changes below.
  const int before = builds;

  state->setInspectorVisible(false);
  state->setLibrary(LibraryPage::recent);
  state->setRemote(RemotePage::administrator);

  EXPECT_EQ(builds, before);
}

}  // namespace
}  // namespace lumivane
