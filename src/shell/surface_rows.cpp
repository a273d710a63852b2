/*
 * Turns the rows of the display manager into toggle items and sends each choice back to that
 * manager, by role. Checked and enabled states are read once, while the items are made.
 */
#include "shell/surface_rows.h"

#include "shell/menu_items.h"

#include <QAction>
#include <QMenu>

namespace lumivane {

namespace {

QString kindName(SurfaceRows::Kind kind) {
  return kind == SurfaceRows::Kind::wallpaper ? QStringLiteral("wallpaper") : QStringLiteral("dedicated");
}

}  // namespace

void SurfaceRows::addTo(QMenu& menu) const {
  const std::set<std::uint32_t>& holders = kind == Kind::wallpaper ? windows.wallpaperIDs() : windows.dedicatedIDs();
  for (const SignWindows::ScreenRow& row : windows.screenRows()) {
    // The item's callback runs after this call has returned, so it captures copies and a plain
    // pointer instead of `this`; the manager must outlive the items.
    SignWindows* manager = &windows;
    const std::uint32_t display = row.id;
    const Kind role = kind;
    QAction* item = addToggle(menu, literalMenuText(row.name), holders.contains(display), [manager, display, role] {
      if (role == Kind::wallpaper) {
        manager->toggleWallpaper(display);
      } else {
        manager->toggleBoardDisplay(display);
      }
    });
    item->setEnabled(row.present);
    item->setObjectName(kindName(kind) + QLatin1Char('-') + QString::number(display));
  }
}

}  // namespace lumivane
