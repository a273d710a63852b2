/*
 * Builds an editing session whose fields start at the header's defaults.
 */
#include "objects/text/text_object_session.h"

namespace lumivane {

TextObjectSession::TextObjectSession(QObject* parent) : ObservableObject(parent) {}

}  // namespace lumivane
