/*
 * Defines the two core logging categories, with debug messages off by default.
 */
#include "CoreLog.h"

Q_LOGGING_CATEGORY(lcCore, "qvn.core", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCorePurpose, "qvn.core.purpose", QtInfoMsg)
