#pragma once

#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

class QScreen;

namespace lumivane {

// One display connected now, as the surface windows see it: its number, its name, the area a
// window covering it takes (in the desktop's coordinates) and its screen.
struct ConnectedDisplay {
  std::uint32_t number = 0;
  QString name;
  QRect geometry;
  QScreen* screen = nullptr;  // none for displays made up by tests
};

// The application's screens, in the order the window system lists them.
std::vector<ConnectedDisplay> connectedDisplays();

}  // namespace lumivane
