// The coverage mask of one vector frame, drawn with QPainter on an 8-bit alpha image.
#include "stickers/assets/sticker_layer.h"
#include "stickers/symbols/symbol_path.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <climits>
#include <cstring>
#include <limits>

namespace lumivane {

std::optional<std::vector<std::uint8_t>> StickerLayer::vectorMask(std::span<const SymbolDefinitionPath> paths,
                                                                  const StickerViewBox& viewBox, std::int64_t width,
                                                                  std::int64_t height) {
  const StickerViewBox box = viewBox.standardized();
  if (width <= 0 || height <= 0 || !(box.width > 0) || !(box.height > 0)) return std::nullopt;
  // QImage sides are ints, and the byte count must fit a size as well.
  if (width > INT_MAX || height > INT_MAX || width > std::numeric_limits<std::int64_t>::max() / height) {
    return std::nullopt;
  }
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_Alpha8);
  if (image.isNull()) return std::nullopt;  // could not be allocated
  image.fill(0);

  bool filled = false;
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The image's first row is already the top: the view box fills the image, its minimum y on row 0.
    painter.scale(static_cast<double>(width) / box.width, static_cast<double>(height) / box.height);
    painter.translate(-box.x, -box.y);
    for (const SymbolDefinitionPath& path : paths) {
      const auto parsed = SymbolPath::fromSVGPathData(path.d);
      if (!parsed) continue;
      QPainterPath shape = parsed->makePainterPath();
      shape.setFillRule(path.rule == SymbolDefinitionPath::Rule::evenOdd ? Qt::OddEvenFill : Qt::WindingFill);
      painter.fillPath(shape, Qt::white);
      filled = true;
    }
  }
  if (!filled) return std::nullopt;

  // QImage pads its rows; the mask's rows are exactly `width` bytes.
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int row = 0; row < image.height(); ++row) {
    std::memcpy(mask.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width), image.constScanLine(row),
                static_cast<std::size_t>(width));
  }
  return mask;
}

}  // namespace lumivane
