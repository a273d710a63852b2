#include "text/text_bitmap.h"

#include "text/text_layout.h"
#include "text/text_mask.h"
#include "text_mask_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace lumivane {
namespace {

class TextBitmapScratchTest : public testing::PinnedFontsTest {};

TEST_F(TextBitmapScratchTest, ThreadsKeepScratchForCommentsButNotForHugeTexts) {
  // On a thread of its own, as a pool thread of the comment feed: it starts with none.
  std::int64_t afterComment = -1;
  std::int64_t afterHugeText = -1;
  std::int64_t afterNextComment = -1;
  std::thread worker([&] {
    const FontSelection& font = FontSelection::systemHeavy();
    auto comment = [&] {
      return TextMask::rasterizeFitted(QString::fromUtf16(u"Great stream! \U0001F389 GG!"), false, font, true, {},
                                       QSizeF(4096, 96), 3.6, 1);
    };
    if (!comment()) return;
    afterComment = TextBitmap::retainedScratchBytes();
    // About 3000 × 1200 pixels: 14 MiB.
    if (!TextMask::rasterizeAtPointSize(QStringLiteral("Lights"), font, std::nullopt, 1000, false, false, {})) {
      return;
    }
    afterHugeText = TextBitmap::retainedScratchBytes();
    if (!comment()) return;
    afterNextComment = TextBitmap::retainedScratchBytes();
  });
  worker.join();
  ASSERT_GE(afterNextComment, 0) << "a text gave no mask";
  // The comment's bitmaps stay for the next comment.
  EXPECT_GT(afterComment, 0);
  EXPECT_LE(afterComment, TextBitmap::kMaxScratchBytesPerThread);
  // The huge text's go, and the comment's memory is not given up for them.
  EXPECT_EQ(afterHugeText, afterComment);
  EXPECT_EQ(afterNextComment, afterComment);
}

TEST_F(TextBitmapScratchTest, GlyphsCutByTheTopLeftCornerDrawOnlyTheirVisiblePart) {
  // Lines set above the top edge and left of x = 0: each glyph is cut on two sides, and
  // its first drawn row is the bitmap's first row.
  const auto layout = layOutText(QStringLiteral("WM"), testing::namedSelection("DejaVuSans").font(40));
  ASSERT_TRUE(layout->valid);
  for (const QPointF point : {QPointF(-7, -12), QPointF(-20.5, -20), QPointF(-1, -30)}) {
    auto cut = TextBitmap::make(16, 16);
    // The same drawing, whole, in a larger bitmap: the cut one must be its corner exactly.
    auto whole = TextBitmap::make(64, 64);
    ASSERT_TRUE(cut && whole);
    cut->drawLayout(*layout, point, TextForeground::white);
    whole->drawLayout(*layout, point + QPointF(32, 48), TextForeground::white);
    QByteArray corner;
    for (int y = 48; y < 64; ++y) corner += whole->bytes().mid((y * 64 + 32) * 4, 16 * 4);
    EXPECT_EQ(cut->bytes(), corner) << "at " << point.x() << ", " << point.y();
    EXPECT_TRUE(std::any_of(corner.begin(), corner.end(), [](char b) { return b != 0; }))
        << "no ink at " << point.x() << ", " << point.y();
  }
}

}  // namespace
}  // namespace lumivane
