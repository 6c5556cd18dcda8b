/*
 * Defines the updater's logging category, with messages below info level off by default.
 */
#include "support/SupportLog.h"

Q_LOGGING_CATEGORY(lcUpdater, "qvn.support.updater", QtInfoMsg)
