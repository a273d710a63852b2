// A small recipe scene with one primitive of each kind, for the recipe tests.
#pragma once

#include "effects/recipes/recipe_live_scene.h"
#include "stickers/sticker_asset_fixtures.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <string>

namespace lumivane::recipe_fixtures {

using Color = ColorMode;

inline QByteArray pngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// Blue, with a half-transparent red top-left pixel.
inline QImage logoImage(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(QColor(0, 0, 255));
  image.setPixelColor(0, 0, QColor(255, 0, 0, 128));
  return image;
}

inline StickerAsset stickerAsset(const char* json) { return StickerAsset::fromJson(Json::parse(json)); }

// Four primitives on a canvas of `width` × `height` units: a title bound to a slot in the top
// half (stretched), and in the bottom half (a centred square) an image and a star; a sticker in
// the top half. Rects scale with the canvas, so every canvas should draw the same.
inline RecipeLiveScene sampleScene(double width = 1, double height = 1) {
  RecipeScene scene;
  scene.id = "sample";
  scene.canvas = {width, height};
  scene.regions = {{"top", {0, 0, width, height / 2}, RecipeFit::stretch},
                   {"bottom", {0, height / 2, width, height / 2}, RecipeFit::contain}};
  scene.timeline = {10, true, 1};
  const auto primitive = [](std::string id, std::string region, RecipePrimitive::Content content, double x) {
    RecipePrimitive result{std::move(id), std::move(region), std::move(content), {}, {0, 10}, {}};
    result.transform.position = {x, 0.5};
    return result;
  };
  const StickerAsset ring = stickerAsset(sticker_fixtures::kStillVector);
  const std::string ringHash = ring.contentHash().value();
  RecipeTextContent title;
  title.text = "Hi";
  title.fontSize = 0.5;
  title.tint = Color::named(Color::Kind::red);
  scene.primitives = {
      primitive("title", "top", title, 0.5),
      primitive("logo", "bottom", RecipePixelContent{"logo", {0.5, 0.5}, ImageLEDSampling::nearest}, 0.25),
      primitive("star", "bottom", RecipeSymbolContent{"star", {}, 0, Color::named(Color::Kind::blue), "star#h1"}, 0.75),
      primitive("ring", "top", RecipeStickerContent{"ring", {}, 0, 0, {}, "ring#" + ringHash}, 0.8),
  };
  scene.symbols = {{"star", "h1", {0, 0, 10, 10}, {{"M0 0H10V10H0Z"}}, {}}};
  scene.stickers = {{"ring", ringHash, {}, ring}};
  scene.recipeSlots = {{RecipeSlot::Text{"headline", "Hi", 20}}};
  scene.bindings = {{{"headline"}, RecipeBinding::PrimitiveText{"title"}}};

  RecipeLiveScene live;
  live.contents.pack.manifest.id = "pack.sample";
  live.contents.pack.manifest.assets = {{"logo", "images/logo.png", "image/png", 16, 8}};
  live.contents.files["images/logo.png"] = pngOf(logoImage(16, 8));
  live.contents.pack.scene = std::move(scene);
  live.slotValues = {{"headline", RecipeSlotValue::text("Hello")}};
  return live;
}

}  // namespace lumivane::recipe_fixtures
