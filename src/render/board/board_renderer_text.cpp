#include "render/board/board_renderer.h"

#include "text/cell_fitted_text_mask.h"
#include "text/ink_sums.h"

#include <QSizeF>

#include <future>
#include <span>
#include <system_error>
#include <utility>

namespace lumivane {
namespace {

// The board's text is rasterised at one pixel per view point.
constexpr double kTextPixelScale = 1;

// A texture of `size` holding `sums` (one or four per pixel, as `format` holds); null when the
// sums are missing or the texture cannot be made.
std::shared_ptr<gpu::Texture> makeSumsTexture(const std::vector<std::uint32_t>& sums, gpu::Device& device, QSize size,
                                              gpu::PixelFormat format) {
  const std::size_t rowBytes = gpu::bytesPerPixel(format) * static_cast<std::size_t>(size.width());
  if (sums.empty() || sums.size() * sizeof(std::uint32_t) != rowBytes * static_cast<std::size_t>(size.height())) {
    return nullptr;
  }
  auto texture = device.makeTexture({size.width(), size.height(), format});
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(sums.data()),
                                            sums.size() * sizeof(std::uint32_t));
  if (!texture || !texture->replaceRegion({0, 0, size.width(), size.height()}, bytes, rowBytes)) return nullptr;
  return texture;
}

}  // namespace

void BoardRenderer::clearTextTextures() {
  textInputs_.reset();
  inkSums_.reset();
  emojiSums_.reset();
  textSize_ = QSizeF(1, 1);
}

BoardRenderer::TextInputs BoardRenderer::textInputsFor(const QString& message, PlaybackMode playbackMode,
                                                       ScrollAxis scrollAxis, bool allowsPortraitTate,
                                                       const FontSelection& fontSelection, QSizeF field,
                                                       double textScale) {
  const bool still = playbackMode == PlaybackMode::still;
  const bool vertical = (!still && scrollAxis == ScrollAxis::vertical) ||
                        (still && allowsPortraitTate && field.width() <= field.height());
  return TextInputs{message, still, vertical, fontSelection, field, textScale};
}

std::optional<TextMask> BoardRenderer::rasterizedText(const TextInputs& inputs, QSizeF cellSize) {
  return inputs.vertical
             ? TextMask::rasterizeVertical(inputs.message, inputs.still, inputs.fontSelection, std::nullopt,
                                           inputs.field, inputs.textScale, kTextPixelScale, std::nullopt, false, false,
                                           {})
             : rasterizeFittedToCells(inputs.message, inputs.still, inputs.fontSelection, false, {}, inputs.field,
                                      inputs.textScale, kTextPixelScale, TextCellGrid{cellSize});
}

void BoardRenderer::prepareTextTextures(const QString& message, PlaybackMode playbackMode, ScrollAxis scrollAxis,
                                        bool allowsPortraitTate, const FontSelection& fontSelection, QSizeF field,
                                        double textScale, const GridLayout& grid) {
  preparedText_.reset();
  if (message.isEmpty()) return;
  TextInputs inputs =
      textInputsFor(message, playbackMode, scrollAxis, allowsPortraitTate, fontSelection, field, textScale);
  try {
    auto mask =
        std::async(std::launch::async, [inputs, cellSize = grid.cellSize] { return rasterizedText(inputs, cellSize); });
    preparedText_ = PreparedText{std::move(inputs), grid.cellSize, std::move(mask)};
  } catch (const std::system_error&) {
    // No thread to be had: the rebuild rasterises on its own thread, as without preparing.
  }
}

void BoardRenderer::rebuildTextTextures(const QString& message, PlaybackMode playbackMode, ScrollAxis scrollAxis,
                                        bool allowsPortraitTate, const FontSelection& fontSelection, double viewWidth,
                                        double viewHeight, double textScale) {
  // Taken whether it is used or not: a prepared mask serves only the rebuild that follows it.
  std::optional<PreparedText> prepared = std::exchange(preparedText_, std::nullopt);
  if (message.isEmpty()) {
    clearTextTextures();
    return;
  }
  TextInputs inputs = textInputsFor(message, playbackMode, scrollAxis, allowsPortraitTate, fontSelection,
                                    QSizeF(viewWidth, viewHeight), textScale);
  if (textInputs_ == inputs && inkSums_) return;
  const std::optional<TextMask> mask = prepared && prepared->inputs == inputs && prepared->cellSize == grid_.cellSize
                                           ? prepared->mask.get()
                                           : rasterizedText(inputs, grid_.cellSize);
  if (!mask) {
    clearTextTextures();
    return;
  }
  applyTextMaskOverride(*mask);
  if (inkSums_) textInputs_ = std::move(inputs);
}

void BoardRenderer::applyTextMaskOverride(const TextMask& mask) {
  textInputs_.reset();
  if (!device_) {
    clearTextTextures();
    return;
  }
  // A mask without emoji bytes has no emoji: the pass binds the zero sums instead. Nor has one
  // whose emoji bytes are all zero, the usual case: its sums would cost 16 bytes a pixel and
  // the summing time, and the pass reads zero from the stand-in just the same.
  const bool hasEmojiBytes = !mask.emojiPixels.isEmpty() && !isBlankMask(mask.emojiPixels, mask.size, mask.bytesPerRow);
  auto inkSums = makeSumsTexture(summedInk(mask.pixels, mask.size, mask.bytesPerRow), *device_, mask.size,
                                 gpu::PixelFormat::r32Uint);
  auto emojiSums = inkSums && hasEmojiBytes
                       ? makeSumsTexture(summedColours(mask.emojiPixels, mask.size, mask.bytesPerRow), *device_,
                                         mask.size, gpu::PixelFormat::rgba32Uint)
                       : nullptr;
  if (!inkSums || (hasEmojiBytes && !emojiSums)) {
    clearTextTextures();
    return;
  }
  inkSums_ = std::move(inkSums);
  emojiSums_ = std::move(emojiSums);
  textSize_ = QSizeF(mask.size);
}

BoardRenderer::TextMaskIdentity BoardRenderer::textMaskIdentity(const TextMask& mask) {
  return {mask.generation, mask.size.width(), mask.size.height(), mask.pixels.size(), mask.emojiPixels.size()};
}

}  // namespace lumivane
