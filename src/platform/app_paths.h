#pragma once

#include <QString>

namespace lumivane {

// Per-user directories of the application, following the XDG base directories
// (XDG_DATA_HOME, XDG_CONFIG_HOME). Each call creates the directory when missing, for the
// owner alone (0700).
struct AppPaths {
  // Documents and installed content: "$XDG_DATA_HOME/lumivane".
  static QString applicationSupportDirectory();
  // Settings: "$XDG_CONFIG_HOME/lumivane".
  static QString configDirectory();
};

}  // namespace lumivane
