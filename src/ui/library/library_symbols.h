#pragma once

#include <QColor>
#include <QPixmap>

namespace lumivane {

// The small drawings of the library, shipped with the application (resources/Icons).
enum class LibrarySymbol {
  xmark,                 // the hover delete button
  clockArrowCirclepath,  // a recent message
  checkmarkCircleFill,   // the "Applied" badge
  qrcode,                // the notice that the board shows a QR code
};

// The drawing at `size` × `size` device-independent pixels, every opaque part in `colour` (the
// check of the filled circle stays cut out), sharp at `devicePixelRatio`. Empty when the bundle
// lacks the drawing.
QPixmap librarySymbol(LibrarySymbol symbol, const QColor& colour, int size, qreal devicePixelRatio = 1);

}  // namespace lumivane
