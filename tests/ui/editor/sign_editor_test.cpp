#include "ui/editor/sign_editor.h"

#include "model/sign/sign_model.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

const QSizeF kField(256, 128);

// Glyph k of a line's visible characters at x = 20k + 2, 16 points wide, so every edge is
// distinct; line r of the text 30 points below line r - 1.
QRectF glyphRect(int k, int line = 0) { return QRectF(20 * k + 2, 20 + 30 * line, 16, 20); }

// Lays each line of the text out as a row of equal glyphs, one cluster per visible character,
// in a mask that fills the field.
std::shared_ptr<const TextMask> rasteriseInRows(const RasterRequest& request, const CancellationCheck&) {
  auto mask = std::make_shared<TextMask>();
  mask->size = request.parameters.size.toSize();
  mask->bytesPerRow = 4 * mask->size.width();
  const auto w = static_cast<float>(mask->size.width());
  const auto h = static_cast<float>(mask->size.height());
  int source = 0;
  int line = 0;
  int k = 0;
  for (const QChar c : request.text) {
    if (c == QLatin1Char('\n')) {
      ++line;
      k = 0;
      continue;
    }
    if (c.isSpace()) continue;
    const QRectF r = glyphRect(k++, line);
    TextPaintCluster cluster;
    cluster.bounds = {static_cast<float>(r.left()) / w, static_cast<float>(r.top()) / h,
                      static_cast<float>(r.right()) / w, static_cast<float>(r.bottom()) / h};
    mask->paintClusters.push_back(cluster);
    mask->paintClusterSources.push_back(source++);
  }
  return mask;
}

// An editor in an active window beside a button that takes no focus, under a window action
// bound to Ctrl+Return as the Board menu's "Send Message" is.
struct EditorBench {
  void start(const QString& text, bool mirrored = false) {
    draft = text;
    SignEditorSetup setup;
    setup.readText = [this] { return draft; };
    setup.writeText = [this](const QString& t) {
      draft = t;
      written << t;
    };
    setup.raster.size = kField;
    setup.mirrored = mirrored;
    setup.rasteriser = rasteriseInRows;
    setup.onCommit = [this] { ++commits; };
    setup.onCancel = [this] { ++cancels; };
    setup.onMask = [this](std::shared_ptr<const TextMask> mask) { lastMask = std::move(mask); };
    window.resize(400, 100);
    editor = new SignEditor(std::move(setup), &window);
    editor->setGeometry(QRect(QPoint(0, 0), kField.toSize()));
    other = new QPushButton(QStringLiteral("other"), &window);
    other->setFocusPolicy(Qt::NoFocus);
    other->setGeometry(300, 10, 80, 30);
    auto* send = new QAction(&window);
    send->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    window.addAction(send);
    QObject::connect(send, &QAction::triggered, [this] { ++menuTriggers; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    editor->setFocus();
    ASSERT_TRUE(editor->hasFocus());
    ASSERT_TRUE(awaitGeometry());
  }

  // Waits for the mask of the editor's current text.
  bool awaitGeometry() {
    const QString text = editor->text();
    const auto visible = std::count_if(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); });
    return QTest::qWaitFor(
        [&] { return editor->textGeometry().clusters().size() == static_cast<std::size_t>(visible); });
  }

  void type(const QString& keys) {
    for (const QString& key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QKeySequence sequence(key);
      EXPECT_FALSE(sequence.isEmpty()) << key.toStdString();
      if (sequence.isEmpty()) continue;
      const QKeyCombination combination = sequence[0];
      QTest::keyClick(editor, combination.key(), combination.keyboardModifiers());
    }
  }

  QWidget window;
  SignEditor* editor = nullptr;
  QPushButton* other = nullptr;
  QString draft;
  QStringList written;
  std::shared_ptr<const TextMask> lastMask;
  int commits = 0;
  int cancels = 0;
  int menuTriggers = 0;
};

class SignEditorTest : public ::testing::Test, public EditorBench {};

TEST_F(SignEditorTest, CtrlReturnCommitsOnceAndTheMenuShortcutStaysSilent) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {{Qt::Key_Return, Qt::ControlModifier},
                        {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EditorBench run;
    ASSERT_NO_FATAL_FAILURE(run.start(QStringLiteral("Hi")));
    QTest::keyClick(run.editor, c.key, c.modifiers);
    QTest::keyClick(run.editor, c.key, c.modifiers);
    QTest::keyClick(run.editor, Qt::Key_Escape);
    run.editor->clearFocus();
    EXPECT_EQ(run.commits, 1);
    EXPECT_EQ(run.cancels, 0);
    EXPECT_EQ(run.menuTriggers, 0);
    EXPECT_EQ(run.draft, QStringLiteral("Hi"));
  }
  // Without the editor claiming it, the same key reaches the window's action.
  ASSERT_NO_FATAL_FAILURE(start(QStringLiteral("Hi")));
  window.setFocus();
  QTest::keyClick(&window, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(menuTriggers, 1);
}

TEST_F(SignEditorTest, EscapeCancelsButNotWhileAnInputMethodComposes) {
  ASSERT_NO_FATAL_FAILURE(start(QStringLiteral("Hi")));
  QInputMethodEvent compose(QStringLiteral("ka"), {});
  QApplication::sendEvent(editor, &compose);
  EXPECT_EQ(draft, QStringLiteral("Hika"));  // the marked text shows on the board at once
  EXPECT_EQ(editor->markedRange(), (TextRange{2, 2}));

  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(cancels, 0);

  QInputMethodEvent take;
  take.setCommitString(QStringLiteral("か"));
  QApplication::sendEvent(editor, &take);
  EXPECT_EQ(draft, QStringLiteral("Hiか"));
  EXPECT_FALSE(editor->markedRange());

  QTest::keyClick(editor, Qt::Key_Escape);
  QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(commits, 0);
}

TEST_F(SignEditorTest, APressOnAnotherWidgetCommitsAndStillReachesIt) {
  ASSERT_NO_FATAL_FAILURE(start(QStringLiteral("Hi")));
  QSignalSpy clicked(other, &QPushButton::clicked);
  QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(30, 30));
  EXPECT_EQ(commits, 0);  // a press on the editor is the edit's own

  QTest::mouseClick(other, Qt::LeftButton);
  EXPECT_EQ(commits, 1);
  EXPECT_EQ(clicked.count(), 1);
  QTest::mouseClick(other, Qt::LeftButton);
  EXPECT_EQ(commits, 1);
  EXPECT_EQ(cancels, 0);
}

TEST_F(SignEditorTest, DoubleClickSelectsTheOneCharacterUnderThePointer) {
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored);
    EditorBench run;
    ASSERT_NO_FATAL_FAILURE(run.start(QStringLiteral("Hello"), mirrored));
    // Right of the middle of the "e" as it shows on the board.
    const double x = glyphRect(1).right() - 3;
    const QPoint seen(static_cast<int>(mirrored ? kField.width() - x : x), 30);
    QTest::mouseDClick(run.editor, Qt::LeftButton, {}, seen);
    EXPECT_EQ(run.editor->selection(), (TextRange{1, 1}));
    EXPECT_EQ(run.editor->ink().selection, (std::vector<QRectF>{glyphRect(1)}));
    QTest::mouseClick(run.editor, Qt::LeftButton, {}, seen);
    EXPECT_EQ(run.editor->selection(), (TextRange{2, 0}));
  }
}

TEST_F(SignEditorTest, TypingWritesTheDraftLiveWithTheCaretAfterTheLastGlyph) {
  ASSERT_NO_FATAL_FAILURE(start(QString()));
  QTest::keyClicks(editor, QStringLiteral("Hi"));
  EXPECT_EQ(draft, QStringLiteral("Hi"));
  ASSERT_TRUE(awaitGeometry());
  ASSERT_TRUE(lastMask);
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor->ink().caret.has_value(); }));
  EXPECT_EQ(*editor->ink().caret, QRectF(glyphRect(1).right() - 1, 20, 2, 20));
  EXPECT_EQ(editor->ink().caretAnchor, CaretAnchor::Follows);
  EXPECT_FALSE(editor->ink().sparks.empty());  // the typed glyphs throw sparks

  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(draft, QStringLiteral("Hi\n"));  // plain Return breaks the line
  EXPECT_EQ(commits, 0);
}

TEST_F(SignEditorTest, CtrlBackspaceDeletesAWordAndBackspaceACharacter) {
  ASSERT_NO_FATAL_FAILURE(start(QStringLiteral("Hello big world")));
  QTest::keyClick(editor, Qt::Key_Backspace, Qt::ControlModifier);
  EXPECT_EQ(draft, QStringLiteral("Hello big "));
  QTest::keyClick(editor, Qt::Key_Backspace, Qt::ControlModifier);
  EXPECT_EQ(draft, QStringLiteral("Hello "));
  QTest::keyClick(editor, Qt::Key_Backspace);
  EXPECT_EQ(draft, QStringLiteral("Hello"));
  QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(editor, Qt::Key_Delete);
  EXPECT_EQ(draft, QStringLiteral("Hel"));
  EXPECT_EQ(menuTriggers, 0);
}

TEST_F(SignEditorTest, ADraftChangedElsewhereIsAdoptedWithTheSelectionClamped) {
  ASSERT_NO_FATAL_FAILURE(start(QStringLiteral("Hello")));
  editor->setSelection({2, 3});
  editor->adoptText(QStringLiteral("Yo"));
  EXPECT_EQ(editor->text(), QStringLiteral("Yo"));
  EXPECT_EQ(editor->selection(), (TextRange{2, 0}));
  EXPECT_EQ(draft, QStringLiteral("Hello"));  // adopting reports nothing back
  EXPECT_TRUE(awaitGeometry());
}

// Keys and clipboard actions as a text field takes them on Linux desktops: word and line moves,
// deleting by word, cut, copy and paste (pasted text cleaned as typing would have made it and
// cut at the message's limit), undo and redo of the typing.
TEST_F(SignEditorTest, KeysAndTheClipboardActOnTextCaretAndSelection) {
  struct Case {
    const char* name;
    QString text;
    TextRange selection;
    QString keys;  // key sequences separated by spaces; a lone letter types it
    QString expectedText;
    TextRange expectedSelection;
    QString clipboardBefore;
    QString clipboardAfter;  // empty: unchanged
  };
  const QString hbw = QStringLiteral("Hello big world");
  const QString lines = QStringLiteral("ab\ncd");
  const std::vector<Case> cases = {
      {"word left", hbw, {15, 0}, "Ctrl+Left", hbw, {10, 0}, {}, {}},
      {"word right", hbw, {0, 0}, "Ctrl+Right", hbw, {6, 0}, {}, {}},
      {"select words left", hbw, {15, 0}, "Ctrl+Shift+Left Ctrl+Shift+Left", hbw, {6, 9}, {}, {}},
      {"delete the word ahead", hbw, {6, 0}, "Ctrl+Del", "Hello world", {6, 0}, {}, {}},
      {"delete the word behind", hbw, {15, 0}, "Ctrl+Backspace", "Hello big ", {10, 0}, {}, {}},
      {"up by a line", lines, {4, 0}, "Up", lines, {1, 0}, {}, {}},
      {"down by a line", lines, {1, 0}, "Down", lines, {4, 0}, {}, {}},
      {"up on the first line", lines, {1, 0}, "Up", lines, {0, 0}, {}, {}},
      {"down on the last line", lines, {4, 0}, "Down", lines, {5, 0}, {}, {}},
      {"select up", lines, {4, 0}, "Shift+Up", lines, {1, 3}, {}, {}},
      {"up onto an empty line", "ab\n\ncd", {5, 0}, "Up", "ab\n\ncd", {3, 0}, {}, {}},
      {"home of the line", lines, {4, 0}, "Home", lines, {3, 0}, {}, {}},
      {"end of the line", lines, {1, 0}, "End", lines, {2, 0}, {}, {}},
      {"select to the line's start", lines, {4, 0}, "Shift+Home", lines, {3, 1}, {}, {}},
      {"start of the text", lines, {4, 0}, "Ctrl+Home", lines, {0, 0}, {}, {}},
      {"select all", hbw, {3, 0}, "Ctrl+A", hbw, {0, 15}, {}, {}},
      {"copy and paste", "Hi", {0, 2}, "Ctrl+C End Ctrl+V", "HiHi", {4, 0}, {}, "Hi"},
      {"copy with Ctrl+Insert", "Hi", {0, 2}, "Ctrl+Ins", "Hi", {0, 2}, {}, "Hi"},
      {"cut", "Hello", {0, 5}, "Ctrl+X", "", {0, 0}, {}, "Hello"},
      {"cut with Shift+Delete", "Hello", {1, 2}, "Shift+Del", "Hlo", {1, 0}, {}, "el"},
      {"paste with Shift+Insert", "Hi", {2, 0}, "Shift+Ins", "Hiyo", {4, 0}, "yo", {}},
      {"paste over the selection", "Hello", {0, 5}, "Ctrl+V", "Bye", {3, 0}, "Bye", {}},
      {"paste cleaned", "", {0, 0}, "Ctrl+V", "a b\nc", {5, 0}, QStringLiteral("a\tb\r\nc\u0007"), {}},
      {"paste cut at the limit",
       "",
       {0, 0},
       "Ctrl+V",
       QString(SignModel::kMaxMessageCharacters, QLatin1Char('x')),
       {SignModel::kMaxMessageCharacters, 0},
       QString(400, QLatin1Char('x')),
       {}},
      {"undo typing", "Hi", {2, 0}, "X Y Ctrl+Z", "Hi", {2, 0}, {}, {}},
      {"redo typing", "Hi", {2, 0}, "X Y Ctrl+Z Ctrl+Shift+Z", "Hixy", {4, 0}, {}, {}},
      {"redo with Ctrl+Y", "Hi", {2, 0}, "X Ctrl+Z Ctrl+Y", "Hix", {3, 0}, {}, {}},
      {"undo a paste", "Hi", {2, 0}, "Ctrl+V Ctrl+Z", "Hi", {2, 0}, "yo", {}},
      {"undo a cut", "Hello", {0, 5}, "Ctrl+X Ctrl+Z", "Hello", {5, 0}, {}, "Hello"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString before = c.clipboardBefore.isEmpty() ? QStringLiteral("unchanged") : c.clipboardBefore;
    QGuiApplication::clipboard()->setText(before);
    EditorBench run;
    ASSERT_NO_FATAL_FAILURE(run.start(c.text));
    run.editor->setSelection(c.selection);
    run.type(c.keys);
    EXPECT_EQ(run.editor->text(), c.expectedText);
    EXPECT_EQ(run.editor->selection(), c.expectedSelection);
    EXPECT_EQ(run.draft, c.expectedText);  // every change reached the draft
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.clipboardAfter.isEmpty() ? before : c.clipboardAfter);
    EXPECT_EQ(run.commits + run.cancels + run.menuTriggers, 0);
  }
}

// The clipboard commands as the Edit menu calls them on the focused text field, by name.
TEST_F(SignEditorTest, TheEditMenusSlotsActOnTheEditor) {
  ASSERT_NO_FATAL_FAILURE(start(QStringLiteral("Hello")));
  QGuiApplication::clipboard()->setText(QStringLiteral(" there"));
  const auto run = [this](const char* slot) { ASSERT_TRUE(QMetaObject::invokeMethod(editor, slot)) << slot; };
  run("paste");
  EXPECT_EQ(draft, QStringLiteral("Hello there"));
  run("selectAll");
  run("cut");
  EXPECT_EQ(draft, QString());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Hello there"));
  run("undo");
  EXPECT_EQ(draft, QStringLiteral("Hello there"));
  run("redo");
  EXPECT_EQ(draft, QString());
}

// Composition shows on the board as marked text at once; what the input method commits arrives
// once; a cancelled composition leaves the text as it was.
TEST_F(SignEditorTest, InputMethodCompositionIsMarkedAndCommitsOnce) {
  struct Case {
    const char* name;
    QString commit;  // none: the composition is cancelled
    QString expected;
  };
  const Case cases[] = {
      {"commit", QStringLiteral("か"), QStringLiteral("Hiか")},
      {"cancel", QString(), QStringLiteral("Hi")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorBench run;
    ASSERT_NO_FATAL_FAILURE(run.start(QStringLiteral("Hi")));
    QInputMethodEvent compose(QStringLiteral("ka"), {});
    QApplication::sendEvent(run.editor, &compose);
    EXPECT_EQ(run.editor->text(), QStringLiteral("Hika"));
    EXPECT_EQ(run.editor->markedRange(), (TextRange{2, 2}));
    ASSERT_TRUE(run.awaitGeometry());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !run.editor->ink().marked.empty(); }));
    EXPECT_EQ(run.editor->ink().marked, (std::vector<QRectF>{glyphRect(2).united(glyphRect(3))}));

    QInputMethodEvent end;
    end.setCommitString(c.commit);
    QApplication::sendEvent(run.editor, &end);
    EXPECT_EQ(run.editor->text(), c.expected);
    EXPECT_EQ(run.draft, c.expected);
    EXPECT_FALSE(run.editor->markedRange());
    EXPECT_EQ(run.written.count(c.expected), 1) << "the text was reported once";
    EXPECT_EQ(run.editor->selection(), (TextRange{c.expected.size(), 0}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.editor->ink().marked.empty(); }));
    // The committed text is the editor's own: one Undo takes it back.
    if (!c.commit.isEmpty()) {
      QTest::keyClick(run.editor, Qt::Key_Z, Qt::ControlModifier);
      EXPECT_EQ(run.draft, QStringLiteral("Hi"));
    }
  }
}

// A menu bar or popup that took the keyboard may hand the focus back to the window rather than to
// the editor: the next keys still reach the edit.
TEST_F(SignEditorTest, KeysReachTheEditAfterAPopupGaveTheFocusElsewhereInItsWindow) {
  ASSERT_NO_FATAL_FAILURE(start(QStringLiteral("Hi")));
  window.setFocusPolicy(Qt::StrongFocus);
  window.setFocus(Qt::PopupFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), &window);
  EXPECT_EQ(commits, 0);

  // Each key goes where the application sends keys now.
  for (const Qt::Key key : {Qt::Key_Y, Qt::Key_O}) QTest::keyClick(QApplication::focusWidget(), key);
  EXPECT_EQ(draft, QStringLiteral("Hiyo"));
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_EQ(commits + cancels, 0);
}

// A real popup menu opened and closed over the edit, then typing where the keys now go.
TEST_F(SignEditorTest, TypingGoesOnAfterAMenuOpenedAndClosed) {
  ASSERT_NO_FATAL_FAILURE(start(QStringLiteral("Hi")));
  for (const bool choose : {false, true}) {
    SCOPED_TRACE(choose ? "an item chosen" : "closed with Escape");
    QMenu menu(&window);
    QAction* item = menu.addAction(QStringLiteral("Item"));
    int chosen = 0;
    QObject::connect(item, &QAction::triggered, [&] { ++chosen; });
    menu.popup(window.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    if (choose) {
      QTest::keyClick(&menu, Qt::Key_Down);
      QTest::keyClick(&menu, Qt::Key_Return);
    } else {
      QTest::keyClick(&menu, Qt::Key_Escape);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu.isVisible(); }));
    EXPECT_EQ(chosen, choose ? 1 : 0);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    QTest::keyClicks(focus, QStringLiteral("x"));
  }
  EXPECT_EQ(draft, QStringLiteral("Hixx"));
  EXPECT_EQ(commits + cancels, 0);
  EXPECT_FALSE(editor->isEnding());
}

}  // namespace
}  // namespace lumivane
