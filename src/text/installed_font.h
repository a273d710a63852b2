#pragma once

#include "platform/date.h"
#include "platform/json.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>

namespace lumivane {

// One installed catalogue font, as recorded in "installed_fonts_v1.json". Its file lies at
// <fonts root>/<id>/<fileName>.
struct InstalledFont {
  QString id;                 // "id": catalogue identifier, also the font's directory name
  QString fileName;           // "fileName": the file's SHA-256 in hexadecimal + ".ttf"
  QString postScriptName;     // "postScriptName": the face selections load by name
  std::int64_t byteSize = 0;  // "byteSize": size of the file when it was installed
  Date installedAt;           // "installedAt": seconds since 2001-01-01 UTC

  // Every key is required; unknown keys are ignored. Throws DecodingError.
  static InstalledFont fromJson(const Json& json);
  Json toJson() const;

  // Whether `fileName` is one path component made of a 64-digit hexadecimal digest and the
  // extension ".ttf" (either case, as registration compares the name lower-cased).
  static bool isValidFileName(const QString& fileName);
  // The digest part of a valid file name, lower-cased.
  static QString digestOfFileName(const QString& fileName);

  friend bool operator==(const InstalledFont&, const InstalledFont&) = default;
};

// The records of an "installed_fonts_v1.json" file, by the name each is stored under; no value
// when the bytes are not a JSON object or any record fails to decode (the file is then left
// as it is). The names and paths in the records are not checked here.
std::optional<std::map<QString, InstalledFont>> decodeInstalledFontRecords(const QByteArray& bytes);

}  // namespace lumivane
