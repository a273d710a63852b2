#include "text/text_bitmap.h"

#include "text/danmaku_text_mask.h"
#include "text_mask_test_support.h"

#include <gtest/gtest.h>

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
    const DanmakuFontSelection& font = DanmakuFontSelection::systemHeavy();
    auto comment = [&] {
      return DanmakuTextMask::rasterizeFitted(QString::fromUtf16(u"Great stream! \U0001F389 GG!"), false, font, true,
                                              {}, QSizeF(4096, 96), 3.6, 1);
    };
    if (!comment()) return;
    afterComment = TextBitmap::retainedScratchBytes();
    // About 3000 × 1200 pixels: 14 MiB.
    if (!DanmakuTextMask::rasterizeAtPointSize(QStringLiteral("Lights"), font, std::nullopt, 1000, false, false, {})) {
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

}  // namespace
}  // namespace lumivane
