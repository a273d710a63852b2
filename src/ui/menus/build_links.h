#pragma once

#include <QString>
#include <QUrl>

namespace lumivane {

// Addresses a build is configured with (CMake cache variables LUMIVANE_RELEASE_PAGE_URL and
// LUMIVANE_HELP_URL); each is empty when the build names none. Linux builds have no updater of
// their own: a release page stands in for the update check.
struct BuildLinks {
  QUrl releasePage;
  QUrl help;

  // This build's addresses.
  static BuildLinks ofThisBuild();
  // The version the build was configured with.
  static QString version();
};

}  // namespace lumivane
