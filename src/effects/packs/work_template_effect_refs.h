#pragma once

#include "model/stage/stage_effect.h"
#include "platform/json.h"

#include <map>
#include <stdexcept>
#include <string>

namespace lumivane {

// Built-in stage effects that a work template names by a stable id instead of writing the whole
// effect, so a template keeps following the built-in effect when that changes.
struct WorkTemplateEffectRefs {
  // The id of the built-in fireworks effect.
  static constexpr const char* kNagaokaRef = "lumivane.effect.nagaoka";

  // A reference to an id the registry does not hold.
  class Failure : public std::runtime_error {
   public:
    explicit Failure(std::string ref);
    // The unknown reference, as written.
    const std::string& ref() const { return ref_; }

   private:
    std::string ref_;
  };

  // Reference id → effect. Built once on first use; read-only after that.
  static const std::map<std::string, StageEffect>& registry();

  // The "effect" value of a choice option: an object with a non-empty string "ref" names a
  // registry entry (an unknown one throws Failure); anything else (no object, no string "ref",
  // an empty one) is read as a complete stage effect, whose DecodingError is the result.
  static StageEffect decodeEffect(const Json& effect);
};

}  // namespace lumivane
