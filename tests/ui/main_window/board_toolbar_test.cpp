/*
 * Drives the toolbar's buttons with clicks and compares the outcome with the shared state, the
 * settings keys written and the columns. The link is tested both ways: a test changes the
 * navigation, the message or the presentation switch and reads the buttons, or clicks a button and
 * reads the state. The expectations follow a change directly, so they also require the update to
 * happen within the call that caused it.
 */
#include "ui/main_window/board_toolbar.h"
#include "main_window_fixture.h"

#include "ui/main_window/floating_column.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

class BoardToolbarTest : public testing::MainWindowTest {
 protected:
  BoardToolbar& toolbar() { return *window().boardToolbar(); }

  // The panes whose buttons are on, and whether each on button is drawn as it should be.
  std::vector<Pane> checkedPanes() {
    // Panes are gathered in the order of allCases, so a caller can compare the whole vector: empty
    // means no button is on, and a second checked button fails a one-pane comparison.
    std::vector<Pane> checked;
    for (const Pane pane : allCases<Pane>()) {
      QToolButton& button = *toolbar().paneButton(pane);
      // A checked button must be at least DemiBold, but only these two panes must also be
      // prominent. With Pane::surfaces checked, its weight is heavy while prominent stays false.
      const bool centre = pane == Pane::appearance || pane == Pane::content;
      EXPECT_EQ(button.font().weight() >= QFont::DemiBold, button.isChecked()) << rawValue(pane);
      EXPECT_EQ(button.property("prominent").toBool(), centre && button.isChecked()) << rawValue(pane);
      if (button.isChecked()) checked.push_back(pane);
    }
    return checked;
  }

  // The settings keys written while `action` runs.
  QStringList writtenKeys(const std::function<void()>& action) {
    QStringList keys;
    // The lambda fills the local list by reference, so the connection has to end before the
    // function returns. Repeated keys are kept, which lets a comparison with a one-key list catch
    // a second write as well.
    const auto connection =
        QObject::connect(defaults.get(), &Defaults::valueChanged, [&](const QString& key) { keys << key; });
    action();
    QObject::disconnect(connection);
    return keys;
  }
};

TEST_F(BoardToolbarTest, PaneButtonsFollowTheInspectorAndSelectTheirPane) {
  window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  PaneState& navigation = shared().navigation;
  for (const Pane pane : allCases<Pane>()) {
    // Qt takes a single ampersand in a button's text as the mark of a shortcut letter, so "A & B"
    // must be set as "A && B" to show one. Tooltip and accessible name carry the title undoubled.
    EXPECT_EQ(toolbar().paneButton(pane)->text(),
              QString(shortTitle(pane)).replace(QStringLiteral("&"), QStringLiteral("&&")))
        << "an ampersand of a title is no mnemonic";
    EXPECT_EQ(toolbar().paneButton(pane)->toolTip(), title(pane));
    EXPECT_EQ(toolbar().paneButton(pane)->accessibleName(), title(pane));
  }

  navigation.setPage(Pane::remote);
  navigation.setInspectorVisible(false);
  EXPECT_EQ(checkedPanes(), std::vector<Pane>{}) << "the inspector is hidden";

  navigation.setPage(Pane::appearance);
  navigation.setInspectorVisible(true);
  EXPECT_EQ(checkedPanes(), std::vector<Pane>{Pane::appearance});

  QTest::mouseClick(toolbar().paneButton(Pane::surfaces), Qt::LeftButton);
  EXPECT_EQ(navigation.page(), Pane::surfaces);
  EXPECT_TRUE(navigation.inspectorVisible());
  EXPECT_EQ(checkedPanes(), std::vector<Pane>{Pane::surfaces});

  QTest::mouseClick(toolbar().paneButton(Pane::content), Qt::LeftButton);
  EXPECT_EQ(checkedPanes(), std::vector<Pane>{Pane::content});

  // Clicking the pane that shows hides the inspector and writes only its visibility.
  const QStringList written =
      writtenKeys([&] { QTest::mouseClick(toolbar().paneButton(Pane::content), Qt::LeftButton); });
  EXPECT_FALSE(navigation.inspectorVisible());
  // The page survives the hiding, which is what lets the next click on the same button bring the
  // same pane back.
  EXPECT_EQ(navigation.page(), Pane::content);
  EXPECT_EQ(written, QStringList{QString::fromLatin1(PaneState::kInspectorVisibleKey)});
  EXPECT_EQ(checkedPanes(), std::vector<Pane>{});
  EXPECT_FALSE(window().inspectorColumn()->isPresent());

  // Clicking it again while hidden shows it.
  QTest::mouseClick(toolbar().paneButton(Pane::content), Qt::LeftButton);
  EXPECT_EQ(checkedPanes(), std::vector<Pane>{Pane::content});
  EXPECT_TRUE(window().inspectorColumn()->isPresent());
}

// The checked pane button holding the keyboard is ringed in the toolbar's text colour: the
// style that makes it stand out draws no focus of its own.
TEST_F(BoardToolbarTest, TheCheckedPaneButtonHoldingTheKeyboardIsRinged) {
  showActive();
  shared().navigation.setPage(Pane::appearance);
  shared().navigation.setInspectorVisible(true);
  QToolButton& format = *toolbar().paneButton(Pane::appearance);
  ASSERT_TRUE(format.isChecked());
  // Each call paints the button anew and reads the pixel at x = 1 and half the height, (1, 14) for
  // a height of 28, so one helper serves before and after the focus moves.
  const auto leftEdge = [&format] { return format.grab().toImage().pixelColor(1, format.height() / 2); };
  // Focus goes to another button first, so that the first sample shows the checked button without
  // it. That colour is used only in the failure message.
  toolbar().libraryButton()->setFocus(Qt::TabFocusReason);
  const QColor unfocused = leftEdge();
  format.setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(format.hasFocus());
  EXPECT_EQ(leftEdge(), toolbar().palette().color(QPalette::WindowText)) << unfocused.name().toStdString();
  EXPECT_EQ(format.size(), format.sizeHint());
}

TEST_F(BoardToolbarTest, TheLibraryButtonFlipsTheLibrary) {
  window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  QToolButton& button = *toolbar().libraryButton();
  EXPECT_EQ(button.toolTip(), QStringLiteral("Show or hide the library"));
  EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonIconOnly);
  // The clicks flip whatever state is there, so the expectations below hold only if the library
  // starts out visible.
  ASSERT_TRUE(shared().navigation.libraryVisible());

  const QStringList written = writtenKeys([&] { QTest::mouseClick(&button, Qt::LeftButton); });
  EXPECT_FALSE(shared().navigation.libraryVisible());
  EXPECT_EQ(written, QStringList{QString::fromLatin1(PaneState::kLibraryVisibleKey)});
  EXPECT_FALSE(window().libraryColumn()->isPresent());
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_TRUE(shared().navigation.libraryVisible());
  EXPECT_TRUE(window().libraryColumn()->isPresent());
}

TEST_F(BoardToolbarTest, TheSavedBoardToggleFollowsTheBoard) {
  QToolButton& toggle = *toolbar().savedBoardButton();
  EXPECT_EQ(toggle.accessibleName(), QStringLiteral("Saved Board"));
  EXPECT_EQ(toggle.toolTip(), QStringLiteral("Save the sign on the board"));

  shared().model.submit(QStringLiteral("Hello"));
  // This leaves one saved sign as the base for the counts below: the first click adds "Other" and
  // makes two, the second takes it away again and leaves one.
  shared().saved.saveCurrent(shared().model, shared().look);
  EXPECT_EQ(toggle.toolTip(), QStringLiteral("Remove Saved Board"));
  const qint64 filledIcon = toggle.icon().cacheKey();

  shared().model.submit(QStringLiteral("Other"));
  EXPECT_EQ(toggle.toolTip(), QStringLiteral("Save the sign on the board"));
  EXPECT_NE(toggle.icon().cacheKey(), filledIcon);

  // Clicking saves the board, and clicking again removes it.
  QTest::mouseClick(&toggle, Qt::LeftButton);
  EXPECT_EQ(shared().saved.signs().size(), 2u);
  EXPECT_EQ(toggle.toolTip(), QStringLiteral("Remove Saved Board"));
  QTest::mouseClick(&toggle, Qt::LeftButton);
  EXPECT_EQ(shared().saved.signs().size(), 1u);
  EXPECT_EQ(toggle.toolTip(), QStringLiteral("Save the sign on the board"));
}

TEST_F(BoardToolbarTest, EditMessageOpensAnEditWithoutAPoint) {
  QToolButton& button = *toolbar().editMessageButton();
  EXPECT_EQ(button.toolTip(), QStringLiteral("Edit Message\u2026"));
  EXPECT_EQ(button.accessibleName(), QStringLiteral("Edit Message\u2026"));
  button.click();
  EXPECT_TRUE(shared().editing.isEditing());
  EXPECT_FALSE(shared().editing.initialPoint().has_value());
}

TEST_F(BoardToolbarTest, PresentationModeHidesTheToolbar) {
  // isVisible is true only for a widget whose window is shown too, so without this step the first
  // check would fail whatever the presentation mode.
  window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  EXPECT_TRUE(toolbar().isVisible());
  EXPECT_FALSE(toolbar().isMovable());
  shared().presentation.setIsOn(true);
  EXPECT_FALSE(toolbar().isVisible());
  shared().presentation.setIsOn(false);
  EXPECT_TRUE(toolbar().isVisible());
}

}  // namespace
}  // namespace lumivane
