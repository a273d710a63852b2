/*
 * Turns placed text runs into one ink rectangle per visible character and, on request, a bitmap
 * that tells which pixels each of them covers. prepare lays out a run, gets its glyph boxes from
 * placedGlyphBounds, then walks the text character by character and joins the boxes of the glyphs
 * each one produced into a cluster. The clusters, sources and placementIndices vectors grow
 * together, so one index means the same cluster in all three, and numbering continues from run to
 * run.
 */
#include "text/text_paint_layout.h"

#include "text/glyph_images.h"
#include "text/text_bitmap.h"
#include "text/text_characters.h"
#include "text/text_layout.h"

#include <cmath>

namespace lumivane {
namespace {

// The glyphs' bounding boxes, each moved to where its glyph is drawn.
std::vector<QRectF> placedGlyphBounds(const TextLayout& layout, QPointF point, bool includeColorGlyphs) {
  // Parallel to layout.glyphs: a glyph without ink, or a colour glyph left out, keeps a null
  // rectangle, which prepare passes over.
  std::vector<QRectF> placed(layout.glyphs.size());
  for (std::size_t face = 0; face < layout.faces.size(); ++face) {
    if (layout.faces[face].color && !includeColorGlyphs) continue;
    // glyphBounds measures glyphs of a single face, so ids are gathered per face; members[k] leads
    // from the k-th box back to its glyph.
    std::vector<std::size_t> members;
    std::vector<std::uint32_t> glyphIds;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
      if (static_cast<std::size_t>(layout.glyphs[i].face) != face) continue;
      members.push_back(i);
      glyphIds.push_back(layout.glyphs[i].glyphId);
    }
    if (members.empty()) continue;
    const std::vector<QRectF> bounds = glyphBounds(layout.faces[face], glyphIds);
    for (std::size_t k = 0; k < members.size(); ++k) {
      if (!bounds[k].isEmpty()) placed[members[k]] = bounds[k].translated(point + layout.glyphs[members[k]].origin);
    }
  }
  return placed;
}

bool isUsableInk(const QRectF& ink) {
  return std::isfinite(ink.left()) && std::isfinite(ink.top()) && std::isfinite(ink.right()) &&
         std::isfinite(ink.bottom()) && ink.width() > 0 && ink.height() > 0;
}

}  // namespace

QRectF TextPaintLayout::measure(const StyledText& string) {
  const auto layout = layOutText(string.text, string.font);
  return layout->valid ? layout->usedRect : QRectF();
}

std::optional<TextPaintLayout::Prepared> TextPaintLayout::prepare(const std::vector<PlacedTextRun>& runs,
                                                                  bool includeColorGlyphs, bool drawIdentifiers,
                                                                  const CancellationCheck& isCancelled,
                                                                  double canvasWidth, double canvasHeight,
                                                                  double offsetX, double offsetY) {
  // NaN would pass all the size comparisons, hence the finiteness tests. The limit on each side
  // comes before the casts, which are undefined for doubles outside the integer's range.
  if (!std::isfinite(canvasWidth) || !std::isfinite(canvasHeight) || canvasWidth < 1 || canvasHeight < 1 ||
      canvasWidth > static_cast<double>(TextBitmap::kMaxPixelCount) ||
      canvasHeight > static_cast<double>(TextBitmap::kMaxPixelCount)) {
    return std::nullopt;
  }
  const auto width = static_cast<std::int64_t>(canvasWidth);
  const auto height = static_cast<std::int64_t>(canvasHeight);
  if (width * height > TextBitmap::kMaxPixelCount) return std::nullopt;
  std::optional<TextBitmap> bitmap;
  if (drawIdentifiers) {
    bitmap = TextBitmap::make(width, height);
    if (!bitmap) return std::nullopt;
  }

  Prepared prepared;
  // Advances for visible characters without ink too, so sources can have gaps: if the second of
  // three visible characters has no ink, sources holds 0 and 2.
  std::int64_t visibleOrdinal = 0;
  const QPointF offset(offsetX, offsetY);
  for (std::size_t runIndex = 0; runIndex < runs.size(); ++runIndex) {
    if (isCancelledBy(isCancelled)) return std::nullopt;
    const PlacedTextRun& run = runs[runIndex];
    const QPointF point = run.point - offset;
    const auto layout = layOutText(run.string.text, run.string.font);
    const QString& text = layout->text;
    const std::vector<QRectF> bounds = placedGlyphBounds(*layout, point, includeColorGlyphs);
    std::vector<int> identifiers(layout->glyphs.size(), 0);

    const QList<qsizetype> boundaries = characterBoundaries(text);
    qsizetype nextBoundary = 0;
    // nextBoundary only moves forward, even when a cluster carried start past several boundaries,
    // so the boundary list is walked once per run.
    for (qsizetype start = 0; start < text.size();) {
      while (nextBoundary < boundaries.size() && boundaries[nextBoundary] <= start) ++nextBoundary;
      qsizetype end = nextBoundary < boundaries.size() ? boundaries[nextBoundary] : text.size();
      // A shaping cluster that runs past the character (a ligature) takes the characters it
      // holds into the same cluster.
      if (layout->valid) {
        // The condition reads end afresh, so characters taken in are examined for their own
        // cluster ends as well. With "ffi" shaped as one cluster, end starts at 1, clusterEnds[0]
        // raises it to 3, and the three letters form one cluster.
        for (qsizetype i = start; i < end; ++i) end = std::max(end, layout->clusterEnds[static_cast<std::size_t>(i)]);
      }
      if (containsVisibleCharacter(QStringView(text).sliced(start, end - start))) {
        // An invalid layout gives no glyphs: its visible characters make no clusters but still use
        // up ordinals.
        const std::vector<int> glyphs = layout->valid ? layout->glyphsOfCharacters(start, end) : std::vector<int>();
        QRectF ink;
        for (int glyph : glyphs) {
          const QRectF& box = bounds[static_cast<std::size_t>(glyph)];
          if (!box.isEmpty()) ink = ink.isNull() ? box : ink.united(box);
        }
        if (!ink.isNull()) {
          // A single unusable rectangle abandons the whole preparation, not just this character.
          if (!isUsableInk(ink)) return std::nullopt;
          // Edges are stored as fractions of the truncated canvas size: ink from 50 to 100 on a
          // width of 200 becomes 0.25 to 0.5. They are not clamped, so ink overhanging the canvas
          // gives values outside 0 to 1.
          const auto index = static_cast<float>(prepared.clusters.size());
          prepared.clusters.push_back({{static_cast<float>(ink.left() / static_cast<double>(width)),
                                        static_cast<float>(ink.top() / static_cast<double>(height)),
                                        static_cast<float>(ink.right() / static_cast<double>(width)),
                                        static_cast<float>(ink.bottom() / static_cast<double>(height))},
                                       {index, 0, 0, 0}});
          prepared.sources.push_back(visibleOrdinal);
          prepared.placementIndices.push_back(static_cast<std::int64_t>(runIndex));
          // Read after the push, so the first cluster gets 1 and 0 is left for glyphs that belong
          // to no cluster.
          const auto identifier = static_cast<int>(prepared.clusters.size());
          for (int glyph : glyphs) identifiers[static_cast<std::size_t>(glyph)] = identifier;
        }
        ++visibleOrdinal;
      }
      start = end;
    }

    if (bitmap) {
      if (isCancelledBy(isCancelled)) return std::nullopt;
      bitmap->drawIdentifiers(*layout, point, identifiers, includeColorGlyphs);
    }
  }
  if (bitmap) prepared.identifiers = bitmap->bytes();
  return prepared;
}

}  // namespace lumivane
