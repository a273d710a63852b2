#include "ui/editor/sign_editor_host.h"
#include "main_window_fixture.h"

#include "board_view/sign_field.h"
#include "ui/editor/sign_editor.h"

#include <QPushButton>
#include <QTest>

#include <tuple>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using testing::waitUntil;

class SignEditorHostTest : public testing::MainWindowTest {
 protected:
  SignEditor* openEditor() {
    shared().editing.begin(shared().model);
    SignEditor* editor = nullptr;
    waitUntil([&] {
      editor = qobject_cast<SignEditor*>(window().signField()->interactionLayer());
      return editor != nullptr;
    });
    return editor;
  }
};

TEST_F(SignEditorHostTest, TypedTextPlaysAndHeadsTheRecentsOnCtrlReturn) {
  showActive();
  SignEditor* editor = openEditor();
  ASSERT_TRUE(editor);
  EXPECT_TRUE(editor->hasFocus());

  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, QStringLiteral("Hi"));
  EXPECT_EQ(shared().model.draft(), QStringLiteral("Hi"));
  // Once the mask of "Hi" is in, the caret stands lit after its last glyph.
  EXPECT_TRUE(waitUntil([&] {
    const EditInk& ink = editor->ink();
    return editor->textGeometry().clusters().size() == 2 && ink.caret && ink.caretAnchor == CaretAnchor::Follows;
  }));

  QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_FALSE(shared().editing.isEditing());
  EXPECT_EQ(shared().model.message(), QStringLiteral("Hi"));
  EXPECT_TRUE(shared().model.isPlaying());
  ASSERT_FALSE(shared().recents.messages().isEmpty());
  EXPECT_EQ(shared().recents.messages().front(), QStringLiteral("Hi"));
  EXPECT_TRUE(waitUntil([&] { return window().signField()->interactionLayer() == nullptr; }));
}

TEST_F(SignEditorHostTest, EscapeCancelsTheEditAloneAndANewEditGetsANewEditor) {
  showActive();
  shared().model.setLiveDraft(QStringLiteral("Before"));
  shared().presentation.setIsOn(true);
  const QString before = shared().model.message();
  SignEditor* editor = openEditor();
  ASSERT_TRUE(editor);
  QTest::keyClicks(editor, QStringLiteral("xyz"));
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_FALSE(shared().editing.isEditing());
  EXPECT_EQ(shared().model.message(), before);
  EXPECT_TRUE(shared().presentation.isOn());  // the editor's Escape, not the window's
  EXPECT_TRUE(waitUntil([&] { return window().signField()->interactionLayer() == nullptr; }));

  SignEditor* second = openEditor();
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->isEnding());
  QTest::keyClick(second, Qt::Key_Escape);
}

// An edit ended from the keyboard gives the keyboard back to what held it before, so that a key
// pressed next (Space, say) does not land on the window, where it would pause the board.
TEST_F(SignEditorHostTest, AnEditEndedFromTheKeyboardGivesTheFocusBack) {
  showActive();
  QPushButton* editButton = nullptr;
  for (QPushButton* button : window().findChildren<QPushButton*>()) {
    if (button->text().startsWith(QStringLiteral("Edit Message")) && button->isVisible()) editButton = button;
  }
  ASSERT_NE(editButton, nullptr);
  for (const auto& [name, key, modifiers] : {std::tuple{"Escape", Qt::Key_Escape, Qt::NoModifier},
                                             std::tuple{"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier}}) {
    SCOPED_TRACE(name);
    editButton->setFocus(Qt::TabFocusReason);
    SignEditor* editor = openEditor();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral("x"));
    QTest::keyClick(editor, key, modifiers);
    EXPECT_TRUE(waitUntil([&] { return window().signField()->interactionLayer() == nullptr; }));
    EXPECT_TRUE(editButton->hasFocus());
    EXPECT_FALSE(shared().transport.isPaused());
  }
}

// Quitting while typing: the window and its field go with the edit still open.
TEST_F(SignEditorHostTest, TheWindowGoesSafelyWithAnEditOpen) {
  showActive();
  SignEditor* editor = openEditor();
  ASSERT_TRUE(editor);
  QTest::keyClicks(editor, QStringLiteral("Bye"));
  window().close();
  destroyWindow();
  QTest::qWait(50);
  EXPECT_EQ(shared().model.draft(), QStringLiteral("Bye"));
}

}  // namespace
}  // namespace lumivane
