#pragma once

#include <QString>

namespace lumivane {

// Text pasted or dropped into the in-place editor as typing would have made it: line breaks of
// any convention become "\n", tabs and other spacing controls a space, every other control
// character goes, and no more than the board can ever show is kept (the message's limit in whole
// characters), so a huge clipboard cannot flood the draft.
QString pastedPlainText(const QString& text);

}  // namespace lumivane
