/*
 * Follows the library and inspector columns from the navigation flags to what stands over the
 * board: visibility, place, slide and the panels inside. A test sets shared state, then reads the
 * columns either at once, where the change must be immediate, or after waiting, where a slide, a
 * resize or a deletion needs the event loop. Further tests cover the panels of each pane, the
 * accessibility switches on the board and the tab titles in translation.
 */
#include "main_window_fixture.h"

#include "support/installed_translation.h"

#include "board_view/board_view.h"
#include "board_view/sign_field.h"
#include "ui/main_window/board_toolbar.h"
#include "ui/main_window/floating_column.h"
#include "ui/panels/feature_pane.h"
#include "ui/panels/inspector_navigation.h"
#include "ui/panels/pane_tab_header.h"
#include "ui/panels/pane_tabs.h"

#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QVariantAnimation>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using testing::waitUntil;

class MainWindowColumnsTest : public testing::MainWindowTest {
 protected:
  // The one placeholder of `panelName` in `column` that is not on its way out.
  static QWidget* panel(FloatingColumn* column, const char* panelName) {
    // A replaced panel can still be a child of the column for a while, so the search may find two
    // of the same name. isHidden looks at the widget's own flag and not at its parents, so a panel
    // in a column that is not visible still counts.
    for (QWidget* candidate : column->findChildren<QWidget*>(QString::fromLatin1(panelName))) {
      if (!candidate->isHidden()) return candidate;
    }
    return nullptr;
  }

  // Where a present column stands over the field.
  QRect inPlace(FloatingColumn* column, int width) {
    // For a field at (0, 40) of 1000 by 700, the library of width 252 belongs at (8, 48) and the
    // inspector of width 320 at x = 1000 - 8 - 320 = 672. Both are 700 - 16 = 684 high.
    const QRect field = window().signField()->geometry();
    const int x = column == window().libraryColumn() ? field.x() + 8 : field.x() + field.width() - 8 - width;
    return {x, field.y() + 8, width, field.height() - 16};
  }

  // The panel in the inspector's chosen tab, taken out of its feature pane.
  QWidget* inspectorPanel() {
    // There is no navigation while the inspector is away, so null here means no inspector rather
    // than an empty tab.
    InspectorNavigation* navigation = window().inspectorNavigation();
    if (!navigation) return nullptr;
    QWidget* content = navigation->tabs()->content();
    if (auto* pane = qobject_cast<FeaturePane*>(content)) return pane->panel();
    return content;
  }

  // Whether every widget `widget` lies in holds the whole of it.
  static bool shownWhole(const QWidget& widget) {
    // Checking the direct parent would miss a cut made further out, so the widget's rectangle is
    // mapped into each ancestor in turn, up to and including its window. A tab 90 wide at x = 40
    // in a parent 120 wide ends at 130 and fails.
    for (const QWidget* outer = widget.parentWidget(); outer != nullptr; outer = outer->parentWidget()) {
      if (!outer->rect().contains(QRect(widget.mapTo(outer, QPoint(0, 0)), widget.size()))) return false;
      if (outer->isWindow()) break;
    }
    return true;
  }

  // QPointer turns null when its widget is destroyed, so this waits for the real deletion and not
  // just for the hiding. A pointer that was null from the start counts as gone at once.
  static bool gone(const QPointer<QWidget>& widget) {
    return waitUntil([&] { return widget.isNull(); });
  }
};

TEST_F(MainWindowColumnsTest, EachColumnShowsWhileItsFlagIsOnOutsidePresentationMode) {
  struct Case {
    const char* name;
    bool libraryFlag, inspectorFlag, presenting;
  };
  const Case cases[] = {
      {"both", true, true, false},
      {"library only", true, false, false},
      {"inspector only", false, true, false},
      {"neither", false, false, false},
      {"presenting both", true, true, true},
      {"presenting the inspector", false, true, true},
  };
  // With reduced motion the columns come and go without a slide, so each case can be checked right
  // after its flags are set.
  shared().accessibility.setReduceMotion(true);
  showActive();
  MainWindow& w = window();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shared().navigation.setLibraryVisible(c.libraryFlag);
    shared().navigation.setInspectorVisible(c.inspectorFlag);
    shared().presentation.setIsOn(c.presenting);
    // Presentation mode outranks both flags without changing them: "presenting both" has both
    // flags on and still expects no column.
    const bool library = c.libraryFlag && !c.presenting;
    const bool inspector = c.inspectorFlag && !c.presenting;
    EXPECT_EQ(w.libraryColumn()->isVisible(), library);
    EXPECT_EQ(w.inspectorColumn()->isVisible(), inspector);
    // A column's content lives exactly as long as the column is there.
    EXPECT_EQ(panel(w.libraryColumn(), "SignLibrary") != nullptr, library);
    EXPECT_EQ(w.inspectorNavigation() != nullptr, inspector);
  }
}

TEST_F(MainWindowColumnsTest, PresentationModeTakesTheColumnsAwayAndBackWithoutSliding) {
  showActive();
  MainWindow& w = window();
  QPointer<QWidget> library = panel(w.libraryColumn(), "SignLibrary");
  ASSERT_TRUE(library);
  shared().presentation.setIsOn(true);
  for (FloatingColumn* column : {w.libraryColumn(), w.inspectorColumn()}) {
    EXPECT_FALSE(column->isVisible());
    EXPECT_NE(column->slide()->state(), QAbstractAnimation::Running);
  }
  EXPECT_TRUE(gone(library)) << "the library panel outlived its column";

  shared().presentation.setIsOn(false);
  for (FloatingColumn* column : {w.libraryColumn(), w.inspectorColumn()}) {
    EXPECT_TRUE(column->isVisible());
    // Read straight after the switch, so a slide that had been started would still be running
    // here.
    EXPECT_NE(column->slide()->state(), QAbstractAnimation::Running);
    EXPECT_EQ(column->slideProgress(), 1);
  }
}

TEST_F(MainWindowColumnsTest, ColumnsHaveFixedWidthsAndStandEightPixelsInsideTheField) {
  showActive();
  MainWindow& w = window();
  const QSize board = w.signField()->size();
  EXPECT_EQ(w.libraryColumn()->geometry(), inPlace(w.libraryColumn(), 252));
  EXPECT_EQ(w.inspectorColumn()->geometry(), inPlace(w.inspectorColumn(), 320));
  // QRect::bottom() is the last row inside the rectangle, hence the + 1. A toolbar at y = 0 with
  // height 40 has bottom 39, and the column starts at 39 + 1 + 8 = 48.
  EXPECT_EQ(w.libraryColumn()->geometry().top(), w.boardToolbar()->geometry().bottom() + 1 + 8)
      << "not 8 px clear of the toolbar";

  w.resize(w.width() + 120, w.height() + 60);
  // The window system may apply the resize later, so the geometry is compared only once the field
  // has changed its size.
  ASSERT_TRUE(waitUntil([&] { return w.signField()->size() != board; }));
  EXPECT_EQ(w.libraryColumn()->geometry(), inPlace(w.libraryColumn(), 252));
  EXPECT_EQ(w.inspectorColumn()->geometry(), inPlace(w.inspectorColumn(), 320));

  // The columns float: the board keeps its size whether they show or not.
  const QSize shown = w.signField()->size();
  shared().accessibility.setReduceMotion(true);
  shared().navigation.setLibraryVisible(false);
  shared().navigation.setInspectorVisible(false);
  // Gives a pending layout time to run; compared at once, the size could be the old one even if
  // the columns did take room.
  QTest::qWait(20);
  EXPECT_EQ(w.signField()->size(), shown);
}

TEST_F(MainWindowColumnsTest, TheLibrarySlidesOutFadingAndIsDroppedAtTheEnd) {
  showActive();
  MainWindow& w = window();
  FloatingColumn* column = w.libraryColumn();
  const QRect placed = inPlace(column, 252);
  QPointer<QWidget> library = panel(column, "SignLibrary");
  ASSERT_TRUE(library);

  shared().navigation.setLibraryVisible(false);
  ASSERT_EQ(column->slide()->state(), QAbstractAnimation::Running);
  // Jumping to a fixed time puts the column in mid-slide however fast the machine is. With the
  // field at x = 0 the column travels from 8 to 8 - 252 - 8 = -252, where it has just left the
  // field, so x must lie strictly between the two.
  column->slide()->setCurrentTime(100);
  EXPECT_LT(column->x(), placed.x());
  EXPECT_GT(column->x(), placed.x() - 252 - 8);
  EXPECT_GT(column->slideProgress(), 0);
  EXPECT_LT(column->slideProgress(), 1);
  EXPECT_EQ(column->opacity(), column->slideProgress()) << "the glass does not fade with the slide";
  EXPECT_TRUE(column->isVisible());
  EXPECT_TRUE(library) << "dropped before the slide ended";

  ASSERT_TRUE(waitUntil([&] { return column->isHidden(); }));
  EXPECT_TRUE(gone(library));

  // Coming back it slides in with a fresh panel, and a resize during the slide leaves it in place.
  shared().navigation.setLibraryVisible(true);
  ASSERT_EQ(column->slide()->state(), QAbstractAnimation::Running);
  EXPECT_TRUE(column->isVisible());
  EXPECT_NE(panel(column, "SignLibrary"), nullptr);
  // The resize moves the target while the slide runs: a field 80 higher needs a column 80 higher,
  // so a slide that kept its first target would end at the wrong size.
  w.resize(w.width() + 100, w.height() + 80);
  ASSERT_TRUE(waitUntil([&] { return column->slide()->state() != QAbstractAnimation::Running; }));
  QTest::qWait(20);
  EXPECT_EQ(column->geometry(), inPlace(column, 252));
  EXPECT_EQ(column->opacity(), 1);
}

TEST_F(MainWindowColumnsTest, UnderReduceMotionTheLibraryGoesAtOnce) {
  showActive();
  MainWindow& w = window();
  QPointer<QWidget> library = panel(w.libraryColumn(), "SignLibrary");
  // Set before the flag changes, because the flag is what starts the slide.
  shared().accessibility.setReduceMotion(true);
  shared().navigation.setLibraryVisible(false);
  EXPECT_FALSE(w.libraryColumn()->isVisible());
  EXPECT_NE(w.libraryColumn()->slide()->state(), QAbstractAnimation::Running);
  EXPECT_TRUE(gone(library));

  shared().navigation.setLibraryVisible(true);
  EXPECT_TRUE(w.libraryColumn()->isVisible());
  EXPECT_EQ(w.libraryColumn()->geometry(), inPlace(w.libraryColumn(), 252));
}

TEST_F(MainWindowColumnsTest, TheQRSettingsJumpShowsTheQRCodeTab) {
  shared().navigation.setInspectorVisible(false);
  shared().accessibility.setReduceMotion(true);
  showActive();
  MainWindow& w = window();
  // Makes sure the jump has to bring up the inspector itself and does not find one already there.
  ASSERT_EQ(w.inspectorNavigation(), nullptr);

  w.showQRSettings();
  EXPECT_EQ(defaults->string(QString::fromLatin1(PaneState::kContentPageKey)), QStringLiteral("qr"));
  EXPECT_EQ(defaults->string(QString::fromLatin1(PaneState::kPageKey)), QStringLiteral("content"));
  EXPECT_EQ(defaults->boolean(QString::fromLatin1(PaneState::kInspectorVisibleKey)), true);

  EXPECT_TRUE(w.inspectorColumn()->isVisible());
  ASSERT_NE(w.inspectorNavigation(), nullptr);
  PaneTabs& tabs = *w.inspectorNavigation()->tabs();
  // Indexes count from zero, so this is the second tab.
  EXPECT_EQ(tabs.header()->selectedIndex(), 1);
  EXPECT_EQ(tabs.header()->segment(1)->text(), QStringLiteral("QR Code"));
  ASSERT_NE(qobject_cast<FeaturePane*>(tabs.content()), nullptr);
  EXPECT_EQ(inspectorPanel()->objectName(), QStringLiteral("QRPanel"));
}

// Each pane and page shows its own panel, built afresh whenever the pane or its page changes.
TEST_F(MainWindowColumnsTest, APaneOrPageChangeMakesAFreshPanel) {
  struct Step {
    const char* name;
    std::function<void(PaneState&)> change;
    const char* panel;
  };
  // The steps build on each other and run on one window. The last one keeps the name "RemotePanel"
  // and changes only the page, so there the comparison of pointers, not the name, tells a fresh
  // panel from a kept one.
  const Step steps[] = {
      {"the Format pane", [](PaneState& n) { n.setPage(Pane::appearance); }, "SignInspector"},
      {"the Clock page", [](PaneState& n) { n.setPage(Pane::content); }, "TimePanel"},
      {"the QR Code page", [](PaneState& n) { n.setContent(ContentPage::qr); }, "QRPanel"},
      {"the Clock page again", [](PaneState& n) { n.setContent(ContentPage::time); }, "TimePanel"},
      {"the remote pane", [](PaneState& n) { n.setPage(Pane::remote); }, "RemotePanel"},
      {"the surfaces pane", [](PaneState& n) { n.setPage(Pane::surfaces); }, "SurfacesPanel"},
      {"the remote pane again", [](PaneState& n) { n.setPage(Pane::remote); }, "RemotePanel"},
      {"the other remote page", [](PaneState& n) { n.setRemote(RemotePage::administrator); }, "RemotePanel"},
  };
  showActive();
  QPointer<QWidget> previous;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(shared().navigation);
    QWidget* current = inspectorPanel();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->objectName(), QString::fromLatin1(step.panel));
    // If the old panel is already deleted, data() is null, so a new panel that reuses its address
    // is not taken for the old one.
    EXPECT_NE(current, previous.data());
    if (previous) {
      EXPECT_TRUE(gone(previous)) << "the former panel was kept";
    }
    previous = current;
  }
}

TEST_F(MainWindowColumnsTest, TheBoardFieldFollowsTheAccessibilitySwitches) {
  // A still blinking message: reduced motion stops the blinking, dimmed lights mark the stage.
  shared().model.setPlaybackMode(PlaybackMode::still);
  shared().model.setTextEffect(TextEffect::blink);
  // Switched on before the window exists: the field starts with them.
  shared().accessibility.setReduceMotion(true);
  shared().accessibility.setDimFlashingLights(true);
  showActive();
  SignField& field = *window().signField();
  // An ASSERT leaves only the lambda it stands in, so after a failed one the test goes on with the
  // next switch.
  const auto expectBoard = [&](TextEffect effect, bool dimmed) {
    // The tick comes before the reading, so that the configuration compared is one made after the
    // switches were set.
    field.tick();
    ASSERT_TRUE(field.boardView().configuration());
    EXPECT_EQ(field.boardView().configuration()->liveTextEffect, effect);
    EXPECT_EQ(field.boardView().configuration()->stageEffectDimFlashing, dimmed);
  };
  expectBoard(TextEffect::none, true);

  shared().accessibility.setReduceMotion(false);
  expectBoard(TextEffect::blink, true);
  shared().accessibility.setDimFlashingLights(false);
  expectBoard(TextEffect::blink, false);
}

TEST_F(MainWindowColumnsTest, EveryTabShowsItsWholeTitleInALongerLanguage) {
  for (const char* language : {"de", "fr"}) {
    SCOPED_TRACE(language);
    // Stands outside the visit so that the window is built with the translation in place. It lives
    // to the end of the loop body and so outlasts the window, which destroyWindow drops first.
    const testing::InstalledTranslation translation(language);
    QStringList titles;
    visitEveryPage([&] {
      for (const PaneTabHeader* header : window().findChildren<PaneTabHeader*>()) {
        // Tab headers on pages not showing are skipped, as their sizes may not have been laid out.
        if (!header->isVisibleTo(&window())) continue;
        for (int index = 0; index < header->count(); ++index) {
          const QToolButton* tab = header->segment(index);
          titles << tab->text();
          // As wide as its text asks, and not cut by anything it lies in.
          EXPECT_GE(tab->width(), tab->sizeHint().width()) << tab->text().toStdString();
          EXPECT_TRUE(shownWhole(*tab)) << tab->text().toStdString();
        }
      }
    });
    // Proves that the translation was in use: with English titles the width checks could pass
    // without testing a longer language at all.
    EXPECT_TRUE(titles.contains(QCoreApplication::translate("lumivane::SignLibrary", "Saved")))
        << titles.join(u',').toStdString();
    EXPECT_FALSE(titles.contains(QStringLiteral("Saved")));
    // The next language builds the window afresh.
    destroyWindow();
  }
}

}  // namespace
}  // namespace lumivane
