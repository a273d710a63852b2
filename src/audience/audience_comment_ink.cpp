/*
 * Turns the comments of a feed into a level and a tint word for each cell of an LED grid. The
 * render function maps a comment's progress to a Placement in cells, the clipping helper limits
 * its columns to the grid, and the canvas samples the comment's mask there. The band has to be
 * laid before the first stamp, because laying it overwrites levels. Finishing comes last: it fills
 * the band cells still unclaimed and moves the buffers out.
 */
#include "audience/audience_comment_ink.h"

#include "audience/audience_comment_feed.h"
#include "audience/audience_comment_geometry.h"
#include "model/board/grid_layout.h"

#include <algorithm>
#include <cmath>

namespace lumivane {
namespace {

// Emoji pixels fainter than this are antialiasing fringe; there the glyph coverage counts.
constexpr int kMinEmojiAlpha = 17;
// A stamp that writes only levels at or below this has lit nothing.
constexpr double kLitLevel = 0.001;
// Rise comments fade in over the first stretch of progress and out towards its end.
constexpr double kRiseFadeInEnd = 0.06;
constexpr double kRiseFadeOutEnd = 1.12;
// At rate 4 the fade takes a quarter of a unit of progress: full strength until 0.87, nothing left
// at 1.12.
constexpr double kRiseFadeOutRate = 4;

// Where one comment goes: rows top ..< top + height (may reach past the grid), columns x0 ..< x1
// (inside it), the mask's left edge at x and its width, in cells.
struct Placement {
  std::int64_t top = 0;
  std::int64_t height = 0;
  // clipColumns fills in x0 and x1; with the defaults the range is empty and stamp draws nothing.
  std::int64_t x0 = 0;
  std::int64_t x1 = 0;
  double x = 0;
  double width = 0;
  double alpha = 1;
};

// Levels and tints of one grid, allocated by the first band or stamp that needs them. A level of
// -1 marks a band cell no text has reached, 0 an untouched cell elsewhere.
class InkCanvas {
 public:
  InkCanvas(std::int64_t rows, std::int64_t columns, bool banded) : rows_(rows), columns_(columns), banded_(banded) {}

  // Lays the letterbox band: its cells take text whatever its level (-1 until then).
  void layBand(std::int64_t top, std::int64_t height) {
    allocate();
    bandBegin_ = top * columns_;
    // Only the lower end is clipped to the grid, so the caller must pass a top inside it.
    bandEnd_ = std::min(top + height, rows_) * columns_;
    // Writing the band's own level here would hide text dimmer than the band, since stamp keeps
    // the brighter value. -1 loses to every positive level.
    std::fill(ink_.levels.begin() + bandBegin_, ink_.levels.begin() + bandEnd_, -1.0);
    std::fill(ink_.tints.begin() + bandBegin_, ink_.tints.begin() + bandEnd_, kCellTintCommentBandTag);
    hasBand_ = true;
  }

  // Samples the mask (nearest pixel) into the placement's cells; whether it lit one.
  bool stamp(const TextMask& mask, CellTint tint, const Placement& at) {
    const std::int64_t maskWidth = mask.size.width();
    const std::int64_t maskHeight = mask.size.height();
    if (maskWidth < 1 || maskHeight < 1 || mask.bytesPerRow < 4 * maskWidth) return false;
    // A mask whose buffer is shorter than its rows claim would be read past its end.
    if (mask.pixels.size() < (maskHeight - 1) * mask.bytesPerRow + 4 * maskWidth) return false;
    // The emoji layer counts only when its buffer is as long as the mask's, because one byte
    // offset is used to read both.
    const bool usesEmoji = mask.emojiPixels.size() == mask.pixels.size();
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(mask.pixels.constData());
    const auto* emoji = reinterpret_cast<const std::uint8_t*>(mask.emojiPixels.constData());

    // The source pixel of every column, found once per comment rather than once per cell.
    sourceColumns_.clear();
    for (std::int64_t column = at.x0; column < at.x1; ++column) {
      // Samples at the cell's centre: with x 2.5 and width 4, column 3 gives u = 0.25, which is
      // pixel 25 of a mask 100 wide.
      const double u = (static_cast<double>(column) + 0.5 - at.x) / at.width;
      // Clipping rounds outwards, so an edge cell's centre can lie outside the mask: with x 2.6,
      // column 2 gets a negative u and is skipped.
      const bool inside = u >= 0 && u < 1;
      sourceColumns_.push_back(
          inside ? std::clamp<std::int64_t>(static_cast<std::int64_t>(u * maskWidth), 0, maskWidth - 1) * 4 : -1);
    }
    // Only the loop is clipped; v is still measured from the unclipped top, so a comment half off
    // the grid is cut, not squeezed.
    const std::int64_t rowBegin = std::max<std::int64_t>(0, at.top);
    const std::int64_t rowEnd = std::min(at.top + at.height, rows_);
    if (rowBegin >= rowEnd || sourceColumns_.empty()) return false;
    allocate();

    const double scale = at.alpha / 255.0;
    const CellTint tag = banded_ ? kCellTintCommentBandTag : kCellTintColorTag;
    bool lit = false;
    for (std::int64_t row = rowBegin; row < rowEnd; ++row) {
      const double v = (static_cast<double>(row - at.top) + 0.5) / static_cast<double>(at.height);
      if (v < 0 || v >= 1) continue;
      const std::int64_t sourceRow =
          std::clamp<std::int64_t>(static_cast<std::int64_t>(v * maskHeight), 0, maskHeight - 1) * mask.bytesPerRow;
      // Both row pointers start at x0, so index i matches sourceColumns_[i].
      double* levels = ink_.levels.data() + row * columns_ + at.x0;
      CellTint* tints = ink_.tints.data() + row * columns_ + at.x0;
      for (std::size_t i = 0; i < sourceColumns_.size(); ++i) {
        if (sourceColumns_[i] < 0) continue;
        const std::int64_t offset = sourceRow + sourceColumns_[i];
        int coverage = pixels[offset + 3];
        CellTint colour = tint;
        if (usesEmoji && emoji[offset + 3] >= kMinEmojiAlpha) {
          const int emojiAlpha = emoji[offset + 3];
          // The colour is divided by its alpha because the level already carries that alpha;
          // otherwise a translucent emoji would be dimmed twice.
          colour = unpremultiplied(emoji[offset + 2], emojiAlpha) << 16 |
                   unpremultiplied(emoji[offset + 1], emojiAlpha) << 8 | unpremultiplied(emoji[offset], emojiAlpha);
          coverage = std::max(coverage, emojiAlpha);
        }
        const double level = coverage * scale;
        // The first test matters on the band: a level of 0 would beat -1, and finish would then
        // leave that cell dark instead of giving it the band level. On a tie the earlier comment
        // keeps the cell.
        if (!(level > 0) || !(level > levels[i])) continue;
        levels[i] = level;
        tints[i] = (colour & 0x00FFFFFFu) | tag;
        // At full alpha a coverage of 1 gives about 0.0039 and counts as lit; at alpha 0.25 it
        // gives 0.00098 and does not.
        lit = lit || level > kLitLevel;
      }
    }
    return lit;
  }

  bool hasBand() const { return hasBand_; }

  // Without a band both bounds are 0 and the loop does nothing. The ink is moved out, so the
  // canvas must not be used afterwards.
  AudienceCommentInk finish(double bandLevel) {
    const double level = std::max(0.0, bandLevel);
    for (std::int64_t cell = bandBegin_; cell < bandEnd_; ++cell) {
      double& value = ink_.levels[static_cast<std::size_t>(cell)];
      if (value < 0) value = level;
    }
    return std::move(ink_);
  }

 private:
  // Needs an alpha above 0, which the kMinEmojiAlpha test ensures. Channel 64 at alpha 128 gives
  // 127.5, rounded to 128.
  static CellTint unpremultiplied(std::uint8_t channel, int alpha) {
    return static_cast<CellTint>(std::min(255L, std::lround(channel * 255.0 / alpha)));
  }

  void allocate() {
    if (!ink_.levels.empty()) return;
    const auto cells = static_cast<std::size_t>(rows_ * columns_);
    ink_.levels.assign(cells, 0.0);
    ink_.tints.assign(cells, kCellTintNone);
  }

  std::int64_t rows_;
  std::int64_t columns_;
  bool banded_;
  bool hasBand_ = false;
  std::int64_t bandBegin_ = 0;
  std::int64_t bandEnd_ = 0;
  AudienceCommentInk ink_;
  std::vector<std::int64_t> sourceColumns_;  // byte offset in a mask row per column; -1 outside
};

std::int64_t roundedCount(double value) { return static_cast<std::int64_t>(std::round(value)); }

// Columns x0 ..< x1 of a mask at x, `width` wide, inside the grid; false when none are.
bool clipColumns(Placement& at, std::int64_t columns) {
  const double left = std::max(0.0, std::floor(at.x));
  const double right = std::min(static_cast<double>(columns), std::ceil(at.x + at.width));
  // With 64 columns, x -3.4 and width 10 give columns 0 ..< 7, while x 70 gives left 70 and right
  // 64, so nothing is drawn.
  if (!(left < right)) return false;
  at.x0 = static_cast<std::int64_t>(left);
  at.x1 = static_cast<std::int64_t>(right);
  return true;
}

// The comment keeps ownership of the mask; the result is null when it has none for this kind of
// surface.
const TextMask* commentMask(const AudienceActiveComment& comment, bool usesSignMask) {
  return usesSignMask ? comment.signMask.get() : comment.overlayMask.get();
}

double maskAspect(const TextMask& mask) {
  return static_cast<double>(mask.size.width()) / static_cast<double>(mask.size.height());
}

}  // namespace

std::optional<AudienceCommentInk> renderAudienceCommentInk(const AudienceCommentFeed& feed,
                                                           const AudienceInkSurface& surface, AudienceInkStyle style,
                                                           bool usesSignMask, double bandLevel) {
  const std::int64_t rows = surface.rows;
  const std::int64_t columns = surface.columns;
  // Written as "not above 0" so that a NaN cell size is refused too.
  if (columns <= 0 || rows <= 0 || !(surface.cellSize.width() * static_cast<double>(columns) > 0) ||
      !(surface.cellSize.height() * static_cast<double>(rows) > 0)) {
    return std::nullopt;
  }
  // Dividing the limit avoids the overflow that rows * columns could cause for huge grids.
  if (columns > GridLayout::kMaxCellCount / rows) return std::nullopt;

  const AudienceCommentMode mode = feed.mode();
  const std::vector<AudienceCommentLane> lanes = audienceCommentLanes(mode, feed.laneHeightScale());
  const bool banded =
      (style == AudienceInkStyle::sign && mode == AudienceCommentMode::banner) || style == AudienceInkStyle::banded;
  InkCanvas canvas(rows, columns, banded);
  if (banded && !lanes.empty()) {
    // At least one row, so a thin lane survives a coarse grid: 0.1 of 4 rows would round to 0.
    const std::int64_t bandRows = std::max<std::int64_t>(1, roundedCount(lanes[0].height * static_cast<double>(rows)));
    canvas.layBand(std::max<std::int64_t>(0, rows - bandRows), bandRows);
  }

  bool lit = false;
  // The placement is taken by value because clipColumns writes into it. The width test keeps stamp
  // from dividing by 0.
  auto draw = [&](const AudienceActiveComment& comment, const TextMask& mask, Placement at) {
    if (!(at.width > 0) || !clipColumns(at, columns)) return;
    const CellTint tint = packCellTint(comment.tint);
    // stamp stands before `|| lit` so that it runs for every comment; the other order would stop
    // drawing after the first lit one.
    lit = canvas.stamp(mask, tint, at) || lit;
  };

  if (mode == AudienceCommentMode::rise) {
    const double riseHeight = audienceCommentLaneHeight(mode, 0, feed.laneHeightScale());
    const std::int64_t slotRows = std::max<std::int64_t>(1, roundedCount(riseHeight * static_cast<double>(rows)));
    for (const auto& comment : feed.active()) {
      const TextMask* mask = commentMask(*comment, usesSignMask);
      if (mask == nullptr || !feed.isVisibleOnSurface(*comment, surface.surfaceSize)) continue;
      const double p = comment->traveled;
      Placement at;
      // Progress 0 puts the top just below the last row and 1 at row 0: on 32 rows, 0.25 gives row
      // 24. Past 1 the top turns negative and stamp cuts the rows above the grid.
      at.top = roundedCount((1 - p) * static_cast<double>(rows));
      at.height = slotRows;
      at.width = static_cast<double>(slotRows) * maskAspect(*mask);
      // Centres the mask in its column: slot 0 on 120 columns is centred at 10.
      at.x = (comment->slot + 0.5) / kAudienceRiseColumns * static_cast<double>(columns) - at.width / 2;
      at.alpha =
          std::clamp((kRiseFadeOutEnd - p) * kRiseFadeOutRate, 0.0, 1.0) * std::clamp(p / kRiseFadeInEnd, 0.0, 1.0);
      draw(*comment, *mask, at);
    }
  } else {
    for (const auto& comment : feed.active()) {
      // A slot outside the current table is skipped, as it would index past the lanes.
      if (comment->slot < 0 || static_cast<std::size_t>(comment->slot) >= lanes.size()) continue;
      const TextMask* mask = commentMask(*comment, usesSignMask);
      if (mask == nullptr || !feed.isVisibleOnSurface(*comment, surface.surfaceSize)) continue;
      const AudienceCommentLane& lane = lanes[static_cast<std::size_t>(comment->slot)];
      const double p = comment->traveled;
      Placement at;
      at.height = std::max<std::int64_t>(1, roundedCount(lane.height * static_cast<double>(rows)));
      // In the band a comment sits on the bottom rows, whatever its lane's top; elsewhere the top
      // is truncated, so 0.3 of 32 rows is row 9.
      at.top = banded ? rows - at.height : static_cast<std::int64_t>(lane.top * static_cast<double>(rows));
      at.width = static_cast<double>(at.height) * maskAspect(*mask);
      at.x = mode == AudienceCommentMode::banner ? bannerCommentOffset(static_cast<double>(columns), p, at.width)
                                                 : (1 - p) * static_cast<double>(columns);
      draw(*comment, *mask, at);
    }
  }

  // A band is returned even without text, so it stays visible between comments.
  if (!canvas.hasBand() && !lit) return std::nullopt;
  return canvas.finish(bandLevel);
}

}  // namespace lumivane
