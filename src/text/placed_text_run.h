#pragma once

#include "platform/fonts/font.h"

#include <QPointF>
#include <QString>

namespace lumivane {

// The colour ordinary characters are drawn in. Emoji characters (containsEmoji) never take
// it: their colour glyphs draw in their own colours in either case.
enum class TextForeground {
  white,  // the text pass
  clear,  // the emoji pass: only emoji characters draw
};

// A text with the font and foreground it is drawn in, over its whole length.
struct StyledText {
  QString text;
  Font font;
  TextForeground foreground = TextForeground::white;

  friend bool operator==(const StyledText&, const StyledText&) = default;
};

// One styled text and the top-left point, in bitmap pixels, at which its layout is drawn into
// a mask. The rasterisers draw lists of these and hand the same list to the text paint layout
// so that clusters match the drawn pixels.
struct PlacedTextRun {
  StyledText string;
  QPointF point;

  friend bool operator==(const PlacedTextRun&, const PlacedTextRun&) = default;
};

}  // namespace lumivane
