#pragma once

#include "model/json/decoding_error.h"
#include "model/json/raw_enum.h"
#include "model/stage/baked_show.h"
#include "model/stage/fireworks_show.h"
#include "platform/json.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace lumivane {

// Names the case of a show in its JSON form.
enum class StageEffectShowKind { fireworksCues, baked };

template <>
struct RawEnumCases<StageEffectShowKind> {
  using E = StageEffectShowKind;
  static constexpr std::array cases = {std::pair{E::fireworksCues, "fireworks-cues"}, std::pair{E::baked, "baked"}};
};

// The show of a stage effect: fireworks drawn live, or a baked recording played into the
// board's cells.
struct StageEffectShow {
  // A recording's source may itself be a recording with a source; real chains are one or
  // two deep, and a bound keeps a hostile record from exhausting the stack.
  static constexpr int kMaxNestingDepth = 16;

  std::variant<FireworksShow, BakedShow> value;

  StageEffectShowKind kind() const;
  // The payload of the matching case, or null.
  const FireworksShow* fireworksShow() const { return std::get_if<FireworksShow>(&value); }
  const BakedShow* bakedShow() const { return std::get_if<BakedShow>(&value); }

  // One object: "kind", "version" (always 1), then the payload's own keys beside them.
  Json toJson() const;
  // Throws StageEffect::Failure (unsupportedVersion) for a version other than 1, and
  // FireworksShow::Failure (invalidShow) for a fireworks show that breaks a rule.
  // `nestingDepth` counts the shows around this one.
  static StageEffectShow fromJson(const Json& json, int nestingDepth = 0);

  friend bool operator==(const StageEffectShow&, const StageEffectShow&) = default;
};

// What dresses the board's message beyond its own look: a surround, a hopping presentation
// of its glyph clusters, and a show. Stored in the sign's snapshot under "stageEffect".
struct StageEffect {
  enum class Surround { none, christmas };
  enum class Presentation { single, hopRelay };
  using ShowKind = StageEffectShowKind;
  using Show = StageEffectShow;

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
  const BakedShow* bakedShow() const { return show ? show->bakedShow() : nullptr; }

  // The built-in effect: the built-in fireworks show and nothing else. Built once, shared.
  static const StageEffect& nagaoka();

  // Keys "version", "surround", "presentation", "seed", then "accentRGB" and "show" only
  // when present.
  Json toJson() const;
  // Strict: required keys, exact types, version 1, an accent of at most 0xFFFFFF and a
  // valid show, or a DecodingError. Other keys are ignored.
  static StageEffect fromJson(const Json& json);

  friend bool operator==(const StageEffect&, const StageEffect&) = default;
};

template <>
struct RawEnumCases<StageEffect::Surround> {
  using E = StageEffect::Surround;
  static constexpr std::array cases = {std::pair{E::none, "none"}, std::pair{E::christmas, "christmas"}};
};

template <>
struct RawEnumCases<StageEffect::Presentation> {
  using E = StageEffect::Presentation;
  static constexpr std::array cases = {std::pair{E::single, "single"}, std::pair{E::hopRelay, "hop-relay"}};
};

}  // namespace lumivane
