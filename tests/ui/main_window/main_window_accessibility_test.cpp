// The main window, its library and its inspector as assistive technology reaches them: every
// control has a name and an action, and is found and pressed by its name.
#include "main_window_fixture.h"

#include "board_view/board_view.h"
#include "board_view/sign_field.h"
#include "support/accessible_walk.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

#include <gtest/gtest.h>

#include <functional>

namespace lumivane {
namespace {

using testing::actingControls;
using testing::describe;
using testing::pressAccessible;

class MainWindowAccessibilityTest : public testing::MainWindowTest {};

TEST_F(MainWindowAccessibilityTest, EveryControlOnEveryPageHasAName) {
  shared().saved.saveCurrent(shared().model, shared().look, QStringLiteral("Saved sign"));
  shared().recents.record(QStringLiteral("A recent message"));
  visitEveryPage([this] {
    std::vector<testing::AccessibleControl> nameless;
    for (const auto& control : actingControls(window())) {
      if (control.name.trimmed().isEmpty()) nameless.push_back(control);
    }
    EXPECT_TRUE(nameless.empty()) << describe(nameless);
  });
}

TEST_F(MainWindowAccessibilityTest, TheBoardIsAButtonThatBeginsAnEdit) {
  shared().model.submit(QStringLiteral("HELLO"));
  showActive();
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&window().signField()->boardView());
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->text(QAccessible::Name), QString::fromUtf8("Edit Message…"));
  EXPECT_EQ(board->role(), QAccessible::Button);
  ASSERT_NE(board->actionInterface(), nullptr);
  ASSERT_TRUE(board->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  EXPECT_FALSE(shared().editing.isEditing());
  board->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(shared().editing.isEditing());
}

TEST_F(MainWindowAccessibilityTest, ControlsOfTheToolbarLibraryAndInspectorArePressedByName) {
  shared().accessibility.setReduceMotion(true);
  shared().recents.record(QStringLiteral("A recent message"));
  showActive();
  shared().navigation.setLibraryVisible(true);
  shared().navigation.setInspectorVisible(true);
  QCoreApplication::processEvents();
  PaneState& navigation = shared().navigation;
  const struct {
    const char* name;
    QString action;
    std::function<bool()> happened;
  } cases[] = {
      // The library's tabs: a screen reader toggles a tab, it does not click it.
      {"History", QAccessibleActionInterface::toggleAction(),
       [&] { return navigation.library() == LibraryPage::recent; }},
      {"Presets", QAccessibleActionInterface::toggleAction(),
       [&] { return navigation.library() == LibraryPage::templates; }},
      // The inspector's tabs.
      {"LED", QAccessibleActionInterface::toggleAction(), [&] { return navigation.format() == FormatPage::led; }},
      {"Motion", QAccessibleActionInterface::toggleAction(), [&] { return navigation.format() == FormatPage::motion; }},
      // The toolbar.
      {"Show or hide the library", QAccessibleActionInterface::pressAction(),
       [&] { return !navigation.libraryVisible(); }},
      {"Edit Message…", QAccessibleActionInterface::pressAction(), [&] { return shared().editing.isEditing(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(pressAccessible(window(), QString::fromUtf8(c.name), c.action)) << describe(actingControls(window()));
    // A press clicks the button as the pointer would, after showing it pressed for a moment.
    EXPECT_TRUE(QTest::qWaitFor(c.happened, 10000));
  }
}

}  // namespace
}  // namespace lumivane
