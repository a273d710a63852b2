#pragma once

#include "surfaces/sign_windows.h"

class QMenu;

namespace lumivane {

// The displays of one role as a list of menu items, one per row of the display manager
// (connected displays first, then designated ones that are not connected): checked while the
// display holds the role, greyed out while it is not connected. Choosing a display gives it the
// role, or takes the role away when it holds it already.
struct SurfaceRows {
  enum class Kind { wallpaper, dedicated };

  SignWindows& windows;
  Kind kind;

  // Appends the items to `menu`, each named after the kind and the display number
  // ("wallpaper-2", "dedicated-2"). No rows, no items.
  void addTo(QMenu& menu) const;
};

}  // namespace lumivane
