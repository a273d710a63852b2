#pragma once

#include "model/json/raw_enum.h"
#include "platform/json.h"
#include "stickers/led_sticker_paint.h"

#include <array>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lumivane {

// What a sticker's animation does once its local time passes the duration. Stored by name.
enum class LEDStickerLoopMode { loop, pingPong, once, hold };

template <>
struct RawEnumCases<LEDStickerLoopMode> {
  static constexpr std::array cases = {
      std::pair{LEDStickerLoopMode::loop, "loop"},
      std::pair{LEDStickerLoopMode::pingPong, "pingPong"},
      std::pair{LEDStickerLoopMode::once, "once"},
      std::pair{LEDStickerLoopMode::hold, "hold"},
  };
};

// The curve from one key to the next. Stored by name.
enum class LEDStickerInterp { hold, linear, easeIn, easeOut, easeInOut };

template <>
struct RawEnumCases<LEDStickerInterp> {
  static constexpr std::array cases = {
      std::pair{LEDStickerInterp::hold, "hold"},           std::pair{LEDStickerInterp::linear, "linear"},
      std::pair{LEDStickerInterp::easeIn, "easeIn"},       std::pair{LEDStickerInterp::easeOut, "easeOut"},
      std::pair{LEDStickerInterp::easeInOut, "easeInOut"},
  };
};

// What a track moves. `palette` and `paletteIntensity` move a palette slot, the others a layer;
// `visible` and `frame` always step from key to key. The order is part of the content hash.
enum class LEDStickerTrackParam {
  tx,
  ty,
  rotation,  // degrees
  scaleX,
  scaleY,
  opacity,
  intensity,
  visible,  // a flag
  frame,    // a whole frame index
  palette,  // a paint
  paletteIntensity,
};

template <>
struct RawEnumCases<LEDStickerTrackParam> {
  static constexpr std::array cases = {
      std::pair{LEDStickerTrackParam::tx, "tx"},
      std::pair{LEDStickerTrackParam::ty, "ty"},
      std::pair{LEDStickerTrackParam::rotation, "rotation"},
      std::pair{LEDStickerTrackParam::scaleX, "scaleX"},
      std::pair{LEDStickerTrackParam::scaleY, "scaleY"},
      std::pair{LEDStickerTrackParam::opacity, "opacity"},
      std::pair{LEDStickerTrackParam::intensity, "intensity"},
      std::pair{LEDStickerTrackParam::visible, "visible"},
      std::pair{LEDStickerTrackParam::frame, "frame"},
      std::pair{LEDStickerTrackParam::palette, "palette"},
      std::pair{LEDStickerTrackParam::paletteIntensity, "paletteIntensity"},
  };
};

// The layer or palette slot a track moves, by id.
struct LEDStickerTrackTarget {
  enum class Kind { layer, slot };

  Kind kind = Kind::layer;
  std::string id;

  friend bool operator==(const LEDStickerTrackTarget&, const LEDStickerTrackTarget&) = default;
};

// The value of a key: a number, a flag or a paint.
struct LEDStickerTrackValue {
  std::variant<double, bool, LEDStickerPaint> value;

  static LEDStickerTrackValue number(double n) {
    return {std::variant<double, bool, LEDStickerPaint>(std::in_place_type<double>, n)};
  }
  static LEDStickerTrackValue flag(bool f) {
    return {std::variant<double, bool, LEDStickerPaint>(std::in_place_type<bool>, f)};
  }
  static LEDStickerTrackValue paint(LEDStickerPaint p) {
    return {std::variant<double, bool, LEDStickerPaint>(std::in_place_type<LEDStickerPaint>, p)};
  }

  // Tried as a JSON boolean, then a number, then a paint object (whose own failures pass on),
  // so the number 1 is never a flag; anything else is invalid "track.value". Throws
  // LEDStickerError and DecodingError.
  static LEDStickerTrackValue fromJson(const Json& json);
  // A bare number or boolean, or the paint's object.
  Json toJson() const;

  friend bool operator==(const LEDStickerTrackValue&, const LEDStickerTrackValue&) = default;
};

struct LEDStickerKeyframe {
  double t = 0;                                        // seconds of local time
  LEDStickerInterp interp = LEDStickerInterp::linear;  // towards the next key
  LEDStickerTrackValue value;

  // Strict (unknown keys: "track.keys.<key>"): "t" and "v" required, "interp" optional
  // (linear); an unknown curve is unsupported "interp.<name>".
  static LEDStickerKeyframe fromJson(const Json& json);
  // "t", "v", "interp", all three always.
  Json toJson() const;

  friend bool operator==(const LEDStickerKeyframe&, const LEDStickerKeyframe&) = default;
};

struct LEDStickerTrack {
  LEDStickerTrackTarget target;
  LEDStickerTrackParam param = LEDStickerTrackParam::tx;
  std::vector<LEDStickerKeyframe> keyframes;

  // Strict (unknown keys: "track.<key>"). A string "layer" aims at that layer, else a string
  // "slot" at that slot, else invalid "track.target"; then "param" (an unknown one is
  // unsupported "param.<name>") and "keys", both required.
  static LEDStickerTrack fromJson(const Json& json);
  // "layer" or "slot", "param", "keys".
  Json toJson() const;

  // The value at local time `x`: the first key's before it, at it and for a NaN time; the last
  // key's from its time on; between two keys, the earlier key's value eased towards the later
  // one by the earlier key's curve (a stepped parameter, a flag or a rainbow on either side, or
  // two kinds of value hold the earlier value). Of keys sharing a time the last governs. The
  // number 0 without keys. Pure.
  LEDStickerTrackValue value(double x) const;

  friend bool operator==(const LEDStickerTrack&, const LEDStickerTrack&) = default;
};

struct LEDStickerAnimation {
  double durationSeconds = 0;
  LEDStickerLoopMode loopMode = LEDStickerLoopMode::loop;
  double posterTime = 0;  // the local time shown when no clock drives the sticker
  // In order: of two tracks on the same target and parameter, the order decides which wins.
  std::vector<LEDStickerTrack> tracks;

  // Strict (unknown keys: "animation.<key>"): "duration" required, "loop" (loop), "poster" (0)
  // and "tracks" (none) optional; an unknown loop mode is unsupported "loop.<name>". Throws
  // LEDStickerError and DecodingError.
  static LEDStickerAnimation fromJson(const Json& json);
  // "duration", "loop", "poster", "tracks", all four always.
  Json toJson() const;

  friend bool operator==(const LEDStickerAnimation&, const LEDStickerAnimation&) = default;
};

}  // namespace lumivane
