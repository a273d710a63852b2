#pragma once

#include <QColor>
#include <QIcon>

namespace lumivane {

// The small monochrome symbols of the main window's toolbar and badges.
enum class ToolbarSymbol {
  sidebar,
  editMessage,  // a pencil over a square
  bookmark,
  bookmarkFilled,
  paintbrush,
  clock,
  display,
  twoPersons,
  pause,
};

// The symbol drawn in `colour` with antialiased strokes, at the sizes toolbars use (16 to 32
// pixels, and twice that for high-density screens).
QIcon toolbarIcon(ToolbarSymbol symbol, const QColor& colour);

}  // namespace lumivane
