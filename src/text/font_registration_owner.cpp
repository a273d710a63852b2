#include "text/font_registration_owner.h"

#include "platform/fonts/font_database.h"
#include "platform/fonts/font_registry.h"
#include "platform/sha256.h"

#include <QFileInfo>

namespace lumivane {
namespace {

// Symbolic links resolved; different when either file is missing.
bool sameFile(const QString& a, const QString& b) {
  const QString canonicalA = QFileInfo(a).canonicalFilePath();
  return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

// Whether the face the name now resolves to lives in `path`.
bool nameResolvesTo(const QString& postScriptName, const QString& path) {
  const auto face = FontDatabase::faceByPostScriptName(postScriptName);
  return face && sameFile(face->filePath, path);
}

}  // namespace

FontRegistrationOwner& FontRegistrationOwner::shared() {
  static auto* owner = new FontRegistrationOwner;
  return *owner;
}

FontRegistrationOwner::FontRegistrationOwner(std::int64_t maxFileBytes) : maxFileBytes_(maxFileBytes) {}

FontRegistrationOwner::~FontRegistrationOwner() {
  std::lock_guard lock(lock_);
  for (const auto& [name, face] : faces_) FontRegistry::instance().unregisterFile(face.path);
}

std::optional<QString> FontRegistrationOwner::registerFile(const QString& path) {
  std::lock_guard lock(lock_);
  return registerLocked(path);
}

std::optional<QString> FontRegistrationOwner::registerLocked(const QString& path) {
  const QFileInfo info(path);
  // A file larger than any catalogue font is not read at all.
  if (!info.isFile() || info.size() > maxFileBytes_) return std::nullopt;
  const auto digest = sha256HexDigestOfFile(path, maxFileBytes_);
  if (!digest) return std::nullopt;
  if (info.fileName().toLower() != *digest + QLatin1String(".ttf")) return std::nullopt;

  const QString postScriptName = FontDatabase::postScriptNameOfFontFile(path);
  if (postScriptName.isEmpty()) return std::nullopt;

  if (auto it = faces_.find(postScriptName); it != faces_.end()) {
    if (it->second.digest != *digest) return std::nullopt;
    // The same contents: the face is there already, as long as it still comes from there.
    if (!nameResolvesTo(postScriptName, it->second.path)) return std::nullopt;
    return postScriptName;
  }

  if (!FontRegistry::instance().registerFile(path)) return std::nullopt;
  // A font already on the system by that name wins the lookup; then this file would never
  // be drawn with, so it does not stay registered.
  if (!nameResolvesTo(postScriptName, path)) {
    FontRegistry::instance().unregisterFile(path);
    return std::nullopt;
  }
  faces_.emplace(postScriptName, Face{*digest, path});
  return postScriptName;
}

std::optional<QString> FontRegistrationOwner::registeredDigest(const QString& postScriptName) const {
  std::lock_guard lock(lock_);
  const auto face = FontDatabase::faceByPostScriptName(postScriptName);
  if (!face) return std::nullopt;
  for (const auto& [name, registered] : faces_) {
    if (sameFile(registered.path, face->filePath)) return registered.digest;
  }
  return std::nullopt;
}

}  // namespace lumivane
