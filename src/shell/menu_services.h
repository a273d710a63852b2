#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace lumivane {

// What the menus ask of the desktop beyond the shared objects; tests replace each part.
struct MenuServices {
  // The computer's host name, from which the LAN addresses are made.
  std::function<QString()> hostName;
  // Opens a link in the user's browser (or a file in its viewer).
  std::function<void(const QUrl&)> openURL;
  // Puts one string on the clipboard.
  std::function<void(const QString&)> copyText;

  // The desktop's own: the system host name, the desktop's URL handler and the clipboard.
  static MenuServices desktop();
};

}  // namespace lumivane
