/*
 * Defines the logging categories, each of which shows info and above until the logging rules say
 * otherwise, and sets a process-wide pattern that shortens the level to one letter.
 */
#include "platform/log.h"

Q_LOGGING_CATEGORY(lcApp, "lumivane.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDefaults, "lumivane.defaults", QtInfoMsg)
Q_LOGGING_CATEGORY(lcModel, "lumivane.model", QtInfoMsg)
Q_LOGGING_CATEGORY(lcResources, "lumivane.resources", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSecrets, "lumivane.secrets", QtInfoMsg)

namespace lumivane {

void installLogFormat() {
  qSetMessagePattern(
      QStringLiteral("%{time hh:mm:ss.zzz} %{if-debug}D%{endif}%{if-info}I%{endif}%{if-warning}W%{endif}"
                     "%{if-critical}E%{endif}%{if-fatal}F%{endif} %{category}: %{message}"));
}

}  // namespace lumivane
