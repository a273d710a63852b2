#pragma once

#include <QString>

namespace lumivane {

// Where the LAN listener stands. `unavailable` carries the reason shown to the user.
struct LANConnectionState {
  enum class Kind { unavailable, off, starting, ready };
  Kind kind = Kind::off;
  QString reason;

  static LANConnectionState off() { return {}; }
  bool operator==(const LANConnectionState&) const = default;
};

}  // namespace lumivane
