/*
 * Presses the board's keyboard shortcuts in a real, active window and checks whether the command
 * ran or the focused field kept the key. The actions belong to a plain object outside that window,
 * so they can only work application-wide, and they live as long as that object. Outcomes are read
 * from the shared objects, which have to be put back before each key press.
 */
#include "ui/menus/board_menu_shortcuts.h"

#include "ui/editor/sign_editor.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/menus/board_menu.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace lumivane {
namespace {

using testing::SharedObjects;

// The shortcuts made for an owner that is no window, and a window of the application that
// holds a button and a line edit.
class BoardShortcutsTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    defaults = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    shared = std::make_unique<SharedObjects>(*defaults, path(QStringLiteral("fonts")));
    owner = std::make_unique<QObject>();
    actions = makeBoardShortcutActions(*owner, shared->objects());

    // The layout and the three controls become children of the window and are freed with it; the
    // fixture's raw pointers own nothing.
    auto* layout = new QVBoxLayout(&window);
    button = new QPushButton(QStringLiteral("Button"), &window);
    lineEdit = new QLineEdit(&window);
    SignEditorSetup setup;
    setup.readText = [] { return QStringLiteral("Typed"); };
    signEditor = new SignEditor(std::move(setup), &window);
    layout->addWidget(button);
    layout->addWidget(lineEdit);
    layout->addWidget(signEditor);
    window.show();
    window.activateWindow();
    // Shortcuts and keyboard focus both need an active window, so no test starts without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  void TearDown() override {
    // Deletes the actions while the objects they work on still exist. The list of actions holds
    // dangling pointers from here on.
    owner.reset();
    shared.reset();
  }

  std::unique_ptr<Defaults> defaults;
  std::unique_ptr<SharedObjects> shared;
  std::unique_ptr<QObject> owner;
  QList<QAction*> actions;
  QWidget window;
  QPushButton* button = nullptr;
  QLineEdit* lineEdit = nullptr;
  SignEditor* signEditor = nullptr;
};

TEST_F(BoardShortcutsTest, ActionsOwnTheFiveKeysApplicationWide) {
  ASSERT_EQ(actions.size(), 5);
  // The order matters, since each key is compared with the action at the same index.
  const QList<QKeySequence> keys = {QKeySequence(QStringLiteral("Ctrl+E")), QKeySequence(QStringLiteral("Ctrl+Return")),
                                    QKeySequence(QStringLiteral("Ctrl+S")),
                                    QKeySequence(QStringLiteral("Ctrl+Backspace")),
                                    QKeySequence(QStringLiteral("Ctrl+Shift+Backspace"))};
  for (int i = 0; i < actions.size(); ++i) {
    EXPECT_EQ(actions[i]->shortcut(), keys[i]);
    EXPECT_EQ(actions[i]->shortcutContext(), Qt::ApplicationShortcut);
    EXPECT_EQ(actions[i]->parent(), owner.get());
  }
}

// Each key runs its command in a window that has nothing to do with the owner, whatever has the
// focus, except the keys a focused text field edits with (Return, Backspace), which stay its own.
TEST_F(BoardShortcutsTest, KeysRunTheirCommandsAndGiveWayToAFocusedTextFieldOnlyForItsKeys) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool fieldsTakeIt;
    std::function<bool(SharedObjects&)> happened;
  };
  // Each check names an outcome that the reset in the loop makes false, so a true result can only
  // come from the key.
  const std::vector<Case> cases = {
      {"edit", Qt::Key_E, Qt::ControlModifier, false, [](SharedObjects& o) { return o.editing.isEditing(); }},
      {"send", Qt::Key_Return, Qt::ControlModifier, true,
       [](SharedObjects& o) { return o.model.message() == QStringLiteral("Draft"); }},
      {"save", Qt::Key_S, Qt::ControlModifier, false, [](SharedObjects& o) { return !o.saved.signs().empty(); }},
      {"stop", Qt::Key_Backspace, Qt::ControlModifier, true, [](SharedObjects& o) { return !o.model.isPlaying(); }},
      {"clear", Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier, true,
       [](SharedObjects& o) { return o.plane.litCellCount() == 0; }},
  };
  for (const Case& c : cases) {
    for (QWidget* focus : std::initializer_list<QWidget*>{lineEdit, signEditor, button}) {
      SCOPED_TRACE(std::string(c.name) + " with focus on " + focus->metaObject()->className());
      SharedObjects& objects = *shared;
      // Undoes whatever the previous run did, as five keys with three focus targets make fifteen
      // runs over the same objects. The sign ends up playing "Shown" with a different draft
      // waiting, so a send can be seen in the message.
      objects.editing.cancel(objects.model);
      objects.model.submit(QStringLiteral("Shown"));
      objects.model.assignDraft(QStringLiteral("Draft"));
      objects.plane.assignDraw(std::vector<double>(PointerPlane::kCellCount, 1.0));
      while (!objects.saved.signs().empty()) objects.saved.remove(objects.saved.signs().front().id);
      // Catches a reset that left the outcome already in place.
      ASSERT_FALSE(c.happened(objects));

      focus->setFocus();
      ASSERT_TRUE(focus->hasFocus());
      QTest::keyClick(focus, c.key, c.modifiers);
      // With the button focused every command runs. With a text field focused, stop gives false ||
      // !true, so nothing may happen, while edit gives false || !false and still runs.
      EXPECT_EQ(c.happened(objects), focus == button || !c.fieldsTakeIt);
    }
  }
}

TEST_F(BoardShortcutsTest, CtrlBackspaceInALineEditDeletesAWordAndLeavesTheBoardPlaying) {
  shared->model.submit(QStringLiteral("Playing"));
  lineEdit->setText(QStringLiteral("hello world"));
  lineEdit->setFocus();

  QTest::keyClick(lineEdit, Qt::Key_Backspace, Qt::ControlModifier);

  // Only the last word goes; the space before it stays.
  EXPECT_EQ(lineEdit->text(), QStringLiteral("hello "));
  EXPECT_TRUE(shared->model.isPlaying());
}

TEST_F(BoardShortcutsTest, TextInputsTakeTheKeys) {
  QLineEdit line;
  QTextEdit text;
  QPlainTextEdit plain;
  QSpinBox spin;
  QPushButton push;
  SignEditorSetup setup;
  setup.readText = [] { return QString(); };
  setup.writeText = [](const QString&) {};
  SignEditor editor(std::move(setup));
  EXPECT_TRUE(takesTypedText(&editor));
  EXPECT_TRUE(takesTypedText(&line));
  EXPECT_TRUE(takesTypedText(&text));
  EXPECT_TRUE(takesTypedText(&plain));
  // A spin box counts as a text input itself, without looking at the line edit inside it.
  EXPECT_TRUE(takesTypedText(&spin));
  EXPECT_FALSE(takesTypedText(&push));
  // Holding text fields doesn't make the window one; the widget passed in is what is judged.
  EXPECT_FALSE(takesTypedText(&window));
}

TEST_F(BoardShortcutsTest, KeysStopWithTheirOwner) {
  shared->model.submit(QStringLiteral("Playing"));
  // Deleting the owner deletes its actions. Focus then goes to the button, so that no text field
  // could be the reason the key does nothing.
  owner.reset();
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Backspace, Qt::ControlModifier);
  EXPECT_TRUE(shared->model.isPlaying());
}

}  // namespace
}  // namespace lumivane
