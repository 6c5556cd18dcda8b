/*
 * Defines the lcPlatform log category, which leaves debug messages off by default.
 */
#include "PlatformLog.h"

Q_LOGGING_CATEGORY(lcPlatform, "qvn.platform", QtInfoMsg)
