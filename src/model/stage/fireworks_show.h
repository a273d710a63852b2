#pragma once

#include "model/json/decoding_error.h"
#include "model/json/raw_enum.h"
#include "model/look/glyph_color.h"
#include "platform/json.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lumivane {

// A timed list of firework shells over a scenery with a waterline, drawn live by the
// fireworks lane. Positions, the waterline and radii share one 0...1 board scale.
//
// Every instance has passed validation: the constructor is the only way to make one, and
// the JSON reader, the accent recolouring and the built-in show all go through it.
class FireworksShow {
 public:
  // The raw value is the burst shape the fireworks kernel receives.
  enum class Kind : std::uint32_t { chrysanthemum = 0, willow = 1, fan = 2 };
  enum class Setting : std::uint32_t { river = 0, moonlitSea = 1 };

  // Thrown by the constructor (invalidShow) and by shells(time) (invalidTime). It is a
  // DecodingError because the JSON reader passes invalidShow on, and a stored record that
  // holds an invalid show must be dropped like any other undecodable one.
  class Failure : public DecodingError {
   public:
    enum class Code { invalidShow, invalidTime };
    explicit Failure(Code code);
    Code code() const { return code_; }

   private:
    Code code_;
  };

  struct Cue {
    double time = 0;  // seconds from the start of the show
    float x = 0;
    float y = 0;
    float radius = 0;
    Float3 color{};
    Float3 inner{};
    Kind kind = Kind::chrysanthemum;
    std::uint32_t seed = 0;  // variation seed handed to the kernel

    // Keys "time", "x", "y", "radius", "color", "inner", "kind", "seed"; all required.
    Json toJson() const;
    static Cue fromJson(const Json& json);

    friend bool operator==(const Cue&, const Cue&) = default;
  };

  // What the fireworks kernel receives per live cue (std430 layout, four 16-byte vectors).
  struct Shell {
    Float4 apexAge{};                        // x, y, age (negative while the shell rises), radius
    Float4 color{};                          // main colour, lifetime
    Float4 inner{};                          // inner colour, fade
    std::array<std::uint32_t, 4> options{};  // kind, particle count, seed, 0

    friend bool operator==(const Shell&, const Shell&) = default;
  };

  // The shells alive at one show time, with what the kernel needs beside them.
  struct LiveShells {
    std::vector<Shell> shells;  // in cue order
    float time = 0;
    float waterline = 0;
    Setting setting = Setting::river;
  };

  static constexpr double kMinDurationSeconds = 3;
  static constexpr double kMaxDurationSeconds = 60;
  static constexpr std::size_t kMaxCues = 48;  // one kernel dispatch draws them all
  static constexpr float kMinWaterline = 0.65f;
  static constexpr float kMaxWaterline = 0.88f;
  // No cue bursts before its shell has had this long to rise from below the board.
  static constexpr double kRiseSeconds = 0.9;
  static constexpr float kMinX = 0.02f;
  static constexpr float kMaxX = 0.98f;
  static constexpr float kMinY = 0.1f;
  static constexpr float kMinRadius = 0.05f;
  static constexpr float kMaxRadius = 0.45f;
  // A still frame shows the show this long after a burst, when the shell is fully open.
  static constexpr double kStillFrameOffsetSeconds = 0.8;
  // Accented cues keep an inner colour this far from the accent toward white.
  static constexpr float kAccentInnerWhiteMix = 0.55f;
  // The kinds whose cues take a stage effect's accent colour.
  static constexpr std::array accentKinds = {Kind::fan};

  // Seconds a shell of the kind lives after its cue time, how fast its sparks fade and how
  // many it has.
  static double lifetimeSeconds(Kind kind);
  static float fade(Kind kind);
  static std::uint32_t particleCount(Kind kind);

  // Validates every rule in order and throws Failure(invalidShow) on the first broken one.
  FireworksShow(double durationSeconds, std::vector<Cue> cues, float waterline, Setting setting);

  double duration() const { return duration_; }
  const std::vector<Cue>& cues() const { return cues_; }
  float waterline() const { return waterline_; }
  Setting setting() const { return setting_; }

  // The shells alive at `timeSeconds`, which must be finite and within 0...duration;
  // otherwise throws Failure(invalidTime).
  LiveShells shells(double timeSeconds) const;

  // The show time at which the most cues are alive, for a still frame: the instant just
  // after one cue's burst. Among equal counts the later cue in the list wins.
  double busiestMoment() const;

  // A copy in which the cues of `accentKinds` take `accent` (channels 0...1).
  FireworksShow applyingAccent(const Float3& accent) const;

  // Keys "duration", "waterline", "setting", "cues"; all required, other keys ignored.
  Json toJson() const;
  static FireworksShow fromJson(const Json& json);

  friend bool operator==(const FireworksShow&, const FireworksShow&) = default;

 private:
  double duration_;
  std::vector<Cue> cues_;
  float waterline_;
  Setting setting_;
};

static_assert(sizeof(FireworksShow::Shell) == 64, "the fireworks kernel reads 64-byte shell records");

template <>
struct RawEnumCases<FireworksShow::Kind> {
  using E = FireworksShow::Kind;
  static constexpr std::array cases = {std::pair{E::chrysanthemum, "chrysanthemum"}, std::pair{E::willow, "willow"},
                                       std::pair{E::fan, "fan"}};
};

template <>
struct RawEnumCases<FireworksShow::Setting> {
  using E = FireworksShow::Setting;
  static constexpr std::array cases = {std::pair{E::river, "river"}, std::pair{E::moonlitSea, "moonlit-sea"}};
};

// The built-in show: 45 cues over 28 seconds on the moonlit sea.
FireworksShow makeNagaokaFireworksShow();
// Built once on first use and shared.
const FireworksShow& nagaokaFireworksShow();

}  // namespace lumivane
