#pragma once

#include <QImage>

namespace lumivane {

// The application's icon: a 3 × 3 grid of amber lamps on a transparent square of `side`
// pixels. Drawn in code, so the tray, the LAN audience page and any other place get the
// same picture at any size.
QImage applicationIconImage(int side);

}  // namespace lumivane
