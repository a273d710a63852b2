/*
 * Builds frame descriptors and their parts from parsed JSON. FrameDescriptor::fromJson drives the
 * work: it reads the plain fields itself and hands nested objects to the fromJson of their type
 * and bands to frameBandFromJson. The helpers at the top keep one policy, that an absent key takes
 * a default while a present key of the wrong type throws DecodingError. Since nothing here
 * catches, a fault deep inside a band or an inset rejects the whole descriptor. Values are mostly
 * stored as authored, without range checks.
 */
#include "model/catalogs/frame_descriptor.h"

#include "model/json/decoding_error.h"
#include "model/json/json_reading.h"

#include <QUuid>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace lumivane {
namespace {

using namespace json_reading;

// The result points into the given object, so it must not outlive it; null means the key is
// absent.
const Json* optionalObject(const Json& object, const char* key) {
  const Json* v = member(object, key);
  if (v != nullptr && !v->is_object())
    throw DecodingError::typeMismatch(std::string("\"") + key + "\" expects an object");
  return v;
}

std::optional<QString> optionalQString(const Json& object, const char* key) {
  if (auto s = optionalString(object, key)) return QString::fromStdString(*s);
  return std::nullopt;
}

// An absent key and an empty array both give an empty list. The length is not checked, because
// FrameColor::fromRgba copes with any number of values. Integers count as numbers, so 1 is read as
// 1.0.
std::vector<double> numberList(const Json& object, const char* key) {
  const Json* v = member(object, key);
  if (v == nullptr) return {};
  if (!v->is_array()) throw DecodingError::typeMismatch(std::string("\"") + key + "\" expects an array of numbers");
  std::vector<double> numbers;
  numbers.reserve(v->size());
  for (const Json& element : *v) {
    if (!element.is_number())
      throw DecodingError::typeMismatch(std::string("\"") + key + "\" expects an array of numbers");
    numbers.push_back(element.get<double>());
  }
  return numbers;
}

// Called before any key is looked up, so that an array or a string in place of the object fails
// with a message naming the part.
void requireObject(const Json& json, const char* what) {
  if (!json.is_object()) throw DecodingError::typeMismatch(std::string(what) + " expects an object");
}

}  // namespace

FrameEdgeInsets FrameEdgeInsets::fromJson(const Json& json) {
  requireObject(json, "frame insets");
  // The values are positional, in the order top, left, bottom, right; negative ones pass through
  // unchanged.
  return {optionalNumber(json, "top").value_or(0), optionalNumber(json, "left").value_or(0),
          optionalNumber(json, "bottom").value_or(0), optionalNumber(json, "right").value_or(0)};
}

// The list {1, 0.5} gives 1, 0.5, 0 and alpha 1, and an empty list gives opaque black.
FrameColor FrameColor::fromRgba(const std::vector<double>& rgba) {
  const auto at = [&](std::size_t i, double missing) { return i < rgba.size() ? rgba[i] : missing; };
  return {at(0, 0), at(1, 0), at(2, 0), at(3, 1)};
}

FrameFill FrameFill::fromJson(const Json& json) {
  requireObject(json, "frame fill");
  return {numberList(json, "rgba")};
}

FrameBorder FrameBorder::fromJson(const Json& json) {
  requireObject(json, "frame border");
  return {optionalNumber(json, "width").value_or(0), numberList(json, "rgba"),
          optionalNumber(json, "cornerRadius").value_or(0)};
}

FrameGlow FrameGlow::fromJson(const Json& json) {
  requireObject(json, "frame glow");
  return {optionalNumber(json, "radius").value_or(0), numberList(json, "rgba")};
}

FrameBand frameBandFromJson(const Json& json) {
  requireObject(json, "frame band");
  FrameBand band;
  // Only an absent id is replaced; an empty one is kept. Band equality includes the id, so
  // decoding the same text twice gives unequal bands when the id is left out.
  if (auto id = optionalQString(json, "id")) {
    band.id = *id;
  } else {
    band.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
  }
  // The text is not checked against the known edges, so an unknown edge does not fail the load.
  band.edge = optionalQString(json, "edge").value_or(QStringLiteral("top"));
  band.sizeNorm = optionalNumber(json, "sizeNorm").value_or(0);
  // "textSource" is the older name of "role"; it is not read at all when "role" is present.
  if (auto role = optionalQString(json, "role")) {
    band.role = *role;
  } else {
    band.role = optionalQString(json, "textSource").value_or(QStringLiteral("scroll"));
  }
  band.tintScale = optionalNumber(json, "tintScale").value_or(1.0);
  band.independentOffset = optionalBool(json, "independentOffset").value_or(false);
  // The clamp has to come before the cast: 4294967297 would otherwise wrap to 1, but becomes
  // 2147483647. An absent key leaves prefixMax unset, which differs from a limit of 0.
  if (auto limit = optionalInteger(json, "prefixMax")) {
    // Beyond the range of int every limit means the same: all characters, or (below 1) one.
    band.prefixMax = static_cast<int>(
        std::clamp<std::int64_t>(*limit, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  return band;
}

// Only the id and the name are set; the other fields keep the defaults of the struct. All callers
// share this one object.
const FrameDescriptor& FrameDescriptor::none() {
  static const FrameDescriptor value = [] {
    FrameDescriptor d;
    d.id = kNoneId;
    d.displayName = QStringLiteral("None");
    return d;
  }();
  return value;
}

FrameDescriptor FrameDescriptor::fromJson(const Json& json) {
  requireObject(json, "frame descriptor");
  FrameDescriptor d;
  d.id = QString::fromStdString(requiredValue(optionalString(json, "id"), "id"));
  // The id is read first because it stands in for a missing display name.
  d.displayName = optionalQString(json, "displayName").value_or(d.id);
  d.enabled = optionalBool(json, "enabled").value_or(true);
  d.allowsPortraitTate = optionalBool(json, "allowsPortraitTate").value_or(true);
  d.exportDefaultOn = optionalBool(json, "exportDefaultOn").value_or(true);
  d.is3D = optionalBool(json, "is3D").value_or(false);
  // An absent object leaves the default insets alone, while a present one replaces all four sides,
  // with 0 for those it omits.
  if (const Json* insets = optionalObject(json, "insetsNorm")) d.insetsNorm = FrameEdgeInsets::fromJson(*insets);
  if (const Json* insets = optionalObject(json, "insetPitches")) d.insetPitches = FrameEdgeInsets::fromJson(*insets);
  if (const Json* matte = optionalObject(json, "matte")) d.matte = FrameFill::fromJson(*matte);
  if (const Json* border = optionalObject(json, "border")) d.border = FrameBorder::fromJson(*border);
  if (const Json* bands = member(json, "bands")) {
    if (!bands->is_array()) throw DecodingError::typeMismatch("\"bands\" expects an array");
    // The element type is checked inside frameBandFromJson, so a band that is not an object throws
    // there.
    for (const Json& band : *bands) d.bands.push_back(frameBandFromJson(band));
  }
  if (const Json* glow = optionalObject(json, "glow")) d.glow = FrameGlow::fromJson(*glow);
  d.overlay = optionalQString(json, "overlay");
  d.meshName = optionalQString(json, "meshName");
  d.ledMaterialSlot = optionalQString(json, "ledMaterialSlot");
  // Any text is accepted as a layer. FrameCatalog::ledFrameDescriptor compares it exactly with
  // kLayerLEDFrame, so a misspelt layer makes it return the none entry.
  d.layer = optionalQString(json, "layer").value_or(QString(kLayerChrome));
  // Read whatever the layer is, so a malformed ledFrame object also rejects a chrome frame.
  if (const Json* ledFrame = optionalObject(json, "ledFrame")) d.ledFrame = CellFrame::fromJson(*ledFrame);
  return d;
}

}  // namespace lumivane
