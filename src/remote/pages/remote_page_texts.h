/*
 * Keeps the page's wording as compile-time constants and translates it only when text() is called,
 * so the constants can exist before a translator is installed. Most entries pair the English
 * source string with a comment for translators, and text() looks them up under kContext. The
 * QT_TRANSLATE macros translate nothing themselves: they mark the literals for lupdate and pass
 * them on unchanged.
 */
#pragma once

#include "model/sign/label_text.h"

#include <QtGlobal>

namespace lumivane {

// The remote control page's own texts, in the application's language. The tile labels come
// from the sign's picker labels, which carry the same wording and translator comments.
namespace remote_page_text {

// Must stay equal to the context literal repeated in the macros below. lupdate reads those
// literals from the source and cannot follow a constant, and a lookup under another context would
// find no translation.
inline constexpr const char* kContext = "LANRemotePage";

inline constexpr LabelText kBoardPreview =
    QT_TRANSLATE_NOOP3("LANRemotePage", "Board preview", "LAN remote: live sign image alt");
inline constexpr LabelText kBoardControls =
    QT_TRANSLATE_NOOP3("LANRemotePage", "Board controls", "LAN remote: tab rail label");
inline constexpr LabelText kMessageTab = QT_TRANSLATE_NOOP3("LANRemotePage", "Message", "LAN remote tab");
inline constexpr LabelText kStyleTab = QT_TRANSLATE_NOOP3("LANRemotePage", "Style", "LAN remote tab");
inline constexpr LabelText kMotionTab = QT_TRANSLATE_NOOP3("LANRemotePage", "Motion", "LAN remote tab");
inline constexpr LabelText kTimeTab = QT_TRANSLATE_NOOP3("LANRemotePage", "Time", "LAN remote tab");
inline constexpr LabelText kMessagePlaceholder =
    QT_TRANSLATE_NOOP3("LANRemotePage", "Enter a message", "Message field placeholder");
inline constexpr LabelText kSend = QT_TRANSLATE_NOOP3("LANRemotePage", "Send", "LAN remote: send button");
inline constexpr LabelText kTemplateHeading =
    QT_TRANSLATE_NOOP3("LANRemotePage", "Template messages", "LAN remote: preset heading");
inline constexpr LabelText kCommentHeading =
    QT_TRANSLATE_NOOP3("LANRemotePage", "Audience comments", "LAN remote: comment section heading");
inline constexpr LabelText kCommentHint = QT_TRANSLATE_NOOP3(
    "LANRemotePage", "Comments sweep across the board once, then fade.", "LAN remote: comment explainer");

inline constexpr LabelText kLookGroup = QT_TRANSLATE_NOOP3("LANRemotePage", "Look", "Sign option group");
inline constexpr LabelText kColorGroup = QT_TRANSLATE_NOOP3("LANRemotePage", "Color", "Sign option group");
inline constexpr LabelText kFontGroup = QT_TRANSLATE_NOOP3("LANRemotePage", "Font", "Sign option group");
inline constexpr LabelText kSizeGroup = QT_TRANSLATE_NOOP3("LANRemotePage", "Size", "Sign option group");
// The same source string as kMotionTab with a different comment, which gives translators two
// entries, so the tab and the option group can be worded differently.
inline constexpr LabelText kMotionGroup = QT_TRANSLATE_NOOP3("LANRemotePage", "Motion", "Sign option group");
inline constexpr LabelText kSpeedGroup = QT_TRANSLATE_NOOP3("LANRemotePage", "Speed", "Sign option group");
inline constexpr LabelText kDirectionGroup = QT_TRANSLATE_NOOP3("LANRemotePage", "Direction", "Sign option group");
inline constexpr LabelText kEffectGroup = QT_TRANSLATE_NOOP3("LANRemotePage", "Effect", "Sign option group");

// QT_TRANSLATE_NOOP yields the bare string rather than a braced pair, so the braces are written
// out here and a null pointer takes the comment's place.
inline constexpr LabelText kMirror{QT_TRANSLATE_NOOP("LANRemotePage", "Mirror"), nullptr};
inline constexpr LabelText kClockSeconds{QT_TRANSLATE_NOOP("LANRemotePage", "Clock Seconds"), nullptr};
inline constexpr LabelText kOverlayOff = QT_TRANSLATE_NOOP3("LANRemotePage", "Off", "LAN remote: overlay off");
inline constexpr LabelText kNumber = QT_TRANSLATE_NOOP3("LANRemotePage", "Number", "LAN remote: number field");

// The text in the application's language.
inline QString text(const LabelText& label) { return label.translated(kContext); }

}  // namespace remote_page_text
}  // namespace lumivane
