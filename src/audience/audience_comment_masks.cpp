/*
 * Rasterises a comment's text into two masks, one per font, at a field size that does not depend
 * on the surface. The fonts are built once on first use, and both masks go through the same path,
 * so they differ only by font.
 */
#include "audience/audience_comment_masks.h"

#include "platform/fonts/font_face_info.h"

namespace lumivane {
namespace {

constexpr double kFontWeightLight = 300;
const QSizeF kCommentMaskField(4096, 96);
constexpr double kCommentTextScale = 3.6;

FontSelection commentFont(const char* fontId, double weight) {
  FontSelection selection;
  selection.fontId = QString::fromLatin1(fontId);
  selection.systemWeight = weight;
  selection.supportsVertical = true;
  return selection;
}

}  // namespace

const FontSelection& audienceCommentOverlayFont() {
  // Initialising a function-local static is thread-safe, so masks can be rendered on several
  // threads at once.
  static const FontSelection font = commentFont("audience-comment-overlay-light", kFontWeightLight);
  return font;
}

const FontSelection& audienceCommentSignFont() {
  static const FontSelection font = commentFont("audience-comment-sign-regular", kFontWeightRegular);
  return font;
}

std::shared_ptr<const TextMask> renderCommentMask(const QString& text, const FontSelection& font) {
  if (text.isEmpty()) return nullptr;
  auto mask = TextMask::rasterizeFitted(text, false, font, true, {}, kCommentMaskField, kCommentTextScale, 1);
  // The ink divides by the mask's size; a mask without pixels could only give nothing or worse.
  if (!mask || mask->size.width() < 1 || mask->size.height() < 1) return nullptr;
  return std::make_shared<const TextMask>(std::move(*mask));
}

AudienceCommentMasks renderAudienceCommentMasks(const QString& text) {
  // Each mask is rendered independently, so one can be null while the other is present.
  return {renderCommentMask(text, audienceCommentOverlayFont()), renderCommentMask(text, audienceCommentSignFont())};
}

}  // namespace lumivane
