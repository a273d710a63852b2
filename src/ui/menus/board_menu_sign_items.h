#pragma once

#include "shell/app_objects.h"

class QMenu;

namespace lumivane {

// Items of the Board menu that style the running sign, appended to `menu` in order, without
// dividers around them. Direction, Motion, Speed, Size, Effect and Mirror:
void addMotionItems(QMenu& menu, const AppObjects& objects);
// Look, Color, Overlay and the overlay's conditional items, then QR Code:
void addLookItems(QMenu& menu, const AppObjects& objects);

}  // namespace lumivane
