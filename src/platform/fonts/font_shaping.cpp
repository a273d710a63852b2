/*
 * Lends out font faces ready to draw with, and shapes text through them. Each thread keeps its own
 * FreeType library and a short list of open faces, so no lock is needed. withThreadFace checks the
 * font, finds or opens its face, then sets size, variations and load flags before it runs the
 * caller's body. Fonts that differ only in those settings share one open face, so every call sets
 * them anew.
 */
#include "platform/fonts/font_shaping.h"

#include <QFile>

#include FT_MULTIPLE_MASTERS_H
#include <hb-ft.h>

#include <algorithm>
#include <cmath>
#include <list>

namespace lumivane {
namespace {

// Faces kept open per thread; a board uses one or two fonts at a time.
constexpr std::size_t kMaxFacesPerThread = 8;
// FreeType sizes and HarfBuzz positions are in 26.6 fixed point.
constexpr double kFixed26Dot6 = 64.0;
constexpr double kFixed16Dot16 = 65536.0;
constexpr FT_ULong kWeightAxisTag = FT_MAKE_TAG('w', 'g', 'h', 't');

struct ThreadFace {
  QString filePath;
  int faceIndex = 0;
  FT_Face face = nullptr;
  hb_font_t* hbFont = nullptr;
};

// This thread's FreeType library and its most recently used faces, first = newest.
class ThreadFaces {
 public:
  ThreadFaces() {
    // With a null library the list stays empty and face() answers null.
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
  }
  ~ThreadFaces() {
    // Faces go before the library, because FT_Done_FreeType would destroy those still open and
    // leave the entries dangling.
    for (ThreadFace& entry : faces_) release(entry);
    if (library_ != nullptr) FT_Done_FreeType(library_);
  }
  ThreadFaces(const ThreadFaces&) = delete;
  ThreadFaces& operator=(const ThreadFaces&) = delete;

  // Returns the open face, moved to the front, or opens it; null when that fails, and the next
  // request tries again. The pointer lasts only until the entry is evicted: opening a ninth face
  // drops the least recently used one.
  ThreadFace* face(const QString& filePath, int faceIndex) {
    for (auto it = faces_.begin(); it != faces_.end(); ++it) {
      if (it->filePath == filePath && it->faceIndex == faceIndex) {
        faces_.splice(faces_.begin(), faces_, it);
        return &faces_.front();
      }
    }
    if (library_ == nullptr) return nullptr;
    ThreadFace entry{filePath, faceIndex, nullptr, nullptr};
    if (FT_New_Face(library_, QFile::encodeName(filePath).constData(), faceIndex, &entry.face) != 0) return nullptr;
    entry.hbFont = hb_ft_font_create_referenced(entry.face);
    faces_.push_front(entry);
    if (faces_.size() > kMaxFacesPerThread) {
      release(faces_.back());
      faces_.pop_back();
    }
    return &faces_.front();
  }

 private:
  static void release(ThreadFace& entry) {
    hb_font_destroy(entry.hbFont);  // drops its reference to the face
    FT_Done_Face(entry.face);
  }

  FT_Library library_ = nullptr;
  std::list<ThreadFace> faces_;
};

ThreadFaces& threadFaces() {
  thread_local ThreadFaces faces;
  return faces;
}

// Puts every axis at the face's own setting (the named instance's, or the defaults) and
// the 'wght' axis at the font's value, clamped to the axis's range.
void applyVariations(FT_Face face, int faceIndex, const std::optional<double>& weight) {
  if (!FT_HAS_MULTIPLE_MASTERS(face)) return;
  FT_MM_Var* master = nullptr;
  if (FT_Get_MM_Var(face, &master) != 0) return;
  std::vector<FT_Fixed> coordinates(master->num_axis);
  // The upper bits count named instances from 1: index 0x30000 gives instance 3, read from
  // namedstyle[2], and 0 means the defaults.
  const FT_UInt instance = static_cast<FT_UInt>(faceIndex) >> 16;
  for (FT_UInt axis = 0; axis < master->num_axis; ++axis) {
    coordinates[axis] = (instance > 0 && instance <= master->num_namedstyles)
                            ? master->namedstyle[instance - 1].coords[axis]
                            : master->axis[axis].def;
    if (weight && master->axis[axis].tag == kWeightAxisTag) {
      const double low = master->axis[axis].minimum / kFixed16Dot16;
      const double high = master->axis[axis].maximum / kFixed16Dot16;
      // On an axis from 100 to 900, a weight of 950 is clamped to 900 and stored as 900 × 65536.
      coordinates[axis] = static_cast<FT_Fixed>(std::lround(std::clamp(*weight, low, high) * kFixed16Dot16));
    }
  }
  // Needed even without a weight, since the face may still hold the coordinates of the last font
  // that used it.
  FT_Set_Var_Design_Coordinates(face, master->num_axis, coordinates.data());
  FT_Done_MM_Var(face->glyph->library, master);
}

// Outline faces take any size (72 dpi: one point is one pixel). Bitmap faces, such as the
// colour emoji font, come in fixed strikes: the nearest one at or above the size, else the
// largest, and whoever draws scales its bitmaps.
bool setSize(FT_Face face, double pointSize) {
  if (FT_IS_SCALABLE(face)) {
    // 12.5 points become 800. A tiny size that rounds to 0 is raised to 1, because FreeType reads
    // a zero dimension as unspecified.
    const auto size = static_cast<FT_F26Dot6>(std::lround(pointSize * kFixed26Dot6));
    return FT_Set_Char_Size(face, 0, std::max<FT_F26Dot6>(size, 1), 72, 72) == 0;
  }
  if (face->num_fixed_sizes <= 0) return false;
  int chosen = 0;
  for (int i = 1; i < face->num_fixed_sizes; ++i) {
    const double height = face->available_sizes[i].y_ppem / kFixed26Dot6;
    const double chosenHeight = face->available_sizes[chosen].y_ppem / kFixed26Dot6;
    const bool chosenTooSmall = chosenHeight < pointSize;
    // With strikes of 20, 40 and 64, a size of 32 moves from 20 to 40 and stays there, while a
    // size of 100 climbs to 64.
    if ((chosenTooSmall && height > chosenHeight) || (height >= pointSize && height < chosenHeight)) chosen = i;
  }
  return FT_Select_Size(face, chosen) == 0;
}

bool usablePointSize(double pointSize) {
  return std::isfinite(pointSize) && pointSize > 0 && pointSize <= Font::kMaxPointSize;
}

}  // namespace

bool setsLettersApart(hb_script_t script) {
  switch (script) {
    case HB_SCRIPT_LATIN:
    case HB_SCRIPT_GREEK:
    case HB_SCRIPT_CYRILLIC:
    case HB_SCRIPT_COMMON:
    case HB_SCRIPT_INHERITED:
      return true;
    default:
      return false;
  }
}

std::vector<hb_feature_t> shapingFeatures(const Font& font, hb_script_t script) {
  std::vector<hb_feature_t> features;
  if (font.monospacedDigits) {
    features.push_back({HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});
  }
  if (setsLettersApart(script)) {
    // Value 0 turns off ligatures HarfBuzz applies by default, so "fi" keeps two glyphs where
    // these features would join it.
    features.push_back({HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});
    features.push_back({HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});
  }
  return features;
}

// Pair with outlineRenderMode for the same value, so that outlines hinted for monochrome are also
// rendered that way.
FT_Int32 outlineLoadFlags(bool gridFitted) {
  return gridFitted ? (FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) : (FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING);
}

FT_Render_Mode outlineRenderMode(bool gridFitted) { return gridFitted ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL; }

bool withThreadFace(const Font& font, const std::function<void(FT_Face face, hb_font_t* hbFont)>& body) {
  return withThreadFace(font, false, body);
}

// False means the body never ran. The body must not keep the pointers, and a nested call for the
// same face would change its settings underneath it.
bool withThreadFace(const Font& font, bool gridFitted,
                    const std::function<void(FT_Face face, hb_font_t* hbFont)>& body) {
  if (!font.isValid() || !usablePointSize(font.pointSize)) return false;
  // NaN would pass through the clamp in applyVariations and reach std::lround, which has no
  // meaningful result for it.
  if (font.weightAxisValue && !std::isfinite(*font.weightAxisValue)) return false;
  ThreadFace* entry = threadFaces().face(font.filePath, font.faceIndex);
  if (entry == nullptr) return false;
  if (!setSize(entry->face, font.pointSize)) return false;
  applyVariations(entry->face, font.faceIndex, font.weightAxisValue);
  // The thread's HarfBuzz font serves fonts of either kind: advances follow the outlines.
  hb_ft_font_set_load_flags(entry->hbFont, outlineLoadFlags(gridFitted));
  // Has to follow the size and variation changes: HarfBuzz otherwise goes on shaping with the
  // settings it took from the face earlier.
  hb_ft_font_changed(entry->hbFont);
  body(entry->face, entry->hbFont);
  return true;
}

// Relies on the strike setSize selected: 32 points on a 128-pixel strike give 0.25.
double bitmapScale(const Font& font, FT_Face face) {
  if (FT_IS_SCALABLE(face) || face->size == nullptr || face->size->metrics.y_ppem == 0) return 1.0;
  return font.pointSize / face->size->metrics.y_ppem;
}

std::vector<ShapedGlyph> shapeText(const Font& font, QStringView text) {
  std::vector<ShapedGlyph> glyphs;
  withThreadFace(font, [&](FT_Face face, hb_font_t* hbFont) {
    // At scale 1 an advance of 640 is 10 points; at 0.25 it is 2.5.
    const double toPoints = bitmapScale(font, face) / kFixed26Dot6;
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(text.utf16()), static_cast<int>(text.size()), 0,
                        static_cast<int>(text.size()));
    // Set before the guess, which fills in only unset properties and would make a Hebrew run right
    // to left.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    const std::vector<hb_feature_t> features = shapingFeatures(font, hb_buffer_get_script(buffer));
    hb_shape(hbFont, buffer, features.data(), static_cast<unsigned>(features.size()));
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
      // After shaping, codepoint holds a glyph index, and cluster an offset into the text in
      // UTF-16 units.
      glyphs.push_back({infos[i].codepoint, infos[i].cluster, positions[i].x_advance * toPoints,
                        positions[i].y_advance * toPoints, positions[i].x_offset * toPoints,
                        positions[i].y_offset * toPoints});
    }
    hb_buffer_destroy(buffer);
  });
  return glyphs;
}

// Zero for empty text, and also when the font cannot be set up, since shapeText then returns no
// glyphs.
double advanceWidthPoints(const Font& font, QStringView text) {
  double width = 0;
  for (const ShapedGlyph& glyph : shapeText(font, text)) width += glyph.xAdvancePoints;
  return width;
}

}  // namespace lumivane
