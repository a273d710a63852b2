/*
 * Defines the remote's logging category, with debug messages off by default.
 */
#include "remote/remote_log.h"

Q_LOGGING_CATEGORY(lcRemote, "lumivane.remote", QtInfoMsg)
