#pragma once

#include <QColor>
#include <QPalette>

namespace lumivane {

// The one palette of the controls that stand on the main window's dark glass (its columns,
// toolbar and badges): light text on dark fills whatever the desktop's theme, so text drawn from
// any of its roles can be read there. Window is transparent, letting the glass through.
QPalette glassPalette();

// The glass's tint and what it looks like over the board: darkest over unlit lamps, lightest
// over a fully lit board. Text on the glass must be readable over either.
QColor glassTint();
QColor glassOverUnlitBoard();
QColor glassOverLitBoard();

}  // namespace lumivane
