#pragma once

#include "render/board/board_configuration.h"

#include <QByteArray>
#include <QSize>
#include <QSizeF>

namespace lumivane {

// The whole identity of one preview picture: every configuration field that a still frame
// draws from, written out exactly, followed by the view's size in points and the picture's
// size in pixels. Two pictures share a key only when they would be the same picture, so keys
// never collide. Fields a still frame does not read (clocks, pacing, stage effects, scenes)
// are left out.
QByteArray thumbnailPictureKey(const BoardConfiguration& configuration, QSizeF points, QSize pixels);

}  // namespace lumivane
