#pragma once

#include "platform/date.h"
#include "remote/http/form_encoding.h"

#include <QString>

namespace lumivane {

class SignModel;
class SignLook;

// What the remote page's option posts do: each field of the form sets one look or motion
// option of the sign through the same operations the inspector uses, so the change is stored
// and reported as an edit. Keys and values match exactly (case-sensitively); keys and values
// the page never posts are ignored. Main thread.
//
//   "look"     a material style's raw name          "mirror"   "1" on, anything else off
//   "color"    a colour mode's raw value            "speed"    "slow", "normal", "fast"
//   "mode"     "scrolling", "still"                 "effect"   a text effect's raw name
//   "axis"     "horizontal", "vertical"             "size"     "small", "medium", "large"
//   "font"     "system"/"system-heavy", or the PostScript name of an installed face
//   "overlay"  an overlay kind's raw name; "clock" also clears the message
//   "number"   a decimal integer (optional sign): the number overlay shows it
//   "seconds"  "1" shows seconds, anything else hides them
void applyRemoteOptions(const FormFields& form, SignModel& model, SignLook& look);

// What a timer post does. The action is "countdown" (optionally ":" and a duration in
// seconds, which also restarts the countdown at `now`), "stopwatch", "pause", "resume" or
// "reset"; anything else does nothing. Main thread.
void applyTimerAction(const QString& action, SignModel& model, Date now);

// The action a timer post's body carries: the body trimmed, without a leading "t=", its plus
// signs read as spaces and its percent escapes decoded (all of it kept undecoded, plus signs
// included, when an escape is malformed). A second field is not split off: it stays in the
// action, which then names nothing.
QString decodeTimerBody(const QString& body);

}  // namespace lumivane
