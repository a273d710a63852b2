#include "ui/panels/pane_tabs.h"

#include "ui/panels/glass_palette.h"
#include "ui/panels/pane_tab_header.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace lumivane {
namespace {

// Whether a tab holds nothing once content let go has been deleted.
bool isEmpty(QWidget* host) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return host->layout()->count() == 0 && host->findChildren<QWidget*>().isEmpty();
}

// A tab set bound to `selection` the way a model binding would be: a write stores the value
// and refreshes the tab set.
class PaneTabsTest : public ::testing::Test {
 protected:
  void make(PaneOptions options = {{"a", "Alpha"}, {"b", "Beta"}, {"c", "Gamma"}}) {
    PaneTabs::Inputs inputs;
    inputs.title = QStringLiteral("Things");
    inputs.options = std::move(options);
    inputs.selection = [this] { return selection; };
    inputs.setSelection = [this](const QString& value) {
      writes.append(value);
      selection = value;
      tabs->refresh();
    };
    inputs.content = [this] {
      ++builds;
      return new QLabel(QStringLiteral("content %1").arg(builds));
    };
    inputs.headerPadding = 12;
    tabs = std::make_unique<PaneTabs>(std::move(inputs));
    tabs->resize(300, 200);
    tabs->refresh();
  }

  void click(int segment) { QTest::mouseClick(tabs->header()->segment(segment), Qt::LeftButton); }

  // The tab that holds the content; checks that every other tab is empty.
  int tabHoldingContent() const {
    int holder = -1;
    for (int index = 0; index < tabs->stack()->count(); ++index) {
      if (isEmpty(tabs->host(index))) continue;
      EXPECT_EQ(holder, -1) << "content in more than one tab";
      EXPECT_EQ(tabs->host(index)->findChild<QLabel*>(), tabs->content());
      holder = index;
    }
    return holder;
  }

  QString selection = QStringLiteral("b");
  QStringList writes;
  int builds = 0;
  std::unique_ptr<PaneTabs> tabs;
};

TEST_F(PaneTabsTest, OpensOnTheSelectionAndBuildsOnlyThatTab) {
  make();

  EXPECT_EQ(tabs->header()->selectedIndex(), 1);
  EXPECT_EQ(tabs->stack()->currentIndex(), 1);
  EXPECT_EQ(tabHoldingContent(), 1);
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(writes.isEmpty());
  EXPECT_EQ(tabs->header()->accessibleName(), "Things");
  for (int index = 0; index < 3; ++index) {
    EXPECT_EQ(tabs->header()->segment(index)->text(), (QStringList{"Alpha", "Beta", "Gamma"}[index]));
    EXPECT_EQ(tabs->header()->segment(index)->toolTip(), tabs->header()->segment(index)->text());
  }
}

TEST_F(PaneTabsTest, TheFirstOfEqualValuesIsChosen) {
  selection = QStringLiteral("b");
  make({{"a", "Alpha"}, {"b", "Beta"}, {"b", "Beta again"}});

  EXPECT_EQ(tabs->header()->selectedIndex(), 1);
  EXPECT_EQ(tabHoldingContent(), 1);
}

TEST_F(PaneTabsTest, AnUnmatchedSelectionMarksNoSegmentAndEmptiesEveryTab) {
  make();
  selection = QStringLiteral("elsewhere");
  tabs->refresh();

  EXPECT_EQ(tabs->header()->selectedIndex(), -1);
  for (int index = 0; index < 3; ++index) EXPECT_FALSE(tabs->header()->segment(index)->isChecked()) << index;
  EXPECT_EQ(tabs->stack()->currentIndex(), 1);  // the previous tab stays shown
  EXPECT_EQ(tabHoldingContent(), -1);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(tabs->content(), nullptr);
}

TEST_F(PaneTabsTest, ClickingTheChosenSegmentWritesNothing) {
  make();
  click(1);

  EXPECT_TRUE(writes.isEmpty());
  EXPECT_EQ(tabs->header()->selectedIndex(), 1);
  EXPECT_EQ(tabHoldingContent(), 1);
}

TEST_F(PaneTabsTest, ClickingAnotherSegmentWritesOnceAndMovesTheContent) {
  make();
  QPointer<QWidget> first = tabs->content();
  click(2);

  EXPECT_EQ(writes, QStringList{"c"});
  EXPECT_EQ(tabs->stack()->currentIndex(), 2);
  EXPECT_EQ(tabs->header()->selectedIndex(), 2);
  EXPECT_EQ(tabHoldingContent(), 2);
  EXPECT_EQ(builds, 2);
  EXPECT_TRUE(first.isNull());  // the content of the tab left is dropped
}

TEST(PaneTabsClickTest, AClickShowsItsTabBeforeTheSelectionFollows) {
  int shownWhenWritten = -1;
  // A binding that does not refresh: the click itself has switched the tab.
  PaneTabs::Inputs inputs;
  inputs.options = {{"a", "Alpha"}, {"b", "Beta"}};
  inputs.selection = [] { return QStringLiteral("a"); };
  PaneTabs* plain = nullptr;
  inputs.setSelection = [&](const QString&) { shownWhenWritten = plain->stack()->currentIndex(); };
  inputs.content = [] { return new QLabel; };
  PaneTabs own(std::move(inputs));
  plain = &own;
  own.refresh();

  QTest::mouseClick(own.header()->segment(1), Qt::LeftButton);

  EXPECT_EQ(shownWhenWritten, 1);
}

// Segments are reached like a group of radio buttons: Tab comes to the checked one and leaves
// the group from it, the arrow keys choose the one beside it, and the focused one is outlined.
TEST(PaneTabHeaderKeyboardTest, TabReachesTheCheckedSegmentAndArrowsChooseTheNextOutlined) {
  QWidget window;
  // Where the focus is before and after the segments.
  auto* before = new QLineEdit(&window);
  auto* header = new PaneTabHeader(&window);
  header->setOptions({QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")});
  header->setSelectedIndex(1);
  auto* after = new QLineEdit(&window);
  before->setGeometry(0, 0, 300, 30);
  header->setGeometry(0, 40, 300, 30);
  after->setGeometry(0, 80, 300, 30);
  window.resize(300, 110);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  before->setFocus();
  QSignalSpy clicks(header, &PaneTabHeader::segmentClicked);
  const auto topEdge = [](QToolButton* segment) {
    return segment->grab().toImage().pixelColor(segment->width() / 2, 0);
  };
  const QColor outline = glassPalette().color(QPalette::HighlightedText);
  const QColor unfocused = topEdge(header->segment(0));

  QTest::keyClick(before, Qt::Key_Tab);
  EXPECT_TRUE(header->segment(1)->hasFocus());
  EXPECT_EQ(topEdge(header->segment(1)), outline);
  QTest::keyClick(header->segment(1), Qt::Key_Tab);
  EXPECT_TRUE(after->hasFocus());
  QTest::keyClick(after, Qt::Key_Backtab);
  EXPECT_TRUE(header->segment(1)->hasFocus());
  EXPECT_EQ(clicks.count(), 0);

  const struct {
    Qt::Key key;
    int selected;
  } presses[] = {{Qt::Key_Left, 0}, {Qt::Key_Left, 0}, {Qt::Key_Right, 1}, {Qt::Key_Down, 2}, {Qt::Key_Right, 2}};
  for (const auto& press : presses) {
    SCOPED_TRACE(press.selected);
    QTest::keyClick(QApplication::focusWidget(), press.key);
    EXPECT_EQ(header->selectedIndex(), press.selected);
    EXPECT_TRUE(header->segment(press.selected)->hasFocus());
  }
  EXPECT_EQ(clicks.count(), 3);  // a press at an end chooses nothing
  EXPECT_EQ(topEdge(header->segment(2)), outline);
  EXPECT_EQ(topEdge(header->segment(1)), unfocused);

  // The choice made elsewhere (a click, the model) moves where Tab comes to.
  header->setSelectedIndex(0);
  before->setFocus();
  QTest::keyClick(before, Qt::Key_Tab);
  EXPECT_TRUE(header->segment(0)->hasFocus());
}

}  // namespace
}  // namespace lumivane
