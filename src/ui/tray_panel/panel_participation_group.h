#pragma once

#include "shell/app_objects.h"
#include "shell/menu_services.h"

class QWidget;

namespace lumivane {

// The "Participation & Remote" disclosure group: a header button that shows or hides its
// content, collapsed whenever it is built. The content follows the LAN remote's "Admin
// Controls" and the audience comment switch as they change: the switch alone while Admin
// Controls are off; otherwise the audience link with its QR code (while comments are on) and
// the control page's address, buttons and password field. Addresses are made afresh from the
// host name each time the content is refreshed.
QWidget* makePanelParticipationGroup(const AppObjects& objects, const MenuServices& services);

}  // namespace lumivane
