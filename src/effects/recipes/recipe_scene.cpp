// The scene's lookups and what its slots change: the resolved slot values and the rate, style
// and text the bindings give.
#include "effects/recipes/recipe_scene.h"

#include <algorithm>
#include <map>

namespace lumivane {
namespace {

// Both bounds are positive and finite, so a stored or bound rate of 0 or below plays at 0.25 and
// an infinite one at 8; a scene cannot be paused or reversed through its rate.
constexpr double kMinPlaybackRate = 0.25;
constexpr double kMaxPlaybackRate = 8;

// A linear scan on the whole reference, so a row with the right id but another content hash does
// not match. The pointer refers into `rows` and holds only while that vector is unchanged.
template <class Row>
const Row* rowNamed(const std::vector<Row>& rows, std::string_view assetRef) {
  for (const Row& row : rows) {
    if (row.assetRef() == assetRef) return &row;
  }
  return nullptr;
}

template <class Target>
bool targets(const RecipeBinding& binding) {
  return std::holds_alternative<Target>(binding.target);
}

// Null when the table has no entry for the binding's slot. The result points into `resolved`,
// which must outlive it, and may be of another kind than the target needs, so callers check the
// kind too.
const RecipeSlotValue* boundValue(const RecipeBinding& binding, const RecipeSlotValues& resolved) {
  const auto found = resolved.find(binding.source.slotID);
  return found == resolved.end() ? nullptr : &found->second;
}

}  // namespace

const RecipeRegion* RecipeScene::region(std::string_view regionID) const {
  for (const RecipeRegion& candidate : regions) {
    if (candidate.id == regionID) return &candidate;
  }
  return nullptr;
}

const RecipeSymbolAsset* RecipeScene::symbolAsset(std::string_view assetRef) const {
  return rowNamed(symbols, assetRef);
}

const RecipeStickerAsset* RecipeScene::stickerAsset(std::string_view assetRef) const {
  return rowNamed(stickers, assetRef);
}

// Later layers overwrite earlier ones: with default "A", stored "B" and a live text longer than
// its slot allows, the result is "B". A stored value whose key names no slot stays in the table,
// where a binding can still read it.
RecipeSlotValues RecipeScene::resolvedSlotValues(const RecipeSlotValues& liveValues) const {
  RecipeSlotValues table;
  for (const RecipeSlot& slot : recipeSlots) table.insert_or_assign(slot.id(), slot.defaultValue());
  for (const auto& [key, value] : slotValues) table.insert_or_assign(key, value);
  // Only the first slot of an id judges a live value; found once per id, so that many live
  // values and many slots do not multiply.
  std::map<std::string_view, const RecipeSlot*> firstSlots;
  // `try_emplace` keeps the first slot of an id, while the defaults above keep the last. The views
  // refer to the ids inside `recipeSlots`, so they stay valid throughout.
  for (const RecipeSlot& slot : recipeSlots) firstSlots.try_emplace(slot.id(), &slot);
  for (const auto& [key, value] : liveValues) {
    const auto slot = firstSlots.find(key);
    if (slot != firstSlots.end() && slot->second->accepts(value)) table.insert_or_assign(key, value);
  }
  return table;
}

double RecipeScene::effectivePlaybackRate(const RecipeSlotValues& resolved) const {
  double rate = timeline.playbackRate;
  for (const RecipeBinding& binding : bindings) {
    if (!targets<RecipeBinding::TimelinePlaybackRate>(binding)) continue;
    const RecipeSlotValue* value = boundValue(binding, resolved);
    // There is no early exit, so later bindings override: numbers 2 and then 12 leave 12, which is
    // clamped to 8. A value of another kind leaves the rate as it was.
    if (value != nullptr && value->numberValue() != nullptr) rate = *value->numberValue();
  }
  // std::max and std::min return their first argument for NaN, which lets NaN through.
  return std::min(std::max(rate, kMinPlaybackRate), kMaxPlaybackRate);
}

RecipeLEDStyle RecipeScene::boundLEDStyle(const RecipeSlotValues& resolved) const {
  RecipeLEDStyle style = ledStyle;
  for (const RecipeBinding& binding : bindings) {
    const RecipeSlotValue* value = boundValue(binding, resolved);
    if (value == nullptr) continue;
    if (targets<RecipeBinding::SceneLook>(binding) && value->lookValue() != nullptr) {
      style.look = *value->lookValue();
    } else if (targets<RecipeBinding::SceneColor>(binding) && value->colorValue() != nullptr) {
      style.color = *value->colorValue();
    }
  }
  return style;
}

RecipeTextContent RecipeScene::boundTextContent(const std::string& primitiveID, RecipeTextContent content,
                                                const RecipeSlotValues& resolved) const {
  for (const RecipeBinding& binding : bindings) {
    const auto* target = std::get_if<RecipeBinding::PrimitiveText>(&binding.target);
    if (target == nullptr || target->primitiveID != primitiveID) continue;
    const RecipeSlotValue* value = boundValue(binding, resolved);
    if (value != nullptr && value->textValue() != nullptr) {
      content.text = *value->textValue();
      // The first usable text wins here, unlike the rate and style bindings, where the last does.
      // A binding whose slot holds no text is passed over and the next one is tried.
      break;
    }
  }
  return content;
}

}  // namespace lumivane
