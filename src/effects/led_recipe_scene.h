#pragma once

#include "effects/led_recipe_asset_rows.h"
#include "effects/led_recipe_evaluation.h"
#include "effects/led_recipe_led_style.h"
#include "effects/led_recipe_primitive.h"
#include "effects/led_recipe_region.h"
#include "effects/led_recipe_slot.h"
#include "model/effects/led_stage_effect.h"
#include "model/effects/led_stage_effect_led_frame.h"
#include "model/json/raw_enum.h"
#include "model/sign/led_work_template_origin.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumivane {

// The preview profile a pack names; carried, not read.
enum class LEDPreviewProfile { webBasic };

template <>
struct RawEnumCases<LEDPreviewProfile> {
  static constexpr std::array cases = {std::pair{LEDPreviewProfile::webBasic, "web-basic@1"}};
};

struct LEDRecipeTimeline {
  double durationSeconds = 0;  // scene seconds
  bool loop = false;
  double playbackRate = 1;  // scene seconds per clock second, before slot bindings and clamping

  // The scene time at `clockPositionSeconds` played at `effectiveRate` (clamped to 0.25...8,
  // a rate that is not finite plays at 1): 0 up to position 0 and for a duration of 0 or
  // less; otherwise the scaled position wrapped at the duration when looping, else held there.
  double sceneTime(double clockPositionSeconds, double effectiveRate) const;

  friend bool operator==(const LEDRecipeTimeline&, const LEDRecipeTimeline&) = default;
};

// An animated LED composition as data: regions of a canvas, primitives placed in them, a
// timeline, an LED look, and slots whose values change text, colour, look and speed through
// bindings. Scenes live in memory only; nothing here validates ids, ranges or references.
struct LEDRecipeScene {
  std::string id;
  LEDRecipeCanvas canvas;
  std::vector<LEDRecipeRegion> regions;  // looked up by id, first match
  LEDRecipeTimeline timeline;
  LEDRecipeLEDStyle ledStyle;
  std::vector<LEDRecipePrimitive> primitives;  // drawn in this order
  std::vector<LEDRecipeSymbolAsset> symbols;
  std::vector<LEDRecipeStickerAsset> stickers;
  std::vector<LEDRecipeSlot> recipeSlots;  // "slots" is a Qt keyword macro
  std::vector<LEDRecipeBinding> bindings;
  LEDRecipeSlotValues slotValues;  // stored with the scene; not judged by the slots' rules
  std::optional<LEDPreviewProfile> previewProfile;
  std::optional<LEDStageEffectLEDFrame> stageEffectLEDFrame;
  // When present, the primitive "banner" is drawn as this effect's message instead of a layer.
  std::optional<LEDStageEffect> stageEffect;
  std::optional<LEDWorkTemplateOrigin> templateOrigin;

  // The first region, symbol row or sticker row that matches; null when none does. Rows match
  // when their id, "#" and content hash equal `assetRef`.
  const LEDRecipeRegion* region(std::string_view regionID) const;
  const LEDRecipeSymbolAsset* symbolAsset(std::string_view assetRef) const;
  const LEDRecipeStickerAsset* stickerAsset(std::string_view assetRef) const;

  // The slot values in effect: every slot's default (a later slot of the same id wins), then the
  // scene's stored values as they are, then each live value accepted by the first slot of its
  // id (live values naming no slot are dropped). Pure; built afresh on every call.
  LEDRecipeSlotValues resolvedSlotValues(const LEDRecipeSlotValues& liveValues) const;
  // The timeline's rate, replaced by the number of the last playback-rate binding whose slot
  // holds one, then clamped to 0.25...8 (NaN passes through).
  double effectivePlaybackRate(const LEDRecipeSlotValues& resolved) const;
  // The stored style with the look and colour of the last look and colour bindings whose slots
  // hold a value of that kind.
  LEDRecipeLEDStyle boundLEDStyle(const LEDRecipeSlotValues& resolved) const;
  // `content` with the text of the first text binding naming `primitiveID` whose slot holds text.
  LEDRecipeTextContent boundTextContent(const std::string& primitiveID, LEDRecipeTextContent content,
                                        const LEDRecipeSlotValues& resolved) const;

  // The scene at clock position `clockPositionSeconds` with the live slot values. Never fails.
  LEDRecipeEvaluation evaluate(double clockPositionSeconds, const LEDRecipeSlotValues& liveValues) const;

  // With a stage effect: the bound text content of the primitive "banner" when that is text,
  // the message the effect shows. None without a stage effect or such a primitive.
  std::optional<LEDRecipeTextContent> bannerTextContent(const LEDRecipeSlotValues& liveValues) const;

  friend bool operator==(const LEDRecipeScene&, const LEDRecipeScene&) = default;
};

}  // namespace lumivane
