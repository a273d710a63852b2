// Text on the LED grid reads like a purpose-made LED font: at the cell heights where a fine
// mask averaged over each cell breaks letters up, every letter and digit lights as one whole
// shape with its counters open, and neighbouring letters never touch.
#include "platform/fonts/pinned_fonts.h"
#include "render/board_test_support.h"
#include "render/cell_levels.h"
#include "render/text_scale_for_capitals.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumivane {
namespace {

using testing::CellLevels;

const bool kFontsPinned = testing::pinTestFonts().ok;

constexpr double kPitch = 4;
const QSizeF kField(2400, 160);  // 600 × 40 cells

std::optional<double> textScaleForCapitals(int rows) { return testing::textScaleForCapitals(kField, kPitch, rows); }

// Lit cells grouped into glyphs: runs of columns holding light, separated by dark columns. For
// each glyph, its pieces of light and the dark areas its strokes enclose.
struct GlyphShapes {
  int pieces = 0;
  int counters = 0;
};

std::vector<GlyphShapes> glyphShapes(const CellLevels& cells) {
  // The lit parts join at edges and corners; dark areas only at edges, so a diagonal stroke
  // closes a counter.
  const testing::CellParts lit = testing::labelledParts(cells, true, true);
  const testing::CellParts dark = testing::labelledParts(cells, false, false);
  const std::vector<int>& litLabels = lit.partOfCell;
  const std::vector<int>& darkLabels = dark.partOfCell;
  const std::vector<bool>& darkEdges = dark.touchesEdge;

  std::vector<int> glyphOfColumn(static_cast<std::size_t>(cells.columns), -1);
  int glyphs = 0;
  bool inGlyph = false;
  for (int column = 0; column < cells.columns; ++column) {
    bool anyLit = false;
    for (int row = 0; row < cells.rows; ++row) anyLit = anyLit || cells.lit(column, row);
    if (anyLit && !inGlyph) ++glyphs;
    inGlyph = anyLit;
    if (anyLit) glyphOfColumn[static_cast<std::size_t>(column)] = glyphs - 1;
  }
  std::vector<GlyphShapes> shapes(static_cast<std::size_t>(glyphs));
  std::map<int, int> glyphOfPiece;
  std::map<int, int> glyphOfCounter;
  for (int row = 0; row < cells.rows; ++row) {
    for (int column = 0; column < cells.columns; ++column) {
      const auto index = static_cast<std::size_t>(row * cells.columns + column);
      const int glyph = glyphOfColumn[static_cast<std::size_t>(column)];
      if (litLabels[index] >= 0) glyphOfPiece.emplace(litLabels[index], glyph);
      if (darkLabels[index] >= 0 && !darkEdges[static_cast<std::size_t>(darkLabels[index])] && glyph >= 0) {
        glyphOfCounter.emplace(darkLabels[index], glyph);
      }
    }
  }
  for (const auto& [piece, glyph] : glyphOfPiece) ++shapes[static_cast<std::size_t>(glyph)].pieces;
  for (const auto& [counter, glyph] : glyphOfCounter) ++shapes[static_cast<std::size_t>(glyph)].counters;
  return shapes;
}

// Pieces of light each glyph is drawn with: the dotted letters have two.
int expectedPieces(QChar character) { return character == u'i' || character == u'j' ? 2 : 1; }

// Counters that must stay open, per glyph: at least these many enclosed dark areas.
const std::map<QChar, int> kOpenCounters{{u'0', 1}, {u'8', 2}, {u'a', 1}, {u'e', 1}, {u'B', 2},
                                         {u'A', 1}, {u'D', 1}, {u'O', 1}, {u'o', 1}};

// Lower-case letters need more rows than capitals: at 5 rows of capitals their x-height of 4
// rows leaves no room for the dots of i and j or the counters of a and e.
constexpr int kMinLowerCaseCapitals = 7;
// Counters need as many: at 5 rows an 8 has one row for each bar and counter, and may close one.
constexpr int kMinCounterCapitals = 7;

const QString kSets[] = {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
                         QStringLiteral("0123456789")};

class BoardTextLegibilityTest : public testing::GLBoardTest {
 protected:
  std::optional<CellLevels> drawn(const QString& message, double textScale) {
    return testing::drawnMessageCells(device_, message, textScale, kPitch, kField);
  }
};

TEST_F(BoardTextLegibilityTest, EveryLetterAndDigitLightsWholeWithItsCountersOpen) {
  ASSERT_TRUE(kFontsPinned);
  for (const int capitals : {5, 7, 9, 12}) {
    const std::optional<double> scale = textScaleForCapitals(capitals);
    ASSERT_TRUE(scale) << capitals << " rows";
    for (const QString& set : kSets) {
      if (set == kSets[1] && capitals < kMinLowerCaseCapitals) continue;
      SCOPED_TRACE(::testing::Message() << "capitals " << capitals << " rows, " << set.toStdString());
      QString spaced;
      for (const QChar character : set) spaced += QString(character) + u' ';
      const auto cells = drawn(spaced.trimmed(), *scale);
      ASSERT_TRUE(cells);
      EXPECT_EQ(cells->halfLit(), 0);
      const std::vector<GlyphShapes> shapes = glyphShapes(*cells);
      ASSERT_EQ(shapes.size(), static_cast<std::size_t>(set.size()));
      for (qsizetype i = 0; i < set.size(); ++i) {
        const QChar character = set[i];
        EXPECT_EQ(shapes[static_cast<std::size_t>(i)].pieces, expectedPieces(character))
            << "pieces of " << QString(character).toStdString();
        const auto counters = kOpenCounters.find(character);
        if (capitals >= kMinCounterCapitals && counters != kOpenCounters.end()) {
          EXPECT_GE(shapes[static_cast<std::size_t>(i)].counters, counters->second)
              << "counters of " << QString(character).toStdString();
        }
      }
    }
  }
}

TEST_F(BoardTextLegibilityTest, NeighbouringLettersNeverTouch) {
  ASSERT_TRUE(kFontsPinned);
  for (const int capitals : {5, 7, 9, 12}) {
    const std::optional<double> scale = textScaleForCapitals(capitals);
    ASSERT_TRUE(scale) << capitals << " rows";
    for (const QString& message : {kSets[0], kSets[1], kSets[2], QStringLiteral("ff"), QStringLiteral("office")}) {
      if (message.front().isLower() && capitals < kMinLowerCaseCapitals) continue;
      SCOPED_TRACE(::testing::Message() << "capitals " << capitals << " rows, " << message.toStdString());
      const auto cells = drawn(message, *scale);
      ASSERT_TRUE(cells);
      int expected = 0;
      for (const QChar character : message) expected += expectedPieces(character);
      EXPECT_EQ(testing::litParts(*cells), expected);
    }
  }
}

// The lit cells of `cells` inside the rectangle that holds them all, as rows of '#' and '.'.
std::vector<std::string> litPattern(const CellLevels& cells) {
  const CellLevels::Bounds lit = cells.litBounds();
  std::vector<std::string> pattern;
  for (int row = lit.top; row <= lit.bottom; ++row) {
    std::string line;
    for (int column = lit.left; column <= lit.right; ++column) line += cells.lit(column, row) ? '#' : '.';
    pattern.push_back(line);
  }
  return pattern;
}

// A board is rarely a whole number of pitches wide: its cells are then a little wider or taller
// than the pitch (a preview tile 87 points wide has 44 cells of 1.98 points). Text fitted to the
// cells must still light each cell as its own pixel: on the same cell height, the very glyphs
// of whole-pitch cells; on other heights (the font is hinted at another size), whole glyphs.
TEST_F(BoardTextLegibilityTest, FittedTextLightsWholeCellsOnCellsOfAnyFractionalSize) {
  ASSERT_TRUE(kFontsPinned);
  constexpr double kTilePitch = 2;
  const QString message = QStringLiteral("123");
  const auto reference = testing::drawnMessageCells(device_, message, 1.5, kTilePitch, QSizeF(80, 56));
  ASSERT_TRUE(reference);
  ASSERT_EQ(reference->halfLit(), 0);
  const std::vector<std::string> expected = litPattern(*reference);
  ASSERT_EQ(expected.size(), 5u);
  for (const QSizeF field : {QSizeF(81, 56), QSizeF(83, 56), QSizeF(87, 56), QSizeF(80, 57), QSizeF(85, 59)}) {
    SCOPED_TRACE(::testing::Message() << field.width() << " x " << field.height() << " points");
    const auto cells = testing::drawnMessageCells(device_, message, 1.5, kTilePitch, field);
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->halfLit(), 0);
    if (cells->rows == reference->rows) {
      EXPECT_EQ(litPattern(*cells), expected);
    } else {
      EXPECT_EQ(litPattern(*cells).size(), expected.size());
      EXPECT_EQ(testing::litParts(*cells), 3);
    }
  }
}

// Scrolling text moves a whole cell at a time, as on an LED sign: wherever the scroll has taken
// it, each glyph lights the cells it lights standing still. Moved by a fraction of a cell, small
// letters would split across cell edges and light as scattered cells.
TEST_F(BoardTextLegibilityTest, ScrollingTextKeepsTheShapeItHasStandingStill) {
  ASSERT_TRUE(kFontsPinned);
  constexpr double kTilePitch = 2;
  const QSizeF field(80, 56);
  const QString message = QStringLiteral("123");
  const auto still = testing::drawnMessageCells(device_, message, 1.5, kTilePitch, field);
  ASSERT_TRUE(still);
  const std::vector<std::string> expected = litPattern(*still);
  ASSERT_EQ(expected.size(), 5u);
  // At 96 points a second the text, 16 cells wide with its border, is wholly on the board
  // between about 0.4 and 0.8 s after it entered; these times leave it 0, 0.48, 0.2 and 0.8 of
  // a cell off the grid.
  for (const double seconds : {0.5, 0.51, 0.525, 0.6}) {
    SCOPED_TRACE(::testing::Message() << seconds << " s after entering");
    BoardConfiguration view;
    view.materialStyle = MaterialStyle::classic;
    view.playbackMode = PlaybackMode::scrolling;
    view.ledPitch = kTilePitch;
    view.isCameraSafe = true;
    view.textScale = 1.5;
    view.message = message;
    view.scrollTimestamp = seconds;
    const auto cells = testing::drawnCellLevels(device_, view, field);
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->halfLit(), 0);
    EXPECT_EQ(litPattern(*cells), expected);
  }
}

}  // namespace
}  // namespace lumivane
