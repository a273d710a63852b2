#include "audience/audience_comment_masks.h"

#include "audience_feed_fixture.h"
#include "platform/fonts/pinned_fonts.h"

namespace lumivane {
namespace {

// Mask sizes depend on the fonts: pin them before fontconfig starts.
const bool kFontsPinned = testing::pinTestFonts().ok;

class AudienceCommentMasksTest : public testing::AudienceFeedTest {
 protected:
  void SetUp() override {
    AudienceFeedTest::SetUp();
    ASSERT_TRUE(kFontsPinned) << "the pinned font files are missing";
  }
};

TEST_F(AudienceCommentMasksTest, CommentsAreRenderedInBothFontsOffTheMainThread) {
  const AudienceCommentMasks masks = renderAudienceCommentMasks(QStringLiteral("Great stream! 🎉 GG"));
  ASSERT_TRUE(masks.overlay && masks.sign);
  for (const auto& mask : {masks.overlay, masks.sign}) {
    EXPECT_GT(mask->size.width(), mask->size.height());
    EXPECT_LE(mask->size.height(), 96);
    EXPECT_EQ(mask->emojiPixels.size(), mask->pixels.size());
  }
  EXPECT_FALSE(renderAudienceCommentMasks(QString()).overlay);

  // The feed's own rendering: a work item on the pool, stored back on the main thread.
  render_ = renderAudienceCommentMasks;
  AudienceCommentFeed& feed = makeFeed();
  receiveAll({"Hello!"});
  ASSERT_EQ(feed.active().size(), 1u);
  const auto& comment = *feed.active()[0];
  ASSERT_TRUE(comment.overlayMask && comment.signMask);
  const auto aspect = [](const TextMask& mask) { return static_cast<double>(mask.size.width()) / mask.size.height(); };
  EXPECT_DOUBLE_EQ(comment.aspect, std::max(aspect(*comment.overlayMask), aspect(*comment.signMask)));
}

}  // namespace
}  // namespace lumivane
