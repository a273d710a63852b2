#pragma once

#include "text/font_selection.h"
#include "text/text_mask.h"

#include <QString>

#include <memory>

namespace lumivane {

// The fonts comments are drawn in: the light interface sans for the transparent overlay
// windows, the regular one for LED boards.
const FontSelection& audienceCommentOverlayFont();
const FontSelection& audienceCommentSignFont();

// A comment's text masks, one per font; a mask is absent when it could not be rendered.
struct AudienceCommentMasks {
  std::shared_ptr<const TextMask> overlay;
  std::shared_ptr<const TextMask> sign;
};

// A comment's text at a fixed field of 4096 × 96 pixels, whatever the displays: every surface
// samples the same masks. Empty text, a failed rasterisation or a mask without pixels give no
// mask. Any thread.
std::shared_ptr<const TextMask> renderCommentMask(const QString& text, const FontSelection& font);
AudienceCommentMasks renderAudienceCommentMasks(const QString& text);

}  // namespace lumivane
