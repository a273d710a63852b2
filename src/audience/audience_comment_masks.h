#pragma once

#include "text/danmaku_font_selection.h"
#include "text/danmaku_text_mask.h"

#include <QString>

#include <memory>

namespace lumivane {

// The fonts comments are drawn in: the light interface sans for the transparent overlay
// windows, the regular one for LED boards.
const DanmakuFontSelection& audienceCommentOverlayFont();
const DanmakuFontSelection& audienceCommentSignFont();

// A comment's text masks, one per font; a mask is absent when it could not be rendered.
struct AudienceCommentMasks {
  std::shared_ptr<const DanmakuTextMask> overlay;
  std::shared_ptr<const DanmakuTextMask> sign;
};

// A comment's text at a fixed field of 4096 × 96 pixels, whatever the displays: every surface
// samples the same masks. Empty text, a failed rasterisation or a mask without pixels give no
// mask. Any thread.
std::shared_ptr<const DanmakuTextMask> renderCommentMask(const QString& text, const DanmakuFontSelection& font);
AudienceCommentMasks renderAudienceCommentMasks(const QString& text);

}  // namespace lumivane
