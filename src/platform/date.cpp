/*
 * Converts between the 2001-based Date, the system clock and QDateTime, going through Unix seconds
 * each time.
 */
#include "platform/date.h"

#include <QTimeZone>

#include <chrono>
#include <cmath>

namespace lumivane {

Date Date::now() {
  using namespace std::chrono;
  return fromUnixSeconds(duration<double>(system_clock::now().time_since_epoch()).count());
}

Date Date::fromQDateTime(const QDateTime& dateTime) {
  return fromUnixSeconds(static_cast<double>(dateTime.toMSecsSinceEpoch()) / 1000.0);
}

QDateTime Date::toQDateTime() const {
  // floor rounds to the earlier millisecond before 1970 too: -0.0005 s becomes -1 ms, not 0.
  return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::floor(unixSeconds() * 1000.0)), QTimeZone::utc());
}

}  // namespace lumivane
