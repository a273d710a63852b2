#pragma once

#include <QStringList>

namespace lumivane {

// The seven preset texts of the library, the menu-bar panel and the remote page, in the
// application's language at the time of the call.
QStringList templateMessages();

}  // namespace lumivane
