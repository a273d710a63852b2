#include "ui/editor/editor_text_geometry.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// Powers of two keep the mask's float fractions exact.
const QRectF kBounds(0, 0, 512, 256);

// A mask of `size` pixels whose clusters have the given pixel rectangles and sources.
TextMask maskOf(QSize size, const std::vector<QRectF>& rects, std::vector<std::int64_t> sources) {
  TextMask mask;
  mask.size = size;
  mask.bytesPerRow = 4 * size.width();
  const auto w = static_cast<float>(size.width());
  const auto h = static_cast<float>(size.height());
  for (const QRectF& r : rects) {
    TextPaintCluster cluster;
    cluster.bounds = {static_cast<float>(r.left()) / w, static_cast<float>(r.top()) / h,
                      static_cast<float>(r.right()) / w, static_cast<float>(r.bottom()) / h};
    mask.paintClusters.push_back(cluster);
  }
  mask.paintClusterSources = std::move(sources);
  return mask;
}

// Glyphs placed directly in field coordinates: the mask fills the field.
EditorTextGeometry geometryOf(const QString& text, const std::vector<QRectF>& glyphs) {
  std::vector<std::int64_t> sources;
  for (std::size_t i = 0; i < glyphs.size(); ++i) sources.push_back(static_cast<std::int64_t>(i));
  return EditorTextGeometry(maskOf(kBounds.size().toSize(), glyphs, sources), text, kBounds.size());
}

CaretPlacement caretAt(double x, double top, double height, CaretAnchor anchor) {
  return {QRectF(x - 1, top, 2, height), anchor};
}

const QRectF kA(100, 30, 40, 40);
const QRectF kB(160, 30, 40, 40);

TEST(EditorTextGeometry, CaretStandsOnGlyphEdgesAndSkipsSpaces) {
  const QString text = QStringLiteral("a b  ");
  const EditorTextGeometry geometry = geometryOf(text, {kA, kB});
  EXPECT_EQ(geometry.fragments(), (std::vector<TextRange>{{0, 1}, {2, 1}}));
  struct Case {
    qsizetype location;
    CaretPlacement caret;
  };
  const Case cases[] = {
      {0, caretAt(100, 30, 40, CaretAnchor::Precedes)}, {1, caretAt(140, 30, 40, CaretAnchor::Follows)},
      {2, caretAt(160, 30, 40, CaretAnchor::Precedes)}, {3, caretAt(200, 30, 40, CaretAnchor::Follows)},
      {5, caretAt(200, 30, 40, CaretAnchor::Follows)},  // after trailing spaces: by the last glyph
  };
  for (const Case& c : cases) EXPECT_EQ(geometry.caret(c.location, text, kBounds), c.caret) << c.location;
}

TEST(EditorTextGeometry, EmptyTextHasAFreeCaretInTheMiddleAtMost96PointsTall) {
  const EditorTextGeometry empty;
  EXPECT_EQ(empty.caret(0, QString(), QRectF(0, 0, 400, 300)), caretAt(200, 105, 90, CaretAnchor::Free));
  EXPECT_EQ(empty.caret(0, QString(), QRectF(0, 0, 400, 400)), caretAt(200, 152, 96, CaretAnchor::Free));
  EXPECT_EQ(empty.characterIndex(QPointF(10, 10)), 0);
  // Text whose mask has not arrived yet, or drew nothing, places the same caret.
  EXPECT_EQ(geometryOf(QStringLiteral("  "), {}).caret(2, QStringLiteral("  "), QRectF(0, 0, 400, 300)),
            caretAt(200, 105, 90, CaretAnchor::Free));
}

TEST(EditorTextGeometry, TrailingLineBreakPutsTheCaretOneLineDown) {
  // One line: the step is 1.3 line heights.
  const QString one = QStringLiteral("ab\n\n");
  EXPECT_EQ(geometryOf(one, {kA, kB}).caret(4, one, kBounds), caretAt(256, 30 + 52, 40, CaretAnchor::Precedes));
  // Two lines: the step is the distance between their tops.
  const QString two = QStringLiteral("ab\ncd\n");
  const EditorTextGeometry geometry = geometryOf(
      two, {QRectF(100, 10, 40, 40), QRectF(160, 10, 40, 40), QRectF(100, 70, 40, 40), QRectF(160, 70, 40, 30)});
  ASSERT_EQ(geometry.lines().size(), 2u);
  EXPECT_EQ(geometry.caret(6, two, kBounds), caretAt(256, 70 + 60, 40, CaretAnchor::Precedes));
  // Before the final break the caret still follows the last glyph.
  EXPECT_EQ(geometry.caret(5, two, kBounds), caretAt(200, 70, 40, CaretAnchor::Follows));
}

TEST(EditorTextGeometry, PressesMapToTheNearestGlyphEdgeOnTheNearestLine) {
  const QString text = QStringLiteral("a b\ncd");
  const EditorTextGeometry geometry = geometryOf(
      text, {QRectF(100, 10, 40, 40), QRectF(160, 10, 40, 40), QRectF(100, 70, 40, 40), QRectF(160, 70, 40, 40)});
  struct Case {
    QPointF point;
    qsizetype index;
  };
  const Case cases[] = {
      {{0, 30}, 0},                                    // left of the line: the start of its first character
      {{150, 30}, 1},                                  // as near the end of "a" as the start of "b": the earlier edge
      {{155, 30}, 2}, {{500, 30}, 3}, {{0, 1000}, 4},  // far below: the last line
      {{190, 90}, 6}, {{120, 60}, 0},                  // as far from both lines: the earlier line
  };
  for (const Case& c : cases) {
    EXPECT_EQ(geometry.characterIndex(c.point), c.index) << c.point.x() << "," << c.point.y();
  }
}

TEST(EditorTextGeometry, LinesGroupByVerticalCentres) {
  struct Case {
    double height;
    double shift;  // vertical offset of the second glyph's centre
    std::size_t lines;
  };
  const Case cases[] = {
      {4, 5, 1},
      {4, 6, 2},  // small glyphs share a line within 6 points
      {30, 14, 1},
      {30, 15, 2},  // tall ones within half their height
  };
  for (const Case& c : cases) {
    const EditorTextGeometry geometry =
        geometryOf(QStringLiteral("ab"), {QRectF(10, 50, 10, c.height), QRectF(30, 50 + c.shift, 10, c.height)});
    EXPECT_EQ(geometry.lines().size(), c.lines) << c.height << " " << c.shift;
  }
}

TEST(EditorTextGeometry, VerticalTextHasALinePerCharacter) {
  // Tate: one column, characters top to bottom.
  const QString text = QStringLiteral("あいう");
  const EditorTextGeometry geometry =
      geometryOf(text, {QRectF(180, 10, 40, 40), QRectF(180, 60, 40, 40), QRectF(180, 110, 40, 40)});
  EXPECT_EQ(geometry.lines(), (std::vector<std::vector<int>>{{0}, {1}, {2}}));
  EXPECT_EQ(geometry.characterIndex(QPointF(230, 75)), 2);  // right of the second: after it
  EXPECT_EQ(geometry.characterIndex(QPointF(170, 55)), 0);  // as near the first as the second: the first
  EXPECT_EQ(geometry.caret(1, text, kBounds), caretAt(220, 10, 40, CaretAnchor::Follows));
  EXPECT_EQ(geometry.inkRects({0, 2}), (std::vector<QRectF>{QRectF(180, 10, 40, 40), QRectF(180, 60, 40, 40)}));
}

TEST(EditorTextGeometry, InkRectsUniteEachLinesSelectedClusters) {
  const QString text = QStringLiteral("ab cd\nef");
  const EditorTextGeometry geometry =
      geometryOf(text, {QRectF(100, 10, 20, 40), QRectF(120, 15, 20, 30), QRectF(160, 10, 20, 40),
                        QRectF(180, 10, 20, 40), QRectF(100, 70, 20, 40), QRectF(120, 70, 20, 40)});
  EXPECT_EQ(geometry.inkRects({1, 4}), (std::vector<QRectF>{QRectF(120, 10, 80, 40)}));
  EXPECT_EQ(geometry.inkRects({4, 3}), (std::vector<QRectF>{QRectF(180, 10, 20, 40), QRectF(100, 70, 20, 40)}));
  EXPECT_TRUE(geometry.inkRects({2, 1}).empty());  // only a space
  EXPECT_TRUE(geometry.inkRects({3, 0}).empty());
  EXPECT_EQ(geometry.clustersIn({4, 3}), (std::vector<QRectF>{QRectF(180, 10, 20, 40), QRectF(100, 70, 20, 40)}));
}

TEST(EditorTextGeometry, ClustersComeFromTheMaskCentredInTheFieldByTheirSources) {
  // A 256 × 128 mask in a 512 × 256 field sits 128 points in and 64 down.
  const QString text = QStringLiteral("x\U0001F600 yz");
  const TextMask mask = maskOf(QSize(256, 128),
                               {QRectF(0, 0, 20, 50), QRectF(20, 0, 40, 50), QRectF(100, 50, 100, 50),
                                QRectF(0, 50, 10, 10), QRectF(10, 50, 10, 10)},
                               {2, 1, -1});  // too few sources: later clusters count by index
  const EditorTextGeometry geometry(mask, text, QSizeF(512, 256));
  // Cluster 0 draws "y" (the third visible character), cluster 1 the emoji; cluster 2's source is
  // negative, cluster 3 counts as the fourth ("z") and cluster 4 as a fifth that does not exist.
  EXPECT_EQ(geometry.fragments(), (std::vector<TextRange>{{4, 1}, {1, 2}, {5, 1}}));
  EXPECT_EQ(geometry.clusters(),
            (std::vector<QRectF>{QRectF(128, 64, 20, 50), QRectF(148, 64, 40, 50), QRectF(128, 114, 10, 10)}));
}

}  // namespace
}  // namespace lumivane
