/*
 * Turns a resolved selection into a concrete Font at a given size and reads axis values written as
 * text. The choice falls through in order: a frozen face, then a face looked up by name in the
 * font database, then the system face for a weight. Lookups are made anew on each call and nothing
 * is kept, so the result follows what the database answers at that moment.
 */
#include "text/font_selection.h"

#include "model/sign/font_id.h"
#include "platform/fonts/font_database.h"

#include <locale.h>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace lumivane {
namespace {

// The process's locale may write numbers with a decimal comma; catalogue values never do.
locale_t cNumericLocale() {
  // Built once on first use and kept for the life of the process. Passing it to strtod_l leaves
  // the process's own locale alone, which other threads may be reading.
  static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

Font systemFont(double weight, double pointSize, bool monospacedDigits) {
  Font font;
  font.pointSize = pointSize;
  font.monospacedDigits = monospacedDigits;
  // With no system face to be had, the font still carries its size and digit setting, but no name
  // or file.
  if (const auto face = FontDatabase::systemFace(weight)) {
    font.postScriptName = face->postScriptName;
    font.filePath = face->filePath;
    font.faceIndex = face->faceIndex;
    // A variable face covers the weight through its axis.
    if (face->variable) font.weightAxisValue = weight;
  }
  return font;
}

}  // namespace

std::optional<double> parseFontVariant(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  if (bytes.isEmpty() || std::isspace(static_cast<unsigned char>(bytes.front()))) return std::nullopt;
  char* end = nullptr;
  const double value = strtod_l(bytes.constData(), &end, cNumericLocale());
  // strtod skips leading blanks, hence the check above, and stops at the first character it cannot
  // use: for "700 " it stops after 3 of 4 bytes, so the text is refused.
  if (end != bytes.constData() + bytes.size()) return std::nullopt;
  // A weight must be a number FreeType can take; "nan" and "inf" read as numbers.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

const FontSelection& FontSelection::systemHeavy() {
  static const FontSelection selection{
      QString(kSystemHeavyFontId), std::nullopt, std::nullopt, true, std::nullopt, 0, false, nullptr};
  return selection;
}

FontSelection FontSelection::sidebarPreview() {
  FontSelection selection;
  selection.fontId = QString::fromLatin1(kSidebarPreviewFontId);
  selection.systemWeight = kFontWeightRegular;
  return selection;
}

FontSelection FontSelection::withMonospacedDigits(bool on) const {
  FontSelection copy = *this;
  copy.usesMonospacedDigits = on;
  return copy;
}

Font FontSelection::font(double pointSize) const {
  if (frozenFont) return frozenFont->face.withPointSize(pointSize);
  if (postScriptName) {
    // A name the database does not know is no error: control drops to the system font below.
    if (const auto face = FontDatabase::faceByPostScriptName(*postScriptName)) {
      Font named;
      named.postScriptName = face->postScriptName;
      named.filePath = face->filePath;
      named.faceIndex = face->faceIndex;
      named.pointSize = pointSize;
      if (recommendedVariant) named.weightAxisValue = parseFontVariant(*recommendedVariant);
      named.monospacedDigits = usesMonospacedDigits;
      return named;
    }
  }
  return systemFont(systemWeight.value_or(kFontWeightHeavy), pointSize, usesMonospacedDigits);
}

bool operator==(const FontSelection& a, const FontSelection& b) {
  // Nullness must agree first, so the dereference runs only when both pointers are set.
  const bool sameFrozen = (a.frozenFont == nullptr) == (b.frozenFont == nullptr) &&
                          (a.frozenFont == nullptr || *a.frozenFont == *b.frozenFont);
  return a.fontId == b.fontId && a.postScriptName == b.postScriptName && a.systemWeight == b.systemWeight &&
         a.supportsVertical == b.supportsVertical && a.recommendedVariant == b.recommendedVariant &&
         a.resolvedRevision == b.resolvedRevision && a.usesMonospacedDigits == b.usesMonospacedDigits && sameFrozen;
}

}  // namespace lumivane
