#pragma once

#include "model/json/raw_enum.h"
#include "platform/json.h"
#include "stickers/assets/sticker_paint.h"

#include <array>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lumivane {

// What a sticker's animation does once its local time passes the duration. Stored by name.
enum class StickerLoopMode { loop, pingPong, once, hold };

template <>
struct RawEnumCases<StickerLoopMode> {
  static constexpr std::array cases = {
      std::pair{StickerLoopMode::loop, "loop"},
      std::pair{StickerLoopMode::pingPong, "pingPong"},
      std::pair{StickerLoopMode::once, "once"},
      std::pair{StickerLoopMode::hold, "hold"},
  };
};

// The curve from one key to the next. Stored by name.
enum class StickerInterp { hold, linear, easeIn, easeOut, easeInOut };

template <>
struct RawEnumCases<StickerInterp> {
  static constexpr std::array cases = {
      std::pair{StickerInterp::hold, "hold"},           std::pair{StickerInterp::linear, "linear"},
      std::pair{StickerInterp::easeIn, "easeIn"},       std::pair{StickerInterp::easeOut, "easeOut"},
      std::pair{StickerInterp::easeInOut, "easeInOut"},
  };
};

// What a track moves. `palette` and `paletteIntensity` move a palette slot, the others a layer;
// `visible` and `frame` always step from key to key. The order is part of the content hash.
enum class StickerTrackParam {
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
struct RawEnumCases<StickerTrackParam> {
  static constexpr std::array cases = {
      std::pair{StickerTrackParam::tx, "tx"},
      std::pair{StickerTrackParam::ty, "ty"},
      std::pair{StickerTrackParam::rotation, "rotation"},
      std::pair{StickerTrackParam::scaleX, "scaleX"},
      std::pair{StickerTrackParam::scaleY, "scaleY"},
      std::pair{StickerTrackParam::opacity, "opacity"},
      std::pair{StickerTrackParam::intensity, "intensity"},
      std::pair{StickerTrackParam::visible, "visible"},
      std::pair{StickerTrackParam::frame, "frame"},
      std::pair{StickerTrackParam::palette, "palette"},
      std::pair{StickerTrackParam::paletteIntensity, "paletteIntensity"},
  };
};

// The layer or palette slot a track moves, by id.
struct StickerTrackTarget {
  enum class Kind { layer, slot };

  Kind kind = Kind::layer;
  std::string id;

  friend bool operator==(const StickerTrackTarget&, const StickerTrackTarget&) = default;
};

// The value of a key: a number, a flag or a paint.
struct StickerTrackValue {
  std::variant<double, bool, StickerPaint> value;

  static StickerTrackValue number(double n) {
    return {std::variant<double, bool, StickerPaint>(std::in_place_type<double>, n)};
  }
  static StickerTrackValue flag(bool f) {
    return {std::variant<double, bool, StickerPaint>(std::in_place_type<bool>, f)};
  }
  static StickerTrackValue paint(StickerPaint p) {
    return {std::variant<double, bool, StickerPaint>(std::in_place_type<StickerPaint>, p)};
  }

  // Tried as a JSON boolean, then a number, then a paint object (whose own failures pass on),
  // so the number 1 is never a flag; anything else is invalid "track.value". Throws
  // StickerError and DecodingError.
  static StickerTrackValue fromJson(const Json& json);
  // A bare number or boolean, or the paint's object.
  Json toJson() const;

  friend bool operator==(const StickerTrackValue&, const StickerTrackValue&) = default;
};

struct StickerKeyframe {
  double t = 0;                                  // seconds of local time
  StickerInterp interp = StickerInterp::linear;  // towards the next key
  StickerTrackValue value;

  // Strict (unknown keys: "track.keys.<key>"): "t" and "v" required, "interp" optional
  // (linear); an unknown curve is unsupported "interp.<name>".
  static StickerKeyframe fromJson(const Json& json);
  // "t", "v", "interp", all three always.
  Json toJson() const;

  friend bool operator==(const StickerKeyframe&, const StickerKeyframe&) = default;
};

struct StickerTrack {
  StickerTrackTarget target;
  StickerTrackParam param = StickerTrackParam::tx;
  std::vector<StickerKeyframe> keyframes;

  // Strict (unknown keys: "track.<key>"). A string "layer" aims at that layer, else a string
  // "slot" at that slot, else invalid "track.target"; then "param" (an unknown one is
  // unsupported "param.<name>") and "keys", both required.
  static StickerTrack fromJson(const Json& json);
  // "layer" or "slot", "param", "keys".
  Json toJson() const;

  // The value at local time `x`: the first key's before it, at it and for a NaN time; the last
  // key's from its time on; between two keys, the earlier key's value eased towards the later
  // one by the earlier key's curve (a stepped parameter, a flag or a rainbow on either side, or
  // two kinds of value hold the earlier value). Of keys sharing a time the last governs. The
  // number 0 without keys. Pure.
  StickerTrackValue value(double x) const;

  friend bool operator==(const StickerTrack&, const StickerTrack&) = default;
};

struct StickerAnimation {
  double durationSeconds = 0;
  StickerLoopMode loopMode = StickerLoopMode::loop;
  double posterTime = 0;  // the local time shown when no clock drives the sticker
  // In order: of two tracks on the same target and parameter, the order decides which wins.
  std::vector<StickerTrack> tracks;

  // Strict (unknown keys: "animation.<key>"): "duration" required, "loop" (loop), "poster" (0)
  // and "tracks" (none) optional; an unknown loop mode is unsupported "loop.<name>". Throws
  // StickerError and DecodingError.
  static StickerAnimation fromJson(const Json& json);
  // "duration", "loop", "poster", "tracks", all four always.
  Json toJson() const;

  friend bool operator==(const StickerAnimation&, const StickerAnimation&) = default;
};

}  // namespace lumivane
