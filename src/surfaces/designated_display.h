#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace lumivane {

// A display given a role, as the stored display lists remember it: its number and the name it
// had when last seen (empty when it was never seen).
struct DesignatedDisplay {
  std::uint32_t id = 0;
  QString name;

  bool operator==(const DesignatedDisplay&) const = default;
};

// A compact JSON array of {"id": number, "name": string} objects, in the given order. No value
// when a name cannot be written as JSON text.
std::optional<QByteArray> encodeDesignatedDisplays(const std::vector<DesignatedDisplay>& displays);

// The stored array, in stored order; no value unless it is an array of objects that each hold
// an "id" fitting 32 unsigned bits and a string "name" (other keys are ignored).
std::optional<std::vector<DesignatedDisplay>> decodeDesignatedDisplays(const QByteArray& bytes);

}  // namespace lumivane
