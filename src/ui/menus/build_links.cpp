/*
 * Turns the build's configured macros, which must be string literals, into link addresses and a
 * version string.
 */
#include "ui/menus/build_links.h"

namespace lumivane {

BuildLinks BuildLinks::ofThisBuild() {
  return {
      .releasePage = QUrl(QStringLiteral(LUMIVANE_RELEASE_PAGE_URL)),
      .help = QUrl(QStringLiteral(LUMIVANE_HELP_URL)),
  };
}

QString BuildLinks::version() { return QStringLiteral(LUMIVANE_VERSION); }

}  // namespace lumivane
