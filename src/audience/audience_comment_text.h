#pragma once

#include <QString>

namespace lumivane {

// Comments show on one line of at most this many characters (grapheme clusters).
inline constexpr int kAudienceCommentMaxCharacters = 20;

// A received comment as it is shown: normalised like a sign message, its lines joined with
// single spaces, and cut to the first 20 characters. Empty when nothing is left to show.
QString sanitizeCommentText(const QString& text);

}  // namespace lumivane
