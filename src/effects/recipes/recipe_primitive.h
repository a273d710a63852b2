#pragma once

#include "effects/recipes/recipe_region.h"
#include "model/json/raw_enum.h"
#include "model/look/color_mode.h"
#include "model/look/text_paint.h"
#include "objects/images/image_led_sampling.h"
#include "stickers/symbols/symbol_motion.h"
#include "text/text_object_layout.h"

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
enum class RecipeFont { system };

template <>
struct RawEnumCases<RecipeFont> {
  static constexpr std::array cases = {std::pair{RecipeFont::system, "system"}};
};

struct RecipeTextContent {
  QString text;  // may be replaced by a slot binding; an empty text draws nothing
  RecipeFont font = RecipeFont::system;
  double fontSize = 0.5;          // point size as a fraction of the longer side, in pixels, of the fitted box
  std::optional<ColorMode> tint;  // none: the layer carries no tint
  std::optional<TextPaint> paint;
  std::optional<TextObjectLayout> layout;

  friend bool operator==(const RecipeTextContent&, const RecipeTextContent&) = default;
};

// A generated pixel image taken from the pack's assets.
struct RecipePixelContent {
  std::string assetID;
  RecipeSize size{1, 1};  // the fraction of the fitted box, per axis, the image covers
  ImageLEDSampling sampling = ImageLEDSampling::areaAverage;

  friend bool operator==(const RecipePixelContent&, const RecipePixelContent&) = default;
};

struct RecipeSymbolContent {
  std::string symbolID;
  SymbolMotion motion = SymbolMotion::none;
  std::uint32_t motionPhaseSeed = 0;
  ColorMode tint;
  std::string assetRef;  // "<symbol row id>#<content hash>"; names the row that is drawn

  friend bool operator==(const RecipeSymbolContent&, const RecipeSymbolContent&) = default;
};

struct RecipeStickerContent {
  std::string stickerID;
  SymbolMotion motion = SymbolMotion::none;
  std::uint32_t motionPhaseSeed = 0;
  std::uint32_t animationPhaseSeed = 0;
  std::map<std::string, ColorMode> palette;  // by palette slot id
  std::string assetRef;                      // "<sticker row id>#<content hash>"

  friend bool operator==(const RecipeStickerContent&, const RecipeStickerContent&) = default;
};

// A primitive's pose within its fitted box.
struct RecipeTransform {
  RecipePoint position{0.5, 0.5};  // fractions of the fitted box; (0, 0) its origin corner
  double scale = 1;
  double rotation = 0;  // radians
  double opacity = 1;

  friend bool operator==(const RecipeTransform&, const RecipeTransform&) = default;
};

// The scene-time window in which a primitive is visible, both ends included.
struct RecipeAppearSpan {
  double start = 0;  // scene seconds
  double end = 0;

  friend bool operator==(const RecipeAppearSpan&, const RecipeAppearSpan&) = default;
};

struct RecipeKeyframe {
  double t = 0;  // scene seconds
  RecipeTransform transform;

  friend bool operator==(const RecipeKeyframe&, const RecipeKeyframe&) = default;
};

// One drawn item of a recipe scene.
struct RecipePrimitive {
  // The declaration order is the order of the content kinds.
  using Content = std::variant<RecipeTextContent, RecipePixelContent, RecipeSymbolContent, RecipeStickerContent>;

  // With a stage effect on the scene, the primitive of this id is the effect's message.
  static constexpr const char* kBannerID = "banner";

  std::string id;
  std::string regionID;
  Content content;
  RecipeTransform transform;  // the pose when there are no keyframes
  RecipeAppearSpan appear;
  std::vector<RecipeKeyframe> keyframes;  // any order

  // The pose at `sceneTimeSeconds`: the keys sorted by time (stably), scale kept within
  // [smallest positive double, 8], rotation wrapped into -pi...pi, centre and rotation
  // interpolated as object poses are, opacity blended linearly between the keys around the
  // time (only a blended opacity is clamped to 0...1). Pure.
  RecipeTransform transformAt(double sceneTimeSeconds) const;

  friend bool operator==(const RecipePrimitive&, const RecipePrimitive&) = default;
};

}  // namespace lumivane
