#pragma once

#include "text/placed_text_run.h"
#include "text/text_layout.h"

#include <QByteArray>
#include <QPointF>

#include <cstdint>
#include <optional>
#include <vector>

namespace lumivane {

// A bitmap that text is drawn into: 4 bytes per pixel in the order blue, green, red, alpha,
// colour premultiplied by alpha, rows of 4 × width bytes from the top, zero when made.
class TextBitmap {
 public:
  // Bitmaps beyond this many pixels (1 GiB) are refused, as no board text comes near it.
  static constexpr std::int64_t kMaxPixelCount = std::int64_t{1} << 28;

  // Bitmaps that are only drawn, read and dropped within one rasteriser call reuse memory
  // kept per thread, one slot per pass: fresh memory costs a page fault per 4 KiB touched,
  // which dominates drawing a large text.
  enum class ScratchSlot { textPass, emojiPass, measuringPass };
  // The scratch memory a thread holds at most, kept or in use, over all its slots: room for
  // the text and emoji bitmaps of a full-HD board text (about 3.3 MiB each) or of a comment.
  // Bitmaps beyond it are made afresh and freed after use, so that a thread that once
  // rasterised a huge text does not keep its memory.
  static constexpr std::int64_t kMaxScratchBytesPerThread = std::int64_t{8} << 20;

  // No value when a side is not above 0, the bitmap is too large, or memory runs out.
  static std::optional<TextBitmap> make(std::int64_t width, std::int64_t height);
  // The same, in this thread's memory for `slot`. The bitmap must be destroyed on this thread,
  // and its bytes() not kept beyond its life (a copy taken stays valid, but costs the reuse).
  static std::optional<TextBitmap> makeScratch(std::int64_t width, std::int64_t height, ScratchSlot slot);
  // The scratch memory the calling thread keeps between bitmaps, in bytes.
  static std::int64_t retainedScratchBytes();

  TextBitmap(TextBitmap&& other) noexcept;
  TextBitmap& operator=(TextBitmap&& other) noexcept;
  TextBitmap(const TextBitmap&) = delete;
  TextBitmap& operator=(const TextBitmap&) = delete;
  ~TextBitmap();

  int width() const { return width_; }
  int height() const { return height_; }
  std::int64_t bytesPerRow() const { return std::int64_t{width_} * 4; }
  const QByteArray& bytes() const { return bytes_; }

  // Draws the layout with its top-left at `point`: ordinary characters in white (nothing with
  // the clear foreground), colour glyphs in their colours, emoji characters in either case.
  void drawLayout(const TextLayout& layout, QPointF point, TextForeground foreground);

  // Paints glyphs without antialiasing in an exact colour: `identifiers[i]` (red = low byte,
  // green = high byte, alpha 255; 0 skips) for glyph i of the layout. Colour glyphs are painted
  // as their bounding boxes, and only when `includeColorGlyphs`.
  void drawIdentifiers(const TextLayout& layout, QPointF point, const std::vector<int>& identifiers,
                       bool includeColorGlyphs);

 private:
  TextBitmap(int width, int height, QByteArray bytes, std::optional<ScratchSlot> scratch)
      : width_(width), height_(height), bytes_(std::move(bytes)), scratch_(scratch) {}
  void releaseScratch();

  int width_ = 0;
  int height_ = 0;
  QByteArray bytes_;
  std::optional<ScratchSlot> scratch_;  // the thread slot the bytes go back to
};

}  // namespace lumivane
