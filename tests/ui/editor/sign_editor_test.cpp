#include "ui/editor/sign_editor.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

const QSizeF kField(256, 64);

// Glyph k of the visible characters at x = 20k + 2, 16 points wide, so every edge is distinct.
QRectF glyphRect(int k) { return QRectF(20 * k + 2, 20, 16, 20); }

// Lays the text out as one row of equal glyphs, one cluster per visible character, in a mask
// that fills the field.
std::shared_ptr<const DanmakuTextMask> rasteriseInRow(const RasterRequest& request, const CancellationCheck&) {
  auto mask = std::make_shared<DanmakuTextMask>();
  mask->size = request.parameters.size.toSize();
  mask->bytesPerRow = 4 * mask->size.width();
  const auto w = static_cast<float>(mask->size.width());
  const auto h = static_cast<float>(mask->size.height());
  int k = 0;
  for (const QChar c : request.text) {
    if (c.isSpace()) continue;
    const QRectF r = glyphRect(k);
    LEDTextPaintCluster cluster;
    cluster.bounds = {static_cast<float>(r.left()) / w, static_cast<float>(r.top()) / h,
                      static_cast<float>(r.right()) / w, static_cast<float>(r.bottom()) / h};
    mask->paintClusters.push_back(cluster);
    mask->paintClusterSources.push_back(k++);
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
    setup.writeText = [this](const QString& t) { draft = t; };
    setup.raster.size = kField;
    setup.mirrored = mirrored;
    setup.rasteriser = rasteriseInRow;
    setup.onCommit = [this] { ++commits; };
    setup.onCancel = [this] { ++cancels; };
    setup.onMask = [this](std::shared_ptr<const DanmakuTextMask> mask) { lastMask = std::move(mask); };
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

  QWidget window;
  SignEditor* editor = nullptr;
  QPushButton* other = nullptr;
  QString draft;
  std::shared_ptr<const DanmakuTextMask> lastMask;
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

}  // namespace
}  // namespace lumivane
