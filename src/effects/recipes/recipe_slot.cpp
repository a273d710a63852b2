/*
 * Reads a slot's id and default whatever its kind, and judges live values against the slot's
 * rules. A value of the wrong kind yields a null payload pointer and is refused before any rule is
 * applied.
 */
#include "effects/recipes/recipe_slot.h"

#include "text/text_characters.h"

#include <algorithm>
#include <cmath>

namespace lumivane {
namespace {

// User-perceived characters: an emoji of several code points is one.
qsizetype characterCount(const QString& text) { return characterBoundaries(text).size() - 1; }

template <class T>
bool isOption(const std::vector<T>& options, const T& value) {
  return std::find(options.begin(), options.end(), value) != options.end();
}

}  // namespace

const std::string& RecipeSlot::id() const {
  return std::visit([](const auto& slot) -> const std::string& { return slot.id; }, kind);
}

// The type of `defaultValue` selects the alternative of the value, so it has the slot's own kind.
RecipeSlotValue RecipeSlot::defaultValue() const {
  return std::visit([](const auto& slot) { return RecipeSlotValue{slot.defaultValue}; }, kind);
}

bool RecipeSlot::accepts(const RecipeSlotValue& value) const {
  if (const auto* slot = std::get_if<Text>(&kind)) {
    const QString* text = value.textValue();
    return text != nullptr && characterCount(*text) <= slot->maxLength;
  }
  if (const auto* slot = std::get_if<Color>(&kind)) {
    const RecipeColorMode* color = value.colorValue();
    return color != nullptr && isOption(slot->options, *color);
  }
  if (const auto* slot = std::get_if<Number>(&kind)) {
    const double* number = value.numberValue();
    // The finiteness test matters when a bound is itself infinite. With `min` above `max` no
    // number passes.
    return number != nullptr && std::isfinite(*number) && slot->min <= *number && *number <= slot->max;
  }
  // The earlier branches have returned for the other three kinds, so this `std::get` cannot throw;
  // a new slot kind needs its own branch before it.
  const auto& slot = std::get<Look>(kind);
  const MaterialStyle* look = value.lookValue();
  return look != nullptr && isOption(slot.options, *look);
}

}  // namespace lumivane
