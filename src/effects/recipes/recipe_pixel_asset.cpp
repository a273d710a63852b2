#include "effects/recipes/recipe_render_adapter.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QImageReader>

#include <bit>
#include <cstring>
#include <utility>

namespace lumivane {
namespace {

// The largest side a pixel asset may have: the largest texture the compositor uploads.
constexpr std::int64_t kMaxPixelAssetSide = 16384;

static_assert(std::endian::native == std::endian::little, "the premultiplied ARGB words must be BGRA bytes");

}  // namespace

std::shared_ptr<const TextMask> RecipeRenderAdapter::decodePixelAsset(const QByteArray& bytes,
                                                                      const PackManifest::Asset& asset) {
  const std::int64_t width = asset.pixelWidth;
  const std::int64_t height = asset.pixelHeight;
  if (width < 1 || height < 1 || width > kMaxPixelAssetSide || height > kMaxPixelAssetSide) return nullptr;

  QBuffer buffer;
  buffer.setData(bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return nullptr;
  QImageReader reader(&buffer);
  reader.setAutoTransform(false);  // the pixels as stored: no orientation turns, no scaling
  // The header's size decides before any pixel is decoded, so a file announcing a huge image
  // costs nothing; a format that does not announce its size is refused for the same reason.
  const QSize announced = reader.size();
  if (!announced.isValid() || announced.width() != width || announced.height() != height) return nullptr;

  QImage image = reader.read();  // the first image of the file
  if (image.isNull() || image.width() != width || image.height() != height) return nullptr;
  if (const QColorSpace space = image.colorSpace(); space.isValid() && space != QColorSpace(QColorSpace::SRgb)) {
    image.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
  }
  // Premultiplied ARGB words, which little-endian memory holds as blue, green, red, alpha.
  image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return nullptr;

  const qsizetype rowBytes = static_cast<qsizetype>(4 * width);
  QByteArray pixels(rowBytes * static_cast<qsizetype>(height), '\0');
  for (int y = 0; y < image.height(); ++y) {
    std::memcpy(pixels.data() + y * rowBytes, image.constScanLine(y), static_cast<std::size_t>(rowBytes));
  }
  auto mask = std::make_shared<TextMask>();
  mask->pixels = pixels;
  mask->emojiPixels = std::move(pixels);  // an image is drawn in its own colours
  mask->size = QSize(static_cast<int>(width), static_cast<int>(height));
  mask->bytesPerRow = rowBytes;
  return mask;
}

}  // namespace lumivane
