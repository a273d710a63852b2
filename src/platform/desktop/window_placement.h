#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace lumivane {

// Where new top-level windows go. A window the program never places is put wherever the window
// manager likes, which for some is the screen's top-left corner, on whichever screen, and a
// window larger than the screen hangs off its edges. New windows therefore open centred on the
// screen that holds the window they belong with (the main window), inside that screen's
// available area: the screen less its panels and docks. Main thread only.

// The available area of the screen that holds most of `window` (its frame's centre), or of the
// primary screen when no screen does or there is no window. Empty without any screen.
QRect availableAreaFor(const QWidget* window);

// A frame of `size`, made no larger than `available`, centred in it. `size` unchanged when
// `available` is empty.
QRect centredFrame(QSize size, const QRect& available);

// `frame` made no larger than `available` and then moved the least it takes to lie inside it.
// `frame` unchanged when `available` is empty.
QRect frameKeptInside(const QRect& frame, const QRect& available);

// Sizes a window not shown yet to fit the available area around `anchor` (see
// availableAreaFor) and centres it there. The window's minimum size still holds on a screen
// smaller than that.
void placeNewWindow(QWidget& window, const QWidget* anchor);

}  // namespace lumivane
