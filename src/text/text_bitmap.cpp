/*
 * Draws laid-out text into 32-bit premultiplied bitmaps, either as antialiased white and colour
 * glyphs or as flat identifier colours. Both drawing methods run in two stages: face by face, the
 * glyphs near enough to the bitmap are placed and their images or bounds fetched in one batch,
 * then the results are clipped and written in layout order. Pixel memory is either the bitmap's
 * own or lent by a per-thread store. A lent buffer goes back when its bitmap is destroyed or
 * assigned over, which must happen on the thread that made it.
 */
#include "text/text_bitmap.h"

#include "text/glyph_images.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <new>

namespace lumivane {
namespace {

// Glyphs whose origin lies this many ems beyond the bitmap cannot reach it.
constexpr double kGlyphReachEms = 4;

// A glyph position split into a whole pixel, which says where the image goes, and a remainder in
// subpixel steps, which says which image to ask for.
struct PlacedGlyph {
  int pixelX = 0;  // the pixel the origin falls in
  int pixelY = 0;
  GlyphRequest request;
};

// Rounds down where plain division rounds towards zero: -1 / 4 is 0 with remainder -1, so the
// quotient becomes -1. The divisor must be positive.
int floorDivide(std::int64_t value, int divisor) {
  std::int64_t quotient = value / divisor;
  if (value % divisor != 0 && value < 0) --quotient;
  return static_cast<int>(quotient);
}

// A grid-fitted glyph goes on the nearest whole pixel: its hinted outline is fitted to pixel
// edges, and any fraction would smear it again.
PlacedGlyph placeGlyph(const TextLayout& layout, const TextLayout::Glyph& glyph, QPointF point) {
  const bool wholePixels = layout.faces[static_cast<std::size_t>(glyph.face)].gridFitted;
  const auto stepped = [&](double position) {
    const double pixels = wholePixels ? std::round(position) : position;
    return static_cast<std::int64_t>(std::llround(pixels * kGlyphSubpixelSteps));
  };
  // Rounding to the nearest step can carry into the next pixel: with four steps to a pixel, 2.99
  // becomes step 12, which is pixel 3 and remainder 0.
  const std::int64_t steppedX = stepped(point.x() + glyph.origin.x());
  const std::int64_t steppedY = stepped(point.y() + glyph.origin.y());
  PlacedGlyph placed;
  placed.pixelX = floorDivide(steppedX, kGlyphSubpixelSteps);
  placed.pixelY = floorDivide(steppedY, kGlyphSubpixelSteps);
  placed.request.glyphId = glyph.glyphId;
  // As the pixel was rounded down, the remainder lies between 0 and kGlyphSubpixelSteps - 1 left
  // of the bitmap too: at four steps, -0.25 is pixel -1 and remainder 3.
  placed.request.subpixelX = static_cast<int>(steppedX - std::int64_t{placed.pixelX} * kGlyphSubpixelSteps);
  placed.request.subpixelY = static_cast<int>(steppedY - std::int64_t{placed.pixelY} * kGlyphSubpixelSteps);
  return placed;
}

// A cheap test to run before placeGlyph: it turns away NaN and infinite positions, which llround
// can't convert, and far ones whose images would be fetched for nothing. At point size 10 the
// margin is 4 × 10 + 4 = 44 pixels on each side.
bool mayReach(const TextLayout& layout, const TextLayout::Glyph& glyph, QPointF point, int width, int height) {
  const double reach = kGlyphReachEms * layout.faces[static_cast<std::size_t>(glyph.face)].font.pointSize + 4;
  const double x = point.x() + glyph.origin.x();
  const double y = point.y() + glyph.origin.y();
  return std::isfinite(x) && std::isfinite(y) && x > -reach && x < width + reach && y > -reach && y < height + reach;
}

// The scratch memory of one thread: a kept buffer per slot, and what bitmaps made from it hold
// while they live. Both together stay within kMaxScratchBytesPerThread.
class ThreadScratch {
 public:
  static ThreadScratch& current() {
    thread_local ThreadScratch scratch;
    return scratch;
  }

  // A buffer of `byteCount` bytes for `slot`, reusing the slot's; no value when it would take
  // the thread beyond its budget. Throws std::bad_alloc.
  std::optional<QByteArray> take(TextBitmap::ScratchSlot slot, qsizetype byteCount) {
    QByteArray& kept = kept_[static_cast<std::size_t>(slot)];
    if (kept.capacity() < byteCount) {
      // The slot's own buffer doesn't count against the room, since it is dropped before the new
      // one is reserved. With 3 MiB kept in the other slots and 2 MiB in use, 3 MiB of the 8
      // remain.
      const std::int64_t room = TextBitmap::kMaxScratchBytesPerThread - (keptBytes() - kept.capacity()) - inUseBytes_;
      if (byteCount > room) return std::nullopt;
      // Some room to grow, so that a text set a little larger next time fits as well.
      kept = QByteArray();
      // A request for 800,000 bytes reserves 900,000, or just the room left if that is less.
      kept.reserve(static_cast<qsizetype>(std::min<std::int64_t>(byteCount + byteCount / 8, room)));
    }
    // Moving the buffer out empties the slot, so a second bitmap made for it meanwhile gets other
    // memory instead of the same pixels.
    QByteArray bytes = std::move(kept);
    bytes.resize(byteCount);
    // Counts capacity, not size: a large buffer reused for a small bitmap still occupies all its
    // memory.
    inUseBytes_ += bytes.capacity();
    return bytes;
  }

  // Takes back what take() gave, unless someone still shares it or the slot was refilled.
  void giveBack(TextBitmap::ScratchSlot slot, QByteArray bytes) {
    inUseBytes_ -= bytes.capacity();
    QByteArray& kept = kept_[static_cast<std::size_t>(slot)];
    // When two bitmaps of one slot lived at once, the first buffer returned is kept and the second
    // is freed here.
    if (bytes.isDetached() && kept.capacity() == 0) kept = std::move(bytes);
  }

  // Covers the buffers at rest only; those lent out have left their slots and are counted in
  // inUseBytes_.
  std::int64_t keptBytes() const {
    std::int64_t bytes = 0;
    for (const QByteArray& buffer : kept_) bytes += buffer.capacity();
    return bytes;
  }

 private:
  // Indexed by the value of ScratchSlot, so its length must follow the number of slots.
  std::array<QByteArray, 3> kept_;
  std::int64_t inUseBytes_ = 0;
};

// Each side is checked before the product, which therefore stays within 2^56 and can't overflow;
// the sides then fit an int as well.
bool isValidSize(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= TextBitmap::kMaxPixelCount && height <= TextBitmap::kMaxPixelCount &&
         width * height <= TextBitmap::kMaxPixelCount;
}

// Source-over for one premultiplied channel, with 127 added to round to nearest. Source 64 at
// alpha 128 over 200 gives 64 + 100 = 164. The sum stays within 255 as long as the source doesn't
// exceed its alpha.
std::uint8_t blend(std::uint8_t source, std::uint8_t destination, std::uint8_t sourceAlpha) {
  return static_cast<std::uint8_t>(source + (destination * (255 - sourceAlpha) + 127) / 255);
}

}  // namespace

std::optional<TextBitmap> TextBitmap::make(std::int64_t width, std::int64_t height) {
  if (!isValidSize(width, height)) return std::nullopt;
  try {
    QByteArray bytes(static_cast<qsizetype>(width * height * 4), '\0');
    return TextBitmap(static_cast<int>(width), static_cast<int>(height), std::move(bytes), std::nullopt);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::optional<TextBitmap> TextBitmap::makeScratch(std::int64_t width, std::int64_t height, ScratchSlot slot) {
  if (!isValidSize(width, height)) return std::nullopt;
  const auto byteCount = static_cast<qsizetype>(width * height * 4);
  std::optional<QByteArray> bytes;
  try {
    bytes = ThreadScratch::current().take(slot, byteCount);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  // Beyond what the thread may keep: memory of its own, freed with the bitmap.
  if (!bytes) return make(width, height);
  // A reused buffer still holds the pixels of its last bitmap, and drawing blends with what is
  // there.
  std::memset(bytes->data(), 0, static_cast<std::size_t>(byteCount));
  return TextBitmap(static_cast<int>(width), static_cast<int>(height), std::move(*bytes), slot);
}

std::int64_t TextBitmap::retainedScratchBytes() { return ThreadScratch::current().keptBytes(); }

// The source gives up its slot along with the bytes, so that one bitmap alone returns the buffer.
// It keeps its width and height without pixels behind them: destroy it or assign to it, but don't
// draw into it.
TextBitmap::TextBitmap(TextBitmap&& other) noexcept
    : width_(other.width_), height_(other.height_), bytes_(std::move(other.bytes_)), scratch_(other.scratch_) {
  other.scratch_.reset();
}

TextBitmap& TextBitmap::operator=(TextBitmap&& other) noexcept {
  if (this != &other) {
    // The old buffer must go back before bytes_ is replaced, or the thread would go on counting it
    // as in use.
    releaseScratch();
    width_ = other.width_;
    height_ = other.height_;
    bytes_ = std::move(other.bytes_);
    scratch_ = other.scratch_;
    other.scratch_.reset();
  }
  return *this;
}

TextBitmap::~TextBitmap() { releaseScratch(); }

// Does nothing for a bitmap with memory of its own, nor on a second call, as the slot is cleared.
void TextBitmap::releaseScratch() {
  // Memory someone still shares is theirs now; the slot makes new memory next time.
  if (scratch_) ThreadScratch::current().giveBack(*scratch_, std::move(bytes_));
  scratch_.reset();
}

void TextBitmap::drawLayout(const TextLayout& layout, QPointF point, TextForeground foreground) {
  if (!layout.valid || layout.glyphs.empty()) return;
  const std::size_t count = layout.glyphs.size();
  std::vector<PlacedGlyph> placed(count);
  // Indexed like the layout's glyphs; a glyph skipped below keeps a null image, which the drawing
  // loop passes over.
  std::vector<std::shared_ptr<const GlyphImage>> images(count);
  for (std::size_t face = 0; face < layout.faces.size(); ++face) {
    std::vector<std::size_t> members;
    std::vector<GlyphRequest> requests;
    for (std::size_t i = 0; i < count; ++i) {
      const TextLayout::Glyph& glyph = layout.glyphs[i];
      if (static_cast<std::size_t>(glyph.face) != face) continue;
      // The test is on the character, not the face: a glyph of an emoji character that comes from
      // a face without colour still draws in white in the emoji pass.
      if (foreground == TextForeground::clear && !glyph.inEmojiCharacter) continue;
      if (!mayReach(layout, glyph, point, width_, height_)) continue;
      placed[i] = placeGlyph(layout, glyph, point);
      members.push_back(i);
      requests.push_back(placed[i].request);
    }
    if (members.empty()) continue;
    std::vector<std::shared_ptr<const GlyphImage>> found =
        glyphImages(layout.faces[face], GlyphRendering::antialiased, requests);
    // Image k answers request k, and members[k] leads back to the glyph's place in the layout.
    for (std::size_t k = 0; k < members.size(); ++k) images[members[k]] = std::move(found[k]);
  }

  // Non-const data() detaches, so a copy of bytes() taken earlier keeps its old pixels.
  auto* data = reinterpret_cast<std::uint8_t*>(bytes_.data());
  // In layout order, so that overlapping colour glyphs stack as they were set.
  for (std::size_t i = 0; i < count; ++i) {
    const GlyphImage* image = images[i].get();
    if (image == nullptr) continue;
    const int originX = placed[i].pixelX + image->left;
    const int originY = placed[i].pixelY + image->top;
    // The ranges count in image pixels. An image 10 wide at originX -3 on a bitmap 5 wide draws
    // its columns 3 to 7.
    const int fromX = std::max(0, -originX);
    const int toX = std::min(image->width, width_ - originX);
    const int fromY = std::max(0, -originY);
    const int toY = std::min(image->height, height_ - originY);
    // With no column to draw, the row pointer below could fall outside the bitmap; an empty row
    // range just ends the loop.
    if (fromX >= toX) continue;
    for (int y = fromY; y < toY; ++y) {
      // The row pointer is formed at the first pixel drawn: a glyph reaching left of x = 0 on
      // the top row would otherwise point before the bitmap.
      std::uint8_t* firstPixel = data + (static_cast<std::size_t>(originY + y) * static_cast<std::size_t>(width_) +
                                         static_cast<std::size_t>(originX + fromX)) *
                                            4;
      if (image->color) {
        const std::uint8_t* source = image->pixels.data() + static_cast<std::size_t>(y) * image->width * 4;
        for (int x = fromX; x < toX; ++x) {
          const std::uint8_t* s = source + x * 4;
          if (s[3] == 0) continue;
          std::uint8_t* d = firstPixel + (x - fromX) * 4;
          for (int c = 0; c < 4; ++c) d[c] = blend(s[c], d[c], s[3]);
        }
      } else {
        const std::uint8_t* coverage = image->pixels.data() + static_cast<std::size_t>(y) * image->width;
        for (int x = fromX; x < toX; ++x) {
          const std::uint8_t alpha = coverage[x];
          if (alpha == 0) continue;
          std::uint8_t* d = firstPixel + (x - fromX) * 4;
          std::uint32_t destination;
          std::memcpy(&destination, d, 4);
          if (alpha == 255 || destination == 0) {
            // White at the coverage, over nothing: every channel is the coverage.
            const std::uint32_t white = alpha * 0x01010101u;
            // Gives exactly what blend would in both cases, in one write. Coverage 0x40 becomes
            // 0x40404040, the same in either byte order.
            std::memcpy(d, &white, 4);
          } else {
            for (int c = 0; c < 4; ++c) d[c] = blend(alpha, d[c], alpha);
          }
        }
      }
    }
  }
}

// `identifiers` needs an entry for every glyph of the layout, as it is indexed unchecked. Pixels
// are overwritten, not blended, so colours stay exact and the later glyph wins where two overlap.
void TextBitmap::drawIdentifiers(const TextLayout& layout, QPointF point, const std::vector<int>& identifiers,
                                 bool includeColorGlyphs) {
  if (!layout.valid || layout.glyphs.empty()) return;
  const std::size_t count = layout.glyphs.size();
  std::vector<PlacedGlyph> placed(count);
  std::vector<std::shared_ptr<const GlyphImage>> images(count);
  std::vector<QRectF> boxes(count);
  for (std::size_t face = 0; face < layout.faces.size(); ++face) {
    const bool color = layout.faces[face].color;
    if (color && !includeColorGlyphs) continue;
    std::vector<std::size_t> members;
    std::vector<GlyphRequest> requests;
    std::vector<std::uint32_t> glyphIds;
    for (std::size_t i = 0; i < count; ++i) {
      const TextLayout::Glyph& glyph = layout.glyphs[i];
      if (static_cast<std::size_t>(glyph.face) != face || identifiers[i] == 0) continue;
      if (!mayReach(layout, glyph, point, width_, height_)) continue;
      placed[i] = placeGlyph(layout, glyph, point);
      members.push_back(i);
      requests.push_back(placed[i].request);
      glyphIds.push_back(glyph.glyphId);
    }
    if (members.empty()) continue;
    if (color) {
      // Emoji are marked as solid boxes: their bitmaps have no single colour to key on.
      const std::vector<QRectF> bounds = glyphBounds(layout.faces[face], glyphIds);
      for (std::size_t k = 0; k < members.size(); ++k) boxes[members[k]] = bounds[k];
    } else {
      std::vector<std::shared_ptr<const GlyphImage>> found =
          glyphImages(layout.faces[face], GlyphRendering::aliased, requests);
      for (std::size_t k = 0; k < members.size(); ++k) images[members[k]] = std::move(found[k]);
    }
  }

  auto* data = reinterpret_cast<std::uint8_t*>(bytes_.data());
  // Identifier 0x1234 writes green 0x12 and red 0x34. Just the low 16 bits survive, so 65,537
  // would read back as 1.
  auto paint = [&](int x, int y, int identifier) {
    std::uint8_t* d = data + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x) * 4;
    d[0] = 0;
    d[1] = static_cast<std::uint8_t>((identifier >> 8) & 0xFF);
    d[2] = static_cast<std::uint8_t>(identifier & 0xFF);
    d[3] = 255;
  };
  for (std::size_t i = 0; i < count; ++i) {
    const int identifier = identifiers[i];
    if (identifier == 0) continue;
    if (const GlyphImage* image = images[i].get()) {
      const int originX = placed[i].pixelX + image->left;
      const int originY = placed[i].pixelY + image->top;
      for (int y = std::max(0, -originY); y < std::min(image->height, height_ - originY); ++y) {
        const std::uint8_t* coverage = image->pixels.data() + static_cast<std::size_t>(y) * image->width;
        for (int x = std::max(0, -originX); x < std::min(image->width, width_ - originX); ++x) {
          // Coverage is cut at half, so a pixel is either painted in full or left alone.
          if (coverage[x] >= 128) paint(originX + x, originY + y, identifier);
        }
      }
    } else if (!boxes[i].isEmpty()) {
      const TextLayout::Glyph& glyph = layout.glyphs[i];
      // The bounds are relative to the glyph's origin and move by its exact position, without the
      // subpixel rounding used for images.
      const QRectF box = boxes[i].translated(point + glyph.origin);
      // Pixels whose centres lie inside the box, as an aliased fill covers them.
      const double w = width_;
      const double h = height_;
      // A box from 2.3 to 5.6 gives 2 and 6, hence pixels 2 to 5 with centres 2.5 to 5.5. Clamping
      // comes before the conversion to int, which a huge value would overflow.
      const double left = std::clamp(std::ceil(box.left() - 0.5), 0.0, w);
      const double right = std::clamp(std::ceil(box.right() - 0.5), 0.0, w);
      const double top = std::clamp(std::ceil(box.top() - 0.5), 0.0, h);
      const double bottom = std::clamp(std::ceil(box.bottom() - 0.5), 0.0, h);
      for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y) {
        for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) paint(x, y, identifier);
      }
    }
  }
}

}  // namespace lumivane
