/*
 * Defines the compare logging category, with info messages on by default.
 */
#include "compare/CompareLog.h"

Q_LOGGING_CATEGORY(lcCompare, "qvn.compare", QtInfoMsg)
