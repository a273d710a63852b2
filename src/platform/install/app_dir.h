#pragma once

#include <QString>

#include <optional>

namespace lumivane {

// A portable copy of the application is an AppDir (scripts/package-appdir makes one): a folder
// holding the program as "usr/bin/lumivane", its bundle in "usr/share/lumivane", "AppRun" (a
// relative link to the program), the icon, and a desktop entry named after the application's
// identifier whose "X-Lumivane-Version" names the build.
struct AppDir {
  // The application's reverse-DNS identifier: the name of its desktop entries.
  static constexpr const char* kIdentifier = "app.lumivane.Lumivane";
  // The identifier of the edition sold through a store; a direct download may replace it.
  static constexpr const char* kStoreEditionIdentifier = "app.lumivane.Lumivane.store";
  // The desktop entry key holding the build's version.
  static constexpr const char* kVersionKey = "X-Lumivane-Version";
  static constexpr const char* kLauncherName = "AppRun";
  static constexpr const char* kProgramPath = "usr/bin/lumivane";

  // The AppDir whose program `executable` is; none when it lies in no AppDir.
  static std::optional<QString> containing(const QString& executable);

  // Whether `dir` has an "AppRun" and a desktop entry.
  static bool isAppDir(const QString& dir);

  // The one desktop entry directly inside `dir` ("*.desktop", not hidden); none when there is
  // none, or more than one.
  static std::optional<QString> desktopEntryOf(const QString& dir);

  // The name of that entry without ".desktop"; none when it cannot be read.
  static std::optional<QString> identifierOf(const QString& dir);

  // The entry's "X-Lumivane-Version"; none when it cannot be read or has none.
  static std::optional<QString> versionOf(const QString& dir);

  // The icon file the entry names ("Icon", a path or a name of a .png or .svg in `dir`); none
  // when there is no such file.
  static std::optional<QString> iconOf(const QString& dir);
};

}  // namespace lumivane
