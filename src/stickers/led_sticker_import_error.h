#pragma once

#include <string>

namespace lumivane {

// Why an SVG could not become a sticker in the personal library. The tree builder raises
// tooLarge for a document beyond its byte limit and tooComplex for any other limit; the other
// kinds belong to the conversion and the library store.
struct LEDStickerImportError {
  enum class Kind {
    malformed,           // with a detail
    unsupportedFeature,  // with the feature
    tooLarge,
    tooComplex,
    empty,
    canonicalValidation,
    storage,
    unreadableFile,
  };

  Kind kind = Kind::malformed;
  std::string detail;  // for malformed and unsupportedFeature; empty otherwise

  static LEDStickerImportError malformed(std::string detail) { return {Kind::malformed, std::move(detail)}; }
  static LEDStickerImportError unsupportedFeature(std::string feature) {
    return {Kind::unsupportedFeature, std::move(feature)};
  }
  static LEDStickerImportError tooLarge() { return {Kind::tooLarge, {}}; }
  static LEDStickerImportError tooComplex() { return {Kind::tooComplex, {}}; }

  friend bool operator==(const LEDStickerImportError&, const LEDStickerImportError&) = default;
};

}  // namespace lumivane
