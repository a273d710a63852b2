#pragma once

#include "platform/fonts/font.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace lumivane {

// A text set in a font, ready to be measured and drawn: lines break only at newlines, each
// line is set from x = 0, lines stack downwards from y = 0. Each line is a paragraph of the
// Unicode bidirectional algorithm, its direction that of its first strong character: its runs
// stand in visual order, each shaped in its own direction, while glyph clusters keep their
// characters' offsets in the text. Characters the font has no glyph for are set in a fallback
// face, emoji characters in a colour face when one is installed. An immutable value.
struct TextLayout {
  struct Face {
    Font font;
    bool color = false;  // draws colour glyphs (emoji bitmaps)
    // Set at a few pixels per line with outlines hinted to whole pixels (outlineLoadFlags),
    // on whole-pixel baselines and origins, letters of separate-letter scripts kept a blank
    // column apart: text for one pixel per LED cell.
    bool gridFitted = false;
    double ascent = 0;   // points above the baseline
    double descent = 0;  // points below the baseline, positive
    double lineGap = 0;
  };

  struct Glyph {
    std::uint32_t glyphId = 0;
    int face = 0;                   // index into `faces`
    QPointF origin;                 // pen position on the baseline, in points from the layout's top-left, y down
    qsizetype cluster = 0;          // UTF-16 offset of the first character of the glyph's shaping cluster
    bool inEmojiCharacter = false;  // belongs to a character for which containsEmoji holds
  };

  struct Line {
    qsizetype start = 0;  // UTF-16 offsets of the line's text, newline excluded
    qsizetype end = 0;
    double top = 0;
    double height = 0;
    double baseline = 0;
    double width = 0;
  };

  bool valid = false;  // false when the text's own font could not be set: nothing is laid out
  QString text;
  std::vector<Face> faces;    // faces[0] is the text's own font
  std::vector<Glyph> glyphs;  // line by line, in visual order within a line
  std::vector<Line> lines;
  // Per UTF-16 offset: the end of the shaping cluster that holds it (a ligature's cluster
  // holds all its characters); offset + 1 for characters without glyphs.
  std::vector<qsizetype> clusterEnds;
  // Indices into `glyphs`, ordered by cluster, for finding the glyphs of a character range.
  std::vector<int> glyphsInClusterOrder;
  // Zero origin, the widest line's width, the lines' total height.
  QRectF usedRect;

  // Indices into `glyphs` of the glyphs whose clusters start in [start, end), in drawing order.
  std::vector<int> glyphsOfCharacters(qsizetype start, qsizetype end) const;
};

// Lays `text` out in `font`. Any thread; each thread remembers the layouts it made recently
// (a rasteriser measures, draws and prepares the same text), forgetting them when the
// installed fonts change.
std::shared_ptr<const TextLayout> layOutText(const QString& text, const Font& font, bool gridFitted = false);

}  // namespace lumivane
