/*
 * Renders glyphs to pixel images and measures their bounds with FreeType, behind a cache that each
 * thread has to itself. A request first gets a number for its face, then a cache lookup; the face
 * is opened once per call, and only if something is missing. Outline glyphs become one byte of
 * coverage per pixel, while colour bitmaps are resampled to four premultiplied bytes. Positions
 * are pixels from the glyph origin with y pointing down, so FreeType's upward y values are negated
 * throughout.
 */
#include "text/glyph_images.h"

#include "platform/fonts/font_shaping.h"

#include <QHash>

#include FT_OUTLINE_H
#include FT_BBOX_H

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace lumivane {
namespace {

// FreeType's outline coordinates and metrics count 64 units to the pixel, so 1.5 pixels is 96.
constexpr double kFixed26Dot6 = 64.0;
// Glyph images a thread keeps: enough for the glyphs of a few messages at board sizes.
constexpr std::size_t kMaxCachedImageBytes = 16u << 20;
// Faces a thread tells apart in its caches (each size of a face counts as one).
constexpr std::size_t kMaxCachedFaces = 256;

// The subpixel steps belong to the key because the outline is shifted before it is rendered, which
// changes the coverage. The face number has a meaning only within the cache that gave it out.
struct ImageKey {
  int face = 0;
  std::uint32_t glyphId = 0;
  int subpixelX = 0;
  int subpixelY = 0;
  GlyphRendering rendering = GlyphRendering::antialiased;
  friend bool operator==(const ImageKey&, const ImageKey&) = default;
};

struct ImageKeyHash {
  std::size_t operator()(const ImageKey& key) const {
    return qHashMulti(0, key.face, key.glyphId, key.subpixelX, key.subpixelY, static_cast<int>(key.rendering));
  }
};

// Neither subpixel position nor rendering mode is needed here: bounds are taken from the unshifted
// glyph.
struct BoundsKey {
  int face = 0;
  std::uint32_t glyphId = 0;
  friend bool operator==(const BoundsKey&, const BoundsKey&) = default;
};

struct BoundsKeyHash {
  std::size_t operator()(const BoundsKey& key) const { return qHashMulti(0, key.face, key.glyphId); }
};

// Limits are kept by emptying whole maps rather than by tracking the oldest entries. Images
// already handed out survive that, since callers share their ownership. No lock is needed as long
// as an instance stays with its thread.
class ThreadGlyphCache {
 public:
  int faceNumber(const Font& font, bool gridFitted) {
    // Seventeen significant digits tell any two doubles apart, so sizes that differ in the last
    // bit never share images.
    QString key =
        font.filePath + u'#' + QString::number(font.faceIndex) + u'#' + QString::number(font.pointSize, 'g', 17);
    if (font.weightAxisValue) key += u'#' + QString::number(*font.weightAxisValue, 'g', 17);
    if (gridFitted) key += QStringLiteral("#fitted");
    if (auto it = faces_.constFind(key); it != faces_.constEnd()) return *it;
    // The maps go together: once a face's number is forgotten, images and bounds stored under it
    // could not be found again. nextFace_ is not reset, so later faces get new numbers.
    if (static_cast<std::size_t>(faces_.size()) >= kMaxCachedFaces) {
      faces_.clear();
      images_.clear();
      bounds_.clear();
      imageBytes_ = 0;
    }
    const int number = nextFace_++;
    faces_.insert(key, number);
    return number;
  }

  // Two kinds of nothing must be told apart: a null result means the glyph is not cached, while a
  // pointer to an empty shared_ptr means it is known to have no image.
  const std::shared_ptr<const GlyphImage>* findImage(const ImageKey& key) const {
    auto it = images_.find(key);
    return it == images_.end() ? nullptr : &it->second;
  }

  void storeImage(const ImageKey& key, std::shared_ptr<const GlyphImage> image) {
    // An empty image is charged the size of the structure, so glyphs without pixels count towards
    // the limit too.
    const std::size_t bytes = image ? image->pixels.size() + sizeof(GlyphImage) : sizeof(GlyphImage);
    // A glyph of a huge text would push out everything else for one use.
    if (bytes > kMaxCachedImageBytes / 4) return;
    // The limit is 16 MiB and one image may take at most 4 MiB. A colour image of 1024 × 1024 has
    // 4 MiB of pixels alone, so with the structure added it is not kept.
    if (imageBytes_ + bytes > kMaxCachedImageBytes) {
      images_.clear();
      imageBytes_ = 0;
    }
    imageBytes_ += bytes;
    // emplace leaves an existing entry in place although its bytes were just added, so a key must
    // be looked up before it is stored or the total drifts upwards.
    images_.emplace(key, std::move(image));
  }

  const QRectF* findBounds(const BoundsKey& key) const {
    auto it = bounds_.find(key);
    return it == bounds_.end() ? nullptr : &it->second;
  }

  void storeBounds(const BoundsKey& key, QRectF bounds) {
    // Bounds are limited by number, not bytes: 16 MiB / 64 gives 262144 entries.
    if (bounds_.size() >= kMaxCachedImageBytes / 64) bounds_.clear();
    bounds_.emplace(key, bounds);
  }

 private:
  QHash<QString, int> faces_;
  int nextFace_ = 0;
  std::unordered_map<ImageKey, std::shared_ptr<const GlyphImage>, ImageKeyHash> images_;
  std::size_t imageBytes_ = 0;
  std::unordered_map<BoundsKey, QRectF, BoundsKeyHash> bounds_;
};

ThreadGlyphCache& threadGlyphCache() {
  thread_local ThreadGlyphCache cache;
  return cache;
}

// Weights of a tent filter for resampling one axis, in bounds of the source: output pixel i
// takes `counts[i]` source pixels from `firsts[i]` with the weights from `offsets[i]`. Wide
// enough to average when shrinking, a linear interpolation when enlarging.
struct AxisFilter {
  std::vector<int> firsts;
  std::vector<int> counts;
  std::vector<std::size_t> offsets;
  std::vector<float> weights;
};

// Example at scale 0.5 and offset 0: output pixel 0 has its centre at source position 0.5 and a
// radius of 2, so samples -2 to 3 are weighed as 0, 0.25, 0.75, 0.75, 0.25, 0, in total 2. Those
// from 0 on are kept as 0.375, 0.375, 0.125 and 0, which add up to 0.875; the missing eighth is
// the fade at the edge.
AxisFilter axisFilter(int sourceLength, double scale, double offset, int outputStart, int outputLength) {
  AxisFilter filter;
  const double radius = std::max(1.0, 1.0 / scale);
  filter.firsts.resize(static_cast<std::size_t>(outputLength));
  filter.counts.resize(static_cast<std::size_t>(outputLength));
  filter.offsets.resize(static_cast<std::size_t>(outputLength));
  for (int i = 0; i < outputLength; ++i) {
    // The halves convert between pixel indexes and pixel centres; without them the image would
    // shift whenever the scale is not 1.
    const double centre = (outputStart + i + 0.5 - offset) / scale - 0.5;
    const int from = static_cast<int>(std::floor(centre - radius));
    const int to = static_cast<int>(std::ceil(centre + radius));
    // Samples beyond the bitmap count as transparent, so edges fade rather than stretch: they
    // weigh in the total but add nothing.
    double total = 0;
    for (int j = from; j <= to; ++j) total += std::max(0.0, 1.0 - std::abs(j - centre) / radius);
    const int first = std::max(from, 0);
    const int last = std::min(to, sourceLength - 1);
    filter.firsts[static_cast<std::size_t>(i)] = first;
    // A window wholly outside the source gives a count of 0, and that output pixel stays
    // transparent.
    filter.counts[static_cast<std::size_t>(i)] = std::max(0, last - first + 1);
    filter.offsets[static_cast<std::size_t>(i)] = filter.weights.size();
    for (int j = first; j <= last; ++j) {
      const double weight = std::max(0.0, 1.0 - std::abs(j - centre) / radius);
      filter.weights.push_back(total > 0 ? static_cast<float>(weight / total) : 0.0f);
    }
  }
  return filter;
}

// A premultiplied colour bitmap drawn at `scale`, its top-left corner at (offsetX, offsetY)
// pixels from the origin's pixel.
std::shared_ptr<const GlyphImage> resampledColorImage(const FT_Bitmap& bitmap, double scale, double offsetX,
                                                      double offsetY) {
  const int sourceWidth = static_cast<int>(bitmap.width);
  const int sourceHeight = static_cast<int>(bitmap.rows);
  if (sourceWidth <= 0 || sourceHeight <= 0 || !(scale > 0)) return nullptr;
  auto image = std::make_shared<GlyphImage>();
  image->color = true;
  // Rounding outwards keeps partly covered edge pixels: 10 source pixels at scale 0.5 from offset
  // 0.25 end at 5.25, giving left 0 and width 6.
  image->left = static_cast<int>(std::floor(offsetX));
  image->top = static_cast<int>(std::floor(offsetY));
  image->width = static_cast<int>(std::ceil(offsetX + sourceWidth * scale)) - image->left;
  image->height = static_cast<int>(std::ceil(offsetY + sourceHeight * scale)) - image->top;
  if (image->width <= 0 || image->height <= 0) return nullptr;
  const AxisFilter columns = axisFilter(sourceWidth, scale, offsetX, image->left, image->width);
  const AxisFilter rows = axisFilter(sourceHeight, scale, offsetY, image->top, image->height);
  const auto outWidth = static_cast<std::size_t>(image->width);

  // Horizontal pass over every source row, then the vertical pass.
  std::vector<float> source(static_cast<std::size_t>(sourceWidth) * 4);
  // One row per source row, already at output width. The values stay floats so that rounding
  // happens once, after the vertical pass.
  std::vector<float> wide(static_cast<std::size_t>(sourceHeight) * outWidth * 4, 0.0f);
  for (int y = 0; y < sourceHeight; ++y) {
    // Rows are stepped by the bitmap's pitch, which may include padding, not by the width times
    // four.
    const unsigned char* sourceRow = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = sourceRow[i];
    float* out = wide.data() + static_cast<std::size_t>(y) * outWidth * 4;
    for (std::size_t x = 0; x < outWidth; ++x) {
      const float* weights = columns.weights.data() + columns.offsets[x];
      const float* in = source.data() + static_cast<std::size_t>(columns.firsts[x]) * 4;
      float sum[4] = {0, 0, 0, 0};
      for (int k = 0; k < columns.counts[x]; ++k) {
        for (int c = 0; c < 4; ++c) sum[c] += weights[k] * in[k * 4 + c];
      }
      for (int c = 0; c < 4; ++c) out[x * 4 + c] = sum[c];
    }
  }
  image->pixels.assign(outWidth * static_cast<std::size_t>(image->height) * 4, 0);
  std::vector<float> row(outWidth * 4);
  for (int y = 0; y < image->height; ++y) {
    std::fill(row.begin(), row.end(), 0.0f);
    const float* weights = rows.weights.data() + rows.offsets[static_cast<std::size_t>(y)];
    const int first = rows.firsts[static_cast<std::size_t>(y)];
    for (int k = 0; k < rows.counts[static_cast<std::size_t>(y)]; ++k) {
      const float* in = wide.data() + static_cast<std::size_t>(first + k) * outWidth * 4;
      for (std::size_t i = 0; i < row.size(); ++i) row[i] += weights[k] * in[i];
    }
    std::uint8_t* out = image->pixels.data() + static_cast<std::size_t>(y) * outWidth * 4;
    for (std::size_t x = 0; x < outWidth; ++x) {
      // Adding 0.5 before the cast rounds to nearest, and the clamp to 255 keeps the sum at 255.5
      // at most, so it cannot overflow the byte.
      const float alpha = std::clamp(row[x * 4 + 3], 0.0f, 255.0f);
      out[x * 4 + 3] = static_cast<std::uint8_t>(alpha + 0.5f);
      // Premultiplied: no colour channel may exceed alpha.
      for (int c = 0; c < 3; ++c)
        out[x * 4 + c] = static_cast<std::uint8_t>(std::clamp(row[x * 4 + c], 0.0f, alpha) + 0.5f);
    }
  }
  return image;
}

// Copies the slot's bitmap into rows without padding, because the next glyph loaded into the slot
// overwrites it. A glyph without pixels, such as a space, gives null.
std::shared_ptr<const GlyphImage> coverageImage(const FT_GlyphSlot slot) {
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.width == 0 || bitmap.rows == 0) return nullptr;
  auto image = std::make_shared<GlyphImage>();
  image->left = slot->bitmap_left;
  image->top = -slot->bitmap_top;
  image->width = static_cast<int>(bitmap.width);
  image->height = static_cast<int>(bitmap.rows);
  image->pixels.resize(static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height));
  for (int y = 0; y < image->height; ++y) {
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    std::uint8_t* out = image->pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image->width);
    for (int x = 0; x < image->width; ++x) {
      if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        // One-bit rows are packed with the leftmost pixel in the highest bit: pixel 10 is in byte
        // 1 under mask 0x20. Widening to 0 or 255 gives both modes the same format.
        out[x] = (row[x >> 3] & (0x80 >> (x & 7))) != 0 ? 255 : 0;
      } else {
        out[x] = row[x];
      }
    }
  }
  return image;
}

// Rendering and measuring both load with these flags, so bounds describe the same form of the
// glyph that is drawn. Faces without colour refuse embedded bitmaps and so come as outlines.
FT_Int32 glyphLoadFlags(const TextLayout::Face& face) {
  return face.color ? (FT_LOAD_COLOR | FT_LOAD_NO_HINTING) : (outlineLoadFlags(face.gridFitted) | FT_LOAD_NO_BITMAP);
}

// A colour bitmap is scaled with the subpixel offset added to its position; an outline is shifted
// first and then rendered. Any failure, or a format handled by neither path, gives null.
std::shared_ptr<const GlyphImage> renderGlyph(const TextLayout::Face& face, FT_Face ftFace, GlyphRendering rendering,
                                              const GlyphRequest& request) {
  const FT_Int32 loadFlags = glyphLoadFlags(face);
  if (FT_Load_Glyph(ftFace, request.glyphId, loadFlags) != 0) return nullptr;
  FT_GlyphSlot slot = ftFace->glyph;
  const double offsetX = static_cast<double>(request.subpixelX) / kGlyphSubpixelSteps;
  const double offsetY = static_cast<double>(request.subpixelY) / kGlyphSubpixelSteps;
  if (slot->format == FT_GLYPH_FORMAT_BITMAP) {
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return nullptr;
    const double scale = bitmapScale(face.font, ftFace);
    // Bearings are in the bitmap's own pixels, so they are scaled too, while the subpixel offset
    // is already in output pixels: a left bearing of 4 at scale 0.5 with offset 0.25 lands at
    // 2.25.
    return resampledColorImage(slot->bitmap, scale, offsetX + slot->bitmap_left * scale,
                               offsetY - slot->bitmap_top * scale);
  }
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return nullptr;
  // An offset of 0.25 pixel is 16 units. The slot's outline is altered in place, so the glyph has
  // to be loaded afresh before each render.
  FT_Outline_Translate(&slot->outline, static_cast<FT_Pos>(std::lround(offsetX * kFixed26Dot6)),
                       -static_cast<FT_Pos>(std::lround(offsetY * kFixed26Dot6)));
  // Grid-fitted outlines are drawn one bit per pixel even when coverage is asked for; colour
  // outlines keep their coverage.
  FT_Render_Mode mode = face.color ? FT_RENDER_MODE_NORMAL : outlineRenderMode(face.gridFitted);
  // Comes last so that an aliased request overrides the mode chosen above, for colour faces as
  // well.
  if (rendering == GlyphRendering::aliased) mode = FT_RENDER_MODE_MONO;
  if (FT_Render_Glyph(slot, mode) != 0) return nullptr;
  if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
    // The subpixel shift is already in the outline. At scale 1 with whole offsets each output
    // pixel gets weight 1 from its own source pixel and 0 from the neighbours, so this amounts to
    // a copy.
    return resampledColorImage(slot->bitmap, 1.0, slot->bitmap_left, -slot->bitmap_top);
  }
  return coverageImage(slot);
}

// An empty rectangle stands both for a glyph that fails to load and for one without ink.
QRectF loadBounds(const TextLayout::Face& face, FT_Face ftFace, std::uint32_t glyphId) {
  const FT_Int32 loadFlags = glyphLoadFlags(face);
  if (FT_Load_Glyph(ftFace, glyphId, loadFlags) != 0) return {};
  FT_GlyphSlot slot = ftFace->glyph;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_BBox box;
    if (FT_Outline_Get_BBox(&slot->outline, &box) != 0 || box.xMax <= box.xMin || box.yMax <= box.yMin) return {};
    // Negating y swaps the edges: a box from yMin -128 to yMax 640 has its top at -10 and its
    // bottom at 2.
    return QRectF(QPointF(box.xMin / kFixed26Dot6, -box.yMax / kFixed26Dot6),
                  QPointF(box.xMax / kFixed26Dot6, -box.yMin / kFixed26Dot6));
  }
  // Glyph metrics are in 1/64 pixel of the bitmap, so one factor covers both that unit and the
  // scaling to the font's size.
  const double scale = bitmapScale(face.font, ftFace) / kFixed26Dot6;
  const FT_Glyph_Metrics& metrics = slot->metrics;
  if (metrics.width <= 0 || metrics.height <= 0) return {};
  return QRectF(metrics.horiBearingX * scale, -metrics.horiBearingY * scale, metrics.width * scale,
                metrics.height * scale);
}

}  // namespace

// Answers images in the order of the requests; an entry is null when its glyph has no image. The
// first pass takes what is cached and notes the indexes of the rest, and the second renders those.
std::vector<std::shared_ptr<const GlyphImage>> glyphImages(const TextLayout::Face& face, GlyphRendering rendering,
                                                           std::span<const GlyphRequest> requests) {
  ThreadGlyphCache& cache = threadGlyphCache();
  const int faceNumber = cache.faceNumber(face.font, face.gridFitted);
  std::vector<std::shared_ptr<const GlyphImage>> images(requests.size());
  std::vector<std::size_t> missing;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const ImageKey key{faceNumber, requests[i].glyphId, requests[i].subpixelX, requests[i].subpixelY, rendering};
    if (const auto* found = cache.findImage(key)) {
      images[i] = *found;
    } else {
      missing.push_back(i);
    }
  }
  if (missing.empty()) return images;
  withThreadFace(face.font, face.gridFitted, [&](FT_Face ftFace, hb_font_t*) {
    for (std::size_t i : missing) {
      const GlyphRequest& request = requests[i];
      const ImageKey key{faceNumber, request.glyphId, request.subpixelX, request.subpixelY, rendering};
      // The same glyph may be asked for twice in one call.
      if (const auto* found = cache.findImage(key)) {
        images[i] = *found;
        continue;
      }
      // A null result is stored as well, so a blank or failing glyph is not loaded again on each
      // call.
      images[i] = renderGlyph(face, ftFace, rendering, request);
      cache.storeImage(key, images[i]);
    }
  });
  return images;
}

// Works in the same two passes as glyphImages, but without a second lookup: a glyph repeated
// within one call is measured again, with the same result, and the entry stored first stays.
std::vector<QRectF> glyphBounds(const TextLayout::Face& face, std::span<const std::uint32_t> glyphIds) {
  ThreadGlyphCache& cache = threadGlyphCache();
  const int faceNumber = cache.faceNumber(face.font, face.gridFitted);
  std::vector<QRectF> bounds(glyphIds.size());
  std::vector<std::size_t> missing;
  for (std::size_t i = 0; i < glyphIds.size(); ++i) {
    if (const QRectF* found = cache.findBounds({faceNumber, glyphIds[i]})) {
      bounds[i] = *found;
    } else {
      missing.push_back(i);
    }
  }
  if (missing.empty()) return bounds;
  withThreadFace(face.font, face.gridFitted, [&](FT_Face ftFace, hb_font_t*) {
    for (std::size_t i : missing) {
      bounds[i] = loadBounds(face, ftFace, glyphIds[i]);
      cache.storeBounds({faceNumber, glyphIds[i]}, bounds[i]);
    }
  });
  return bounds;
}

}  // namespace lumivane
