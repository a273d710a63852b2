#pragma once

#include "render/board/board_configuration.h"
#include "render/board/board_renderer.h"
#include "render/live/live_board.h"

#include <QSizeF>

namespace lumivane {

// Loads the picture a configuration shows at its own timestamp into a renderer, through the
// same apply as a live board (LiveBoard::applyStillFrame) on a view of `viewSize`
// points: the grid at its pitch, the four per-cell layers (a baked recording at its poster
// time), the text (a still text centred, a scrolling one where it has scrolled to after
// `scrollTimestamp` seconds from its entry, absent counting as 0), the mirroring, the material
// and the uniform block, from scratch. It serves one-off offscreen pictures (thumbnails, the
// board PNG, the snapshot tool, benchmarks), which then call
// BoardRenderer::renderSnapshotPixelBuffer.
//
// On the thread on which the renderer's device's context is current, like the renderer.
// `bakedShowLevels`, when given, replaces the board's own playback of baked recordings.
void loadStillFrame(BoardRenderer& renderer, const BoardConfiguration& view, QSizeF viewSize,
                    const LiveBoard::BakedShowLevels& bakedShowLevels = {});

}  // namespace lumivane
