#pragma once

#include "platform/date.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace lumivane {

// The light model of the neon-tube chrome: which stretches of the tube are lit, how brightly,
// and when the picture next changes, as pure functions of the seconds since the tube was switched
// on. The same elapsed time gives the same picture in every run. The plain tube ignites once and
// then glows steadily; the aged tube lights its twelve stretches unevenly and flickers once in
// every twelve seconds.
struct NeonTubeLighting {
  enum class Style { none, plain, aged };

  // A lit stretch of the tube, as fractions 0...1 of its length.
  struct Segment {
    double start = 0;
    double end = 0;
    double level = 0;  // 0...1

    friend bool operator==(const Segment&, const Segment&) = default;
  };

  // One flicker of the aged tube per twelve-second cycle.
  struct FlickerEvent {
    double start = 0;     // elapsed seconds at which it begins
    double duration = 0;  // seconds, 1.0...2.2
    double depth = 0;     // how far it dims, 0.12...0.36
    double position = 0;  // where along the tube it dims most, 0..<1
  };

  static constexpr int kAgedSegmentCount = 12;
  static constexpr int kIgnitionDateCount = 22;

  // "neonTube" is the plain tube, "agedNeonTube" the aged one; any other overlay id, or none,
  // has no tube.
  static Style style(const std::optional<QString>& overlayId);

  // Brightness of a stretch switched on `elapsed` seconds ago: from 0.16 it rises over 0.38 s,
  // dips slightly around 0.46 s and is full from 0.58 s. Settled is always full.
  static double ignitionLevel(bool settled, double elapsedSeconds);

  // The cycle holding an elapsed time; the first 1.2 s are the ignition and belong to cycle 0.
  static std::uint64_t flickerCycle(double elapsedSeconds);
  // The flicker of a cycle, drawn from a fixed hash of its index.
  static FlickerEvent flickerEvent(std::uint64_t cycle);

  // The lit stretches in order along the tube: one for the plain or settled tube, twelve for the
  // aged one (the no-tube style is drawn like the aged tube; callers pass only the tube styles).
  static std::vector<Segment> segments(Style style, bool settled, double elapsedSeconds);

  // When the aged tube's picture next changes: every 1/24 s during the ignition and during a
  // flicker, otherwise at the next flicker's start.
  static double nextRedraw(double elapsedSeconds);

  // The kIgnitionDateCount moments, every 1/30 s from `start` to 0.7 s after it, at which the
  // plain tube's ignition is drawn; it is not redrawn afterwards.
  static std::vector<Date> ignitionDates(Date start);
};

}  // namespace lumivane
