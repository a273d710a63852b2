#pragma once

#include <QString>

#include <cstdint>

class QScreen;

namespace lumivane {

// How stored display lists know a display again after a restart or a re-plug: a 32-bit number
// derived from what the display says of itself (manufacturer, model, serial number), or from
// its connector name where it says nothing. Never 0.
std::uint32_t displayNumber(const QString& manufacturer, const QString& model, const QString& serialNumber,
                            const QString& connectorName);
std::uint32_t displayNumber(const QScreen& screen);

// The name shown for a display: manufacturer and model where known, else the connector name.
QString displayName(const QString& manufacturer, const QString& model, const QString& connectorName);
QString displayName(const QScreen& screen);

}  // namespace lumivane
