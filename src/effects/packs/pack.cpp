/*
 * Finds an asset's bytes in two steps, from id to path in the manifest and from path to the file
 * map.
 */
#include "effects/packs/pack.h"

namespace lumivane {

std::optional<QByteArray> PackContents::assetData(std::string_view assetID) const {
  for (const PackManifest::Asset& asset : pack.manifest.assets) {
    if (asset.id != assetID) continue;
    const auto file = files.find(asset.path);
    if (file == files.end()) return std::nullopt;
    // QByteArray shares its data implicitly, so this copy does not duplicate the bytes.
    return file->second;
  }
  return std::nullopt;
}

}  // namespace lumivane
