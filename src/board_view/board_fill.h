#pragma once

#include "model/look/board_background.h"
#include "model/look/material_style.h"

#include <QColor>
#include <QRectF>

#include <optional>

class QPainter;

namespace lumivane {

// The flat colour behind the LED board: the background's colour, except that black and the
// patterned backgrounds give none under any look but "classic", so that what lies behind the
// stage shows through.
std::optional<QColor> ledBoardFillColor(const BoardBackground& background, MaterialStyle materialStyle);

// Fills `rect` with the board fill, or leaves it untouched when there is none.
void paintLEDBoardFill(QPainter& painter, const QRectF& rect, const BoardBackground& background,
                       MaterialStyle materialStyle);

// A dark panel: a near-black ground, a faint diagonal sheen and a vignette darkening towards the
// edges from 80 points round the centre.
void paintLEDPanelBackground(QPainter& painter, const QRectF& rect);

}  // namespace lumivane
