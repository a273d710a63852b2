#include "stickers/symbols/symbol_path.h"

#include <gtest/gtest.h>

#include <QPainterPath>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace lumivane {

// Ops as path data, so a failing case shows what was read.
void PrintTo(const SymbolPath::Op& op, std::ostream* out) {
  std::visit(
      [&](const auto& o) {
        using T = std::decay_t<decltype(o)>;
        if constexpr (std::is_same_v<T, SymbolPath::Move>) *out << "M" << o.x << "," << o.y;
        if constexpr (std::is_same_v<T, SymbolPath::Line>) *out << "L" << o.x << "," << o.y;
        if constexpr (std::is_same_v<T, SymbolPath::Quad>)
          *out << "Q" << o.cx << "," << o.cy << " " << o.x << "," << o.y;
        if constexpr (std::is_same_v<T, SymbolPath::Cubic>) {
          *out << "C" << o.c1x << "," << o.c1y << " " << o.c2x << "," << o.c2y << " " << o.x << "," << o.y;
        }
        if constexpr (std::is_same_v<T, SymbolPath::Close>) *out << "Z";
      },
      op);
}

namespace {

using Path = SymbolPath;
using Ops = std::vector<Path::Op>;
using M = Path::Move;
using L = Path::Line;
using Q = Path::Quad;
using C = Path::Cubic;
constexpr Path::Close Z{};

TEST(SymbolPathTest, AcceptedPathData) {
  const double largest = std::numeric_limits<double>::max();
  const double smallest = std::numeric_limits<double>::denorm_min();
  struct Case {
    const char* data;
    Ops ops;
  };
  const Case cases[] = {
      {"M0 0", {M{0, 0}}},
      {"M0,0 L10,10", {M{0, 0}, L{10, 10}}},
      // Implicit repetition: after a move, further pairs are lines.
      {"M0 0 10 10", {M{0, 0}, L{10, 10}}},
      {"m1 1 2 2", {M{1, 1}, L{3, 3}}},
      {"M0 0 L1 1 , 2 2 3,3", {M{0, 0}, L{1, 1}, L{2, 2}, L{3, 3}}},
      {"M0 0 C1 2 3 4 5 6 7 8 9 10 11 12", {M{0, 0}, C{1, 2, 3, 4, 5, 6}, C{7, 8, 9, 10, 11, 12}}},
      {"M0 0Q1 2 3 4", {M{0, 0}, Q{1, 2, 3, 4}}},
      // Relative commands add the current point before their group.
      {"M1 1 l1 1 1 1", {M{1, 1}, L{2, 2}, L{3, 3}}},
      {"M1 2 h3 h-1", {M{1, 2}, L{4, 2}, L{3, 2}}},
      {"M0 0 v 10 10", {M{0, 0}, L{0, 10}, L{0, 20}}},
      {"M0 0 v10 h5", {M{0, 0}, L{0, 10}, L{5, 10}}},
      {"M0 0 V7 H3", {M{0, 0}, L{0, 7}, L{3, 7}}},
      {"M1 1 c1 0 2 0 3 3", {M{1, 1}, C{2, 1, 3, 1, 4, 4}}},
      {"M1 1 q1 0 2 2 1 1 2 2", {M{1, 1}, Q{2, 1, 3, 3}, Q{4, 4, 5, 5}}},
      // A close returns to the start of the subpath.
      {"M2 3 L4 4 z l1 1", {M{2, 3}, L{4, 4}, Z, L{3, 4}}},
      {"m1 1 z m1 1 Z", {M{1, 1}, Z, M{2, 2}, Z}},
      {"M0 0 z L5 5", {M{0, 0}, Z, L{5, 5}}},
      // Where numbers end: a sign or a second point begins the next one.
      {"M10-5", {M{10, -5}}},
      {"M0 0 L.5.5", {M{0, 0}, L{0.5, 0.5}}},
      {"M-1-2-3-4", {M{-1, -2}, L{-3, -4}}},
      {"M5.,1", {M{5, 1}}},
      {"M+1 -.5e+1", {M{1, -5}}},
      {"M1e5 1E-2", {M{100000, 0.01}}},
      {"M2e1-3", {M{20, -3}}},
      // Separators: Unicode white space and newlines, anywhere between tokens.
      {"\tM\u00A00\r\n0 L1\u20281\u3000 ", {M{0, 0}, L{1, 1}}},
      {"M 1 , 2", {M{1, 2}}},
      // A number too small for a double reads as 0 or a subnormal.
      {"M1e-400 4.9e-324", {M{0, smallest}}},
      {"M1.7976931348623157e308 -1.7976931348623157e308", {M{largest, -largest}}},
  };
  for (const auto& c : cases) {
    const auto path = Path::fromSVGPathData(c.data);
    ASSERT_TRUE(path) << c.data;
    EXPECT_EQ(path->ops, c.ops) << c.data;
  }
}

TEST(SymbolPathTest, RejectedPathData) {
  const char* const cases[] = {
      "",
      " \n\t",
      // The first op must be a move.
      "Z",
      "L1 1",
      "z M0 0",
      // Commas: none before a command's first number, at most one between numbers.
      "M,0 0",
      "M0,,0",
      "M0 0,",
      // Incomplete groups and dangling numbers.
      "M0",
      "M0 0 L1",
      "M0 0 L1 1 2",
      "M0 0 C1 2 3 4 5",
      "M0 0 L",
      // Commands this reader does not draw: arcs, smooth curves, anything else.
      "M0 0 A1 1 0 0 0 5 5",
      "M0 0 S1 1 2 2",
      "M0 0 T1 1",
      "M0 0 x",
      "M0 0 #",
      "\xEF\xBC\xAD"
      "0 0",  // a full-width M
      // Malformed numbers; a separator inside a number spoils it.
      "M1e 0",
      "M1e+ 0",
      "M. 0",
      "M1..5 0",
      "M++1 0",
      "M1. 5 0",
      "M1 .5",  // the point is found past the blank, so the blank lies inside the number
      "M- 5 0",
      "M1 e5 0",
      "M0x10 0",
      "Minf 0",
      // Beyond the range of a double, written or reached by relative steps.
      "M1e309 0",
      "M0 -1.8e308",
      "M1 100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
      "m1e308 0 1e308 0",
      "M0 0 h1.5e308 h1.5e308",
      "M1e308 0 c1e308 0 0 0 0 0",
      "M0 -1e308 q0 -1e308 0 0",
      // Bytes that are not text are not separators.
      "M0\xC0\xA0"
      "0",
      "M0 0\xC2",
      "M0 0\xFF",
  };
  for (const char* data : cases) EXPECT_EQ(Path::fromSVGPathData(data), std::nullopt) << data;
}

// Both limits, at and one past: the data's bytes, and the ops it makes, whether they come from
// commands, implicit repetition or closes.
TEST(SymbolPathTest, LimitsAtAndOnePast) {
  const auto opsOf = [](const std::string& data) -> std::optional<std::size_t> {
    const auto path = Path::fromSVGPathData(data);
    if (!path) return std::nullopt;
    return path->ops.size();
  };
  const auto padded = [](std::size_t bytes) {  // "M0 0" and blanks, `bytes` long
    return "M0 0" + std::string(bytes - 4, ' ');
  };
  const std::size_t maxOps = Path::kMaxOps;
  const auto repeated = [](const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
  };
  struct Case {
    const char* name;
    std::string data;
    std::optional<std::size_t> ops;
  };
  const Case cases[] = {
      {"bytes at the limit", padded(Path::kMaxDataBytes), 1},
      {"bytes one past", padded(Path::kMaxDataBytes + 1), std::nullopt},
      {"closes at the limit", "M0 0" + std::string(maxOps - 1, 'z'), maxOps},
      {"closes one past", "M0 0" + std::string(maxOps, 'z'), std::nullopt},
      {"repeated groups at the limit", "M0 0" + repeated(" 1 1", maxOps - 1), maxOps},
      {"repeated groups one past", "M0 0" + repeated(" 1 1", maxOps), std::nullopt},
      {"commands at the limit", "M0 0" + repeated("l1 1", maxOps - 1), maxOps},
      {"commands one past", "M0 0" + repeated("l1 1", maxOps), std::nullopt},
      {"ops one past, then text", "M0 0" + std::string(maxOps, 'z') + "L1 1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(opsOf(c.data), c.ops) << c.name;
}

TEST(SymbolPathTest, PainterPathFollowsTheOps) {
  const auto path = Path::fromSVGPathData("M1 1 L10 1 Q12 1 12 3 C12 6 10 8 7 8 Z l2 0");
  ASSERT_TRUE(path);
  const QPainterPath painterPath = path->makePainterPath();

  struct Element {
    QPainterPath::ElementType type;
    double x, y;
  };
  // Quadratic curves become cubic ones; a close draws back to the start, where the next
  // segment begins.
  const std::vector<Element> expected{
      {QPainterPath::MoveToElement, 1, 1},
      {QPainterPath::LineToElement, 10, 1},
      {QPainterPath::CurveToElement, 10 + (12 - 10) * 2.0 / 3, 1},
      {QPainterPath::CurveToDataElement, 12, 3 - (3 - 1) * 2.0 / 3},
      {QPainterPath::CurveToDataElement, 12, 3},
      {QPainterPath::CurveToElement, 12, 6},
      {QPainterPath::CurveToDataElement, 10, 8},
      {QPainterPath::CurveToDataElement, 7, 8},
      {QPainterPath::LineToElement, 1, 1},
      {QPainterPath::MoveToElement, 1, 1},
      {QPainterPath::LineToElement, 3, 1},
  };
  ASSERT_EQ(painterPath.elementCount(), static_cast<int>(expected.size()));
  for (int i = 0; i < painterPath.elementCount(); ++i) {
    const auto element = painterPath.elementAt(i);
    EXPECT_EQ(element.type, expected[i].type) << i;
    EXPECT_DOUBLE_EQ(element.x, expected[i].x) << i;
    EXPECT_DOUBLE_EQ(element.y, expected[i].y) << i;
  }
}

}  // namespace
}  // namespace lumivane
