#include "board_view/chrome_blur.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace lumivane {
namespace {

constexpr int kBoxPasses = 3;
// The layer reaches this many standard deviations past the drawing; the Gaussian is
// negligible beyond.
constexpr double kBlurReachSigmas = 3;
// Layers are drawn at a lower resolution when the blur is wide: the result is smooth anyway, and
// this bounds the work. Sigma in layer pixels stays below this.
constexpr double kMaxLayerSigmaPixels = 6;
constexpr double kMinLayerScale = 0.25;

// Radii of three box filters whose succession approximates a Gaussian of standard deviation
// sigma (the widths are the two odd numbers around the ideal width, mixed to match the variance).
std::array<int, kBoxPasses> boxRadii(double sigma) {
  const double idealWidth = std::sqrt(12 * sigma * sigma / kBoxPasses + 1);
  int lower = static_cast<int>(std::floor(idealWidth));
  if (lower % 2 == 0) --lower;
  const int upper = lower + 2;
  const double idealLowerCount =
      (12 * sigma * sigma - kBoxPasses * lower * lower - 4.0 * kBoxPasses * lower - 3.0 * kBoxPasses) /
      (-4.0 * lower - 4);
  const int lowerCount = static_cast<int>(std::lround(idealLowerCount));
  std::array<int, kBoxPasses> radii{};
  for (int i = 0; i < kBoxPasses; ++i) radii[i] = ((i < lowerCount ? lower : upper) - 1) / 2;
  return radii;
}

// One box pass along a line of `count` pixels `stride` words apart; outside the image is clear.
void boxLine(std::uint32_t* line, int count, int stride, int radius, std::vector<std::uint32_t>& scratch) {
  if (radius <= 0 || count <= 0) return;
  scratch.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) scratch[static_cast<std::size_t>(i)] = line[static_cast<std::ptrdiff_t>(i) * stride];
  const int window = 2 * radius + 1;
  std::array<std::int64_t, 4> sum{};
  auto add = [&](int index, int sign) {
    if (index < 0 || index >= count) return;
    const std::uint32_t pixel = scratch[static_cast<std::size_t>(index)];
    for (int c = 0; c < 4; ++c) sum[c] += sign * static_cast<std::int64_t>((pixel >> (8 * c)) & 0xFF);
  };
  for (int i = -radius; i < radius; ++i) add(i, 1);
  for (int i = 0; i < count; ++i) {
    add(i + radius, 1);
    std::uint32_t pixel = 0;
    for (int c = 0; c < 4; ++c) {
      pixel |= static_cast<std::uint32_t>((sum[c] + window / 2) / window) << (8 * c);
    }
    line[static_cast<std::ptrdiff_t>(i) * stride] = pixel;
    add(i - radius, -1);
  }
}

}  // namespace

void gaussianBlur(QImage& image, double sigmaPixels) {
  if (sigmaPixels <= 0 || image.isNull()) return;
  if (image.format() != QImage::Format_ARGB32_Premultiplied) {
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  const int width = image.width();
  const int height = image.height();
  const int wordsPerLine = static_cast<int>(image.bytesPerLine() / 4);
  auto* pixels = reinterpret_cast<std::uint32_t*>(image.bits());
  std::vector<std::uint32_t> scratch;
  for (const int radius : boxRadii(sigmaPixels)) {
    for (int y = 0; y < height; ++y)
      boxLine(pixels + static_cast<std::ptrdiff_t>(y) * wordsPerLine, width, 1, radius, scratch);
    for (int x = 0; x < width; ++x) boxLine(pixels + x, height, wordsPerLine, radius, scratch);
  }
}

namespace {

// A transparent layer over `area` plus the blur's reach, with a painter set up in the caller's
// coordinates; `finish` blurs it and draws it back through `place`.
struct BlurLayer {
  QRectF region;
  double scale = 1;
  QImage image;

  BlurLayer(const QPainter& target, const QRectF& area, double radius) {
    const double reach = kBlurReachSigmas * radius;
    region = area.normalized().adjusted(-reach, -reach, reach, reach);
    const QTransform device = target.deviceTransform();
    const double deviceScale = std::max(std::sqrt(std::abs(device.determinant())), 1e-3);
    scale = std::min(deviceScale, std::max(kMinLayerScale, kMaxLayerSigmaPixels / radius));
    const int width = std::max(1, static_cast<int>(std::ceil(region.width() * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(region.height() * scale)));
    image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
  }

  void paint(const std::function<void(QPainter&)>& draw) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.translate(-region.topLeft());
    draw(painter);
  }

  void blurAndDraw(QPainter& target, double radius, QPointF offset = {}) {
    gaussianBlur(image, radius * scale);
    const QRectF placed(region.topLeft() + offset, QSizeF(image.width() / scale, image.height() / scale));
    target.save();
    target.setRenderHint(QPainter::SmoothPixmapTransform);
    target.drawImage(placed, image);
    target.restore();
  }
};

}  // namespace

void drawBlurred(QPainter& painter, const QRectF& area, double radius, const std::function<void(QPainter&)>& draw) {
  if (!(radius > 0)) {
    draw(painter);
    return;
  }
  BlurLayer layer(painter, area, radius);
  layer.paint(draw);
  layer.blurAndDraw(painter, radius);
}

void drawWithDropShadow(QPainter& painter, const QRectF& area, const QColor& color, double radius, QPointF offset,
                        const std::function<void(QPainter&)>& draw) {
  BlurLayer layer(painter, area, std::max(radius, 1e-3));
  layer.paint(draw);
  {
    // The shadow is the drawing's coverage in the shadow colour.
    QPainter tint(&layer.image);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(layer.image.rect(), color);
  }
  layer.blurAndDraw(painter, radius, offset);
  draw(painter);
}

}  // namespace lumivane
