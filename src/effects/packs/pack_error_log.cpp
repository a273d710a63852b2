/*
 * Writes pack failures as single critical lines and remembers which failure keys have been seen.
 * The two parts are not connected here: logLEDPackError never consults a PackErrorDeduper, so a
 * caller wanting one line per failure asks shouldLog first. The overload for render errors
 * supplies the type name and description and forwards to the general one.
 */
#include "effects/packs/pack_error_log.h"

#include "objects/object_render_error.h"

namespace lumivane {

Q_LOGGING_CATEGORY(lcLEDPack, "lumivane.LEDPack")

namespace {

// Enough of a content hash to tell packs apart in a log.
constexpr qsizetype kLoggedShaCharacters = 12;

QString orDash(const std::optional<std::string>& text) {
  return text ? QString::fromStdString(*text) : QStringLiteral("-");
}

}  // namespace

bool PackErrorDeduper::shouldLog(const std::string& key) {
  const std::lock_guard lock(mutex_);
  // Lookup and insertion are one step under the lock, so of two threads bringing the same new key
  // just one gets true. Keys are never removed.
  return reported_.insert(key).second;
}

void logLEDPackError(std::string_view stage, std::string_view errorTypeName, const QString& errorDescription,
                     const std::optional<std::string>& pack, const std::optional<std::string>& instance,
                     const std::optional<std::string>& sha, const std::optional<std::string>& detail) {
  if (!lcLEDPack().isCriticalEnabled()) return;
  const QString shortSha =
      sha && !sha->empty() ? QString::fromStdString(*sha).left(kLoggedShaCharacters) : QStringLiteral("-");
  // The multi-argument arg fills all places in one pass, so a "%7" inside a description is written
  // as it stands; chained calls could replace it.
  const QString line = QStringLiteral("%1 error=%2: %3 pack=%4 instance=%5 sha=%6 detail=%7")
                           .arg(QString::fromUtf8(stage.data(), static_cast<qsizetype>(stage.size())),
                                QString::fromUtf8(errorTypeName.data(), static_cast<qsizetype>(errorTypeName.size())),
                                errorDescription, orDash(pack), orDash(instance), shortSha, orDash(detail));
  // noquote keeps QDebug from putting the line in quotes and escaping its characters.
  qCCritical(lcLEDPack).noquote() << line;
}

void logLEDPackError(std::string_view stage, const ObjectRenderError& error, const std::optional<std::string>& pack,
                     const std::optional<std::string>& instance, const std::optional<std::string>& sha,
                     const std::optional<std::string>& detail) {
  logLEDPackError(stage, kLEDObjectRenderErrorTypeName, error.description(), pack, instance, sha, detail);
}

}  // namespace lumivane
