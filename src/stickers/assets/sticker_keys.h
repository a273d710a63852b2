#pragma once

#include "platform/json.h"

#include <initializer_list>
#include <string_view>

namespace lumivane {

// The first step of every strict sticker reader, before it reads any field: each key of `object`,
// in document order, must be one of `allowed`, or the read fails with
// StickerError::unsupported(prefix + "." + key) for the first that is not. A key whose value
// is null is judged like any other (an allowed one then reads as absent). Throws DecodingError
// when `object` is not a JSON object.
void rejectUnknownStickerKeys(const Json& object, std::initializer_list<std::string_view> allowed,
                              std::string_view prefix);

}  // namespace lumivane
