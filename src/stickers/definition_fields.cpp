/*
 * Readers and writers for fields that definitions share. Each reader takes the whole object and
 * picks out its own key, while the writers add keys to an object the caller supplies. A key left
 * out is not an error for the publication time or the insets, but motions must end up with a
 * default that is in their list.
 */
#include "stickers/definition_fields.h"

#include "model/json/json_reading.h"
#include "model/json/raw_enum.h"
#include "stickers/catalog/published_at_timestamp.h"

#include <algorithm>

namespace lumivane::definition_fields {

std::optional<std::string> readPublishedAt(const Json& object) {
  auto text = json_reading::optionalString(object, "publishedAt");
  // The parsed time serves as a test and is then dropped, so the text returned is unchanged.
  if (text && !parsePublishedAtTimestamp(*text))
    throw DecodingError::dataCorrupted("publishedAt must be a UTC ISO 8601 timestamp");
  return text;
}

Motions readMotions(const Json& object) {
  Motions motions;
  if (const Json* list = json_reading::member(object, "motions")) {
    if (!list->is_array()) throw DecodingError::typeMismatch("\"motions\" expects an array");
    for (const Json& name : *list) motions.supported.push_back(decodeRawEnum<SymbolMotion>(name, "motion"));
  }
  if (const Json* name = json_reading::member(object, "defaultMotion")) {
    motions.defaultMotion = decodeRawEnum<SymbolMotion>(*name, "motion");
  } else if (!motions.supported.empty()) {
    motions.defaultMotion = motions.supported.front();
  }
  // This also rejects an empty list, where no default, named or not, can be found.
  if (std::find(motions.supported.begin(), motions.supported.end(), motions.defaultMotion) == motions.supported.end())
    throw DecodingError::dataCorrupted("defaultMotion must be one of motions");
  return motions;
}

FrameEdgeInsets readOpticalInsets(const Json& object) {
  const Json* list = json_reading::member(object, "opticalInsets");
  if (list == nullptr) return {};
  if (!list->is_array()) throw DecodingError::typeMismatch("\"opticalInsets\" expects an array");
  std::vector<double> numbers;
  for (const Json& number : *list) {
    if (!number.is_number()) throw DecodingError::typeMismatch("\"opticalInsets\" expects numbers");
    numbers.push_back(number.get<double>());
  }
  // The types were checked first: three numbers give zero insets, but a string among them throws
  // whatever the count.
  if (numbers.size() != 4) return {};
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// The default is written even when it is the first motion. One outside the list is written too,
// but readMotions would refuse it.
void writeMotions(Json& json, const std::vector<SymbolMotion>& supported, SymbolMotion defaultMotion) {
  Json names = Json::array();
  for (const SymbolMotion motion : supported) names.push_back(rawValueJson(motion));
  json["motions"] = std::move(names);
  json["defaultMotion"] = rawValueJson(defaultMotion);
}

void writeOpticalInsets(Json& json, const FrameEdgeInsets& insets) {
  if (insets == FrameEdgeInsets{}) return;
  json["opticalInsets"] = Json::array({insets.top, insets.left, insets.bottom, insets.right});
}

}  // namespace lumivane::definition_fields
