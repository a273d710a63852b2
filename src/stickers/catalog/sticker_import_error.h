#pragma once

#include <string>

namespace lumivane {

// Why an SVG could not become a sticker in the personal library. The tree builder raises
// tooLarge for a document beyond its byte limit and tooComplex for any other limit; the other
// kinds belong to the conversion and the library store.
struct StickerImportError {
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

  static StickerImportError malformed(std::string detail) { return {Kind::malformed, std::move(detail)}; }
  static StickerImportError unsupportedFeature(std::string feature) {
    return {Kind::unsupportedFeature, std::move(feature)};
  }
  static StickerImportError tooLarge() { return {Kind::tooLarge, {}}; }
  static StickerImportError tooComplex() { return {Kind::tooComplex, {}}; }

  friend bool operator==(const StickerImportError&, const StickerImportError&) = default;
};

}  // namespace lumivane
