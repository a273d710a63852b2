#pragma once

#include "effects/recipes/recipe_asset_rows.h"
#include "effects/recipes/recipe_evaluation.h"
#include "effects/recipes/recipe_led_style.h"
#include "effects/recipes/recipe_primitive.h"
#include "effects/recipes/recipe_region.h"
#include "effects/recipes/recipe_slot.h"
#include "model/json/raw_enum.h"
#include "model/sign/work_template_origin.h"
#include "model/stage/stage_effect.h"
#include "model/stage/stage_effect_led_frame.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumivane {

// The preview profile a pack names; carried, not read.
enum class PreviewProfile { webBasic };

template <>
struct RawEnumCases<PreviewProfile> {
  static constexpr std::array cases = {std::pair{PreviewProfile::webBasic, "web-basic@1"}};
};

struct RecipeTimeline {
  double durationSeconds = 0;  // scene seconds
  bool loop = false;
  double playbackRate = 1;  // scene seconds per clock second, before slot bindings and clamping

  // The scene time at `clockPositionSeconds` played at `effectiveRate` (clamped to 0.25...8,
  // a rate that is not finite plays at 1): 0 up to position 0 and for a duration of 0 or
  // less; otherwise the scaled position wrapped at the duration when looping, else held there.
  double sceneTime(double clockPositionSeconds, double effectiveRate) const;

  friend bool operator==(const RecipeTimeline&, const RecipeTimeline&) = default;
};

// An animated LED composition as data: regions of a canvas, primitives placed in them, a
// timeline, an LED look, and slots whose values change text, colour, look and speed through
// bindings. Scenes live in memory only; nothing here validates ids, ranges or references.
struct RecipeScene {
  std::string id;
  RecipeCanvas canvas;
  std::vector<RecipeRegion> regions;  // looked up by id, first match
  RecipeTimeline timeline;
  RecipeLEDStyle ledStyle;
  std::vector<RecipePrimitive> primitives;  // drawn in this order
  std::vector<RecipeSymbolAsset> symbols;
  std::vector<RecipeStickerAsset> stickers;
  std::vector<RecipeSlot> recipeSlots;  // "slots" is a Qt keyword macro
  std::vector<RecipeBinding> bindings;
  RecipeSlotValues slotValues;  // stored with the scene; not judged by the slots' rules
  std::optional<PreviewProfile> previewProfile;
  std::optional<StageEffectLEDFrame> stageEffectLEDFrame;
  // When present, the primitive "banner" is drawn as this effect's message instead of a layer.
  std::optional<StageEffect> stageEffect;
  std::optional<WorkTemplateOrigin> templateOrigin;

  // The first region, symbol row or sticker row that matches; null when none does. Rows match
  // when their id, "#" and content hash equal `assetRef`.
  const RecipeRegion* region(std::string_view regionID) const;
  const RecipeSymbolAsset* symbolAsset(std::string_view assetRef) const;
  const RecipeStickerAsset* stickerAsset(std::string_view assetRef) const;

  // The slot values in effect: every slot's default (a later slot of the same id wins), then the
  // scene's stored values as they are, then each live value accepted by the first slot of its
  // id (live values naming no slot are dropped). Pure; built afresh on every call.
  RecipeSlotValues resolvedSlotValues(const RecipeSlotValues& liveValues) const;
  // The timeline's rate, replaced by the number of the last playback-rate binding whose slot
  // holds one, then clamped to 0.25...8 (NaN passes through).
  double effectivePlaybackRate(const RecipeSlotValues& resolved) const;
  // The stored style with the look and colour of the last look and colour bindings whose slots
  // hold a value of that kind.
  RecipeLEDStyle boundLEDStyle(const RecipeSlotValues& resolved) const;
  // `content` with the text of the first text binding naming `primitiveID` whose slot holds text.
  RecipeTextContent boundTextContent(const std::string& primitiveID, RecipeTextContent content,
                                     const RecipeSlotValues& resolved) const;

  // The scene at clock position `clockPositionSeconds` with the live slot values. Never fails.
  RecipeEvaluation evaluate(double clockPositionSeconds, const RecipeSlotValues& liveValues) const;

  // With a stage effect: the bound text content of the primitive "banner" when that is text,
  // the message the effect shows. None without a stage effect or such a primitive.
  std::optional<RecipeTextContent> bannerTextContent(const RecipeSlotValues& liveValues) const;

  friend bool operator==(const RecipeScene&, const RecipeScene&) = default;
};

}  // namespace lumivane
