#pragma once

#include "objects/images/generated_image_reference.h"

#include <QByteArray>
#include <QUrl>

#include <cstdint>

namespace lumivane {

// The bitmap of a generated image, as the compositor uploads it: rows of `bytesPerRow` bytes,
// four per pixel in blue, green, red, alpha order. The live scene keeps them by asset id.
struct GeneratedImageAsset {
  GeneratedImageReference reference;
  QByteArray pixels;
  std::int64_t bytesPerRow = 0;
  std::int64_t pixelWidth = 0;
  std::int64_t pixelHeight = 0;

  // All five fields, the pixels byte by byte.
  friend bool operator==(const GeneratedImageAsset&, const GeneratedImageAsset&) = default;
};

// Where an editing session keeps its generated image assets.
struct GeneratedImageAssetStore {
  QUrl rootURL;  // a file URL of the folder

  friend bool operator==(const GeneratedImageAssetStore&, const GeneratedImageAssetStore&) = default;
};

}  // namespace lumivane
