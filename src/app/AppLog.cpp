/*
 * Defines the lcApp logging category, with debug messages off by default.
 */
#include "AppLog.h"

Q_LOGGING_CATEGORY(lcApp, "qvn.app", QtInfoMsg)
