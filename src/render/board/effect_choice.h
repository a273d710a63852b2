#pragma once

#include "model/sign/sign_enums.h"

#include <array>
#include <cstddef>
#include <functional>

namespace lumivane {

class BallField;
class SignModel;

// One entry of the board's single effect list, which mixes the sign's text effects with the
// bouncing balls: a text effect (none meaning no effect) or the balls with the text effect off.
// Picking one keeps the two from running together. The choice itself is stored nowhere: it
// follows from the balls switch and the model's text effect. Main thread only.
class EffectChoice {
 public:
  enum class Kind { text, bouncingBalls };

  static constexpr EffectChoice text(TextEffect effect) { return {Kind::text, effect}; }
  static constexpr EffectChoice bouncingBalls() { return {Kind::bouncingBalls, TextEffect::none}; }

  // The nine choices in list order: the text effects in case order, then the balls.
  static std::array<EffectChoice, 9> allCases();

  // The balls while they are on, otherwise the model's text effect.
  static EffectChoice current(const SignModel& model, const BallField& balls);

  // The balls: the text effect goes off, then the balls on. A text effect: the balls go off
  // (and are removed), then the model takes the effect and reports the edit.
  static void apply(EffectChoice choice, SignModel& model, BallField& balls);

  Kind kind() const { return kind_; }
  // The text effect of a text choice; none for the balls.
  TextEffect textEffect() const { return textEffect_; }

  friend constexpr bool operator==(const EffectChoice&, const EffectChoice&) = default;

 private:
  constexpr EffectChoice(Kind kind, TextEffect effect) : kind_(kind), textEffect_(effect) {}

  Kind kind_;
  TextEffect textEffect_;
};

}  // namespace lumivane

// Feeds the kind (0 text, 1 balls) and, for a text choice, the effect's raw string.
template <>
struct std::hash<lumivane::EffectChoice> {
  std::size_t operator()(const lumivane::EffectChoice& choice) const noexcept;
};
