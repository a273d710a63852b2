#include "ui/editor/editor_ink.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

const QRectF kBounds(0, 0, 512, 256);

// "ab cd" with one 32 × 64 glyph per letter on one line, 64 points apart from x = 64.
EditorTextGeometry lettersGeometry() {
  TextMask mask;
  mask.size = QSize(512, 256);
  for (int i = 0; i < 4; ++i) {
    const float left = static_cast<float>(64 + 64 * i) / 512;
    mask.paintClusters.push_back({{left, 0.25f, left + 32.0f / 512, 0.5f}, {}});
    mask.paintClusterSources.push_back(i);
  }
  return EditorTextGeometry(mask, QStringLiteral("ab cd"), kBounds.size());
}

TEST(EditSparks, BurstOverEachInsertedGlyphAndFadeAfterTheirLifetime) {
  const EditorTextGeometry geometry = lettersGeometry();
  EditSparks sparks;
  sparks.ignite(geometry, {1, 3}, 100);  // "b", the space, "c"
  ASSERT_EQ(sparks.live().size(), 20u);
  EXPECT_EQ(std::vector<EditSpark>(sparks.live().begin(), sparks.live().begin() + 10),
            EditSpark::burst(0, QRectF(128, 64, 32, 64), 100));
  EXPECT_EQ(std::vector<EditSpark>(sparks.live().begin() + 10, sparks.live().end()),
            EditSpark::burst(10, QRectF(192, 64, 32, 64), 100));

  sparks.ignite(geometry, {2, 1}, 100.25);  // only the space: nothing to burst over
  EXPECT_EQ(sparks.live().size(), 20u);
  sparks.ignite(geometry, {4, 1}, 100.25);
  EXPECT_EQ(sparks.live().back(), EditSpark::burst(20, QRectF(256, 64, 32, 64), 100.25).back());

  sparks.dropExpired(100.4375);
  EXPECT_EQ(sparks.live().size(), 30u);
  sparks.dropExpired(100.5);  // the first two bursts are 0.5 s old
  EXPECT_EQ(sparks.live().size(), 10u);
  sparks.dropExpired(50);  // sparks born later stay
  EXPECT_EQ(sparks.live().size(), 10u);
}

TEST(EditorInk, ShowsTheCaretOnlyWhenShownAndNothingIsSelected) {
  const EditorTextGeometry geometry = lettersGeometry();
  const QString text = QStringLiteral("ab cd");
  struct Case {
    TextRange selection;
    bool caretShown;
    bool hasCaret;
    std::size_t selectionRects;
  };
  const Case cases[] = {
      {{2, 0}, true, true, 0},  {{2, 0}, false, false, 0},  // blink off, or the editor lost the keyboard
      {{0, 4}, true, false, 1}, {{0, 4}, false, false, 1},  // a selection ignores the blink
      {{2, 1}, true, false, 0},                             // only a space: nothing to wash
  };
  for (const Case& c : cases) {
    const EditInk ink = editInkOf(geometry, {text, kBounds, c.selection, std::nullopt, c.caretShown}, {});
    EXPECT_EQ(ink.caret.has_value(), c.hasCaret) << c.selection.location << "+" << c.selection.length;
    EXPECT_EQ(ink.selection.size(), c.selectionRects) << c.selection.location << "+" << c.selection.length;
    if (!c.hasCaret) {
      EXPECT_EQ(ink.caretAnchor, CaretAnchor::Free);
    }
  }

  const EditInk caret = editInkOf(geometry, {text, kBounds, {2, 0}, TextRange{3, 2}, true}, {});
  EXPECT_EQ(*caret.caret, QRectF(159, 64, 2, 64));  // after "b"
  EXPECT_EQ(caret.caretAnchor, CaretAnchor::Follows);
  EXPECT_EQ(caret.marked, (std::vector<QRectF>{QRectF(192, 64, 96, 64)}));
}

}  // namespace
}  // namespace lumivane
