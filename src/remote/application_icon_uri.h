#pragma once

#include <QString>

namespace lumivane {

// The application's icon as a 64 × 64 PNG in a data address ("data:image/png;base64," and the
// Base64 of the PNG), for the audience page's brand mark; empty when the PNG cannot be made.
// Made once per process. Main thread.
const QString& applicationIconDataURI();

}  // namespace lumivane
