#pragma once

#include <QPoint>
#include <Qt>

#include <cstdint>

class QWindow;

namespace lumivane {

// Asks the window manager to move the top-level `window` with the pointer, or to resize it from
// `edges` when there are any, as for a press of the left button at `globalPress` that is still
// held. The press may have come to a native window inside `window` (a board's): Qt's own
// request names where the pointer last was over `window` itself, so on X11 the request is sent
// here with the press's own position. False where the window manager does not do this; the
// press then stays with the application. Main thread only.
bool startWindowMoveOrResize(QWindow& window, QPoint globalPress, Qt::Edges edges);

// The direction of an EWMH move-or-resize request (_NET_WM_MOVERESIZE) for a drag of `edges`:
// 0 to 7 clockwise from the top-left corner, 8 for a move when there are none.
std::uint32_t moveResizeDirection(Qt::Edges edges);

}  // namespace lumivane
