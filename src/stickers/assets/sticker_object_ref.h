#pragma once

#include "model/look/color_mode.h"
#include "platform/json.h"
#include "stickers/symbols/symbol_motion.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace lumivane {

// What a scene object holds of a sticker: which one, the motion asked for, phase seeds that keep
// copies from moving in step, and colours for its tintable slots.
struct StickerObjectRef {
  std::string stickerID;
  SymbolMotion motion = SymbolMotion::none;
  std::uint32_t motionPhaseSeed = 0;                  // shifts the motion's phase
  std::uint32_t animationPhaseSeed = 0;               // shifts the sticker's own animation
  std::map<std::string, ColorMode> paletteOverrides;  // by slot id
  // The content hash of the exact sticker version meant; lookups then require it to match.
  std::optional<std::string> contentHash;

  // Lenient: other keys are ignored and only "stickerID" is required. A motion name that is
  // not a motion reads as none; a "palette" entry whose colour-mode text does not read is
  // dropped. A value of the wrong JSON type, a seed that is negative, fractional or beyond 32
  // bits, and a palette entry that is not a string throw DecodingError.
  static StickerObjectRef fromJson(const Json& json);
  // "stickerID", "motion", "motionPhaseSeed", "animationPhaseSeed", then "palette" when it has
  // entries and "contentHash" when present.
  Json toJson() const;

  // The motion to play, given the ordered motions the resolved sticker supports (none when it
  // was not found): the requested one when supported, else the first supported one; none when
  // none was requested or nothing is supported.
  SymbolMotion effectiveMotion(std::span<const SymbolMotion> supported) const;

  friend bool operator==(const StickerObjectRef&, const StickerObjectRef&) = default;
};

}  // namespace lumivane
