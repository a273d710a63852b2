#include "ui/menubar_panel/menu_bar_panel_controls.h"

namespace lumivane {

// Filled in by the panel's sign controls.
void addPanelSignControls(QVBoxLayout&, const MainWindowObjects&) {}

}  // namespace lumivane
