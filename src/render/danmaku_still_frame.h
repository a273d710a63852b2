#pragma once

#include "render/danmaku_board_configuration.h"
#include "render/danmaku_board_renderer.h"

#include <QSizeF>

namespace lumivane {

// Loads the picture a configuration shows at its own timestamp into a renderer, from
// scratch: stores the configuration, lays out the grid of `viewSize` (points) at its pitch,
// fills the four per-cell layers, makes its text (a still text centred, a scrolling one where
// it has scrolled to after `scrollTimestamp` seconds from its entry, absent counting as 0),
// picks its material and writes the uniform block. No change tracking, clocks,
// ripples or pacing: it serves one-off offscreen pictures (the snapshot tool, benchmarks),
// which then call DanmakuBoardRenderer::renderSnapshotPixelBuffer.
//
// On the thread on which the renderer's device's context is current, like the renderer.
void loadStillFrame(DanmakuBoardRenderer& renderer, const DanmakuBoardConfiguration& view, QSizeF viewSize);

}  // namespace lumivane
