/*
 * Answers font questions through fontconfig and one private FreeType library that opens faces only
 * long enough to read their names. The session is a single process-wide object, and none of its
 * methods takes the mutex, so callers reach them through locked(). The free functions read a
 * pattern's first value for a key and turn a missing one into an empty or default result.
 */
#include "platform/fonts/fontconfig_session.h"

#include <QFile>

namespace lumivane::fonts_detail {

FontconfigSession& FontconfigSession::instance() {
  // Never destroyed: rasteriser threads may still look fonts up while the process exits.
  static FontconfigSession* session = new FontconfigSession;
  return *session;
}

FontconfigSession::FontconfigSession() {
  // Reads FONTCONFIG_FILE when set, the system configuration otherwise.
  FcInit();
  // A null library marks a failed start: both name lookups test for it and return an empty name.
  if (FT_Init_FreeType(&freeType_) != 0) freeType_ = nullptr;
}

FcConfig* FontconfigSession::config() { return FcConfigGetCurrent(); }

namespace {

// The returned characters belong to the face, so they are copied into the QString before the
// caller releases it.
QString postScriptNameOf(FT_Face face) {
  const char* name = FT_Get_Postscript_Name(face);
  return name == nullptr ? QString() : QString::fromLatin1(name);
}

}  // namespace

QString FontconfigSession::postScriptNameOfFace(const QString& path, int faceIndex) {
  if (freeType_ == nullptr) return {};
  FT_Face face = nullptr;
  if (FT_New_Face(freeType_, QFile::encodeName(path).constData(), faceIndex, &face) != 0) return {};
  QString name = postScriptNameOf(face);
  FT_Done_Face(face);
  return name;
}

// FreeType reads `data` in place rather than copying it, so the bytes must stay alive until
// FT_Done_Face. Only face 0 of a collection is read.
QString FontconfigSession::postScriptNameOfData(QByteArrayView data) {
  if (freeType_ == nullptr || data.isEmpty()) return {};
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(freeType_, reinterpret_cast<const FT_Byte*>(data.data()), static_cast<FT_Long>(data.size()), 0,
                         &face) != 0) {
    return {};
  }
  QString name = postScriptNameOf(face);
  FT_Done_Face(face);
  return name;
}

// The pattern keeps ownership of the string; the QString is a copy that may outlive it.
QString patternString(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr) return {};
  return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

int patternInteger(FcPattern* pattern, const char* object, int fallback) {
  int value = fallback;
  if (FcPatternGetInteger(pattern, object, 0, &value) != FcResultMatch) return fallback;
  return value;
}

bool patternBool(FcPattern* pattern, const char* object) {
  FcBool value = FcFalse;
  if (FcPatternGetBool(pattern, object, 0, &value) != FcResultMatch) return false;
  return value == FcTrue;
}

// Fontconfig has its own weight scale, converted at the end: a variable face with range 0 to 210
// gives {100, 900}, and a fixed bold of 200 gives {700, 700}. A value of another type keeps the
// regular default, which converts to 400.
std::pair<double, double> patternWeightRange(FcPattern* pattern) {
  FcValue value;
  if (FcPatternGet(pattern, FC_WEIGHT, 0, &value) != FcResultMatch) return {400, 400};
  double low = FC_WEIGHT_REGULAR;
  double high = FC_WEIGHT_REGULAR;
  if (value.type == FcTypeRange) {
    FcRangeGetDouble(value.u.r, &low, &high);
  } else if (value.type == FcTypeInteger) {
    low = high = value.u.i;
  } else if (value.type == FcTypeDouble) {
    low = high = value.u.d;
  }
  return {FcWeightToOpenTypeDouble(low), FcWeightToOpenTypeDouble(high)};
}

}  // namespace lumivane::fonts_detail
