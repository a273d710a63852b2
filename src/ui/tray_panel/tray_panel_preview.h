#pragma once

#include "shell/app_objects.h"

class QWidget;

namespace lumivane {

// The panel's live board: a second board field over the shared objects, 296 × 100, with no
// editing state and nothing shared with another board's clocks. It plays only while the panel's
// window can be seen. Its corners are rounded by the panel's background painted over them, as
// the board draws in a native window that no clip path reaches. None where the window system
// gives no OpenGL views.
QWidget* makePanelBoardPreview(const AppObjects& objects, QWidget* parent);

}  // namespace lumivane
