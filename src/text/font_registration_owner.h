#pragma once

#include "model/catalogs/font_catalog.h"

#include <QString>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace lumivane {

// Registers downloaded font files with this process's fonts, each only after its contents
// were checked against its name: a file is registered only when its name is the SHA-256 of
// its contents + ".ttf", and a face name stays bound to the first file that registered it.
// Any thread; one lock serialises every operation.
class FontRegistrationOwner {
 public:
  // The process's owner. Never destroyed: its registrations last as long as the process.
  static FontRegistrationOwner& shared();

  explicit FontRegistrationOwner(std::int64_t maxFileBytes = FontEntry::kMaxByteSize);
  // Unregisters the files this owner registered.
  ~FontRegistrationOwner();
  FontRegistrationOwner(const FontRegistrationOwner&) = delete;
  FontRegistrationOwner& operator=(const FontRegistrationOwner&) = delete;

  // Registers a font file and answers the PostScript name of its first face. No value when
  // the file is refused: larger than the limit (checked before reading), unreadable, named
  // otherwise than its digest, no font, providing a face name already bound to another file,
  // or its face name resolving to some other font once registered. Registering the same
  // file again answers the name without registering it twice.
  std::optional<QString> registerFile(const QString& path);

  // The digest of the file this owner registered that provides the face `postScriptName`
  // now resolves to; no value when that face is not one of this owner's files.
  std::optional<QString> registeredDigest(const QString& postScriptName) const;

 private:
  struct Face {
    QString digest;  // 64 lower-case hexadecimal digits
    QString path;    // as passed to registerFile
  };

  std::optional<QString> registerLocked(const QString& path);

  const std::int64_t maxFileBytes_;
  mutable std::mutex lock_;
  std::map<QString, Face> faces_;  // by PostScript name; guarded by lock_
};

}  // namespace lumivane
