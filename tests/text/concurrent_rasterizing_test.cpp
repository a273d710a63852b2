/*
 * Rasterises a fixed mix of texts and fonts once on the test's own thread, then again on three
 * threads at once, and requires equal masks. The variant number alone decides the mix, so the
 * serial run of a variant is the reference for the thread with the same number.
 */
#include "text/text_mask.h"

#include "text_mask_test_support.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace lumivane {
namespace {

using testing::namedSelection;

// What a comment feed, the message editor and a board might rasterise at the same moment:
// several fonts, fallback and colour faces, all three rasterisers.
std::vector<std::optional<TextMask>> rasterizeMix(int variant) {
  const QString texts[] = {
      QString::fromUtf16(u"Great stream! \U0001F389 GG"),
      QString::fromUtf16(u"Hi \u0645\u0631\u062D\u0628\u0627 \u043C\u0438\u0440"),
      QStringLiteral("12:34:56"),
  };
  const FontSelection fonts[] = {FontSelection::systemHeavy(), namedSelection("DejaVuSans"),
                                 namedSelection("DejaVuSansMono").withMonospacedDigits(true)};
  std::vector<std::optional<TextMask>> masks;
  for (int round = 0; round < 3; ++round) {
    // The two strides pair each text with each font once over the three variants: variant 0 takes
    // (text, font) 0-0, 1-2, 2-1 and variant 1 takes 1-1, 2-0, 0-2.
    const QString& text = texts[(variant + round) % 3];
    const FontSelection& font = fonts[(variant + 2 * round) % 3];
    masks.push_back(TextMask::rasterizeFitted(text, false, font, true, {}, QSizeF(4096, 96), 3.6, 1));
    masks.push_back(TextMask::rasterizeVertical(text, true, font, std::nullopt, QSizeF(120, 400), 1, 1, std::nullopt,
                                                true, true, {}));
    auto natural = TextMask::rasterizeAtPointSize(text, font, std::nullopt, 40 + 10 * round, true, true, {});
    // A failed result still takes its slot, so nine entries come back and indexes match between
    // runs.
    masks.push_back(natural ? std::optional<TextMask>(natural->mask) : std::nullopt);
  }
  return masks;
}

class ConcurrentRasterizingTest : public testing::PinnedFontsTest {};

TEST_F(ConcurrentRasterizingTest, ThreadsRasteriseAtOnceWithTheSameResults) {
  constexpr int kThreads = 3;
  std::vector<std::vector<std::optional<TextMask>>> expected;
  for (int variant = 0; variant < kThreads; ++variant) expected.push_back(rasterizeMix(variant));

  // Sized before the threads start: each writes only its own element and the vector never
  // reallocates, so no lock is needed. Reading waits for the joins.
  std::vector<std::vector<std::optional<TextMask>>> results(kThreads);
  std::vector<std::thread> threads;
  for (int variant = 0; variant < kThreads; ++variant) {
    threads.emplace_back([&results, variant] { results[static_cast<std::size_t>(variant)] = rasterizeMix(variant); });
  }
  for (std::thread& thread : threads) thread.join();

  for (int variant = 0; variant < kThreads; ++variant) {
    SCOPED_TRACE(variant);
    const auto& made = results[static_cast<std::size_t>(variant)];
    const auto& wanted = expected[static_cast<std::size_t>(variant)];
    ASSERT_EQ(made.size(), wanted.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
      SCOPED_TRACE(i);
      // Two missing masks would otherwise reach the dereference below.
      ASSERT_TRUE(made[i] && wanted[i]);
      EXPECT_EQ(*made[i], *wanted[i]);
    }
  }
}

}  // namespace
}  // namespace lumivane
