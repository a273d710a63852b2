/*
 * Checks a list of firework cues once, at construction, and then answers what is in the sky at a
 * given time. shells() turns each cue into an age and packs the live ones for the kernel, while
 * busiestMoment() picks a time that shells() accepts, for a still frame. Lifetime, fade and
 * particle count follow from the kind alone, so they are looked up when needed and are not part of
 * the JSON. The methods rely on the ranges the constructor enforced and do not check the cues
 * again.
 */
#include "model/stage/fireworks_show.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "model/json/json_number_reading.h"
#include "model/json/json_reading.h"

namespace lumivane {
namespace {

using Kind = FireworksShow::Kind;
using Cue = FireworksShow::Cue;

// Fills the fourth lane, so that the options take up a whole 16-byte vector.
constexpr std::uint32_t kShellOptionsPadding = 0;

bool within(double value, double low, double high) { return value >= low && value <= high; }  // false for NaN
bool within(float value, float low, float high) { return value >= low && value <= high; }

bool channelsValid(const Float3& channels) {
  return std::all_of(channels.begin(), channels.end(), [](float c) { return within(c, 0.0f, 1.0f); });
}

// Floats are written in their shortest decimal form ("0.76", not "0.7599999904632568");
// reading that back gives the same float.
Json floatJson(float value) {
  // The shortest form of a float takes about 15 characters at most, so the conversion cannot run
  // out of room.
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double asDouble = 0;
  // Parsed as a double on purpose: the JSON then holds the double nearest to 0.76, not the float's
  // value widened to double.
  std::from_chars(buffer, written.ptr, asDouble);
  return asDouble;
}

Json channelsJson(const Float3& channels) {
  return Json::array({floatJson(channels[0]), floatJson(channels[1]), floatJson(channels[2])});
}

// Returns as many channels as the array holds. The count is left to the caller, and Cue::fromJson
// accepts exactly three.
std::vector<float> readChannels(const Json& cue, const char* key) {
  const Json& array = json_reading::required(cue, key);
  if (!array.is_array()) throw DecodingError::typeMismatch(std::string("\"") + key + "\" expects an array of numbers");
  std::vector<float> channels;
  channels.reserve(array.size());
  for (const Json& element : array) channels.push_back(json_reading::floatValue(element, key));
  return channels;
}

}  // namespace

FireworksShow::Failure::Failure(Code code)
    : DecodingError(DecodingError::Kind::dataCorrupted,
                    code == Code::invalidShow ? "invalid fireworks show" : "time outside the fireworks show"),
      code_(code) {}

// The return after the switch is reached only by a value outside the enumeration, which is then
// treated as a chrysanthemum here and in the two functions below. The constructor also uses these
// lifetimes, so a longer one can make a stored show invalid if a burst lies close to its end.
double FireworksShow::lifetimeSeconds(Kind kind) {
  switch (kind) {
    case Kind::chrysanthemum:
      return 3.6;
    case Kind::willow:
      return 4.6;
    case Kind::fan:
      return 3.4;
  }
  return 3.6;
}

float FireworksShow::fade(Kind kind) {
  switch (kind) {
    case Kind::chrysanthemum:
      return 0.04f;
    case Kind::willow:
      return 0.025f;
    case Kind::fan:
      return 0.04f;
  }
  return 0.04f;
}

std::uint32_t FireworksShow::particleCount(Kind kind) {
  switch (kind) {
    case Kind::chrysanthemum:
      return 32;
    case Kind::willow:
      return 48;
    case Kind::fan:
      return 32;
  }
  return 32;
}

// Duration and waterline are checked before the cues, which are measured against both. The range
// checks are written so that NaN fails them.
FireworksShow::FireworksShow(double durationSeconds, std::vector<Cue> cues, float waterline, Setting setting)
    : duration_(durationSeconds), cues_(std::move(cues)), waterline_(waterline), setting_(setting) {
  const auto invalid = [] { return Failure(Failure::Code::invalidShow); };
  if (!within(duration_, kMinDurationSeconds, kMaxDurationSeconds)) throw invalid();
  if (cues_.empty() || cues_.size() > kMaxCues) throw invalid();
  if (!within(waterline_, kMinWaterline, kMaxWaterline)) throw invalid();
  for (const Cue& cue : cues_) {
    // A cue at exactly 0.9 seconds is allowed: its shell starts to rise at time 0.
    if (!(std::isfinite(cue.time) && cue.time >= kRiseSeconds)) throw invalid();
    // The shell must also burn out within the show. A willow at 21.6 lives 4.6 seconds and so
    // needs a duration of at least 26.2.
    if (!(cue.time + lifetimeSeconds(cue.kind) <= duration_)) throw invalid();
    if (!within(cue.x, kMinX, kMaxX)) throw invalid();
    if (!within(cue.y, kMinY, waterline_)) throw invalid();
    if (!within(cue.radius, kMinRadius, kMaxRadius)) throw invalid();
    if (!channelsValid(cue.color) || !channelsValid(cue.inner)) throw invalid();
  }
}

// A cue is live from 0.9 seconds before its burst until its lifetime is over. The built-in willow
// at 4.0 therefore appears at 3.1, has age -0.5 at time 3.5 and is gone at 8.6. The list can be
// empty, as it is at time 0 of the built-in show.
FireworksShow::LiveShells FireworksShow::shells(double timeSeconds) const {
  if (!within(timeSeconds, 0.0, duration_)) throw Failure(Failure::Code::invalidTime);
  LiveShells result;
  result.time = static_cast<float>(timeSeconds);
  result.waterline = waterline_;
  result.setting = setting_;
  const float riseStart = -static_cast<float>(kRiseSeconds);
  for (const Cue& cue : cues_) {
    // Compared in single precision, as the kernel sees the age: a shell is gone from the
    // instant its float age reaches its lifetime.
    const float age = static_cast<float>(timeSeconds - cue.time);
    const float lifetime = static_cast<float>(lifetimeSeconds(cue.kind));
    if (age < riseStart || age >= lifetime) continue;
    Shell shell;
    shell.apexAge = {cue.x, cue.y, age, cue.radius};
    shell.color = {cue.color[0], cue.color[1], cue.color[2], lifetime};
    shell.inner = {cue.inner[0], cue.inner[1], cue.inner[2], fade(cue.kind)};
    shell.options = {static_cast<std::uint32_t>(cue.kind), particleCount(cue.kind), cue.seed, kShellOptionsPadding};
    result.shells.push_back(shell);
  }
  return result;
}

// Tries one instant per cue and counts the cues that have burst by then and are not yet over;
// shells still rising do not count. Each candidate counts at least itself, because every lifetime
// is longer than the 0.8 second offset. The work is quadratic, but 48 cues keep it to 2304 tests.
double FireworksShow::busiestMoment() const {
  double best = 0;
  std::size_t bestCount = 0;
  for (const Cue& candidate : cues_) {
    const double instant = candidate.time + kStillFrameOffsetSeconds;
    const auto alive = static_cast<std::size_t>(std::count_if(cues_.begin(), cues_.end(), [&](const Cue& cue) {
      return cue.time <= instant && cue.time + lifetimeSeconds(cue.kind) > instant;
    }));
    // In the built-in show the highest count is 14, reached first by the amber willows together
    // with the fans and again by the closing willows, so the result is about 22.4, from the last
    // cue.
    if (alive >= bestCount) {
      best = instant;
      bestCount = alive;
    }
  }
  return best;
}

// The inner colour moves 55 percent of the way from the accent to white: an accent of 1, 0.2, 0
// gives 1, 0.64, 0.55. If the show has a cue to recolour, an accent channel outside 0...1 makes
// the constructor throw invalidShow.
FireworksShow FireworksShow::applyingAccent(const Float3& accent) const {
  Float3 inner{};
  for (std::size_t i = 0; i < inner.size(); ++i) inner[i] = accent[i] + (1.0f - accent[i]) * kAccentInnerWhiteMix;
  std::vector<Cue> cues = cues_;
  for (Cue& cue : cues) {
    if (std::find(accentKinds.begin(), accentKinds.end(), cue.kind) == accentKinds.end()) continue;
    cue.color = accent;
    cue.inner = inner;
  }
  return FireworksShow(duration_, std::move(cues), waterline_, setting_);
}

Json FireworksShow::Cue::toJson() const {
  // The time is a double already and is written as it is; only the floats need floatJson.
  return Json{{"time", time},
              {"x", floatJson(x)},
              {"y", floatJson(y)},
              {"radius", floatJson(radius)},
              {"color", channelsJson(color)},
              {"inner", channelsJson(inner)},
              {"kind", rawValueJson(kind)},
              {"seed", seed}};
}

// Checks the form of a cue, not its ranges. A radius of 2 is read without complaint here and
// refused later by the FireworksShow constructor.
FireworksShow::Cue FireworksShow::Cue::fromJson(const Json& json) {
  using namespace json_reading;
  if (!json.is_object()) throw DecodingError::typeMismatch("fireworks cue expects an object");
  const auto colorChannels = readChannels(json, "color");
  const auto innerChannels = readChannels(json, "inner");
  // Must come before the copies below, which write into arrays of three and would run past the end
  // with a longer list.
  if (colorChannels.size() != 3 || innerChannels.size() != 3) {
    throw DecodingError::dataCorrupted("fireworks cue colors carry three channels");
  }
  Cue cue;
  std::copy(colorChannels.begin(), colorChannels.end(), cue.color.begin());
  std::copy(innerChannels.begin(), innerChannels.end(), cue.inner.begin());
  cue.time = requiredValue(optionalNumber(json, "time"), "time");
  cue.x = requiredValue(optionalFloat(json, "x"), "x");
  cue.y = requiredValue(optionalFloat(json, "y"), "y");
  cue.radius = requiredValue(optionalFloat(json, "radius"), "radius");
  const auto kind = fromRawValue<Kind>(requiredValue(optionalString(json, "kind"), "kind"));
  if (!kind) throw DecodingError::dataCorrupted("unknown fireworks cue kind");
  cue.kind = *kind;
  cue.seed = requiredValue(optionalUInt32(json, "seed"), "seed");
  return cue;
}

Json FireworksShow::toJson() const {
  Json cues = Json::array();
  for (const Cue& cue : cues_) cues.push_back(cue.toJson());
  return Json{{"duration", duration_},
              {"waterline", floatJson(waterline_)},
              {"setting", rawValueJson(setting_)},
              {"cues", std::move(cues)}};
}

FireworksShow FireworksShow::fromJson(const Json& json) {
  using namespace json_reading;
  const double duration = requiredValue(optionalNumber(json, "duration"), "duration");
  const Json& cueList = required(json, "cues");
  if (!cueList.is_array()) throw DecodingError::typeMismatch("\"cues\" expects an array");
  std::vector<Cue> cues;
  // Reserves room for 49 cues at most, whatever length the record claims. One more than the limit
  // is enough, as the constructor rejects such a list anyway.
  cues.reserve(std::min(cueList.size(), kMaxCues + 1));
  for (const Json& cue : cueList) cues.push_back(Cue::fromJson(cue));
  const float waterline = requiredValue(optionalFloat(json, "waterline"), "waterline");
  const auto setting = fromRawValue<Setting>(requiredValue(optionalString(json, "setting"), "setting"));
  if (!setting) throw DecodingError::dataCorrupted("unknown fireworks setting");
  return FireworksShow(duration, std::move(cues), waterline, *setting);
}

// Three opening shells, three acts of seven and three closing rows of seven make 3 + 21 + 21 = 45
// cues, which leaves room for three more under the limit.
FireworksShow makeNagaokaFireworksShow() {
  static constexpr std::array<Float3, 7> palette = {{
      {1.0f, 0.08f, 0.22f},
      {0.1f, 0.55f, 1.0f},
      {0.68f, 0.16f, 1.0f},
      {0.12f, 1.0f, 0.5f},
      {1.0f, 0.3f, 0.65f},
      {0.12f, 0.95f, 1.0f},
      {1.0f, 0.72f, 0.12f},
  }};
  constexpr Float3 gold{1.0f, 0.9f, 0.6f};
  constexpr Float3 amber{1.0f, 0.66f, 0.18f};
  constexpr std::uint32_t firstSeed = 1312900929;
  constexpr std::uint32_t seedStep = 97;
  // Each act walks the palette in its own order across the board.
  static constexpr std::array<std::array<int, 7>, 3> actOrders = {{
      {0, 1, 2, 3, 4, 5, 6},
      {6, 5, 4, 3, 2, 1, 0},
      {3, 2, 4, 1, 5, 0, 6},
  }};
  // Wraps around the palette, so callers may add offsets freely as long as the index is not
  // negative. The largest index used is 6 + 4 + 3 = 13, which gives entry 6.
  const auto color = [](int index) { return palette[static_cast<std::size_t>(index % 7)]; };
  // Column 0 lies at 0.055 and column 6 at 0.943, both inside the permitted 0.02 to 0.98.
  const auto column = [](int index) { return static_cast<float>(index) * 0.148f + 0.055f; };

  std::vector<Cue> cues;
  cues.reserve(45);
  const auto add = [&](double time, float x, float y, float radius, const Float3& main, const Float3& inner,
                       Kind kind) {
    // The seed depends on the position in the list, so inserting or moving a cue also changes the
    // variation of those after it. The fifth cue, at index 4, gets the first seed plus 388.
    const auto seed = firstSeed + seedStep * static_cast<std::uint32_t>(cues.size());
    cues.push_back(Cue{time, x, y, radius, main, inner, kind, seed});
  };

  add(1.4, 0.27f, 0.38f, 0.2f, palette[1], palette[4], Kind::chrysanthemum);
  add(2.0, 0.72f, 0.36f, 0.21f, palette[4], palette[3], Kind::chrysanthemum);
  add(4.0, 0.5f, 0.35f, 0.37f, gold, palette[0], Kind::willow);
  for (int j = 0; j < 3; ++j) {
    for (int k = 0; k < 7; ++k) {
      const int m = actOrders[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
      // For j = 1 and k = 0, m is 6: the burst comes at 10.15 in column 6, at height 0.345 with
      // radius 0.22, in palette colours 1 and 4.
      add(k * 0.36 + (7.0 + 3.15 * j), column(m), static_cast<float>((m + j) % 3) * 0.065f + 0.28f,
          static_cast<float>(m % 2) * 0.025f + 0.22f, color(m + 2 * j), color(m + 2 * j + 3), Kind::chrysanthemum);
    }
  }
  // The only cues here that an accent recolours. Their height of 0.72 must not exceed the
  // waterline of 0.76 passed below, or the constructor rejects the whole show.
  for (int k = 0; k < 7; ++k) add(17.2 + 0.16 * k, column(k), 0.72f, 0.3f, color(k + 2), gold, Kind::fan);
  for (int k = 0; k < 7; ++k) add(18.5 + 0.13 * k, column(k), 0.31f, 0.265f, amber, gold, Kind::willow);
  for (int k = 0; k < 7; ++k) {
    add(21.0 + 0.1 * k, column(k), static_cast<float>(k % 2) * 0.035f + 0.23f, 0.3f, gold, amber, Kind::willow);
  }
  // The last willow bursts at 21.6 and is over at 26.2, so the show ends with about 1.8 seconds of
  // empty sky.
  return FireworksShow(28, std::move(cues), 0.76f, FireworksShow::Setting::moonlitSea);
}

const FireworksShow& nagaokaFireworksShow() {
  // The language guarantees a single construction even when several threads make the first call
  // together.
  static const FireworksShow show = makeNagaokaFireworksShow();
  return show;
}

}  // namespace lumivane
