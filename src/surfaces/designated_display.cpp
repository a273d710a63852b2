/*
 * Turns display lists into JSON bytes and back; decoding is all or nothing, so one bad item
 * rejects the whole list.
 */
#include "surfaces/designated_display.h"

#include "model/json/json_reading.h"
#include "platform/json.h"
#include "platform/json_parse.h"

namespace lumivane {

std::optional<QByteArray> encodeDesignatedDisplays(const std::vector<DesignatedDisplay>& displays) {
  Json json = Json::array();
  for (const DesignatedDisplay& display : displays) {
    json.push_back(Json{{"id", display.id}, {"name", display.name.toStdString()}});
  }
  // `dump()` throws on text that is not valid UTF-8, which becomes no value here.
  try {
    return QByteArray::fromStdString(json.dump());
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

std::optional<std::vector<DesignatedDisplay>> decodeDesignatedDisplays(const QByteArray& bytes) {
  const Json json = parseJson(bytes);
  if (json.is_discarded() || !json.is_array()) return std::nullopt;
  std::vector<DesignatedDisplay> displays;
  for (const Json& item : json) {
    if (!item.is_object()) return std::nullopt;
    const auto id = item.find("id");
    const auto name = item.find("name");
    // The order matters: `name` may be dereferenced only once it is known to exist, and `get_ref`
    // below throws unless it is a string.
    if (id == item.end() || name == item.end() || !name->is_string()) return std::nullopt;
    const auto number = json_reading::integerValue<std::uint32_t>(*id);
    if (!number) return std::nullopt;
    displays.push_back({*number, QString::fromStdString(name->get_ref<const std::string&>())});
  }
  // An empty array arrives here as an empty list, distinct from no value.
  return displays;
}

}  // namespace lumivane
