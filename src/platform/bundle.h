#pragma once

#include <QString>

#include <optional>

namespace lumivane {

// The read-only resources the application ships with (catalogues, shaders, translations).
struct Bundle {
  // Environment variable that points the bundle at another directory (tests use it).
  static constexpr const char* kResourceDirVariable = "LUMIVANE_RESOURCE_DIR";

  // In order: $LUMIVANE_RESOURCE_DIR; "resources" beside the executable (the build tree);
  // "../share/lumivane" from the executable (an installed prefix).
  static QString resourceDirectory();

  // The path of "name.extension", looked up in `subdirectory` first and then at the root
  // of the bundle; no value when neither exists.
  static std::optional<QString> resourcePath(const QString& name, const QString& extension,
                                             const QString& subdirectory = {});
};

}  // namespace lumivane
