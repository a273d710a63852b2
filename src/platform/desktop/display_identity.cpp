#include "platform/desktop/display_identity.h"

#include <QScreen>
#include <QStringList>

namespace lumivane {
namespace {

// The 32-bit FNV-1a hash (offset basis 2166136261, prime 16777619) of the UTF-8 bytes. Stored
// display lists hold its values, so it must never change.
std::uint32_t fnv1a32(const QByteArray& bytes) {
  std::uint32_t hash = 2166136261u;
  for (const char byte : bytes) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= 16777619u;
  }
  return hash;
}

// Joins the parts with the unit separator (U+001F), which no display name contains, so that
// moving text from one part to the next gives another number.
constexpr QChar partSeparator(0x1F);

}  // namespace

std::uint32_t displayNumber(const QString& manufacturer, const QString& model, const QString& serialNumber,
                            const QString& connectorName) {
  QStringList parts;
  if (manufacturer.isEmpty() && model.isEmpty() && serialNumber.isEmpty()) {
    parts = {connectorName};
  } else {
    parts = {manufacturer, model, serialNumber};
    // Two monitors of one model that report no serial number differ only by where they are plugged.
    if (serialNumber.isEmpty()) parts.append(connectorName);
  }
  const std::uint32_t hash = fnv1a32(parts.join(partSeparator).toUtf8());
  return hash == 0 ? 1 : hash;
}

std::uint32_t displayNumber(const QScreen& screen) {
  return displayNumber(screen.manufacturer(), screen.model(), screen.serialNumber(), screen.name());
}

QString displayName(const QString& manufacturer, const QString& model, const QString& connectorName) {
  const QString name = QStringLiteral("%1 %2").arg(manufacturer, model).trimmed();
  return name.isEmpty() ? connectorName : name;
}

QString displayName(const QScreen& screen) { return displayName(screen.manufacturer(), screen.model(), screen.name()); }

}  // namespace lumivane
