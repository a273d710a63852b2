#pragma once

#include <QIcon>
#include <QString>

namespace lumivane {

// The desktop theme's icon called `name` (a freedesktop icon name); where the theme has none,
// the small drawing of the same name that ships with the application.
QIcon panelIcon(const QString& name);

}  // namespace lumivane
