#pragma once

#include "model/effects/led_baked_show.h"
#include "model/effects/led_fireworks_show.h"
#include "model/json/decoding_error.h"
#include "model/json/raw_enum.h"
#include "platform/json.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace lumivane {

// Names the case of a show in its JSON form.
enum class LEDStageEffectShowKind { fireworksCues, baked };

template <>
struct RawEnumCases<LEDStageEffectShowKind> {
  using E = LEDStageEffectShowKind;
  static constexpr std::array cases = {std::pair{E::fireworksCues, "fireworks-cues"}, std::pair{E::baked, "baked"}};
};

// The show of a stage effect: fireworks drawn live, or a baked recording played into the
// board's cells.
struct LEDStageEffectShow {
  // A recording's source may itself be a recording with a source; real chains are one or
  // two deep, and a bound keeps a hostile record from exhausting the stack.
  static constexpr int kMaxNestingDepth = 16;

  std::variant<LEDFireworksShow, LEDBakedShow> value;

  LEDStageEffectShowKind kind() const;
  // The payload of the matching case, or null.
  const LEDFireworksShow* fireworksShow() const { return std::get_if<LEDFireworksShow>(&value); }
  const LEDBakedShow* bakedShow() const { return std::get_if<LEDBakedShow>(&value); }

  // One object: "kind", "version" (always 1), then the payload's own keys beside them.
  Json toJson() const;
  // Throws LEDStageEffect::Failure (unsupportedVersion) for a version other than 1, and
  // LEDFireworksShow::Failure (invalidShow) for a fireworks show that breaks a rule.
  // `nestingDepth` counts the shows around this one.
  static LEDStageEffectShow fromJson(const Json& json, int nestingDepth = 0);

  friend bool operator==(const LEDStageEffectShow&, const LEDStageEffectShow&) = default;
};

// What dresses the board's message beyond its own look: a surround, a hopping presentation
// of its glyph clusters, and a show. Stored in the sign's snapshot under "stageEffect".
struct LEDStageEffect {
  enum class Surround { none, christmas };
  enum class Presentation { single, hopRelay };
  using ShowKind = LEDStageEffectShowKind;
  using Show = LEDStageEffectShow;

  // Decoding throws it (it is a DecodingError, so readers of stored records drop a record
  // holding it); the cluster lane throws invalidTime for a time it cannot draw.
  class Failure : public DecodingError {
   public:
    enum class Code { unsupportedVersion, invalidTime };
    explicit Failure(Code code);
    Code code() const { return code_; }

   private:
    Code code_;
  };

  static constexpr std::int64_t kCurrentVersion = 1;
  static constexpr std::uint32_t kMaxAccentRGB = 0xFFFFFF;

  std::int64_t version = kCurrentVersion;
  Surround surround = Surround::none;
  Presentation presentation = Presentation::single;
  std::uint32_t seed = 0;  // handed unchanged to the cluster lane's kernel
  // 0xRRGGBB.
  std::optional<std::uint32_t> accentRGB;
  std::optional<Show> show;

  // Something to draw: a surround, a presentation other than single, or a show.
  bool isActive() const;
  // Drawn by a live lane (no show or fireworks) rather than played from a recording.
  bool usesLiveLane() const;
  // The recording when the show is baked; null otherwise. Points into this effect.
  const LEDBakedShow* bakedShow() const { return show ? show->bakedShow() : nullptr; }

  // The built-in effect: the built-in fireworks show and nothing else. Built once, shared.
  static const LEDStageEffect& nagaoka();

  // Keys "version", "surround", "presentation", "seed", then "accentRGB" and "show" only
  // when present.
  Json toJson() const;
  // Strict: required keys, exact types, version 1, an accent of at most 0xFFFFFF and a
  // valid show, or a DecodingError. Other keys are ignored.
  static LEDStageEffect fromJson(const Json& json);

  friend bool operator==(const LEDStageEffect&, const LEDStageEffect&) = default;
};

template <>
struct RawEnumCases<LEDStageEffect::Surround> {
  using E = LEDStageEffect::Surround;
  static constexpr std::array cases = {std::pair{E::none, "none"}, std::pair{E::christmas, "christmas"}};
};

template <>
struct RawEnumCases<LEDStageEffect::Presentation> {
  using E = LEDStageEffect::Presentation;
  static constexpr std::array cases = {std::pair{E::single, "single"}, std::pair{E::hopRelay, "hop-relay"}};
};

}  // namespace lumivane
