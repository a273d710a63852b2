#pragma once

#include "model/json/raw_enum.h"
#include "model/stage/stage_effect.h"
#include "platform/json.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumivane {

// One part of a ready-made sign that a work template lets people change: a text, a colour or a
// choice among stage effects. Only read, validated and written here; what a value changes on a
// sign is up to whoever applies it.
struct WorkSlot {
  enum class Kind { text, color, choice };

  struct ChoiceOption {
    std::string id;  // non-empty, unique within its slot
    std::string label;
    StageEffect effect;

    friend bool operator==(const ChoiceOption&, const ChoiceOption&) = default;
  };

  // A slot that reads but breaks a rule. Validation stops at the first rule broken, in the
  // order of the codes.
  class Failure : public std::runtime_error {
   public:
    enum class Code {
      emptyId,
      emptyLabel,
      missingTarget,
      unknownTarget,
      unexpectedTarget,
      emptyPalette,
      emptyOptions,
      unknownDefaultOption,
      emptyOptionId,
      duplicateOptionId,
      missingOptionLabel,
    };
    explicit Failure(Code code);
    Code code() const { return code_; }

   private:
    Code code_;
  };

  std::string id;
  Kind kind = Kind::text;
  std::string label;
  // Text: none or "bannerMessage"; colour: "messageTint" or "effectAccent"; choice: none.
  std::optional<std::string> target;
  std::optional<std::string> placeholder;
  bool required = false;
  std::optional<std::vector<std::uint32_t>> palette;  // colour slots only; never empty
  std::optional<std::uint32_t> defaultRGB;            // colour slots only
  std::optional<std::vector<ChoiceOption>> options;   // choice slots only; never empty
  std::optional<std::string> defaultOptionId;         // choice slots only; one of the options

  // Reads "kind", "options", "id", "label", "target", "placeholder", "required", "palette",
  // "defaultRGB", "defaultOptionId" in this order (other keys are ignored), then validates and
  // drops the fields the kind does not keep. Colours are whole numbers 0...4294967295. Throws
  // DecodingError, Failure, or WorkTemplateEffectRefs::Failure for an option naming an
  // unknown effect; never yields a partial slot.
  static WorkSlot fromJson(const Json& json);
  // "id", "kind", "label", then "target", "placeholder", "required" (only when true),
  // "palette", "defaultRGB", "options", "defaultOptionId" when present. Option effects are
  // written whole, never as references.
  Json toJson() const;

  friend bool operator==(const WorkSlot&, const WorkSlot&) = default;
};

template <>
struct RawEnumCases<WorkSlot::Kind> {
  using E = WorkSlot::Kind;
  static constexpr std::array cases = {std::pair{E::text, "text"}, std::pair{E::color, "color"},
                                       std::pair{E::choice, "choice"}};
};

}  // namespace lumivane
