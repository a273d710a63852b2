/*
 * Follows a text mask into the renderer and checks the summed tables that the board reads its ink
 * and emoji from. Masks arrive in three ways: as an override, rasterised during a rebuild, or
 * prepared ahead of one. The expected values come from running the summing functions or
 * rasterisers directly, or from a second renderer, so the tests check which mask was chosen and
 * uploaded, not the arithmetic of the sums. A board without text has null sums and a text size of
 * 1 × 1.
 */
#include "board_test_support.h"
#include "model/board/grid_layout.h"
#include "platform/fonts/pinned_fonts.h"
#include "render/board/board_renderer.h"
#include "text/ink_sums.h"
#include "text/text_mask.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

const bool kFontsPinned = testing::pinTestFonts().ok;

using Identity = BoardRenderer::TextMaskIdentity;

// The byte counts are given apart from the size, so a mask can contradict itself, as the identity
// and unusable-mask tests need. The bytes are all zero, so masks differ only in their counts.
TextMask maskOf(std::int64_t generation, int width, int height, qsizetype pixelBytes, qsizetype emojiBytes) {
  TextMask mask;
  mask.generation = generation;
  mask.size = QSize(width, height);
  mask.bytesPerRow = 4 * width;
  mask.pixels = QByteArray(pixelBytes, '\0');
  mask.emojiPixels = QByteArray(emojiBytes, '\0');
  return mask;
}

TEST(TextMaskIdentityTest, MasksThatDifferInAnyCountHaveDifferentIdentities) {
  // 2 × 3 pixels at 4 bytes each make 24 bytes in both layers, so the base itself is consistent.
  const TextMask base = maskOf(1, 2, 3, 24, 24);
  struct Case {
    const char* what;
    TextMask other;
  };
  // The first five cases change one count each. The others keep the exclusive or of all counts at
  // the base's value: 1^2^3 is 0, as is 3^2^1, and two equal byte counts cancel whether they are
  // 24 and 24 or 0 and 0.
  const Case cases[] = {
      {"generation", maskOf(2, 2, 3, 24, 24)},
      {"width", maskOf(1, 3, 3, 24, 24)},
      {"height", maskOf(1, 2, 4, 24, 24)},
      {"pixel bytes", maskOf(1, 2, 3, 32, 24)},
      {"emoji bytes", maskOf(1, 2, 3, 24, 32)},
      // Folded together by exclusive or these collide with the base: 1^2 == 2^1, and so on.
      {"generation and width swapped", maskOf(2, 1, 3, 24, 24)},
      {"width and height swapped", maskOf(1, 3, 2, 24, 24)},
      {"pixel and emoji bytes swapped", maskOf(1, 2, 3, 0, 0)},
      {"successive editor masks", maskOf(3, 2, 1, 24, 24)},
  };
  const Identity identity = BoardRenderer::textMaskIdentity(base);
  // A second mask with the same counts must give the same identity, so the identity cannot depend
  // on where the mask lives.
  EXPECT_EQ(identity, BoardRenderer::textMaskIdentity(maskOf(1, 2, 3, 24, 24)));
  for (const Case& c : cases) {
    EXPECT_NE(BoardRenderer::textMaskIdentity(c.other), identity) << c.what;
  }
}

class TextTexturesTest : public ::testing::Test {
 protected:
  std::shared_ptr<gpu::NullDevice> device_ = std::make_shared<gpu::NullDevice>();
  // Declared after device_, because members are initialised in order and this one is built from
  // it.
  BoardRenderer renderer_{device_};
};

TEST_F(TextTexturesTest, AnOverrideMaskBecomesTheInkAndEmojiSums) {
  TextMask mask = testing::blockTextMask(QSize(6, 4), QRect(1, 1, 2, 2));
  // One byte that is not zero is enough to make the emoji layer count; with a blank layer
  // emojiSums() would stay null and the check below would stop the test.
  mask.emojiPixels[0] = 0x7F;
  renderer_.applyTextMaskOverride(mask);
  ASSERT_NE(renderer_.inkSums(), nullptr);
  ASSERT_NE(renderer_.emojiSums(), nullptr);
  EXPECT_EQ(renderer_.textSize(), QSizeF(6, 4));
  EXPECT_EQ(renderer_.inkSums()->readUnsignedIntegers(), summedInk(mask.pixels, mask.size, mask.bytesPerRow));
  EXPECT_EQ(renderer_.emojiSums()->readUnsignedIntegers(),
            summedColours(mask.emojiPixels, mask.size, mask.bytesPerRow));
}

TEST_F(TextTexturesTest, AnUnusableMaskLeavesTheBoardWithoutText) {
  renderer_.applyTextMaskOverride(testing::blockTextMask(QSize(6, 4), QRect(1, 1, 2, 2)));
  ASSERT_NE(renderer_.inkSums(), nullptr);
  struct Case {
    const char* what;
    TextMask mask;
  };
  TextMask shortPixels = testing::blockTextMask(QSize(6, 4), QRect(0, 0, 1, 1));
  // Four bytes are one pixel, so the ink ends just short of what the size promises. The emoji case
  // below is short by a single byte.
  shortPixels.pixels.chop(4);
  TextMask shortEmoji = testing::blockTextMask(QSize(6, 4), QRect(0, 0, 1, 1));
  shortEmoji.emojiPixels.chop(1);
  TextMask empty;
  // One pixel past the widest texture the device allows. Its layers are empty as well, so no large
  // buffer has to be made for the case.
  TextMask huge = maskOf(0, gpu::NullDevice::kMaxTextureSide + 1, 1, 0, 0);
  const Case cases[] = {{"pixels end early", shortPixels},
                        {"emoji pixels end early", shortEmoji},
                        {"no size", empty},
                        {"wider than a texture", huge}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A usable mask goes in before each bad one. Otherwise the null sums left by the previous case
    // would satisfy the checks even if the bad mask were simply ignored.
    renderer_.applyTextMaskOverride(testing::blockTextMask(QSize(6, 4), QRect(1, 1, 2, 2)));
    renderer_.applyTextMaskOverride(c.mask);
    EXPECT_EQ(renderer_.inkSums(), nullptr);
    EXPECT_EQ(renderer_.emojiSums(), nullptr);
    EXPECT_EQ(renderer_.textSize(), QSizeF(1, 1));
  }
}

TEST_F(TextTexturesTest, AMaskWithoutEmojiBytesHasNoEmojiSums) {
  TextMask mask = testing::blockTextMask(QSize(6, 4), QRect(1, 1, 2, 2));
  // An emoji layer with no bytes is accepted and the ink is kept, unlike one that is merely too
  // short, which costs the board all its text.
  mask.emojiPixels.clear();
  renderer_.applyTextMaskOverride(mask);
  EXPECT_NE(renderer_.inkSums(), nullptr);
  EXPECT_EQ(renderer_.emojiSums(), nullptr);
}

TEST_F(TextTexturesTest, AMaskWhoseEmojiBytesAreAllZeroHasNoEmojiSums) {
  // The usual message: its emoji layer is blank, and the board reads no emoji from it.
  TextMask mask = testing::blockTextMask(QSize(6, 4), QRect(1, 1, 2, 2));
  renderer_.applyTextMaskOverride(mask);
  EXPECT_NE(renderer_.inkSums(), nullptr);
  EXPECT_EQ(renderer_.emojiSums(), nullptr);
  // One coloured pixel, even the last, makes it an emoji layer again.
  mask.emojiPixels[mask.emojiPixels.size() - 1] = 0x40;
  renderer_.applyTextMaskOverride(mask);
  EXPECT_NE(renderer_.emojiSums(), nullptr);
}

TEST_F(TextTexturesTest, TheMessageGoesToTheRasteriserItsLayoutAsksFor) {
  ASSERT_TRUE(kFontsPinned);
  const QString message = QStringLiteral("AB");
  const auto& font = FontSelection::systemHeavy();
  // The two lambdas call the rasterisers directly with the arguments the renderer should pass on.
  // The still flag and the field vary by case, and both must match or the sums will differ.
  const auto fitted = [&](bool still, QSizeF field) {
    return TextMask::rasterizeFitted(message, still, font, false, {}, field, 1, 1);
  };
  const auto vertical = [&](bool still, QSizeF field) {
    return TextMask::rasterizeVertical(message, still, font, std::nullopt, field, 1, 1, std::nullopt, false, false, {});
  };
  struct Case {
    const char* what;
    PlaybackMode mode;
    ScrollAxis axis;
    bool tate;
    QSizeF field;
    std::optional<TextMask> expected;
  };
  using Mode = PlaybackMode;
  using Axis = ScrollAxis;
  // Scrolling text follows the axis and ignores the tate flag, even on a portrait field. Still
  // text ignores the axis: it is set vertically when tate is allowed and the field is no wider
  // than it is tall. The fields 200 × 200 and 401 × 400 sit on either side of that limit, so a
  // square counts as portrait.
  const Case cases[] = {
      {"scrolling across", Mode::scrolling, Axis::horizontal, true, QSizeF(200, 400), fitted(false, QSizeF(200, 400))},
      {"scrolling down", Mode::scrolling, Axis::vertical, false, QSizeF(400, 200), vertical(false, QSizeF(400, 200))},
      {"still, portrait, tate allowed", Mode::still, Axis::horizontal, true, QSizeF(200, 200),
       vertical(true, QSizeF(200, 200))},
      {"still, portrait, no tate", Mode::still, Axis::horizontal, false, QSizeF(200, 400),
       fitted(true, QSizeF(200, 400))},
      {"still, landscape, tate allowed", Mode::still, Axis::vertical, true, QSizeF(401, 400),
       fitted(true, QSizeF(401, 400))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.expected);
    renderer_.rebuildTextTextures(message, c.mode, c.axis, c.tate, font, c.field.width(), c.field.height(), 1);
    ASSERT_NE(renderer_.inkSums(), nullptr);
    EXPECT_EQ(renderer_.textSize(), QSizeF(c.expected->size));
    EXPECT_EQ(renderer_.inkSums()->readUnsignedIntegers(),
              summedInk(c.expected->pixels, c.expected->size, c.expected->bytesPerRow));
  }
  // The last case left text on the renderer, so this shows that an empty message clears it rather
  // than keeping the old sums.
  renderer_.rebuildTextTextures(QString(), Mode::still, Axis::horizontal, false, font, 200, 100, 1);
  EXPECT_EQ(renderer_.inkSums(), nullptr);
  EXPECT_EQ(renderer_.emojiSums(), nullptr);
  EXPECT_EQ(renderer_.textSize(), QSizeF(1, 1));
}

// A mask prepared on a thread of its own stands in for the one the next rebuild would rasterise
// only when that rebuild asks for the same text on the same cells: small text is fitted to the
// cells, so a mask for other cells, like one for another message, must not reach the board.
TEST_F(TextTexturesTest, APreparedMaskServesOnlyARebuildOfTheSameTextOnTheSameCells) {
  ASSERT_TRUE(kFontsPinned);
  const auto& font = FontSelection::systemHeavy();
  const QSizeF field(120, 24);  // six rows of cells at pitch 4: the text is fitted to them
  struct Text {
    QString message;
    GridLayout grid;
  };
  const Text prepared{QStringLiteral("Gate 5"), GridLayout::forField(field, 4)};
  // The ink sums of `text` rasterised by a renderer that prepared nothing.
  const auto sumsOf = [&](BoardRenderer& renderer, const Text& text) {
    // The grid has to be set before the rebuild, because small text is fitted to the cells the
    // renderer knows at that moment.
    renderer.setGrid(text.grid);
    renderer.rebuildTextTextures(text.message, PlaybackMode::scrolling, ScrollAxis::horizontal, false, font,
                                 field.width(), field.height(), 1);
    EXPECT_NE(renderer.inkSums(), nullptr);
    // An empty result stands for missing sums, and the caller's check that the expected sums are
    // not empty keeps two failures from passing as a match.
    return renderer.inkSums() ? renderer.inkSums()->readUnsignedIntegers() : std::vector<std::uint32_t>{};
  };
  struct Case {
    const char* what;
    Text rebuilt;
  };
  // Only the first case may use the prepared mask. The second differs in its text alone and the
  // third in its cells alone: at pitch 3 the height of 24 points holds eight rows instead of six.
  const Case cases[] = {
      {"the same text on the same cells", prepared},
      {"another message", {QStringLiteral("Exit 3"), prepared.grid}},
      {"smaller cells", {prepared.message, GridLayout::forField(field, 3)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoardRenderer unprepared(device_);
    const std::vector<std::uint32_t> expected = sumsOf(unprepared, c.rebuilt);
    ASSERT_FALSE(expected.empty());
    // A new renderer for each case, so a mask prepared or text built for one cannot affect the
    // next.
    BoardRenderer renderer(device_);
    renderer.prepareTextTextures(prepared.message, PlaybackMode::scrolling, ScrollAxis::horizontal, false, font, field,
                                 1, prepared.grid);
    EXPECT_EQ(sumsOf(renderer, c.rebuilt), expected);
    EXPECT_EQ(renderer.textSize(), unprepared.textSize());
  }
}

}  // namespace
}  // namespace lumivane
