/*
 * Converts sticker layers between JSON and their structs, strictly on the way in and compactly on
 * the way out. The layer reader checks the keys, reads the shared fields, then lets "kind" choose
 * between vector path frames and indexed cell frames, each with its own helper. Writing leaves out
 * a transform or visibility that equals the reader's default, so those defaults and the ones used
 * for writing must stay in step.
 */
#include "stickers/assets/sticker_layer.h"

#include "model/json/json_reading.h"
#include "stickers/assets/sticker_error.h"
#include "stickers/assets/sticker_keys.h"

namespace lumivane {
namespace {

using Path = SymbolDefinitionPath;

// Hands back the reference it was given, so callers can loop over the result without a copy; the
// key serves only the error text.
const Json& arrayValue(const Json& value, const char* key) {
  if (!value.is_array()) throw DecodingError::typeMismatch(std::string("\"") + key + "\" expects an array");
  return value;
}

Path pathFromJson(const Json& json) {
  using namespace json_reading;
  rejectUnknownStickerKeys(json, {"d", "rule"}, "layer.path");
  Path path;
  path.d = requiredValue(optionalString(json, "d"), "d");
  // Without a "rule" the path keeps the default its type gives it; a name that is not known fails
  // instead of falling back to that default.
  if (const auto rule = optionalString(json, "rule")) {
    const auto known = fromRawValue<Path::Rule>(*rule);
    if (!known) throw StickerError::unsupported("layer.path.rule." + *rule);
    path.rule = *known;
  }
  return path;
}

Json pathToJson(const Path& path) { return Json{{"d", path.d}, {"rule", rawValueJson(path.rule)}}; }

// One frame is an array of path objects, kept in document order. An empty array is accepted and
// gives a frame without paths.
std::vector<Path> pathFrameFromJson(const Json& json) {
  std::vector<Path> frame;
  for (const Json& path : arrayValue(json, "frames")) frame.push_back(pathFromJson(path));
  return frame;
}

}  // namespace

// Built once on first use and then shared, so the reference stays valid for callers to compare
// against.
const StickerLayerTransform& StickerLayerTransform::identity() {
  static const StickerLayerTransform shared;
  return shared;
}

StickerLayerTransform StickerLayerTransform::fromJson(const Json& json) {
  using namespace json_reading;
  rejectUnknownStickerKeys(json, {"tx", "ty", "rotation", "scaleX", "scaleY", "anchorX", "anchorY"}, "layer.transform");
  StickerLayerTransform transform;
  // These fallbacks must equal the identity's fields, because toJson omits a field that matches
  // the identity and relies on reading to restore it: 1 for the scales, 0 for the rest.
  transform.tx = optionalNumber(json, "tx").value_or(0);
  transform.ty = optionalNumber(json, "ty").value_or(0);
  transform.rotation = optionalNumber(json, "rotation").value_or(0);
  transform.scaleX = optionalNumber(json, "scaleX").value_or(1);
  transform.scaleY = optionalNumber(json, "scaleY").value_or(1);
  transform.anchorX = optionalNumber(json, "anchorX").value_or(0);
  transform.anchorY = optionalNumber(json, "anchorY").value_or(0);
  return transform;
}

Json StickerLayerTransform::toJson() const {
  const StickerLayerTransform& base = identity();
  Json json = Json::object();
  // The comparison is exact, so even a tiny difference from the identity is written. A transform
  // with only scaleX = 2 becomes {"scaleX": 2}, and an identity transform an empty object.
  const auto writeIfChanged = [&](const char* key, double value, double identityValue) {
    if (value != identityValue) json[key] = value;
  };
  writeIfChanged("tx", tx, base.tx);
  writeIfChanged("ty", ty, base.ty);
  writeIfChanged("rotation", rotation, base.rotation);
  writeIfChanged("scaleX", scaleX, base.scaleX);
  writeIfChanged("scaleY", scaleY, base.scaleY);
  writeIfChanged("anchorX", anchorX, base.anchorX);
  writeIfChanged("anchorY", anchorY, base.anchorY);
  return json;
}

StickerIndexedFrame StickerIndexedFrame::fromJson(const Json& json) {
  using namespace json_reading;
  rejectUnknownStickerKeys(json, {"cols", "rows", "hold", "cells"}, "frame.indexed");
  StickerIndexedFrame frame;
  frame.cols = requiredValue(optionalInteger(json, "cols"), "cols");
  frame.rows = requiredValue(optionalInteger(json, "rows"), "rows");
  frame.holdSeconds = requiredValue(optionalNumber(json, "hold"), "hold");
  for (const Json& cell : arrayValue(required(json, "cells"), "cells")) {
    // A cell that does not convert to a 64-bit integer fails the whole frame, so no cell is
    // skipped and later ones never shift position in the grid.
    const auto value = integerValue<std::int64_t>(cell);
    if (!value) throw DecodingError::typeMismatch("\"cells\" expects integers");
    frame.cells.push_back(*value);
  }
  return frame;
}

Json StickerIndexedFrame::toJson() const {
  return Json{{"cols", cols}, {"rows", rows}, {"hold", holdSeconds}, {"cells", cells}};
}

StickerLayer StickerLayer::fromJson(const Json& json) {
  using namespace json_reading;
  // The kind is not known yet, so the list holds the keys of both kinds. An indexed layer that
  // carries "slot" or "paths" therefore passes, and the two are ignored.
  rejectUnknownStickerKeys(json, {"id", "transform", "visible", "kind", "slot", "frames", "paths"}, "layer");
  StickerLayer layer;
  layer.id = requiredValue(optionalString(json, "id"), "id");
  if (const Json* transform = member(json, "transform"))
    layer.baseTransform = StickerLayerTransform::fromJson(*transform);
  layer.defaultVisibility = optionalBool(json, "visible").value_or(true);
  const std::string kind = requiredValue(optionalString(json, "kind"), "kind");
  if (kind == "vector") {
    Vector vector;
    vector.slot = requiredValue(optionalString(json, "slot"), "slot");
    // "frames" wins when both keys are present. "paths" is the short form for a single frame: two
    // paths [p, q] are stored as the frame list [[p, q]].
    if (const Json* frames = member(json, "frames")) {
      for (const Json& frame : arrayValue(*frames, "frames")) vector.frames.push_back(pathFrameFromJson(frame));
    } else if (const Json* paths = member(json, "paths")) {
      vector.frames.push_back(pathFrameFromJson(*paths));
    } else {
      throw StickerError::invalid("layer." + layer.id + ".frames");
    }
    layer.content = std::move(vector);
  } else if (kind == "indexed") {
    Indexed indexed;
    for (const Json& frame : arrayValue(required(json, "frames"), "frames")) {
      indexed.frames.push_back(StickerIndexedFrame::fromJson(frame));
    }
    layer.content = std::move(indexed);
  } else {
    throw StickerError::unsupported("layer.kind." + kind);
  }
  return layer;
}

Json StickerLayer::toJson() const {
  Json json{{"id", id}};
  if (baseTransform != StickerLayerTransform::identity()) json["transform"] = baseTransform.toJson();
  if (!defaultVisibility) json["visible"] = false;
  Json frames = Json::array();
  if (const auto* vector = std::get_if<Vector>(&content)) {
    json["kind"] = "vector";
    json["slot"] = vector->slot;
    // The nested form is written even for one frame, so a layer read from "paths" comes back as
    // "frames" and reads to the same content.
    for (const auto& frame : vector->frames) {
      Json paths = Json::array();
      for (const Path& path : frame) paths.push_back(pathToJson(path));
      frames.push_back(std::move(paths));
    }
  } else {
    json["kind"] = "indexed";
    for (const StickerIndexedFrame& frame : std::get<Indexed>(content).frames) frames.push_back(frame.toJson());
  }
  json["frames"] = std::move(frames);
  return json;
}

}  // namespace lumivane
