/*
 * Passes the parent on to ObservableObject and adds nothing else.
 */
#include "objects/led_text_object_session.h"

namespace lumivane {

LEDTextObjectSession::LEDTextObjectSession(QObject* parent) : ObservableObject(parent) {}

}  // namespace lumivane
