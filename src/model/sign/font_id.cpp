#include "model/sign/font_id.h"

#include "model/catalogs/danmaku_font_catalog.h"

namespace lumivane {

DanmakuFontIdKind classifyFontId(const QString& fontId) {
  if (fontId == kSystemHeavyFontId) return DanmakuFontIdKind::system();
  if (fontId.startsWith(kDeviceFontIdPrefix)) {
    QString postScriptName = fontId.mid(kDeviceFontIdPrefix.size());
    if (postScriptName.isEmpty()) return DanmakuFontIdKind::system();
    return DanmakuFontIdKind::device(std::move(postScriptName));
  }
  return DanmakuFontIdKind::catalog(fontId);
}

QString resolveStoredFontId(const QString& fontId, const DanmakuFontCatalog& catalog) {
  const DanmakuFontIdKind kind = classifyFontId(fontId);
  if (kind.kind == DanmakuFontIdKind::Case::device) return fontId;
  if (fontId == kSystemHeavyFontId) return fontId;
  if (catalog.entry(fontId) != nullptr) return fontId;
  if (catalog.isEmpty() && DanmakuFontEntry::isValidId(fontId)) return fontId;
  return kSystemHeavyFontId;
}

}  // namespace lumivane
