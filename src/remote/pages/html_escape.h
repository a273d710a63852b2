#pragma once

#include <QString>

namespace lumivane {

// Escapes a text for the LAN pages, to be inserted as element text or inside a double-quoted
// attribute value: "&" first (so the entities written after it stay intact), then the double
// quote, "<" and ">". The apostrophe is kept: no attribute is quoted with it.
QString htmlEscape(const QString& text);

}  // namespace lumivane
