/*
 * Converts a whole sticker to and from JSON, leaving palette, layers, animation and provenance to
 * the readers and writers of their own types. Reading throws at the first failure, so the order of
 * the steps decides which error a sticker with several faults reports.
 */
#include "stickers/assets/sticker_asset.h"

#include "model/json/json_reading.h"
#include "stickers/assets/sticker_error.h"
#include "stickers/assets/sticker_keys.h"

namespace lumivane {
namespace {

// Takes the whole sticker object, not the box itself, and turns an empty result into an error.
StickerViewBox viewBoxFromJson(const Json& json) {
  std::optional<StickerViewBox> box = StickerViewBox::fromJsonMember(json);
  if (!box) throw StickerError::invalid("sticker.viewBox");
  return *box;
}

}  // namespace

StickerAsset StickerAsset::fromJson(const Json& json) {
  using namespace json_reading;
  rejectUnknownStickerKeys(json, {"id", "version", "viewBox", "palette", "layers", "animation", "provenance"},
                           "sticker");
  StickerAsset asset;
  asset.stickerID = requiredValue(optionalString(json, "id"), "id");
  const std::int64_t version = optionalInteger(json, "version").value_or(1);
  // Judged before the box, palette and layers are read, so a version 2 sticker reports its version
  // even when those parts have a form unknown here.
  if (version >= 2) throw StickerError::unsupported("sticker.version." + std::to_string(version));
  if (version <= 0) throw StickerError::invalid("sticker.version");
  asset.version = version;
  asset.viewBox = viewBoxFromJson(json);
  asset.palette = StickerPalette::fromJson(required(json, "palette"));
  const Json& layers = required(json, "layers");
  if (!layers.is_array()) throw DecodingError::typeMismatch("\"layers\" expects an array");
  for (const Json& layer : layers) asset.layers.push_back(StickerLayer::fromJson(layer));
  if (const Json* animation = member(json, "animation")) asset.animation = StickerAnimation::fromJson(*animation);
  if (const Json* provenance = member(json, "provenance")) asset.provenance = StickerProvenance::fromJson(*provenance);
  return asset;
}

Json StickerAsset::toJson() const {
  // The stored box stays as it was; only the written one is standardized, so reading the output
  // back can give a `viewBox` that compares unequal.
  const StickerViewBox box = viewBox.standardized();
  Json layerArray = Json::array();
  for (const StickerLayer& layer : layers) layerArray.push_back(layer.toJson());
  Json json{{"id", stickerID},
            {"version", version},
            {"viewBox", Json::array({box.x, box.y, box.width, box.height})},
            {"palette", palette.toJson()},
            {"layers", std::move(layerArray)}};
  if (animation) json["animation"] = animation->toJson();
  if (provenance) json["provenance"] = provenance->toJson();
  return json;
}

}  // namespace lumivane
