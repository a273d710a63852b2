/*
 * Presents two separate settings, the balls switch and the model's text effect, as one choice that
 * can be listed, read, applied and hashed. Reading asks the balls first, so a text effect left in
 * the model stays hidden while they are on.
 */
#include "render/board/effect_choice.h"

#include "model/json/raw_enum.h"
#include "model/sign/sign_model.h"
#include "render/ball_field.h"

#include <string_view>
#include <utility>

namespace lumivane {

std::array<EffectChoice, 9> EffectChoice::allCases() {
  // The array needs exactly eight effects before the balls: more would overflow it, and fewer
  // would need a default constructor that EffectChoice lacks, so either fails to compile.
  constexpr auto effects = lumivane::allCases<TextEffect>();
  return [&]<std::size_t... i>(std::index_sequence<i...>) {
    return std::array<EffectChoice, 9>{text(effects[i])..., bouncingBalls()};
  }
  (std::make_index_sequence<effects.size()>{});
}

EffectChoice EffectChoice::current(const SignModel& model, const BallField& balls) {
  return balls.enabled() ? bouncingBalls() : text(model.textEffect());
}

void EffectChoice::apply(EffectChoice choice, SignModel& model, BallField& balls) {
  switch (choice.kind()) {
    case Kind::bouncingBalls:
      model.setTextEffect(TextEffect::none);
      balls.setEnabled(true);
      return;
    case Kind::text:
      // The balls go off first, so whoever hears of the model's edit and calls current() already
      // gets the text choice.
      balls.setEnabled(false);
      model.setTextEffect(choice.textEffect());
      return;
  }
}

}  // namespace lumivane

std::size_t std::hash<lumivane::EffectChoice>::operator()(const lumivane::EffectChoice& choice) const noexcept {
  const bool isText = choice.kind() == lumivane::EffectChoice::Kind::text;
  std::size_t seed = std::hash<int>{}(isText ? 0 : 1);
  if (isText) {
    // boost::hash_combine's mixing step.
    const std::size_t effect = std::hash<std::string_view>{}(lumivane::rawValue(choice.textEffect()));
    seed ^= effect + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  }
  return seed;
}
