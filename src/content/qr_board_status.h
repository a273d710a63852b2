#pragma once

#include <QString>

namespace lumivane {

// Whether a link can be shown as a QR code on a board's grid; QRBoard::status tests them in this order.
enum class QRBoardStatus { linkRequired, linkTooLong, tooLarge, readyToShow, showingCode };

// The localised status line.
QString title(QRBoardStatus status);

}  // namespace lumivane
