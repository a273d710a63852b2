/*
 * Looks a name up in the desktop theme first, then among the bundled SVG drawings; with neither,
 * the icon is null.
 */
#include "ui/tray_panel/panel_icon.h"

#include "platform/bundle.h"

#include <optional>

namespace lumivane {

QIcon panelIcon(const QString& name) {
  if (QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name);
  const std::optional<QString> drawing = Bundle::resourcePath(name, QStringLiteral("svg"), QStringLiteral("Icons"));
  return drawing ? QIcon(*drawing) : QIcon();
}

}  // namespace lumivane
