/*
 * Reads text objects from stored JSON and writes them back. The kind string decides which payload
 * is read, and on writing it also names the key that holds the payload. Reading one object throws
 * on a fault it cannot default, and LossyLEDTextObject turns such a throw into an empty element.
 * Writing checks the finished tree for non-finite numbers before returning it.
 */
#include "objects/text/text_object.h"

#include "model/json/decoding_error.h"
#include "model/json/json_finite_numbers.h"
#include "model/json/json_identifier.h"
#include "model/json/json_reading.h"
#include "model/sign/sign_model.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace lumivane {

using namespace json_reading;

namespace {

// The result holds at least one key, whichever form the JSON uses. With neither a key list nor
// pose fields, the object sits at 0.5, 0.5 with scale 1 and no rotation.
std::vector<TextObjectKeyframe> readKeyframes(const Json& json) {
  const double centerX = optionalNumber(json, "centerX").value_or(0.5);
  const double centerY = optionalNumber(json, "centerY").value_or(0.5);
  const double scale = optionalNumber(json, "scale").value_or(1.0);
  const double rotation = optionalNumber(json, "rotation").value_or(0.0);

  std::vector<TextObjectKeyframe> keys;
  if (const Json* list = member(json, "keyframes")) {
    if (!list->is_array()) throw DecodingError::typeMismatch("\"keyframes\" expects an array");
    for (const Json& key : *list) keys.push_back(TextObjectKeyframe::fromJson(key));
  }
  // An empty "keyframes" array takes this path as well as a missing one. A stored scale of 7
  // becomes 4 and 0.02 becomes 0.1; keys from a list are not clamped here.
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

// A missing kind means text, while an unknown one throws. Missing text counts as an empty message,
// but the other kinds require their payload. Payloads under the keys of other kinds are not looked
// at.
TextObject::Content readContent(const Json& json) {
  const std::string kindText = optionalString(json, "kind").value_or("text");
  const auto kind = fromRawValue<TextObjectKind>(kindText);
  if (!kind) throw DecodingError::dataCorrupted("Unknown text object kind " + kindText);
  switch (*kind) {
    case TextObjectKind::text:
      return SignModel::normalizeMessage(QString::fromStdString(optionalString(json, "text").value_or("")));
    case TextObjectKind::generatedImage:
      return GeneratedImageReference::fromJson(required(json, "generatedImage"));
    case TextObjectKind::symbol:
      return SymbolObjectRef::fromJson(required(json, "symbol"));
    case TextObjectKind::sticker:
      return StickerObjectRef::fromJson(required(json, "sticker"));
  }
  // Each case above returns or throws, so this is reached only by an enum value without a case,
  // and keeps the function from ending without a result.
  throw DecodingError::dataCorrupted("Unknown text object kind " + kindText);
}

}  // namespace

TextObjectLayout textLayoutFromJson(const Json& json) {
  TextObjectLayout layout;
  layout.rows = optionalInteger(json, "rows");
  // Both limits are themselves allowed. An absent row count is kept as absent rather than replaced
  // by a default.
  if (layout.rows && (*layout.rows < TextObjectLayout::kMinRows || *layout.rows > TextObjectLayout::kMaxRows)) {
    throw DecodingError::dataCorrupted("Invalid vertical row count");
  }
  layout.mirrored = optionalBool(json, "mirrored").value_or(false);
  return layout;
}

Json textLayoutToJson(const TextObjectLayout& layout) {
  Json json = Json::object();
  // The row count is left out when unset, so reading it back gives an unset count again; the
  // mirrored flag is written either way.
  if (layout.rows) json["rows"] = *layout.rows;
  json["mirrored"] = layout.mirrored;
  return json;
}

bool TextObject::isDrawable() const {
  return std::visit(
      [](const auto& payload) {
        using T = std::decay_t<decltype(payload)>;
        if constexpr (std::is_same_v<T, QString>) {
          // Normalized again because the content may have been set without going through fromJson;
          // text that normalizes to nothing has nothing to draw.
          return !SignModel::normalizeMessage(payload).isEmpty();
        } else if constexpr (std::is_same_v<T, GeneratedImageReference>) {
          return !payload.assetID.empty() && payload.pixelWidth > 0 && payload.pixelHeight > 0;
        } else if constexpr (std::is_same_v<T, SymbolObjectRef>) {
          return !payload.symbolID.empty();
        } else {
          // The remaining alternative is the sticker reference. A new content type would land here
          // and fail to compile unless it had a stickerID.
          return !payload.stickerID.empty();
        }
      },
      content);
}

TextObject TextObject::fromJson(const Json& json) {
  TextObject object;
  object.id = decodeStoredIdentifier(required(json, "id"));
  object.keyframes = readKeyframes(json);
  object.content = readContent(json);
  if (const auto color = optionalString(json, "color")) {
    // An unknown colour string keeps the default mode instead of failing the object, unlike an
    // unknown kind.
    object.colorMode = ColorMode::fromRawValue(*color).value_or(object.colorMode);
  }
  if (const Json* paint = member(json, "textPaint")) object.textPaint = TextPaint::fromJson(*paint);
  if (const Json* layout = member(json, "textLayout")) object.textLayout = textLayoutFromJson(*layout);
  object.visibleStart = optionalNumber(json, "visibleStart").value_or(object.visibleStart);
  object.visibleEnd = optionalNumber(json, "visibleEnd").value_or(object.visibleEnd);
  return object;
}

Json TextObject::toJson() const {
  Json json = Json::object();
  json["id"] = id.toString(QUuid::WithoutBraces).toUpper().toStdString();
  // The raw value serves as the "kind" entry and as the payload's key, so it must equal the key
  // readContent looks up for that kind. Changing one side alone would make written objects
  // unreadable.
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
  for (const TextObjectKeyframe& key : keyframes) keys.push_back(key.toJson());
  json["keyframes"] = std::move(keys);
  json["visibleStart"] = visibleStart;
  json["visibleEnd"] = visibleEnd;
  // Checked once on the complete tree, so it covers keyframes, paint and payload along with the
  // visible range.
  if (!json_writing::holdsOnlyFiniteNumbers(json)) {
    throw std::invalid_argument("a text object holds a number JSON cannot store");
  }
  return json;
}

// The strict reader does the work, so an element is either complete or empty, never partly filled.
LossyLEDTextObject LossyLEDTextObject::fromJson(const Json& json) {
  try {
    return {TextObject::fromJson(json)};
  } catch (const std::exception&) {
    // Any fault of one element drops that element only; the document keeps the rest.
    return {};
  }
}

}  // namespace lumivane
