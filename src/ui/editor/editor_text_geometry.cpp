/*
 * Links character positions to places on the board through a mask's glyph clusters. The
 * constructor does all the building: it scales each cluster's bounds into the field, pairs the
 * rectangle with the characters that drew it, then groups clusters into lines by index. The
 * queries only read those lists. A press goes from the nearest line to its nearest glyph edge and
 * so to an offset; a caret goes from an offset to a cluster and takes the height of that cluster's
 * line. One index serves both fragments_ and clusters_, so the two must grow together.
 */
#include "ui/editor/editor_text_geometry.h"

#include "text/text_characters.h"

#include <QStringView>

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumivane {
namespace {

constexpr double kCaretWidth = 2;
constexpr double kMinLineTolerance = 6;     // points between centres that still share a line
constexpr double kFreeCaretShare = 0.3;     // of the editor's height
constexpr double kFreeCaretMaxHeight = 96;  // points
constexpr double kSingleLineStep = 1.3;     // line heights down to the line under a lone line

// The characters of `text` that draw something, in text order: the clusters of a mask count
// their sources among exactly these.
std::vector<TextRange> visibleCharacters(const QString& text) {
  std::vector<TextRange> characters;
  forEachCharacter(text, [&](qsizetype start, qsizetype end) {
    if (containsVisibleCharacter(QStringView(text).sliced(start, end - start))) {
      characters.push_back({start, end - start});
    }
  });
  return characters;
}

}  // namespace

EditorTextGeometry::EditorTextGeometry(const TextMask& mask, const QString& text, QSizeF fieldSize) {
  // Cluster sources index this list, not the text: for "a b" it holds offsets 0 and 2, so source 1
  // means the character at offset 2.
  const std::vector<TextRange> characters = visibleCharacters(text);
  const double width = mask.size.width();
  const double height = mask.size.height();
  // Half the spare room on each side: a mask 120 wide in a field of 200 starts at x = 40.
  const QPointF offset((fieldSize.width() - width) / 2, (fieldSize.height() - height) / 2);

  for (std::size_t i = 0; i < mask.paintClusters.size(); ++i) {
    // A cluster without a recorded source is taken to be drawn by the visible character of the
    // same index.
    const std::int64_t source =
        i < mask.paintClusterSources.size() ? mask.paintClusterSources[i] : static_cast<std::int64_t>(i);
    // Skipping before either list is appended to keeps their indices aligned.
    if (source < 0 || source >= static_cast<std::int64_t>(characters.size())) continue;
    const Float4& b = mask.paintClusters[i].bounds;
    fragments_.push_back(characters[static_cast<std::size_t>(source)]);
    // The bounds are left, top, right and bottom as fractions of the mask. With width 120 and
    // offset 40, a cluster from 0.25 to 0.5 starts at x = 70 and is 30 wide.
    clusters_.emplace_back(b[0] * width + offset.x(), b[1] * height + offset.y(), (b[2] - b[0]) * width,
                           (b[3] - b[1]) * height);
  }

  for (int k = 0; k < static_cast<int>(clusters_.size()); ++k) {
    const QRectF& cluster = clusters_[static_cast<std::size_t>(k)];
    if (!lines_.empty()) {
      // Only the latest line is tried, so the grouping relies on clusters arriving line by line.
      // Measuring from its first cluster keeps a run of small vertical shifts from adding up
      // within one line.
      const QRectF& lineStart = clusters_[static_cast<std::size_t>(lines_.back().front())];
      const double distance = std::abs(lineStart.center().y() - cluster.center().y());
      // A cluster 20 tall may lie less than 10 points off; one 8 tall gets 6 rather than 4.
      if (distance < std::max(cluster.height() / 2, kMinLineTolerance)) {
        lines_.back().push_back(k);
        continue;
      }
    }
    lines_.push_back({k});
  }
}

EditorTextGeometry::Extent EditorTextGeometry::lineExtent(const std::vector<int>& line) const {
  // The infinities give way to the first cluster, so the result is meaningful only for a line that
  // has one.
  Extent extent{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (int k : line) {
    const QRectF& cluster = clusters_[static_cast<std::size_t>(k)];
    extent.top = std::min(extent.top, cluster.top());
    extent.bottom = std::max(extent.bottom, cluster.bottom());
  }
  return extent;
}

double EditorTextGeometry::lineDistance(const std::vector<int>& line, double y) const {
  const Extent extent = lineExtent(line);
  if (y < extent.top) return extent.top - y;
  if (y > extent.bottom) return y - extent.bottom;
  return 0;
}

qsizetype EditorTextGeometry::characterIndex(QPointF point) const {
  if (lines_.empty()) return 0;
  const std::vector<int>* nearest = &lines_.front();
  double nearestDistance = lineDistance(*nearest, point.y());
  for (const std::vector<int>& line : lines_) {
    const double distance = lineDistance(line, point.y());
    if (distance < nearestDistance) {
      nearest = &line;
      nearestDistance = distance;
    }
  }

  qsizetype index = 0;
  double best = std::numeric_limits<double>::infinity();
  const auto consider = [&](double x, qsizetype candidate) {
    const double distance = std::abs(x - point.x());
    if (distance < best) {
      best = distance;
      index = candidate;
    }
  };
  // Each cluster offers its left edge as the place before its characters and its right edge as the
  // place after them. With characters 0 and 1 at x 10 to 20 and 24 to 34, a press at 31 is nearest
  // to 34 and gives 2.
  for (int k : *nearest) {
    if (k >= static_cast<int>(fragments_.size())) continue;
    const QRectF& cluster = clusters_[static_cast<std::size_t>(k)];
    const TextRange& fragment = fragments_[static_cast<std::size_t>(k)];
    consider(cluster.left(), fragment.location);
    consider(cluster.right(), fragment.end());
  }
  return index;
}

CaretPlacement EditorTextGeometry::caret(qsizetype location, const QString& text, const QRectF& bounds) const {
  // The first fragment ending at or after the location wins, so between the letters of "ab" the
  // caret follows "a". In "a b", location 2 is past the end of "a" and the caret precedes "b".
  const auto found = std::find_if(fragments_.begin(), fragments_.end(),
                                  [&](const TextRange& fragment) { return fragment.end() >= location; });
  const auto k = static_cast<int>(found - fragments_.begin());
  if (found == fragments_.end() || k >= static_cast<int>(clusters_.size())) {
    return trailingCaret(location, text, bounds);
  }

  const auto line = std::find_if(lines_.begin(), lines_.end(), [&](const std::vector<int>& candidate) {
    return std::find(candidate.begin(), candidate.end(), k) != candidate.end();
  });
  // The caret spans the whole line, so its height stays the same beside short and tall glyphs.
  const Extent extent = lineExtent(line != lines_.end() ? *line : std::vector<int>{k});
  const QRectF& cluster = clusters_[static_cast<std::size_t>(k)];
  const bool precedes = location <= found->location;
  const double x = (precedes ? cluster.left() : cluster.right()) - kCaretWidth / 2;
  return {QRectF(x, extent.top, kCaretWidth, extent.bottom - extent.top),
          precedes ? CaretAnchor::Precedes : CaretAnchor::Follows};
}

CaretPlacement EditorTextGeometry::trailingCaret(qsizetype location, const QString& text, const QRectF& bounds) const {
  if (lines_.empty()) {
    // An editor 200 tall gets a caret of 60; from 320 upwards the cap of 96 holds.
    const double height = std::min(kFreeCaretShare * bounds.height(), kFreeCaretMaxHeight);
    return {QRectF(bounds.center().x() - kCaretWidth / 2, bounds.center().y() - height / 2, kCaretWidth, height),
            CaretAnchor::Free};
  }

  const Extent last = lineExtent(lines_.back());
  // QStringView::first needs a count within the text, hence the clamp.
  const qsizetype counted = std::clamp<qsizetype>(location, 0, text.size());
  const auto lineFeeds = static_cast<std::size_t>(QStringView(text).first(counted).count(u'\n'));
  // Lines of glyphs have one break fewer between them than there are lines. "ab" with a break
  // after it has one line and one break, so a caret at its end moves below.
  if (lineFeeds < lines_.size()) {
    // After trailing spaces the caret stays by the last glyph.
    const QRectF& cluster = clusters_[static_cast<std::size_t>(lines_.back().back())];
    return {QRectF(cluster.right() - kCaretWidth / 2, last.top, kCaretWidth, last.bottom - last.top),
            CaretAnchor::Follows};
  }

  // Line breaks end the text: the caret starts the line under the last one, however many follow.
  const double step = lines_.size() == 1 ? kSingleLineStep * (last.bottom - last.top)
                                         : last.top - lineExtent(lines_[lines_.size() - 2]).top;
  return {QRectF(bounds.center().x() - kCaretWidth / 2, last.top + step, kCaretWidth, last.bottom - last.top),
          CaretAnchor::Precedes};
}

std::vector<QRectF> EditorTextGeometry::inkRects(TextRange range) const {
  std::vector<QRectF> rects;
  for (const std::vector<int>& line : lines_) {
    QRectF united;
    // A separate flag is needed because a default QRectF sits at the origin and would stretch the
    // union to the corner.
    bool any = false;
    for (int k : line) {
      if (k >= static_cast<int>(fragments_.size()) || fragments_[static_cast<std::size_t>(k)].overlap(range) < 1) {
        continue;
      }
      // QRectF::united would drop a cluster of no width or height.
      const QRectF& cluster = clusters_[static_cast<std::size_t>(k)];
      if (any) {
        united.setCoords(std::min(united.left(), cluster.left()), std::min(united.top(), cluster.top()),
                         std::max(united.right(), cluster.right()), std::max(united.bottom(), cluster.bottom()));
      } else {
        united = cluster;
      }
      any = true;
    }
    if (any) rects.push_back(united);
  }
  return rects;
}

std::vector<QRectF> EditorTextGeometry::clustersIn(TextRange range) const {
  std::vector<QRectF> rects;
  for (std::size_t k = 0; k < clusters_.size() && k < fragments_.size(); ++k) {
    if (fragments_[k].overlap(range) > 0) rects.push_back(clusters_[k]);
  }
  return rects;
}

}  // namespace lumivane
