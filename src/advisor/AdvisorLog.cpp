/*
 * Defines both advisor log categories; debug lines stay off by default.
 */
#include "advisor/AdvisorLog.h"

Q_LOGGING_CATEGORY(lcAdvisor, "qvn.advisor.advice", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAdvisorSolHard, "qvn.advisor.solhard", QtInfoMsg)
