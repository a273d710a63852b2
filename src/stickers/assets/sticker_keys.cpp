/*
 * Stops a strict read at the first key the caller did not list, so data the reader does not know
 * is refused instead of silently dropped.
 */
#include "stickers/assets/sticker_keys.h"

#include "model/json/decoding_error.h"
#include "stickers/assets/sticker_error.h"

#include <algorithm>
#include <string>

namespace lumivane {

void rejectUnknownStickerKeys(const Json& object, std::initializer_list<std::string_view> allowed,
                              std::string_view prefix) {
  // Tested before the loop so that a wrong JSON type is reported as such and not as an unknown
  // key.
  if (!object.is_object()) throw DecodingError::typeMismatch(std::string(prefix) + " expects an object");
  for (const auto& item : object.items()) {
    if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
      throw StickerError::unsupported(std::string(prefix) + "." + item.key());
    }
  }
}

}  // namespace lumivane
