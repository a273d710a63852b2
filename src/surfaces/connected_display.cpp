/*
 * Builds a fresh list on each call; the `screen` pointers are borrowed from Qt and last only while
 * their display stays connected.
 */
#include "surfaces/connected_display.h"

#include "platform/desktop/display_identity.h"

#include <QGuiApplication>
#include <QScreen>

namespace lumivane {

std::vector<ConnectedDisplay> connectedDisplays() {
  std::vector<ConnectedDisplay> displays;
  for (QScreen* screen : QGuiApplication::screens()) {
    displays.push_back({displayNumber(*screen), displayName(*screen), screen->geometry(), screen});
  }
  return displays;
}

}  // namespace lumivane
