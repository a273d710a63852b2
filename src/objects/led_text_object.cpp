/*
 * Reads and writes the objects of a text document as JSON and decides whether one has anything to
 * draw. The kind selects both the alternative held in the content variant and the JSON key its
 * payload is stored under, so reading and writing must agree on those names.
 * LEDTextObject::fromJson() throws at the first fault and yields no partial object;
 * LossyLEDTextObject turns such a throw into an empty result.
 */
#include "objects/led_text_object.h"

#include "model/json/decoding_error.h"
#include "model/json/json_finite_numbers.h"
#include "model/json/json_identifier.h"
#include "model/json/json_reading.h"
#include "model/sign/danmaku_model.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace lumivane {

using namespace json_reading;

namespace {

// The single-pose numbers are read before the list is looked at, so whatever their reader rejects
// is rejected even when keyframes are present.
std::vector<LEDTextObjectKeyframe> readKeyframes(const Json& json) {
  const double centerX = optionalNumber(json, "centerX").value_or(0.5);
  const double centerY = optionalNumber(json, "centerY").value_or(0.5);
  const double scale = optionalNumber(json, "scale").value_or(1.0);
  const double rotation = optionalNumber(json, "rotation").value_or(0.0);

  std::vector<LEDTextObjectKeyframe> keys;
  if (const Json* list = member(json, "keyframes")) {
    if (!list->is_array()) throw DecodingError::typeMismatch("\"keyframes\" expects an array");
    for (const Json& key : *list) keys.push_back(LEDTextObjectKeyframe::fromJson(key));
  }
  // An empty array counts like a missing one, so a decoded object always has at least one key. A
  // stored scale of 9 becomes 4 and 0.02 becomes 0.1; the centre is taken as it is.
  if (keys.empty()) {
    // An object stored with a single pose: its only key, brought within the ranges the
    // editor allows.
    keys.push_back({.t = 0,
                    .centerX = centerX,
                    .centerY = centerY,
                    .scale = std::min(std::max(0.1, scale), 4.0),
                    .rotation = wrappedAngle(rotation)});
  }
  return keys;
}

LEDTextObject::Content readContent(const Json& json) {
  // Objects without a kind are text. Only the payload of the chosen kind is looked up; the others
  // are ignored.
  const std::string kindText = optionalString(json, "kind").value_or("text");
  const auto kind = fromRawValue<LEDTextObjectKind>(kindText);
  if (!kind) throw DecodingError::dataCorrupted("Unknown text object kind " + kindText);
  switch (*kind) {
    case LEDTextObjectKind::text:
      return DanmakuModel::normalizeMessage(QString::fromStdString(optionalString(json, "text").value_or("")));
    case LEDTextObjectKind::generatedImage:
      return LEDGeneratedImageReference::fromJson(required(json, "generatedImage"));
    case LEDTextObjectKind::symbol:
      return LEDSymbolObjectRef::fromJson(required(json, "symbol"));
    case LEDTextObjectKind::sticker:
      return LEDStickerObjectRef::fromJson(required(json, "sticker"));
  }
  // Each enumerator returns above; this covers a value outside the enum and gives every path an
  // end.
  throw DecodingError::dataCorrupted("Unknown text object kind " + kindText);
}

}  // namespace

LEDTextLayout textLayoutFromJson(const Json& json) {
  LEDTextLayout layout;
  layout.rows = optionalInteger(json, "rows");
  // A row count out of range is refused, not clamped; a missing one is valid and stays unset.
  if (layout.rows && (*layout.rows < LEDTextLayout::kMinRows || *layout.rows > LEDTextLayout::kMaxRows)) {
    throw DecodingError::dataCorrupted("Invalid vertical row count");
  }
  layout.mirrored = optionalBool(json, "mirrored").value_or(false);
  return layout;
}

Json textLayoutToJson(const LEDTextLayout& layout) {
  Json json = Json::object();
  // Left out when unset, so that reading gives an unset count again.
  if (layout.rows) json["rows"] = *layout.rows;
  json["mirrored"] = layout.mirrored;
  return json;
}

bool LEDTextObject::isDrawable() const {
  return std::visit(
      [](const auto& payload) {
        using T = std::decay_t<decltype(payload)>;
        if constexpr (std::is_same_v<T, QString>) {
          // Normalised here as well, since content may have been set without passing through
          // readContent().
          return !DanmakuModel::normalizeMessage(payload).isEmpty();
        } else if constexpr (std::is_same_v<T, LEDGeneratedImageReference>) {
          return !payload.assetID.empty() && payload.pixelWidth > 0 && payload.pixelHeight > 0;
        } else if constexpr (std::is_same_v<T, LEDSymbolObjectRef>) {
          return !payload.symbolID.empty();
        } else {
          // The last branch takes whatever type remains, so a new alternative without a stickerID
          // stops the build here instead of being misjudged.
          return !payload.stickerID.empty();
        }
      },
      content);
}

LEDTextObject LEDTextObject::fromJson(const Json& json) {
  LEDTextObject object;
  object.id = decodeStoredIdentifier(required(json, "id"));
  object.keyframes = readKeyframes(json);
  object.content = readContent(json);
  if (const auto color = optionalString(json, "color")) {
    // An unknown colour keeps the default instead of failing the object, unlike an unknown kind.
    object.colorMode = DanmakuColorMode::fromRawValue(*color).value_or(object.colorMode);
  }
  if (const Json* paint = member(json, "textPaint")) object.textPaint = LEDTextPaint::fromJson(*paint);
  if (const Json* layout = member(json, "textLayout")) object.textLayout = textLayoutFromJson(*layout);
  object.visibleStart = optionalNumber(json, "visibleStart").value_or(object.visibleStart);
  object.visibleEnd = optionalNumber(json, "visibleEnd").value_or(object.visibleEnd);
  return object;
}

Json LEDTextObject::toJson() const {
  Json json = Json::object();
  json["id"] = id.toString(QUuid::WithoutBraces).toUpper().toStdString();
  // The raw value doubles as the payload's key, so it must equal the literal that readContent()
  // looks up, such as "symbol".
  const std::string kindKey(rawValue(kind()));
  json["kind"] = kindKey;
  std::visit(
      [&](const auto& payload) {
        using T = std::decay_t<decltype(payload)>;
        if constexpr (std::is_same_v<T, QString>) {
          json[kindKey] = payload.toStdString();
        } else {
          json[kindKey] = payload.toJson();
        }
      },
      content);
  json["color"] = colorMode.rawValue();
  if (textPaint) json["textPaint"] = textPaint->toJson();
  if (textLayout) json["textLayout"] = textLayoutToJson(*textLayout);
  Json keys = Json::array();
  for (const LEDTextObjectKeyframe& key : keyframes) keys.push_back(key.toJson());
  // An empty list is written as [], which reads back as one key at t 0: centre 0.5, 0.5, scale 1,
  // rotation 0.
  json["keyframes"] = std::move(keys);
  json["visibleStart"] = visibleStart;
  json["visibleEnd"] = visibleEnd;
  // Checked on the finished tree so that numbers nested in payload, paint and keyframes are
  // covered too.
  if (!json_writing::holdsOnlyFiniteNumbers(json)) {
    throw std::invalid_argument("a text object holds a number JSON cannot store");
  }
  return json;
}

LossyLEDTextObject LossyLEDTextObject::fromJson(const Json& json) {
  try {
    return {LEDTextObject::fromJson(json)};
  } catch (const std::exception&) {
    // Any fault of one element drops that element only; the document keeps the rest.
    return {};
  }
}

}  // namespace lumivane
