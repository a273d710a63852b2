#pragma once

#include <QLoggingCategory>

// GPU failures the renderer treats as silent still leave a line here for whoever debugs them.
Q_DECLARE_LOGGING_CATEGORY(lcGPU)
