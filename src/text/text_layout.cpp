#include "text/text_layout.h"

#include "platform/fonts/font_fallback.h"
#include "platform/fonts/font_shaping.h"
#include "text/bidi_runs.h"
#include "text/glyph_images.h"
#include "text/text_characters.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace lumivane {
namespace {

// Layouts remembered per thread: a vertical text lays out each of its characters, and a
// rasteriser lays every run out again to draw, draw emoji and prepare clusters.
constexpr std::size_t kMaxRememberedLayouts = 1024;
constexpr double kFixed26Dot6 = 64.0;
// Coverage below this (of 255) is a grid-fitted glyph's faint fringe, which never lights a cell.
constexpr int kFaintCoverage = 8;
// Blank columns between the words of a grid-fitted line, per pixel of the face's ascent: about
// three fifths of a capital's height (at half, an OCR engine still ran "Wi-Fi free" together
// at 7 cells of capital height).
constexpr double kWordGapPerAscent = 0.45;

struct Character {
  qsizetype start = 0;
  qsizetype end = 0;
  int face = 0;
  hb_script_t script = HB_SCRIPT_COMMON;
  bool emoji = false;
  bool newline = false;
};

// What shaping tells about a glyph beyond its place, while its line is set.
struct ShapedExtras {
  double yOffset = 0;
  // A letter set apart from its neighbours on a pixel grid (see keepLettersApart).
  bool keptApart = false;
};

// Characters [start, end) of a line, shaped together.
struct Item {
  std::size_t start = 0;
  std::size_t end = 0;
  std::uint8_t level = 0;  // embedding level: odd runs right to left
};

hb_script_t scriptOf(const std::u32string& codePoints) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  for (char32_t codePoint : codePoints) {
    const hb_script_t script = hb_unicode_script(unicode, codePoint);
    if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN) return script;
  }
  return HB_SCRIPT_COMMON;
}

void setMetrics(TextLayout::Face& face, FT_Face ftFace) {
  face.color = FT_HAS_COLOR(ftFace);
  if (FT_IS_SCALABLE(ftFace) && ftFace->units_per_EM > 0) {
    const double perUnit = face.font.pointSize / ftFace->units_per_EM;
    face.ascent = ftFace->ascender * perUnit;
    face.descent = -ftFace->descender * perUnit;
    face.lineGap = std::max(0.0, ftFace->height * perUnit - face.ascent - face.descent);
    if (face.gridFitted) {
      // Baselines on whole pixels, so that hinted outlines stay on the pixel grid.
      face.ascent = std::ceil(face.ascent);
      face.descent = std::ceil(face.descent);
      face.lineGap = std::round(face.lineGap);
    }
  } else if (ftFace->size != nullptr) {
    // A bitmap face: its strike's metrics, scaled like its bitmaps.
    const double scale = bitmapScale(face.font, ftFace) / kFixed26Dot6;
    const FT_Size_Metrics& metrics = ftFace->size->metrics;
    face.ascent = metrics.ascender * scale;
    face.descent = -metrics.descender * scale;
    face.lineGap = std::max(0.0, metrics.height * scale - face.ascent - face.descent);
  }
}

class LayoutBuilder {
 public:
  LayoutBuilder(const QString& text, const Font& font, bool gridFitted) {
    layout_.text = text;
    faceKeys_.push_back(faceKey(font));
    layout_.faces.push_back({font, false, gridFitted});
  }

  TextLayout build() {
    const QString& text = layout_.text;
    layout_.clusterEnds.resize(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) layout_.clusterEnds[static_cast<std::size_t>(i)] = i + 1;
    if (!classifyCharacters()) return std::move(layout_);
    layOutLines();
    layout_.glyphsInClusterOrder.resize(layout_.glyphs.size());
    for (std::size_t i = 0; i < layout_.glyphs.size(); ++i) layout_.glyphsInClusterOrder[i] = static_cast<int>(i);
    std::stable_sort(layout_.glyphsInClusterOrder.begin(), layout_.glyphsInClusterOrder.end(),
                     [&](int a, int b) { return glyphAt(a).cluster < glyphAt(b).cluster; });
    layout_.valid = true;
    return std::move(layout_);
  }

 private:
  static QString faceKey(const Font& font) { return font.filePath + u'#' + QString::number(font.faceIndex); }

  const TextLayout::Glyph& glyphAt(int index) const { return layout_.glyphs[static_cast<std::size_t>(index)]; }

  int faceSlot(const FallbackFace& fallback) {
    Font font;
    font.filePath = fallback.face.filePath;
    font.faceIndex = fallback.face.faceIndex;
    const QString key = faceKey(font);
    const auto found = std::find(faceKeys_.begin(), faceKeys_.end(), key);
    if (found != faceKeys_.end()) return static_cast<int>(found - faceKeys_.begin());
    const Font& primary = layout_.faces.front().font;
    font.postScriptName = fallback.face.postScriptName;
    font.filePath = fallback.face.filePath;
    font.faceIndex = fallback.face.faceIndex;
    font.pointSize = primary.pointSize;
    font.monospacedDigits = primary.monospacedDigits;
    faceKeys_.push_back(key);
    layout_.faces.push_back({font, fallback.color, layout_.faces.front().gridFitted});
    return static_cast<int>(layout_.faces.size() - 1);
  }

  // Splits the text into characters and chooses each one's face: the text's own font when
  // it has a glyph for every code point (colour faces first for emoji), else a fallback.
  bool classifyCharacters() {
    const QString& text = layout_.text;
    std::vector<std::u32string> codePoints;
    std::vector<bool> ownFaceCovers;
    characterAt_.assign(static_cast<std::size_t>(text.size()), 0);
    forEachCharacter(text, [&](qsizetype start, qsizetype end) {
      Character character{start, end};
      const QStringView view = QStringView(text).sliced(start, end - start);
      const std::u32string all = codePointsOf(view);
      character.newline = std::all_of(all.begin(), all.end(), [](char32_t c) { return isNewline(c); });
      character.emoji = !character.newline && containsEmoji(view);
      character.script = scriptOf(all);
      std::u32string needed;
      for (char32_t c : all) {
        if (!isDefaultIgnorable(c)) needed.push_back(c);
      }
      for (qsizetype i = start; i < end; ++i)
        characterAt_[static_cast<std::size_t>(i)] = static_cast<int>(characters_.size());
      characters_.push_back(character);
      codePoints.push_back(std::move(needed));
    });
    bool primaryColor = false;
    const TextLayout::Face& primary = layout_.faces.front();
    const bool loaded = withThreadFace(primary.font, primary.gridFitted, [&](FT_Face face, hb_font_t*) {
      setMetrics(layout_.faces.front(), face);
      primaryColor = layout_.faces.front().color;
      ownFaceCovers.reserve(codePoints.size());
      for (const std::u32string& needed : codePoints) {
        ownFaceCovers.push_back(
            std::all_of(needed.begin(), needed.end(), [&](char32_t c) { return FT_Get_Char_Index(face, c) != 0; }));
      }
    });
    if (!loaded) return false;
    for (std::size_t i = 0; i < characters_.size(); ++i) {
      Character& character = characters_[i];
      if (character.newline || codePoints[i].empty() || primaryColor) continue;
      if (ownFaceCovers[i] && !character.emoji) continue;
      const auto fallback = FontFallback::faceCovering(codePoints[i], character.emoji);
      if (!fallback) continue;
      if (character.emoji && !fallback->color && ownFaceCovers[i]) continue;
      character.face = faceSlot(*fallback);
    }
    return true;
  }

  void layOutLines() {
    double top = 0;
    double widest = 0;
    std::size_t index = 0;
    const qsizetype length = layout_.text.size();
    while (true) {
      const std::size_t first = index;
      while (index < characters_.size() && !characters_[index].newline) ++index;
      TextLayout::Line line;
      line.start = first < characters_.size() ? characters_[first].start : length;
      line.end = index < characters_.size() ? characters_[index].start : length;
      line.top = top;
      layOutLine(first, index, line);
      top += line.height;
      widest = std::max(widest, line.width);
      layout_.lines.push_back(line);
      if (index >= characters_.size()) break;
      ++index;  // the newline
    }
    layout_.usedRect = QRectF(0, 0, widest, top);
  }

  // Shapes the line's items from left to right in the visual order of the bidirectional
  // algorithm, each in its own direction, then places its baseline under the tallest face it
  // uses. Glyph clusters keep pointing at the characters in text order.
  void layOutLine(std::size_t first, std::size_t last, TextLayout::Line& line) {
    resolveCommonScripts(first, last);
    const std::vector<Item> items = itemsOfLine(first, last, line);
    std::vector<std::uint8_t> itemLevels;
    itemLevels.reserve(items.size());
    for (const Item& item : items) itemLevels.push_back(item.level);
    const std::size_t firstGlyph = layout_.glyphs.size();
    std::vector<ShapedExtras> extras;
    // Every face is known by now: fallback faces are chosen before any line is set.
    std::vector<bool> facesUsed(layout_.faces.size(), false);
    facesUsed[0] = true;
    double pen = 0;
    for (const std::size_t index : visualRunOrder(itemLevels)) {
      const Item& item = items[index];
      const hb_direction_t direction = isRightToLeftLevel(item.level) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR;
      int face = characters_[item.start].face;
      if (!shapeItem(line, item.start, item.end, face, direction, pen, extras) && face != 0) {
        face = 0;
        shapeItem(line, item.start, item.end, face, direction, pen, extras);
      }
      facesUsed[static_cast<std::size_t>(face)] = true;
    }
    double ascent = 0;
    double descent = 0;
    double lineGap = 0;
    for (std::size_t f = 0; f < facesUsed.size(); ++f) {
      if (!facesUsed[f]) continue;
      ascent = std::max(ascent, layout_.faces[f].ascent);
      descent = std::max(descent, layout_.faces[f].descent);
      lineGap = std::max(lineGap, layout_.faces[f].lineGap);
    }
    line.baseline = line.top + ascent;
    line.height = ascent + descent + lineGap;
    line.width = pen + keepLettersApart(firstGlyph, extras);
    for (std::size_t g = firstGlyph; g < layout_.glyphs.size(); ++g) {
      layout_.glyphs[g].origin.setY(line.baseline - extras[g - firstGlyph].yOffset);
    }
  }

  // On a pixel grid glyphs stand on whole pixels, and letters of scripts that set them apart keep at least one blank
  // column between their inked columns, as on a sign: glyphs that the font lets touch or overlap (a pair of "f", a
  // kerned "AV") would otherwise read as one shape. Later glyphs of the line move right as needed; marks move with
  // their base. Returns how far the line grew.
  double keepLettersApart(std::size_t firstGlyph, const std::vector<ShapedExtras>& extras) {
    if (!layout_.faces.front().gridFitted) return 0;
    const std::size_t count = layout_.glyphs.size() - firstGlyph;
    std::vector<std::shared_ptr<const GlyphImage>> images(count);
    for (std::size_t face = 0; face < layout_.faces.size(); ++face) {
      std::vector<std::size_t> members;
      std::vector<GlyphRequest> requests;
      for (std::size_t i = 0; i < count; ++i) {
        const TextLayout::Glyph& glyph = layout_.glyphs[firstGlyph + i];
        if (static_cast<std::size_t>(glyph.face) != face || !extras[i].keptApart) continue;
        members.push_back(i);
        requests.push_back({glyph.glyphId, 0, 0});
      }
      if (members.empty()) continue;
      auto found = glyphImages(layout_.faces[face], GlyphRendering::antialiased, requests);
      for (std::size_t k = 0; k < members.size(); ++k) images[members[k]] = std::move(found[k]);
    }
    // Words stand further apart than letters, about three fifths of a capital's height, or a reader
    // (and an OCR engine) runs them together.
    const int wordGap = std::max(3, static_cast<int>(std::lround(kWordGapPerAscent * layout_.faces.front().ascent)));
    double shift = 0;
    std::optional<int> lastInkedColumn;
    bool spaceSinceInk = false;
    for (std::size_t i = 0; i < count; ++i) {
      TextLayout::Glyph& glyph = layout_.glyphs[firstGlyph + i];
      // Whole pixels, kerning included: hinted outlines stay on the grid.
      glyph.origin.setX(std::round(glyph.origin.x() + shift));
      // Marks move with their base; blank glyphs and glyphs set otherwise push nothing.
      const auto columns = extras[i].keptApart ? inkedColumns(images[i].get()) : std::nullopt;
      if (!columns) {
        if (glyph.cluster < layout_.text.size() && layout_.text.at(glyph.cluster).isSpace()) spaceSinceInk = true;
        continue;
      }
      const int originPixel = static_cast<int>(std::lround(glyph.origin.x()));
      const int blankColumns = spaceSinceInk ? wordGap : 1;
      if (lastInkedColumn && originPixel + columns->first < *lastInkedColumn + 1 + blankColumns) {
        const int push = *lastInkedColumn + 1 + blankColumns - (originPixel + columns->first);
        shift += push;
        glyph.origin.setX(glyph.origin.x() + push);
      }
      lastInkedColumn = static_cast<int>(std::lround(glyph.origin.x())) + columns->second;
      spaceSinceInk = false;
    }
    return shift;
  }

  // The first and last column of an image, relative to its origin's pixel, that hold more
  // than faint ink; no value for an image without such ink.
  static std::optional<std::pair<int, int>> inkedColumns(const GlyphImage* image) {
    if (image == nullptr || image->color) return std::nullopt;
    std::optional<std::pair<int, int>> columns;
    for (int x = 0; x < image->width; ++x) {
      for (int y = 0; y < image->height; ++y) {
        if (image->pixels[static_cast<std::size_t>(y * image->width + x)] < kFaintCoverage) continue;
        if (!columns) columns = std::pair{image->left + x, image->left + x};
        columns->second = image->left + x;
        break;
      }
    }
    return columns;
  }

  // The line's characters in text order, split into items of one face, one script and one
  // embedding level.
  std::vector<Item> itemsOfLine(std::size_t first, std::size_t last, const TextLayout::Line& line) const {
    const std::vector<std::uint8_t> levels =
        bidiLevels(QStringView(layout_.text).sliced(line.start, line.end - line.start));
    const auto levelOf = [&](std::size_t character) {
      return levels[static_cast<std::size_t>(characters_[character].start - line.start)];
    };
    std::vector<Item> items;
    for (std::size_t itemStart = first; itemStart < last;) {
      std::size_t itemEnd = itemStart + 1;
      while (itemEnd < last && characters_[itemEnd].face == characters_[itemStart].face &&
             characters_[itemEnd].script == characters_[itemStart].script && levelOf(itemEnd) == levelOf(itemStart)) {
        ++itemEnd;
      }
      items.push_back({itemStart, itemEnd, levelOf(itemStart)});
      itemStart = itemEnd;
    }
    return items;
  }

  // Neutral characters (spaces, digits, punctuation) take the script of the text around them.
  void resolveCommonScripts(std::size_t first, std::size_t last) {
    hb_script_t current = HB_SCRIPT_COMMON;
    for (std::size_t i = first; i < last; ++i) {
      if (characters_[i].script != HB_SCRIPT_COMMON) {
        current = characters_[i].script;
        break;
      }
    }
    for (std::size_t i = first; i < last; ++i) {
      if (characters_[i].script == HB_SCRIPT_COMMON) {
        characters_[i].script = current;
      } else {
        current = characters_[i].script;
      }
    }
  }

  bool shapeItem(const TextLayout::Line& line, std::size_t itemStart, std::size_t itemEnd, int face,
                 hb_direction_t direction, double& pen, std::vector<ShapedExtras>& extras) {
    TextLayout::Face& layoutFace = layout_.faces[static_cast<std::size_t>(face)];
    const qsizetype start = characters_[itemStart].start;
    const qsizetype end = characters_[itemEnd - 1].end;
    const hb_script_t script = characters_[itemStart].script;
    return withThreadFace(layoutFace.font, layoutFace.gridFitted, [&](FT_Face ftFace, hb_font_t* hbFont) {
      if (face != 0) setMetrics(layoutFace, ftFace);
      const double toPoints = bitmapScale(layoutFace.font, ftFace) / kFixed26Dot6;
      hb_buffer_t* buffer = hb_buffer_create();
      const auto* lineText = reinterpret_cast<const std::uint16_t*>(layout_.text.utf16()) + line.start;
      hb_buffer_add_utf16(buffer, lineText, static_cast<int>(line.end - line.start),
                          static_cast<unsigned>(start - line.start), static_cast<int>(end - start));
      hb_buffer_set_script(buffer, script);
      hb_buffer_set_direction(buffer, direction);
      hb_buffer_guess_segment_properties(buffer);
      const std::vector<hb_feature_t> features = shapingFeatures(layoutFace.font, script);
      const bool apart =
          layoutFace.gridFitted && !layoutFace.color && direction == HB_DIRECTION_LTR && setsLettersApart(script);
      hb_shape(hbFont, buffer, features.data(), static_cast<unsigned>(features.size()));
      unsigned count = 0;
      const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
      const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
      std::vector<qsizetype> clusterStarts;
      clusterStarts.reserve(count);
      for (unsigned i = 0; i < count; ++i) {
        TextLayout::Glyph glyph;
        glyph.glyphId = infos[i].codepoint;
        glyph.face = face;
        glyph.cluster = line.start + static_cast<qsizetype>(infos[i].cluster);
        glyph.origin.setX(pen + positions[i].x_offset * toPoints);
        glyph.inEmojiCharacter = emojiAt(glyph.cluster);
        extras.push_back(
            {positions[i].y_offset * toPoints, apart && positions[i].x_advance != 0 && !glyph.inEmojiCharacter});
        pen += positions[i].x_advance * toPoints;
        clusterStarts.push_back(glyph.cluster);
        layout_.glyphs.push_back(glyph);
      }
      hb_buffer_destroy(buffer);
      recordClusterEnds(clusterStarts, start, end);
    });
  }

  bool emojiAt(qsizetype offset) const {
    return characters_[static_cast<std::size_t>(characterAt_[static_cast<std::size_t>(offset)])].emoji;
  }

  void recordClusterEnds(std::vector<qsizetype>& starts, qsizetype itemStart, qsizetype itemEnd) {
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    for (std::size_t j = 0; j < starts.size(); ++j) {
      const qsizetype clusterEnd = j + 1 < starts.size() ? starts[j + 1] : itemEnd;
      const qsizetype from = j == 0 ? itemStart : starts[j];
      for (qsizetype i = from; i < clusterEnd; ++i) layout_.clusterEnds[static_cast<std::size_t>(i)] = clusterEnd;
    }
  }

  TextLayout layout_;
  std::vector<QString> faceKeys_;
  std::vector<Character> characters_;
  std::vector<int> characterAt_;  // per UTF-16 offset: index into characters_
};

struct LayoutKey {
  QString text;
  Font font;
  bool gridFitted = false;
  friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
};

struct LayoutKeyHash {
  std::size_t operator()(const LayoutKey& key) const {
    std::size_t seed = qHash(key.text);
    seed = qHashMulti(seed, key.font.filePath, key.font.faceIndex, key.font.pointSize, key.font.monospacedDigits,
                      key.gridFitted);
    if (key.font.weightAxisValue) seed = qHashMulti(seed, *key.font.weightAxisValue);
    return seed;
  }
};

struct RememberedLayouts {
  std::uint64_t generation = 0;
  std::unordered_map<LayoutKey, std::shared_ptr<const TextLayout>, LayoutKeyHash> layouts;
};

}  // namespace

std::vector<int> TextLayout::glyphsOfCharacters(qsizetype start, qsizetype end) const {
  const auto from = std::lower_bound(
      glyphsInClusterOrder.begin(), glyphsInClusterOrder.end(), start,
      [&](int glyph, qsizetype offset) { return glyphs[static_cast<std::size_t>(glyph)].cluster < offset; });
  std::vector<int> found;
  for (auto it = from; it != glyphsInClusterOrder.end() && glyphs[static_cast<std::size_t>(*it)].cluster < end; ++it) {
    found.push_back(*it);
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::shared_ptr<const TextLayout> layOutText(const QString& text, const Font& font, bool gridFitted) {
  thread_local RememberedLayouts remembered;
  const std::uint64_t generation = FontFallback::generation();
  if (generation != remembered.generation) {
    remembered.layouts.clear();
    remembered.generation = generation;
  }
  LayoutKey key{text, font, gridFitted};
  if (auto it = remembered.layouts.find(key); it != remembered.layouts.end()) return it->second;
  auto layout = std::make_shared<const TextLayout>(LayoutBuilder(text, font, gridFitted).build());
  if (remembered.layouts.size() >= kMaxRememberedLayouts) remembered.layouts.clear();
  remembered.layouts.emplace(std::move(key), layout);
  return layout;
}

}  // namespace lumivane
