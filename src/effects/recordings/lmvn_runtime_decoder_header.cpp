// The header checks of a recording, key by key; the first key that fails names the failure.
#include "effects/recordings/lmvn_runtime_decoder.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace lumivane {
namespace {

using Failure = LmvnRuntimeDecoder::Failure;

// 2^63: the first double beyond the 64-bit integers.
constexpr double kIntegerLimit = 9223372036854775808.0;
constexpr double kDurationTolerance = 0.001;
constexpr std::int64_t kMaxFPS = 240;
constexpr std::int64_t kMaxByteField = 255;

const Json* member(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

// A header number: any JSON number, and the booleans as 1 and 0.
std::optional<double> realValue(const Json* value) {
  if (!value) return std::nullopt;
  if (value->is_boolean()) return value->get<bool>() ? 1.0 : 0.0;
  if (value->is_number()) return value->get<double>();
  return std::nullopt;
}

// The integer part of a header number (truncated toward zero), or nothing for a value that is
// not a number or whose integer part lies beyond the 64-bit integers: such a value is refused
// before it is converted.
std::optional<std::int64_t> integerValue(const Json* value) {
  if (!value) return std::nullopt;
  if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
  if (value->is_number_unsigned()) {
    const auto unsignedValue = value->get<Json::number_unsigned_t>();
    if (unsignedValue > static_cast<Json::number_unsigned_t>(INT64_MAX)) return std::nullopt;
    return static_cast<std::int64_t>(unsignedValue);
  }
  if (value->is_number_integer()) return value->get<std::int64_t>();
  if (value->is_number_float()) {
    const double whole = std::trunc(value->get<double>());
    if (!(whole >= -kIntegerLimit && whole < kIntegerLimit)) return std::nullopt;  // NaN and infinities too
    return static_cast<std::int64_t>(whole);
  }
  return std::nullopt;
}

// A flag: a JSON boolean, or a number (non-zero is true).
std::optional<bool> flagValue(const Json* value) {
  if (!value) return std::nullopt;
  if (value->is_boolean()) return value->get<bool>();
  if (value->is_number()) return value->get<double>() != 0;
  return std::nullopt;
}

bool isPositiveFinite(const std::optional<double>& value) { return value && std::isfinite(*value) && *value > 0; }

std::optional<std::int64_t> integerWithin(const Json* value, std::int64_t low, std::int64_t high) {
  const std::optional<std::int64_t> integer = integerValue(value);
  if (!integer || *integer < low || *integer > high) return std::nullopt;
  return integer;
}

// The key frames: a non-empty list starting at 0, strictly increasing, each below `frames`.
std::optional<std::vector<std::int64_t>> keyFrames(const Json* value, std::int64_t frames) {
  if (!value || !value->is_array() || value->empty()) return std::nullopt;
  std::vector<std::int64_t> intra;
  intra.reserve(value->size());
  for (const Json& entry : *value) {
    const std::optional<std::int64_t> index = integerValue(&entry);
    if (!index || *index < 0 || *index >= frames) return std::nullopt;
    if (intra.empty() ? *index != 0 : *index <= intra.back()) return std::nullopt;
    intra.push_back(*index);
  }
  return intra;
}

}  // namespace

LmvnRuntimeDecoder::Result<LmvnRuntimeDecoder::Header> LmvnRuntimeDecoder::decodeHeader(const Json& object) {
  if (!object.is_object()) return Failure::invalid("header.json");
  Header header;

  if (integerValue(member(object, "v")) != 1) return Failure::invalid("header.v");

  const std::optional<std::int64_t> surfaceModel = integerValue(member(object, "surfaceModel"));
  if (!surfaceModel || *surfaceModel <= 0) return Failure::invalid("header.surfaceModel");
  header.surfaceModel = *surfaceModel;

  const std::optional<std::int64_t> cols = integerValue(member(object, "cols"));
  const std::optional<std::int64_t> rows = integerValue(member(object, "rows"));
  // Divides rather than multiplies, so that no product can overflow.
  if (!cols || *cols <= 0 || !rows || *rows <= 0 || *cols > kMaxCells / *rows) {
    return Failure::invalid("header.grid");
  }
  header.cols = *cols;
  header.rows = *rows;

  const std::optional<double> pitch = realValue(member(object, "pitch"));
  if (!isPositiveFinite(pitch)) return Failure::invalid("header.pitch");
  header.pitch = *pitch;

  const Json* aspect = member(object, "aspect");
  if (!aspect || !aspect->is_array() || aspect->size() != 2) return Failure::invalid("header.aspect");
  const std::optional<double> aspectWidth = realValue(&(*aspect)[0]);
  const std::optional<double> aspectHeight = realValue(&(*aspect)[1]);
  if (!isPositiveFinite(aspectWidth) || !isPositiveFinite(aspectHeight)) return Failure::invalid("header.aspect");
  header.aspectWidth = *aspectWidth;
  header.aspectHeight = *aspectHeight;

  const std::optional<std::int64_t> fps = integerWithin(member(object, "fps"), 1, kMaxFPS);
  if (!fps) return Failure::invalid("header.fps");
  header.fps = *fps;

  const std::optional<std::int64_t> frames = integerValue(member(object, "frames"));
  if (!frames || *frames <= 0 || *frames > kMaxFrames) return Failure::invalid("header.frames");
  header.frames = *frames;

  const std::optional<double> duration = realValue(member(object, "duration"));
  const double expected = static_cast<double>(header.frames) / static_cast<double>(header.fps);
  if (!duration || !(std::abs(*duration - expected) <= kDurationTolerance)) {
    return Failure::invalid("header.duration");
  }
  header.duration = *duration;

  const std::optional<bool> loop = flagValue(member(object, "loop"));
  const std::optional<std::int64_t> look = integerWithin(member(object, "look"), 0, kMaxByteField);
  const std::optional<std::int64_t> bg = integerWithin(member(object, "bg"), 0, kMaxByteField);
  const std::optional<bool> hideIdle = flagValue(member(object, "hideIdle"));
  if (!loop || !look || !bg || !hideIdle) return Failure::invalid("header.playback");
  header.loop = *loop;
  header.look = *look;
  header.bg = *bg;
  header.hideIdle = *hideIdle;

  std::optional<std::vector<std::int64_t>> intra = keyFrames(member(object, "intra"), header.frames);
  if (!intra) return Failure::invalid("header.intra");
  header.intra = std::move(*intra);

  header.version = 1;
  return header;
}

}  // namespace lumivane
