#pragma once

#include <QString>

namespace lumivane {

// The one stylesheet of both LAN pages: the minified Pico CSS 2.1.1 (embedded at build time),
// then the pages' own rules. Built once; thread-safe.
const QString& lanPageStylesheet();

}  // namespace lumivane
