/*
 * Defines the category with info as its lowest level enabled by default.
 */
#include "platform/gpu/gpu_log.h"

Q_LOGGING_CATEGORY(lcGPU, "lumivane.gpu", QtInfoMsg)
