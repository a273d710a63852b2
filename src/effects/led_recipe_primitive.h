#pragma once

#include "effects/led_recipe_region.h"
#include "model/json/raw_enum.h"
#include "model/look/danmaku_color_mode.h"
#include "model/look/led_text_paint.h"
#include "objects/led_image_led_sampling.h"
#include "stickers/led_symbol_motion.h"
#include "text/led_text_layout.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lumivane {

// The font of recipe text: only the system's default selection ("system-heavy").
enum class LEDRecipeFont { system };

template <>
struct RawEnumCases<LEDRecipeFont> {
  static constexpr std::array cases = {std::pair{LEDRecipeFont::system, "system"}};
};

struct LEDRecipeTextContent {
  QString text;  // may be replaced by a slot binding; an empty text draws nothing
  LEDRecipeFont font = LEDRecipeFont::system;
  double fontSize = 0.5;                 // point size as a fraction of the longer side, in pixels, of the fitted box
  std::optional<DanmakuColorMode> tint;  // none: the layer carries no tint
  std::optional<LEDTextPaint> paint;
  std::optional<LEDTextLayout> layout;

  friend bool operator==(const LEDRecipeTextContent&, const LEDRecipeTextContent&) = default;
};

// A generated pixel image taken from the pack's assets.
struct LEDRecipePixelContent {
  std::string assetID;
  LEDRecipeSize size{1, 1};  // the fraction of the fitted box, per axis, the image covers
  LEDImageLEDSampling sampling = LEDImageLEDSampling::areaAverage;

  friend bool operator==(const LEDRecipePixelContent&, const LEDRecipePixelContent&) = default;
};

struct LEDRecipeSymbolContent {
  std::string symbolID;
  LEDSymbolMotion motion = LEDSymbolMotion::none;
  std::uint32_t motionPhaseSeed = 0;
  DanmakuColorMode tint;
  std::string assetRef;  // "<symbol row id>#<content hash>"; names the row that is drawn

  friend bool operator==(const LEDRecipeSymbolContent&, const LEDRecipeSymbolContent&) = default;
};

struct LEDRecipeStickerContent {
  std::string stickerID;
  LEDSymbolMotion motion = LEDSymbolMotion::none;
  std::uint32_t motionPhaseSeed = 0;
  std::uint32_t animationPhaseSeed = 0;
  std::map<std::string, DanmakuColorMode> palette;  // by palette slot id
  std::string assetRef;                             // "<sticker row id>#<content hash>"

  friend bool operator==(const LEDRecipeStickerContent&, const LEDRecipeStickerContent&) = default;
};

// A primitive's pose within its fitted box.
struct LEDRecipeTransform {
  LEDRecipePoint position{0.5, 0.5};  // fractions of the fitted box; (0, 0) its origin corner
  double scale = 1;
  double rotation = 0;  // radians
  double opacity = 1;

  friend bool operator==(const LEDRecipeTransform&, const LEDRecipeTransform&) = default;
};

// The scene-time window in which a primitive is visible, both ends included.
struct LEDRecipeAppearSpan {
  double start = 0;  // scene seconds
  double end = 0;

  friend bool operator==(const LEDRecipeAppearSpan&, const LEDRecipeAppearSpan&) = default;
};

struct LEDRecipeKeyframe {
  double t = 0;  // scene seconds
  LEDRecipeTransform transform;

  friend bool operator==(const LEDRecipeKeyframe&, const LEDRecipeKeyframe&) = default;
};

// One drawn item of a recipe scene.
struct LEDRecipePrimitive {
  // The declaration order is the order of the content kinds.
  using Content =
      std::variant<LEDRecipeTextContent, LEDRecipePixelContent, LEDRecipeSymbolContent, LEDRecipeStickerContent>;

  // With a stage effect on the scene, the primitive of this id is the effect's message.
  static constexpr const char* kBannerID = "banner";

  std::string id;
  std::string regionID;
  Content content;
  LEDRecipeTransform transform;  // the pose when there are no keyframes
  LEDRecipeAppearSpan appear;
  std::vector<LEDRecipeKeyframe> keyframes;  // any order

  // The pose at `sceneTimeSeconds`: the keys sorted by time (stably), scale kept within
  // [smallest positive double, 8], rotation wrapped into -pi...pi, centre and rotation
  // interpolated as object poses are, opacity blended linearly between the keys around the
  // time (only a blended opacity is clamped to 0...1). Pure.
  LEDRecipeTransform transformAt(double sceneTimeSeconds) const;

  friend bool operator==(const LEDRecipePrimitive&, const LEDRecipePrimitive&) = default;
};

}  // namespace lumivane
