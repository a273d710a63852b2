#pragma once

#include <QString>

#include <cstdint>

class QDBusConnection;

namespace lumivane {

// The desktop's screen-saver interface (org.freedesktop.ScreenSaver on the session bus), which
// keeps the screen saver and display sleep away while an inhibition is held. The bus is a
// parameter so that tests can bring their own.

// Asks the screen saver to stay away for `reason` and returns its cookie, or 0 when the bus is
// not connected, nothing answers within a second, or the answer is an error.
std::uint32_t inhibitScreenSaver(const QDBusConnection& bus, const QString& reason);

// Hands a cookie back, without waiting for the answer; 0 is ignored.
void releaseScreenSaverInhibition(const QDBusConnection& bus, std::uint32_t cookie);

}  // namespace lumivane
