// Symbol glyphs drawn with QPainter on a premultiplied ARGB image, whose rows already run top
// down in the byte order of text masks.
#include "stickers/symbols/symbol_glyph_mask.h"

#include "stickers/symbols/symbol_definition.h"
#include "stickers/symbols/symbol_path.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lumivane {
namespace {

// In pixels per side. At the limit, one bitmap of 16384 × 16384 at 4 bytes a pixel takes 1 GiB.
constexpr double kMaxRasterSide = 16384;

// The view box less the insets, standardized; the whole view box when that has no extent.
StickerViewBox contentRect(const SymbolDefinition& definition) {
  const StickerViewBox box = definition.viewBox.standardized();
  const FrameEdgeInsets& insets = definition.opticalInsets;
  // Insets wider than the box flip it instead of failing: x 0 and width 50 with 30 off each side
  // give x 30 and width -10, standardized to x 20 and width 10.
  const StickerViewBox content =
      StickerViewBox{box.x + insets.left, box.y + insets.top, box.width - insets.left - insets.right,
                     box.height - insets.top - insets.bottom}
          .standardized();
  if (!(content.width != 0) || !(content.height != 0)) return box;  // also NaN
  return content;
}

bool finiteAndPositive(double value) { return std::isfinite(value) && value > 0; }

}  // namespace

std::vector<QPainterPath> SymbolDefinition::fillPaths() const {
  std::vector<QPainterPath> filled;
  for (const SymbolDefinitionPath& path : paths) {
    const auto parsed = SymbolPath::fromSVGPathData(path.d);
    // Skipping shortens the result, and rasterize compares the lengths to notice an unreadable
    // path.
    if (!parsed) continue;
    QPainterPath shape = parsed->makePainterPath();
    // QPainterPath starts out with the odd-even rule, so winding has to be set explicitly.
    shape.setFillRule(path.rule == SymbolDefinitionPath::Rule::evenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    filled.push_back(std::move(shape));
  }
  return filled;
}

std::pair<double, double> SymbolDefinition::rasterSize(double width, double height) const {
  const StickerViewBox content = contentRect(*this);
  // Content of 20 × 10 for a 100 × 100 target: min(50 / 20, 50 / 10) = 2.5, giving 50 × 25.
  // Content of 100 × 1 gets scale 0.5, and its height of 0.5 floors to 0 and is raised to 2.
  const double scale = std::min(std::max(width / 2, 1.0) / content.width, std::max(height / 2, 1.0) / content.height);
  return {std::max(std::floor(content.width * scale), 2.0), std::max(std::floor(content.height * scale), 2.0)};
}

std::optional<SymbolGlyphMask> SymbolGlyphMask::rasterize(const SymbolDefinition& definition, double width,
                                                          double height) {
  if (!finiteAndPositive(width) || !finiteAndPositive(height)) return std::nullopt;
  const StickerViewBox box = definition.viewBox.standardized();
  if (!finiteAndPositive(box.width) || !finiteAndPositive(box.height)) return std::nullopt;
  const std::vector<QPainterPath> shapes = definition.fillPaths();
  // One unreadable path refuses the whole glyph, so a partial drawing is never returned or cached.
  if (definition.paths.empty() || shapes.size() < definition.paths.size()) return std::nullopt;
  // A NaN side survives std::max, which keeps its first argument then, and is refused by the
  // negated comparisons below.
  const auto [rasterWidth, rasterHeight] = definition.rasterSize(width, height);
  // Checked as doubles, before anything is converted to an integer.
  if (!(rasterWidth <= kMaxRasterSide) || !(rasterHeight <= kMaxRasterSide)) return std::nullopt;
  const int w = static_cast<int>(rasterWidth);
  const int h = static_cast<int>(rasterHeight);

  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return std::nullopt;  // could not be allocated
  image.fill(Qt::transparent);
  {
    const StickerViewBox content = contentRect(definition);
    // Fitted again because flooring and the minimum changed the proportions: 100 × 1 in a 50 × 2
    // image scales by 0.5 and is centred with 0.75 pixels above and below.
    const double scale = std::min(h / content.height, w / content.width);
    // The enclosing block ends the painter before the pixels are read.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Points pass through these transforms in reverse call order: content origin to zero, then
    // scale, then centring.
    painter.translate((w - content.width * scale) / 2, (h - content.height * scale) / 2);
    painter.scale(scale, scale);
    painter.translate(-content.x, -content.y);
    for (const QPainterPath& shape : shapes) painter.fillPath(shape, Qt::white);
  }

  SymbolGlyphMask mask;
  mask.bytesPerRow = 4 * static_cast<std::int64_t>(w);
  const auto rowBytes = static_cast<std::size_t>(mask.bytesPerRow);
  // May start uninitialized because the loop below overwrites every row in full.
  mask.pixels = QByteArray(static_cast<qsizetype>(rowBytes) * h, Qt::Uninitialized);
  for (int row = 0; row < h; ++row)
    std::memcpy(mask.pixels.data() + rowBytes * static_cast<std::size_t>(row), image.constScanLine(row), rowBytes);
  mask.emojiPixels = QByteArray(mask.pixels.size(), '\0');
  mask.size = QSize(w, h);
  return mask;
}

}  // namespace lumivane
