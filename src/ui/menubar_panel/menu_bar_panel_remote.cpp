#include "ui/menubar_panel/menu_bar_panel_remote.h"

namespace lumivane {

// Filled in by the panel's remote section.
void addPanelRemoteSection(QVBoxLayout&, const MainWindowObjects&, const MenuServices&) {}

}  // namespace lumivane
