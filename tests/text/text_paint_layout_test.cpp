/*
 * Drives TextPaintLayout::prepare with placed runs in pinned fonts and checks the two outputs that
 * must agree: a list of clusters in text order and a pixel map that names the owning cluster. A
 * cluster's position in the list plus one is its identifier in the map, and zero marks bare
 * canvas. Cluster bounds are fractions of the canvas, so the tests scale them back to pixels
 * before comparing them with map positions. The last tests cover refused canvases, cancellation
 * and the separate measure call.
 */
#include "text/text_paint_layout.h"

#include "text_mask_test_support.h"

#include <gtest/gtest.h>

#include <set>

namespace lumivane {
namespace {

using testing::identifierAt;
using testing::namedSelection;

constexpr double kCanvasWidth = 400;
constexpr double kCanvasHeight = 60;
// Must equal the two constants above: prepare receives those, while the scans below use this size
// as the row stride of the resulting map. If they differed, pixelAt would read the wrong pixels or
// run past the end of the bytes.
const QSize kCanvas(400, 60);

class TextPaintLayoutTest : public testing::PinnedFontsTest {
 protected:
  static PlacedTextRun run(const char16_t* text, QPointF point = QPointF(2, 2), double pointSize = 30) {
    return {{QString::fromUtf16(text), namedSelection("DejaVuSans").font(pointSize), TextForeground::white}, point};
  }

  // Fixes the canvas and a zero offset. Tests that need another canvas size or a cropped origin
  // call TextPaintLayout::prepare directly.
  static std::optional<TextPaintLayout::Prepared> prepare(const std::vector<PlacedTextRun>& runs,
                                                          bool colorGlyphs = false, bool identifiers = true,
                                                          const CancellationCheck& cancel = {}) {
    return TextPaintLayout::prepare(runs, colorGlyphs, identifiers, cancel, kCanvasWidth, kCanvasHeight, 0, 0);
  }

  // The set includes 0 when some pixel is unmarked, so a map with n visible clusters on a partly
  // empty canvas gives n + 1 values.
  static std::set<int> identifiersInMap(const QByteArray& map) {
    std::set<int> found;
    for (int y = 0; y < kCanvas.height(); ++y) {
      for (int x = 0; x < kCanvas.width(); ++x) found.insert(identifierAt(map, kCanvas, x, y));
    }
    return found;
  }
};

TEST_F(TextPaintLayoutTest, VisibleCharactersBecomeNumberedClusters) {
  const auto prepared = prepare({run(u"Hi there")});
  ASSERT_TRUE(prepared);
  ASSERT_EQ(prepared->clusters.size(), 7u);  // the space is no cluster
  EXPECT_EQ(prepared->sources, (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 6}));
  // Parentheses matter here: this is seven zeros, one per cluster, because all of them come from
  // run 0. Braces would build the two-element list {7, 0}.
  EXPECT_EQ(prepared->placementIndices, std::vector<std::int64_t>(7, 0));
  EXPECT_EQ(identifiersInMap(prepared->identifiers), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));

  for (std::size_t i = 0; i < prepared->clusters.size(); ++i) {
    SCOPED_TRACE(i);
    const TextPaintCluster& cluster = prepared->clusters[i];
    // The first component repeats the cluster's index as a float. It counts from 0, unlike the
    // map's identifier, which is one higher.
    EXPECT_EQ(cluster.info, (Float4{static_cast<float>(i), 0, 0, 0}));
    EXPECT_LT(cluster.bounds[0], cluster.bounds[2]);
    EXPECT_LT(cluster.bounds[1], cluster.bounds[3]);
    if (i > 0) {
      EXPECT_GT(cluster.bounds[0], prepared->clusters[i - 1].bounds[0]);  // left to right
    }
    // Every pixel of the cluster's identifier lies in its ink rectangle.
    const int identifier = static_cast<int>(i) + 1;
    for (int y = 0; y < kCanvas.height(); ++y) {
      for (int x = 0; x < kCanvas.width(); ++x) {
        if (identifierAt(prepared->identifiers, kCanvas, x, y) != identifier) continue;
        // A pixel covers x to x + 1, so one that an edge cuts through is accepted. With a left
        // edge at 10.4, pixel 10 passes because 11 ≥ 10.4, and pixel 9 fails because 10 < 10.4.
        EXPECT_GE(x + 1, cluster.bounds[0] * kCanvasWidth);
        EXPECT_LE(x, cluster.bounds[2] * kCanvasWidth);
        EXPECT_GE(y + 1, cluster.bounds[1] * kCanvasHeight);
        EXPECT_LE(y, cluster.bounds[3] * kCanvasHeight);
      }
    }
  }
  // Map pixels are exact: blue 0 and alpha 255 wherever an identifier is.
  for (qsizetype i = 0; i < prepared->identifiers.size(); i += 4) {
    // Bytes are stored blue, green, red, alpha, so the identifier sits at offsets 1 and 2. The
    // alpha is cast below because a plain char may be signed and would then read 255 as -1.
    const bool marked = prepared->identifiers[i + 1] != 0 || prepared->identifiers[i + 2] != 0;
    EXPECT_EQ(prepared->identifiers[i], 0);
    EXPECT_EQ(static_cast<std::uint8_t>(prepared->identifiers[i + 3]), marked ? 255 : 0);
  }
}

TEST_F(TextPaintLayoutTest, MixedScriptsGetOneClusterPerCharacter) {
  // Latin and Cyrillic in Inter, the Arabic letters (joined) from a fallback face.
  const std::vector<PlacedTextRun> runs{{{QString::fromUtf16(u"Hi \u0645\u0631\u062D\u0628\u0627 \u043C\u0438\u0440"),
                                          namedSelection("Inter").font(30), TextForeground::white},
                                         QPointF(2, 2)}};
  const auto prepared = prepare(runs);
  ASSERT_TRUE(prepared);
  // Two Latin, five Arabic and three Cyrillic letters make ten, with no cluster for either space.
  // The map then holds ten identifiers and the background's 0.
  EXPECT_EQ(prepared->clusters.size(), 10u);
  EXPECT_EQ(identifiersInMap(prepared->identifiers).size(), 11u);
}

TEST_F(TextPaintLayoutTest, RightToLeftClustersKeepTheirCharacters) {
  // "שלום 123": drawn as "123 םולש", but clusters and identifiers still follow the text.
  const auto prepared = prepare({run(u"\u05E9\u05DC\u05D5\u05DD 123")});
  ASSERT_TRUE(prepared);
  ASSERT_EQ(prepared->clusters.size(), 7u);
  EXPECT_EQ(prepared->sources, (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 6}));
  // Clusters of the digits, then of the Hebrew letters from last to first, left to right.
  const std::size_t leftToRight[] = {4, 5, 6, 3, 2, 1, 0};
  for (std::size_t i = 1; i < std::size(leftToRight); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(prepared->clusters[leftToRight[i]].bounds[0], prepared->clusters[leftToRight[i - 1]].bounds[0]);
  }
  // Each identifier marks the pixels of its own character's glyph.
  for (std::size_t i = 0; i < prepared->clusters.size(); ++i) {
    SCOPED_TRACE(i);
    const Float4& bounds = prepared->clusters[i].bounds;
    const int identifier = static_cast<int>(i) + 1;
    // Counts the matches because the bounds checks run only on matching pixels: an identifier
    // absent from the map would otherwise pass unnoticed.
    int marked = 0;
    for (int y = 0; y < kCanvas.height(); ++y) {
      for (int x = 0; x < kCanvas.width(); ++x) {
        if (identifierAt(prepared->identifiers, kCanvas, x, y) != identifier) continue;
        ++marked;
        EXPECT_GE(x + 1, bounds[0] * kCanvasWidth);
        EXPECT_LE(x, bounds[2] * kCanvasWidth);
      }
    }
    EXPECT_GT(marked, 0);
  }
}

TEST_F(TextPaintLayoutTest, SpacesOnlyGiveNoClustersAndABlankMap) {
  const auto prepared = prepare({run(u"   \n  ")});
  ASSERT_TRUE(prepared);
  EXPECT_TRUE(prepared->clusters.empty());
  // A requested map keeps its full canvas size even when nothing is drawn. It is empty only when
  // identifiers are turned off.
  EXPECT_EQ(prepared->identifiers.size(), 400 * 60 * 4);
  EXPECT_TRUE(testing::allZero(prepared->identifiers));
}

TEST_F(TextPaintLayoutTest, EmojiTakePartOnlyWithColorGlyphs) {
  const auto withoutColor = prepare({run(u"A\U0001F600B")});
  ASSERT_TRUE(withoutColor);
  // The emoji has no cluster but still counts as a visible character.
  EXPECT_EQ(withoutColor->sources, (std::vector<std::int64_t>{0, 2}));

  const auto withColor = prepare({run(u"A\U0001F600B")}, true);
  ASSERT_TRUE(withColor);
  EXPECT_EQ(withColor->sources, (std::vector<std::int64_t>{0, 1, 2}));
  // The emoji is marked as a solid box of its identifier.
  const TextPaintCluster& emoji = withColor->clusters[1];
  // Averaging the two edges gives the middle as a fraction of the canvas, which is then scaled to
  // a pixel. The middle must be marked whatever the emoji's shape, since the whole box is filled;
  // identifier 2 belongs to cluster index 1.
  const int centreX = static_cast<int>((emoji.bounds[0] + emoji.bounds[2]) / 2 * kCanvasWidth);
  const int centreY = static_cast<int>((emoji.bounds[1] + emoji.bounds[3]) / 2 * kCanvasHeight);
  EXPECT_EQ(identifierAt(withColor->identifiers, kCanvas, centreX, centreY), 2);
}

TEST_F(TextPaintLayoutTest, ClustersContinueAcrossRuns) {
  // The run with only a space separates the two numberings. It still takes placement index 1, so B
  // reports placement 2, but it adds no visible character, so B's source is 1.
  const auto prepared = prepare({run(u"A", QPointF(2, 2)), run(u" ", QPointF(40, 2)), run(u"B", QPointF(80, 2))});
  ASSERT_TRUE(prepared);
  ASSERT_EQ(prepared->clusters.size(), 2u);
  EXPECT_EQ(prepared->placementIndices, (std::vector<std::int64_t>{0, 2}));
  EXPECT_EQ(prepared->sources, (std::vector<std::int64_t>{0, 1}));
  EXPECT_EQ(prepared->clusters[1].info[0], 1.0f);
  EXPECT_GT(prepared->clusters[1].bounds[0] * kCanvasWidth, 80);
}

TEST_F(TextPaintLayoutTest, OffsetMovesClustersWithACroppedCanvas) {
  const auto whole = prepare({run(u"A", QPointF(20, 10))}, false, false);
  const auto cropped =
      TextPaintLayout::prepare({run(u"A", QPointF(20, 10))}, false, false, {}, kCanvasWidth, kCanvasHeight, 10, 5);
  ASSERT_TRUE(whole && cropped);
  EXPECT_TRUE(cropped->identifiers.isEmpty());
  // Both calls use the same canvas size, so scaling back to pixels leaves the offset as the only
  // difference: 10 to the left here and 5 up on the next line.
  EXPECT_FLOAT_EQ(cropped->clusters[0].bounds[0] * kCanvasWidth, whole->clusters[0].bounds[0] * kCanvasWidth - 10);
  EXPECT_FLOAT_EQ(cropped->clusters[0].bounds[1] * kCanvasHeight, whole->clusters[0].bounds[1] * kCanvasHeight - 5);
}

TEST_F(TextPaintLayoutTest, IdentifiersBeyond255CarryIntoGreen) {
  // 300 narrow characters on a wide canvas: cluster 255 has identifier 256.
  QString text(300, u'l');
  const std::vector<PlacedTextRun> runs{
      {{text, namedSelection("DejaVuSans").font(10), TextForeground::white}, QPointF(2, 2)}};
  const auto prepared = TextPaintLayout::prepare(runs, false, true, {}, 1200, 20, 0, 0);
  ASSERT_TRUE(prepared);
  ASSERT_EQ(prepared->clusters.size(), 300u);
  const TextPaintCluster& cluster = prepared->clusters[255];
  const QSize canvas(1200, 20);
  bool found = false;
  for (int y = 0; y < 20 && !found; ++y) {
    // Only the columns within the cluster's bounds are searched. The break below leaves this inner
    // loop alone, and the outer loop then stops through its test of found.
    for (int x = static_cast<int>(cluster.bounds[0] * 1200); x <= static_cast<int>(cluster.bounds[2] * 1200); ++x) {
      const std::uint8_t* pixel = testing::pixelAt(prepared->identifiers, canvas, x, y);
      // One fully opaque pixel is enough. Identifier 256 splits into red 0 and green 1, so code
      // that read red alone would take it for background.
      if (pixel[3] == 255 && identifierAt(prepared->identifiers, canvas, x, y) == 256) {
        EXPECT_EQ(pixel[2], 0);  // red
        EXPECT_EQ(pixel[1], 1);  // green
        found = true;
        break;
      }
    }
  }
  EXPECT_TRUE(found);
}

TEST_F(TextPaintLayoutTest, NoResultWithoutACanvasOrWhenCancelled) {
  EXPECT_FALSE(TextPaintLayout::prepare({run(u"A")}, false, true, {}, 0, 60, 0, 0));
  // A width above zero but below one whole pixel is refused as well.
  EXPECT_FALSE(TextPaintLayout::prepare({run(u"A")}, false, true, {}, 0.5, 60, 0, 0));
  int asked = 0;
  // The callback cancels on its first call, and the count of 1 shows that prepare stops there
  // without asking again.
  EXPECT_FALSE(prepare({run(u"A")}, false, true, [&] { return ++asked >= 1; }));
  EXPECT_EQ(asked, 1);
  // Cancelled before the identifiers of the first run.
  asked = 0;
  EXPECT_FALSE(prepare({run(u"A")}, false, true, [&] { return ++asked >= 2; }));
  // The same input with a callback that never cancels does succeed, so the two refusals above come
  // from cancellation and not from the text.
  EXPECT_TRUE(prepare({run(u"A")}, false, true, [] { return false; }));
}

TEST_F(TextPaintLayoutTest, MeasureGivesTheUsedRectangleOfAllLines) {
  const Font font = namedSelection("DejaVuSans").font(20);
  const QRectF one = TextPaintLayout::measure({QStringLiteral("Lights"), font});
  const QRectF two = TextPaintLayout::measure({QStringLiteral("Lights\n"), font});
  const QRectF wider = TextPaintLayout::measure({QStringLiteral("Lights\nLights on"), font});
  EXPECT_EQ(one.topLeft(), QPointF(0, 0));
  EXPECT_GT(one.width(), 0);
  EXPECT_DOUBLE_EQ(two.height(), 2 * one.height());  // a trailing newline adds an empty line
  EXPECT_DOUBLE_EQ(two.width(), one.width());
  EXPECT_GT(wider.width(), one.width());
  // A carriage return with a line feed counts as one break. Counted as two, it would give three
  // lines and a height above that of the two-line text.
  EXPECT_EQ(TextPaintLayout::measure({QStringLiteral("A\r\nB"), font}).height(), two.height());
}

}  // namespace
}  // namespace lumivane
