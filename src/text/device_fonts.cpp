#include "text/device_fonts.h"

#include "platform/fonts/font_database.h"

#include <QList>

#include <algorithm>

namespace lumivane {
namespace {

// Plain code-point order: neither localised nor case-folded. (UTF-16 order differs from it
// for characters beyond the Basic Multilingual Plane.)
bool codePointLess(const QString& a, const QString& b) { return a.toUcs4() < b.toUcs4(); }

}  // namespace

std::vector<DeviceFonts::Face> DeviceFonts::arrange(const std::vector<FontFaceInfo>& faces) {
  std::vector<Face> arranged;
  for (const FontFaceInfo& face : faces) {
    if (face.family.isEmpty() || face.family.startsWith(QLatin1Char('.'))) continue;
    if (face.postScriptName.isEmpty() || face.style.isEmpty()) continue;
    arranged.push_back({face.postScriptName, face.family, face.style});
  }
  std::stable_sort(arranged.begin(), arranged.end(),
                   [](const Face& a, const Face& b) { return codePointLess(a.family, b.family); });
  return arranged;
}

std::vector<DeviceFonts::Face> DeviceFonts::installedFaces() { return arrange(FontDatabase::installedFaces()); }

}  // namespace lumivane
