#pragma once

#include <QByteArrayView>
#include <QString>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <mutex>

namespace lumivane::fonts_detail {

// This process's use of fontconfig. Its configuration and application fonts are
// process-wide, and a FreeType library may not be used by two threads at once, so every
// call into fontconfig and into the FreeType library that checks faces is made under one
// mutex (`locked`). Lock order: callers may hold their own locks when they get here; nothing
// here calls out while holding this one.
class FontconfigSession {
 public:
  static FontconfigSession& instance();

  template <class Body>
  decltype(auto) locked(Body&& body) {
    std::lock_guard lock(mutex_);
    return body(*this);
  }

  // The configuration in use. Valid while the mutex is held.
  FcConfig* config();
  // The PostScript name FreeType reads from face `faceIndex` of a file or of bytes in
  // memory; empty when the face cannot be opened or has no name.
  QString postScriptNameOfFace(const QString& path, int faceIndex);
  QString postScriptNameOfData(QByteArrayView data);

  // Raised on every change to the application fonts, so that caches of lookups know to
  // forget. Guarded by the mutex.
  std::uint64_t generation = 0;

 private:
  FontconfigSession();

  std::mutex mutex_;
  FT_Library freeType_ = nullptr;  // guarded by mutex_
};

// Pattern values; empty or the default when the pattern has none.
QString patternString(FcPattern* pattern, const char* object);
int patternInteger(FcPattern* pattern, const char* object, int fallback);
bool patternBool(FcPattern* pattern, const char* object);
// The lowest and highest weight of a face as OpenType weight classes (a variable face
// gives a range).
std::pair<double, double> patternWeightRange(FcPattern* pattern);

}  // namespace lumivane::fonts_detail
