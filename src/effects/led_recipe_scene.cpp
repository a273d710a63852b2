// The scene's lookups and what its slots change: the resolved slot values and the rate, style
// and text the bindings give.
#include "effects/led_recipe_scene.h"

#include <algorithm>
#include <map>

namespace lumivane {
namespace {

// sceneTime clamps to the same bounds in its own file; change both together.
constexpr double kMinPlaybackRate = 0.25;
constexpr double kMaxPlaybackRate = 8;

// The pointer leads into the given vector, so it lasts only until that vector changes. Each
// comparison builds the row's reference string anew.
template <class Row>
const Row* rowNamed(const std::vector<Row>& rows, std::string_view assetRef) {
  for (const Row& row : rows) {
    if (row.assetRef() == assetRef) return &row;
  }
  return nullptr;
}

template <class Target>
bool targets(const LEDRecipeBinding& binding) {
  return std::holds_alternative<Target>(binding.target);
}

// Null when the table holds nothing for the slot; otherwise a pointer into `resolved`, which must
// outlive its use. The callers still check the kind of the value.
const LEDRecipeSlotValue* boundValue(const LEDRecipeBinding& binding, const LEDRecipeSlotValues& resolved) {
  const auto found = resolved.find(binding.source.slotID);
  return found == resolved.end() ? nullptr : &found->second;
}

}  // namespace

const LEDRecipeRegion* LEDRecipeScene::region(std::string_view regionID) const {
  for (const LEDRecipeRegion& candidate : regions) {
    if (candidate.id == regionID) return &candidate;
  }
  return nullptr;
}

const LEDRecipeSymbolAsset* LEDRecipeScene::symbolAsset(std::string_view assetRef) const {
  return rowNamed(symbols, assetRef);
}

const LEDRecipeStickerAsset* LEDRecipeScene::stickerAsset(std::string_view assetRef) const {
  return rowNamed(stickers, assetRef);
}

// Later layers overwrite earlier ones: with default 1, stored 2 and live 3 the result is 3 if the
// slot accepts it, else 2.
LEDRecipeSlotValues LEDRecipeScene::resolvedSlotValues(const LEDRecipeSlotValues& liveValues) const {
  LEDRecipeSlotValues table;
  for (const LEDRecipeSlot& slot : recipeSlots) table.insert_or_assign(slot.id(), slot.defaultValue());
  // Stored values go in unchecked, even under a key that no slot has.
  for (const auto& [key, value] : slotValues) table.insert_or_assign(key, value);
  // Only the first slot of an id judges a live value; found once per id, so that many live
  // values and many slots do not multiply.
  std::map<std::string_view, const LEDRecipeSlot*> firstSlots;
  // try_emplace keeps the first slot of an id, whereas the defaults above keep the last. The keys
  // are views, so the ids they refer to must outlive the map.
  for (const LEDRecipeSlot& slot : recipeSlots) firstSlots.try_emplace(slot.id(), &slot);
  for (const auto& [key, value] : liveValues) {
    const auto slot = firstSlots.find(key);
    // A rejected live value leaves the stored value or the default in place.
    if (slot != firstSlots.end() && slot->second->accepts(value)) table.insert_or_assign(key, value);
  }
  return table;
}

double LEDRecipeScene::effectivePlaybackRate(const LEDRecipeSlotValues& resolved) const {
  double rate = timeline.playbackRate;
  for (const LEDRecipeBinding& binding : bindings) {
    if (!targets<LEDRecipeBinding::TimelinePlaybackRate>(binding)) continue;
    const LEDRecipeSlotValue* value = boundValue(binding, resolved);
    // No break here, so the last fitting binding wins. A missing value or one of another kind
    // leaves the rate found so far.
    if (value != nullptr && value->numberValue() != nullptr) rate = *value->numberValue();
  }
  // std::max and std::min return their first argument for NaN, which lets NaN through.
  return std::min(std::max(rate, kMinPlaybackRate), kMaxPlaybackRate);
}

LEDRecipeLEDStyle LEDRecipeScene::boundLEDStyle(const LEDRecipeSlotValues& resolved) const {
  LEDRecipeLEDStyle style = ledStyle;
  for (const LEDRecipeBinding& binding : bindings) {
    const LEDRecipeSlotValue* value = boundValue(binding, resolved);
    if (value == nullptr) continue;
    // Look and colour are replaced independently, so the two may come from different bindings. A
    // value whose kind does not suit its target changes nothing.
    if (targets<LEDRecipeBinding::SceneLook>(binding) && value->lookValue() != nullptr) {
      style.look = *value->lookValue();
    } else if (targets<LEDRecipeBinding::SceneColor>(binding) && value->colorValue() != nullptr) {
      style.color = *value->colorValue();
    }
  }
  return style;
}

// Takes the content by value and edits that copy, so the scene's stored text stays as it is.
LEDRecipeTextContent LEDRecipeScene::boundTextContent(const std::string& primitiveID, LEDRecipeTextContent content,
                                                      const LEDRecipeSlotValues& resolved) const {
  for (const LEDRecipeBinding& binding : bindings) {
    const auto* target = std::get_if<LEDRecipeBinding::PrimitiveText>(&binding.target);
    if (target == nullptr || target->primitiveID != primitiveID) continue;
    const LEDRecipeSlotValue* value = boundValue(binding, resolved);
    if (value != nullptr && value->textValue() != nullptr) {
      content.text = *value->textValue();
      // The first binding that holds text wins, the reverse of rate and style. One without text
      // does not end the search, so a later binding can still supply it.
      break;
    }
  }
  return content;
}

}  // namespace lumivane
