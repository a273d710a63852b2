/*
 * Supplies the translated title of each comment mode from a fixed table.
 */
#include "audience/audience_comment_mode.h"

#include "model/sign/label_text.h"

namespace lumivane {
namespace {

// Looked up by caseIndex, so the entries must stay in the order of the enum's cases; a new mode
// needs its title at the matching position.
constexpr LabelText kModeTitles[] = {
    QT_TRANSLATE_NOOP3("AudienceCommentMode", "Lanes", "Audience comment mode: crossing lanes"),
    QT_TRANSLATE_NOOP3("AudienceCommentMode", "Ticker", "Audience comment mode: bottom strip"),
    QT_TRANSLATE_NOOP3("AudienceCommentMode", "Float", "Audience comment mode: rise and fade"),
    QT_TRANSLATE_NOOP3("AudienceCommentMode", "Banner", "Audience comment mode: letterbox bar"),
};

}  // namespace

QString title(AudienceCommentMode mode) { return kModeTitles[caseIndex(mode)].translated("AudienceCommentMode"); }

}  // namespace lumivane
