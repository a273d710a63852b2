/*
 * Converts font records to and from JSON and checks their digest-based file names. Reading is all
 * or nothing: a field that is missing throws, and decodeInstalledFontRecords turns that into no
 * value for the whole file, so a caller never sees a partial set.
 */
#include "text/installed_font.h"

#include "model/json/decoding_error.h"
#include "model/json/json_reading.h"
#include "platform/json_parse.h"

#include <algorithm>

namespace lumivane {
namespace {

using namespace json_reading;

constexpr int kDigestHexDigits = 64;
constexpr QLatin1String kFontExtension(".ttf");

QString requiredString(const Json& json, const char* key) {
  return QString::fromStdString(requiredValue(optionalString(json, key), key));
}

bool isHexDigit(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

}  // namespace

InstalledFont InstalledFont::fromJson(const Json& json) {
  InstalledFont font;
  font.id = requiredString(json, "id");
  font.fileName = requiredString(json, "fileName");
  font.postScriptName = requiredString(json, "postScriptName");
  font.byteSize = requiredValue(optionalInteger(json, "byteSize"), "byteSize");
  font.installedAt = Date{requiredValue(optionalNumber(json, "installedAt"), "installedAt")};
  return font;
}

Json InstalledFont::toJson() const {
  return Json{{"id", id.toStdString()},
              {"fileName", fileName.toStdString()},
              {"postScriptName", postScriptName.toStdString()},
              {"byteSize", byteSize},
              {"installedAt", installedAt.secondsSinceReferenceDate}};
}

bool InstalledFont::isValidFileName(const QString& fileName) {
  // The exact length, 64 + 4 = 68 characters, is settled first, which keeps the digit range below
  // inside the string. With only hexadecimal digits before the extension, no path separator can
  // occur.
  if (fileName.size() != kDigestHexDigits + kFontExtension.size()) return false;
  if (!fileName.endsWith(kFontExtension, Qt::CaseInsensitive)) return false;
  return std::all_of(fileName.begin(), fileName.begin() + kDigestHexDigits, isHexDigit);
}

// Does not check the name, so call isValidFileName first; a shorter string would come back whole.
QString InstalledFont::digestOfFileName(const QString& fileName) { return fileName.left(kDigestHexDigits).toLower(); }

std::optional<std::map<QString, InstalledFont>> decodeInstalledFontRecords(const QByteArray& bytes) {
  const Json root = parseJson(bytes);
  if (!root.is_object()) return std::nullopt;
  std::map<QString, InstalledFont> records;
  try {
    for (const auto& [name, value] : root.items()) {
      records.emplace(QString::fromStdString(name), InstalledFont::fromJson(value));
    }
  } catch (const DecodingError&) {
    // Field readers throw DecodingError and the JSON library its own type; both discard the
    // records gathered so far.
    return std::nullopt;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
  return records;
}

}  // namespace lumivane
