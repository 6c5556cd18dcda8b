/*
 * Defines the guided builder's log category, silent below info level by default.
 */
#include "guided/GuidedLog.h"

Q_LOGGING_CATEGORY(lcGuided, "qvn.guided.builder", QtInfoMsg)
