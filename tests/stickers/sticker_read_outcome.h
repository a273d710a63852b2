// What a sticker reader made of its input, as one comparable word, so reader tests are tables.
#pragma once

#include "model/json/decoding_error.h"
#include "platform/json.h"
#include "stickers/assets/sticker_error.h"

#include <string>

namespace lumivane {

// "read"; "invalid <code>" or "unsupported <code>" for an StickerError; "wrong type",
// "missing key" or "corrupted" for the JSON reader's own errors. Any other exception escapes and
// fails the test.
template <class Read>
std::string readOutcome(Read read, const std::string& text) {
  try {
    (void)read(Json::parse(text));
    return "read";
  } catch (const StickerError& error) {
    return (error.kind() == StickerError::Kind::invalid ? "invalid " : "unsupported ") + error.code();
  } catch (const DecodingError& error) {
    switch (error.kind()) {
      case DecodingError::Kind::typeMismatch:
        return "wrong type";
      case DecodingError::Kind::keyNotFound:
      case DecodingError::Kind::valueNotFound:
        return "missing key";
      case DecodingError::Kind::dataCorrupted:
        return "corrupted";
    }
  }
  return "unknown";
}

}  // namespace lumivane
