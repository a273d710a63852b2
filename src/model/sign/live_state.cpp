/*
 * Converts the stored sign to and from JSON bytes. Loading runs from load through decode to
 * fromJson, which signals bad content by throwing; decode turns decoding and JSON errors into an
 * empty optional, so its callers test for a value.
 */
#include "model/sign/live_state.h"

#include "model/json/json_finite_numbers.h"
#include "model/json/json_reading.h"
#include "platform/defaults.h"
#include "platform/json_parse.h"

namespace lumivane {

LiveState LiveState::fromJson(const Json& json) {
  using namespace json_reading;
  if (!json.is_object()) throw DecodingError::typeMismatch("live state expects an object");
  LiveState state;
  if (const Json* banner = member(json, "banner")) state.banner = BannerSnapshot::fromJson(*banner);
  // A missing draft becomes empty text and a missing banner keeps its default, so "{}" decodes to
  // a default state instead of failing.
  state.draft = QString::fromStdString(optionalString(json, "draft").value_or(""));
  return state;
}

std::optional<QByteArray> LiveState::encoded() const {
  // A value JSON cannot hold (a number that is not finite, invalid text) gives no bytes, so
  // the previous record stays in place.
  try {
    const Json json = toJson();
    // Must run before dump, which writes NaN and infinity as null without an error; invalid UTF-8,
    // in contrast, makes dump throw.
    if (!json_writing::holdsOnlyFiniteNumbers(json)) return std::nullopt;
    return QByteArray::fromStdString(json.dump());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<LiveState> LiveState::decode(const QByteArray& bytes) {
  const Json json = parseJson(bytes);
  if (json.is_discarded()) return std::nullopt;
  try {
    return fromJson(json);
  } catch (const DecodingError&) {
    return std::nullopt;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

std::optional<LiveState> LiveState::load(const Defaults& defaults) {
  const auto bytes = defaults.bytes(QString::fromLatin1(kDefaultsKey));
  if (!bytes) return std::nullopt;
  return decode(*bytes);
}

}  // namespace lumivane
