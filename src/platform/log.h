#pragma once

#include <QLoggingCategory>

// Log categories of the application; messages go to stderr through Qt's logging, and
// QT_LOGGING_RULES (for example "lumivane.*.debug=true") selects what is shown.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcDefaults)
Q_DECLARE_LOGGING_CATEGORY(lcModel)
Q_DECLARE_LOGGING_CATEGORY(lcResources)
Q_DECLARE_LOGGING_CATEGORY(lcSecrets)

namespace lumivane {

// Prefixes every line with the time, level and category.
void installLogFormat();

}  // namespace lumivane
