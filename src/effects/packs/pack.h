#pragma once

#include "effects/recipes/recipe_scene.h"

#include <QByteArray>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivane {

// What describes an LED pack. Nothing reads packs from files; the version, capability, media
// type and pixel size fields are carried unchecked.
struct PackManifest {
  struct Asset {
    std::string id;
    std::string path;  // key into the pack's files
    std::string mediaType;
    std::int64_t pixelWidth = 0;
    std::int64_t pixelHeight = 0;

    friend bool operator==(const Asset&, const Asset&) = default;
  };
  struct Author {
    std::string name;

    friend bool operator==(const Author&, const Author&) = default;
  };
  // The pack this one was derived from.
  struct RemixedFrom {
    std::string id;
    std::int64_t revision = 0;
    std::string sha256;

    friend bool operator==(const RemixedFrom&, const RemixedFrom&) = default;
  };

  std::int64_t schemaVersion = 0;
  std::int64_t minimumRuntimeVersion = 0;
  std::string id;
  std::int64_t revision = 0;
  std::string title;
  std::string scenePath;
  std::vector<std::string> capabilities;
  std::vector<Asset> assets;  // in manifest order
  std::optional<Author> author;
  std::optional<std::string> licensePath;
  std::optional<RemixedFrom> remixedFrom;

  friend bool operator==(const PackManifest&, const PackManifest&) = default;
};

// A recipe scene with the manifest that describes it.
struct Pack {
  PackManifest manifest;
  RecipeScene scene;

  friend bool operator==(const Pack&, const Pack&) = default;
};

// A pack with its files in memory.
struct PackContents {
  Pack pack;
  std::map<std::string, QByteArray> files;  // by path

  // The bytes under the path of the first manifest asset with this id; none for an unknown id
  // or a path without a file. Later assets of the same id are not consulted.
  std::optional<QByteArray> assetData(std::string_view assetID) const;

  friend bool operator==(const PackContents&, const PackContents&) = default;
};

}  // namespace lumivane
