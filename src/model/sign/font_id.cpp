/*
 * Sorts font identifiers into system, device and catalogue ones, and uses that to decide which
 * stored identifier survives a restore.
 */
#include "model/sign/font_id.h"

#include "model/catalogs/font_catalog.h"

namespace lumivane {

FontIdKind classifyFontId(const QString& fontId) {
  if (fontId == kSystemHeavyFontId) return FontIdKind::system();
  if (fontId.startsWith(kDeviceFontIdPrefix)) {
    QString postScriptName = fontId.mid(kDeviceFontIdPrefix.size());
    if (postScriptName.isEmpty()) return FontIdKind::system();
    return FontIdKind::device(std::move(postScriptName));
  }
  return FontIdKind::catalog(fontId);
}

QString resolveStoredFontId(const QString& fontId, const FontCatalog& catalog) {
  const FontIdKind kind = classifyFontId(fontId);
  if (kind.kind == FontIdKind::Case::device) return fontId;
  // Compares the string, not the kind: a bare "device:" is also classified as system, yet it goes
  // on to the catalogue checks.
  if (fontId == kSystemHeavyFontId) return fontId;
  if (catalog.entry(fontId) != nullptr) return fontId;
  if (catalog.isEmpty() && FontEntry::isValidId(fontId)) return fontId;
  return kSystemHeavyFontId;
}

}  // namespace lumivane
