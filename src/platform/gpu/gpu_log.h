#pragma once

#include <QLoggingCategory>

// No GL object: lcGPU ("lumivane.gpu") logs the GL version and renderer when a device is made, and GL
// failures nothing else reports (glGetError codes of failed command buffers, pipeline build errors).

// GPU failures the renderer treats as silent still leave a line here for whoever debugs them.
Q_DECLARE_LOGGING_CATEGORY(lcGPU)
