#pragma once

#include <QPainterPath>

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace lumivane {

// The shape of a symbol or of a sticker's vector layer, from SVG path data: absolute drawing
// ops in the path's own coordinates, y growing downwards. Every coordinate is finite.
struct SymbolPath {
  struct Move {  // starts a subpath
    double x = 0, y = 0;
    friend bool operator==(const Move&, const Move&) = default;
  };
  struct Line {
    double x = 0, y = 0;
    friend bool operator==(const Line&, const Line&) = default;
  };
  struct Quad {  // quadratic Bézier segment with control point (cx, cy)
    double cx = 0, cy = 0, x = 0, y = 0;
    friend bool operator==(const Quad&, const Quad&) = default;
  };
  struct Cubic {  // cubic Bézier segment with control points (c1x, c1y) and (c2x, c2y)
    double c1x = 0, c1y = 0, c2x = 0, c2y = 0, x = 0, y = 0;
    friend bool operator==(const Cubic&, const Cubic&) = default;
  };
  struct Close {  // closes the current subpath; its start becomes the current point
    friend bool operator==(const Close&, const Close&) = default;
  };
  using Op = std::variant<Move, Line, Quad, Cubic, Close>;

  std::vector<Op> ops;

  // Path data longer than this, in UTF-8 bytes, is refused unread, and so is data that would
  // make more ops than kMaxOps: symbols and sticker paths reach the parser from records that
  // nothing has validated yet, and a path is drawn op by op on every rasterisation. A detailed
  // icon takes a few hundred ops in a few kilobytes.
  static constexpr std::size_t kMaxDataBytes = 65536;
  static constexpr std::size_t kMaxOps = 8192;

  // Reads path data of the commands M, L, H, V, C, Q and Z, absolute (upper case) or relative
  // (lower case), with SVG's implicit repetition of a command's argument groups, in one pass.
  // Nothing for anything else: another command (arcs and smooth curves among them), a path that
  // does not begin with a move, a group cut short, a malformed number, a number or relative
  // coordinate beyond the range of a double, text left over, data or ops beyond the limits
  // above. Pure; safe on any thread.
  static std::optional<SymbolPath> fromSVGPathData(std::string_view data);

  // The ops as a painter path, segment by segment without a transform (the fill rule is the
  // caller's).
  QPainterPath makePainterPath() const;

  friend bool operator==(const SymbolPath&, const SymbolPath&) = default;
};

}  // namespace lumivane
