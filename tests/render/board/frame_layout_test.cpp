/*
 * Checks how a stage is divided between content and the bands at its edges, and which text a band
 * shows. contentRectFor applies a descriptor's insets, bandRect places a band between stage and
 * content, shrinkContent takes placed bands away from the content, and compute combines these
 * results with extra bands and the LED frame. Rectangles are in stage points with y growing
 * downwards. The tables concentrate on the fallbacks: unknown edges, bad pitches, collapsed sizes
 * and missing text.
 */
#include "render/board/frame_layout.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumivane {
namespace {

const QRectF kStage(0, 0, 400, 200);

// A sizeNorm of 0 means that the band has no size of its own and fills the gap between the stage
// edge and the content.
FrameBand band(const char* edge, double sizeNorm = 0, const char* id = "b") {
  FrameBand b;
  b.id = QString::fromLatin1(id);
  b.edge = QString::fromLatin1(edge);
  b.sizeNorm = sizeNorm;
  return b;
}

FrameDescriptor descriptor(FrameEdgeInsets norm = {}, FrameEdgeInsets pitches = {}) {
  FrameDescriptor d;
  d.id = QStringLiteral("test");
  d.insetsNorm = norm;
  d.insetPitches = pitches;
  return d;
}

// Compares each component within a few units of rounding, because fractions such as 0.1 or 0.6 of
// the stage have no exact binary value.
void expectRect(const QRectF& actual, const QRectF& expected, const char* what) {
  EXPECT_DOUBLE_EQ(actual.x(), expected.x()) << what;
  EXPECT_DOUBLE_EQ(actual.y(), expected.y()) << what;
  EXPECT_DOUBLE_EQ(actual.width(), expected.width()) << what;
  EXPECT_DOUBLE_EQ(actual.height(), expected.height()) << what;
}

TEST(FrameLayoutTest, ContentRectFromNormalisedAndPitchInsets) {
  struct Case {
    const char* what;
    FrameEdgeInsets norm, pitches;
    double pitch;
    QRectF content;
  };
  // Insets are {top, left, bottom, right}.
  const Case cases[] = {
      {"no insets", {}, {}, 10, {0, 0, 400, 200}},
      {"side fractions", {0, 0.1, 0, 0.1}, {}, 10, {40, 0, 320, 200}},
      {"plus pitches", {0, 0.1, 0, 0.1}, {2, 0, 0, 0}, 10, {40, 20, 320, 180}},
      {"negative pitch counts as 0", {0, 0.1, 0, 0.1}, {2, 1, 1, 1}, -10, {40, 0, 320, 200}},
      {"NaN pitch counts as 0",
       {0, 0.1, 0, 0.1},
       {2, 1, 1, 1},
       std::numeric_limits<double>::quiet_NaN(),
       {40, 0, 320, 200}},
      // Overlapping fractions leave no width; the clamp keeps one point at x = 240.
      {"collapsed width", {0, 0.6, 0, 0.6}, {}, 10, {240, 0, 1, 200}},
      {"collapsed past the edge", {0, 1.2, 0, 0}, {}, 10, {399, 0, 1, 200}},
      // A large negative size is left as it is.
      {"negative height", {}, {15, 0, 15, 0}, 10, {0, 150, 400, -100}},
  };
  for (const auto& c : cases) {
    expectRect(FrameLayout::contentRectFor(descriptor(c.norm, c.pitches), kStage, c.pitch), c.content, c.what);
  }
}

TEST(FrameLayoutTest, BandRectangles) {
  // The gaps around this content are 40 left and right, 30 at the top and 20 at the bottom, so an
  // unsized band on the wrong edge shows in its thickness or its position.
  const QRectF content(40, 30, 320, 150);  // maxY 180
  struct Case {
    const char* what;
    FrameBand band;
    QRectF rect;
  };
  // Bands span the full stage side, not just the content. A sized band ignores the gap and takes
  // its fraction of the stage: 0.25 of the height is 50, so the bottom band starts at 200 - 50 =
  // 150; 0.05 of the width is 20, so the right band starts at 380.
  const Case cases[] = {
      {"bottom strip", band("bottom"), {0, 180, 400, 20}},
      {"bottom sized", band("bottom", 0.25), {0, 150, 400, 50}},
      {"top strip", band("top"), {0, 0, 400, 30}},
      {"left strip", band("left"), {0, 0, 40, 200}},
      {"right sized", band("right", 0.05), {380, 0, 20, 200}},
      {"unknown edge is top", band("middle", 0.1), {0, 0, 400, 20}},
      // No strip at all still gives a one-point band.
      {"no room", band("top"), {0, 0, 400, 1}},
  };
  for (const auto& c : cases) {
    // Using the stage itself as content makes the gap at the top 0, which is the one way here to
    // reach the minimum thickness.
    const QRectF against = std::string(c.what) == "no room" ? kStage : content;
    expectRect(FrameLayout::bandRect(c.band, kStage, against), c.rect, c.what);
  }
}

TEST(FrameLayoutTest, ExtraBandsPushTheContentAndDisplaceDescriptorBands) {
  FrameDescriptor d = descriptor({0.1, 0, 0.1, 0});  // content (0, 20, 400, 160)
  d.bands = {band("top", 0, "own-top"), band("bottom", 0, "own-bottom")};
  // The extra band is 0.2 * 200 = 40 high. The content's top moves from 20 to 40 while its bottom
  // stays at 180, which leaves a height of 140.
  const std::vector<FrameBand> extras = {band("top", 0.2, "extra-top")};
  const FrameLayout layout = FrameLayout::compute(d, CellFrame::none(), extras, kStage, 10);
  expectRect(layout.contentRect, {0, 40, 400, 140}, "content below the extra band");
  // Extras come first in the result, followed by the descriptor's bands on edges that no extra
  // band has taken.
  ASSERT_EQ(layout.bands.size(), 2u);
  EXPECT_EQ(layout.bands[0].band.id, "extra-top");
  expectRect(layout.bands[0].rect, {0, 0, 400, 40}, "extra band");
  EXPECT_EQ(layout.bands[1].band.id, "own-bottom");  // the descriptor's top band is dropped
  expectRect(layout.bands[1].rect, {0, 180, 400, 20}, "descriptor band against the shrunk content");
  EXPECT_EQ(layout.bounds, kStage);

  // Without extras the descriptor's bands fill its insets and leave the content alone.
  const FrameLayout plain = FrameLayout::compute(d, CellFrame::none(), {}, kStage, 10);
  expectRect(plain.contentRect, {0, 20, 400, 160}, "plain content");
  ASSERT_EQ(plain.bands.size(), 2u);
  expectRect(plain.bands[0].rect, {0, 0, 400, 20}, "own top");

  // A marquee LED frame keeps only the extra bands.
  CellFrame marquee;
  // In this mode the descriptor's bottom band goes too, although no extra band claims its edge.
  marquee.mode = CellFrame::kModeRailMarquee;
  const FrameLayout railed = FrameLayout::compute(d, marquee, extras, kStage, 10);
  ASSERT_EQ(railed.bands.size(), 1u);
  EXPECT_EQ(railed.bands[0].band.id, "extra-top");
}

TEST(FrameLayoutTest, ShrinkingFromEachEdge) {
  const QRectF content(0, 0, 400, 200);
  struct Case {
    const char* what;
    std::vector<FrameBandPlacement> placements;
    QRectF content;
  };
  // The content is cut back to the inner side of each band, and each placement works on the result
  // of the one before: a left band of 40 gives (40, 0, 360, 200), then a top band of 30 gives (40,
  // 30, 360, 170). When a band swallows everything, the width of 0 is raised to 1 but x stays at
  // 400, unlike the collapsed rectangle of contentRectFor, which is moved back to 399.
  const Case cases[] = {
      {"left", {{band("left"), {0, 0, 40, 200}}}, {40, 0, 360, 200}},
      {"right", {{band("right"), {360, 0, 40, 200}}}, {0, 0, 360, 200}},
      {"bottom", {{band("bottom"), {0, 150, 400, 50}}}, {0, 0, 400, 150}},
      {"unknown edge as top", {{band("middle"), {0, 0, 400, 20}}}, {0, 20, 400, 180}},
      {"in turn", {{band("left"), {0, 0, 40, 200}}, {band("top"), {0, 0, 400, 30}}}, {40, 30, 360, 170}},
      // A band covering everything still leaves one point.
      {"swallowed", {{band("left"), {0, 0, 400, 200}}}, {400, 0, 1, 200}},
  };
  for (const auto& c : cases) {
    expectRect(FrameLayout::shrinkContent(c.placements, content, kStage), c.content, c.what);
  }
}

TEST(FrameBandTextTest, TextByRole) {
  OverlayPresentation presentation;
  presentation.clockText = QStringLiteral("12:30");
  presentation.captionText = QStringLiteral("LIVE");
  OverlayPresentation blank;
  // Four visible characters in six UTF-16 units, so a cut that counted units would keep just the
  // first letter with its accent for a limit of two.
  const QString combining = QStringLiteral("e\u0301a\u0301bc");  // é á b c, accents as combining marks
  // The emoji is one visible character made of eight UTF-16 units: three surrogate pairs and two
  // joiners. A limit of one must keep them together.
  const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467xyz");
  struct Case {
    const char* what;
    const char* role;
    // Without a value the limit depends on the message: five and eight characters both give two,
    // nine give three. A set value is raised to at least 1, and one past the end yields the whole
    // message.
    std::optional<int> prefixMax;
    QString message;
    const OverlayPresentation* presentation;
    QString text;
  };
  // The two overlay roles differ when their text is empty: a clock band stays empty, while a
  // caption band falls back to the message. A role that is not recognised, such as "Clock" with a
  // capital, shows the message as "scroll" does.
  const Case cases[] = {
      {"prefix of 5", "mainPrefix", std::nullopt, QStringLiteral("ABCDE"), &blank, QStringLiteral("AB")},
      {"prefix of 8", "mainPrefix", std::nullopt, QStringLiteral("ABCDEFGH"), &blank, QStringLiteral("AB")},
      {"prefix of 9", "mainPrefix", std::nullopt, QStringLiteral("ABCDEFGHI"), &blank, QStringLiteral("ABC")},
      {"limit 0 means 1", "mainPrefix", 0, QStringLiteral("ABCDE"), &blank, QStringLiteral("A")},
      {"limit past the end", "mainPrefix", 10, QStringLiteral("AB"), &blank, QStringLiteral("AB")},
      {"empty message", "mainPrefix", std::nullopt, QString(), &blank, QString()},
      {"combining marks", "mainPrefix", std::nullopt, combining, &blank, QStringLiteral("e\u0301a\u0301")},
      {"emoji sequence", "mainPrefix", 1, family, &blank, QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467")},
      {"clock", "clock", std::nullopt, QStringLiteral("Hi"), &presentation, QStringLiteral("12:30")},
      {"empty clock", "clock", std::nullopt, QStringLiteral("Hi"), &blank, QString()},
      {"caption", "caption", std::nullopt, QStringLiteral("Hi"), &presentation, QStringLiteral("LIVE")},
      {"empty caption", "caption", std::nullopt, QStringLiteral("Hi"), &blank, QStringLiteral("Hi")},
      {"scroll", "scroll", std::nullopt, QStringLiteral("Hi"), &presentation, QStringLiteral("Hi")},
      {"role is case-sensitive", "Clock", std::nullopt, QStringLiteral("Hi"), &presentation, QStringLiteral("Hi")},
  };
  for (const auto& c : cases) {
    FrameBand b = band("top");
    b.role = QString::fromLatin1(c.role);
    b.prefixMax = c.prefixMax;
    EXPECT_EQ(frameBandText(b, c.message, *c.presentation), c.text) << c.what;
  }
}

}  // namespace
}  // namespace lumivane
