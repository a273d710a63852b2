#pragma once

#include <QByteArray>
#include <QString>

namespace lumivane {

// The application's icon as a 64 × 64 PNG, for the LAN pages' "/favicon.ico"; empty when the
// PNG cannot be made. Made once per process. Main thread.
const QByteArray& applicationIconPNG();

// The same PNG in a data address ("data:image/png;base64," and the Base64 of the PNG), for the
// audience page's brand mark; empty when the PNG cannot be made.
const QString& applicationIconDataURI();

}  // namespace lumivane
