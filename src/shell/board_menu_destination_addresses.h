#pragma once

#include "shell/menu_services.h"

#include <QString>

namespace lumivane {

// The LAN remote's addresses, made afresh from the host name on every call: the control page
// at the LAN base address, the audience page at the same followed by "/audience".
QString remoteAddress(const MenuServices& services);
QString audienceAddress(const MenuServices& services);

// Each puts the address on the clipboard as its only content.
void copyRemoteAddress(const MenuServices& services);
void copyAudienceLink(const MenuServices& services);

// Each opens the address in the browser; an address that does not make a URL opens nothing.
void openRemoteAddress(const MenuServices& services);
void openAudiencePage(const MenuServices& services);

}  // namespace lumivane
