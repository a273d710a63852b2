#pragma once

#include "platform/json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace lumivane {

struct StageEffectShow;

// Names a baked LED recording that a stage effect plays into the board's cells. Decoding
// checks types only; the recording is verified against these values when it is resolved.
struct BakedShow {
  struct Asset {
    std::string id;      // the recording's file is id + ".lmvn"
    std::string sha256;  // digest of the whole file, 64 lower-case hexadecimal digits
    std::int64_t bytes = 0;

    // Keys "id", "sha256", "bytes"; all required.
    Json toJson() const;
    static Asset fromJson(const Json& json);

    friend bool operator==(const Asset&, const Asset&) = default;
  };

  Asset asset;
  // Must match the recording's own duration for the recording to be used.
  double duration = 0;
  // The still time shown under reduced motion; 0 when absent.
  std::optional<double> posterTime;
  // The show the recording was made from: carried, written and compared, never played.
  // Shared because shows are immutable values; null when there is none.
  std::shared_ptr<const StageEffectShow> source;

  // Keys "asset", "duration", then "posterTime" and "source" when present. Throws
  // std::invalid_argument for a duration or poster time that is not finite: JSON has no
  // form for it, and writing null would make the record unreadable.
  Json toJson() const;
  // Other keys are ignored. `nestingDepth` counts the shows around this one.
  static BakedShow fromJson(const Json& json, int nestingDepth = 0);

  // All fields equal; sources compare by value.
  friend bool operator==(const BakedShow& a, const BakedShow& b);
};

}  // namespace lumivane
