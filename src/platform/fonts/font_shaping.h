#pragma once

#include "platform/fonts/font.h"

#include <QStringView>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace lumivane {

// Setting text in a Font. Each thread keeps its own FreeType library, faces and HarfBuzz
// fonts (FreeType objects may not be shared between threads), so any thread may call these
// functions at any time without locks, apart from the first lookup of a file.

// One glyph of shaped text, in points (one point is one pixel of a text mask).
struct ShapedGlyph {
  std::uint32_t glyphId = 0;
  std::uint32_t cluster = 0;  // index of the first UTF-16 code unit of the glyph's characters
  double xAdvancePoints = 0;
  double yAdvancePoints = 0;
  double xOffsetPoints = 0;
  double yOffsetPoints = 0;
};

// Shapes `text` left to right with the font's size, weight and digit spacing; empty when
// the font's face cannot be loaded or its size is not usable.
std::vector<ShapedGlyph> shapeText(const Font& font, QStringView text);

// The sum of the advance widths of the shaped text; 0 when it cannot be shaped.
double advanceWidthPoints(const Font& font, QStringView text);

// The HarfBuzz features shaping applies for `font` in `script`: "tnum" for monospaced digits;
// and, in scripts whose letters stand apart (Latin, Greek, Cyrillic, and the digits and
// punctuation shared by all), the optional ligatures off ("liga", "clig"), since a ligature
// melts two letters into one shape that a coarse LED grid cannot tell apart. Scripts that need
// their ligatures (Arabic, the Indic scripts) keep them.
std::vector<hb_feature_t> shapingFeatures(const Font& font, hb_script_t script);

// Whether letters of `script` are set as separate shapes: no optional ligatures, and on a
// pixel grid no two neighbours touching.
bool setsLettersApart(hb_script_t script);

// The FreeType load flags of outlines: unhinted at any size, or when `gridFitted` hinted to the
// pixel grid at the face's size (the strongest fitting, that of monochrome targets), whole
// pixels for stems, heights and advances.
FT_Int32 outlineLoadFlags(bool gridFitted);

// How outlines loaded with outlineLoadFlags(gridFitted) become pixels: 8-bit coverage, or when
// `gridFitted` one bit per pixel, as LED-sign fonts are drawn. Every pixel of a grid-fitted glyph
// is then wholly on or off, so a stroke between one and two pixels wide lights one or two
// whole cells rather than a lit cell and a half-lit one.
FT_Render_Mode outlineRenderMode(bool gridFitted);

// Runs `body` with this thread's FreeType face and HarfBuzz font for `font`, both set to its
// size and 'wght' coordinate; the objects stay valid only during the call and must not be
// handed to another thread. A bitmap face (colour emoji) is set to one of its fixed strikes
// instead: `bitmapScale` gives the factor from its pixels to the font's points. False,
// without running `body`, when the face cannot be loaded.
bool withThreadFace(const Font& font, const std::function<void(FT_Face face, hb_font_t* hbFont)>& body);
// The same for text set at a few pixels per line (one pixel per LED cell) when `gridFitted`:
// the HarfBuzz font then shapes with the hinted advances of outlines fitted to whole pixels
// (see outlineLoadFlags), where unhinted outlines would smear every stem across two pixels.
bool withThreadFace(const Font& font, bool gridFitted,
                    const std::function<void(FT_Face face, hb_font_t* hbFont)>& body);

// The factor from the pixels of the face's current size to the font's points: 1 for outline
// faces, the point size over the strike's height for bitmap faces.
double bitmapScale(const Font& font, FT_Face face);

}  // namespace lumivane
