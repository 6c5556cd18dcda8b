/*
 * Defines the logging categories of the hook-bait models, each with info messages and above
 * enabled and debug messages off until a filter rule changes that.
 */
#include "HookbaitLog.h"

// The string is what filter rules match, so renaming it detaches existing rules;
// `qvn.analysis.hookbait.*` covers them all.
Q_LOGGING_CATEGORY(lcHookbaitRelease, "qvn.analysis.hookbait.release", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHookbaitProfile, "qvn.analysis.hookbait.profile", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHookbaitPerformance, "qvn.analysis.hookbait.performance", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHookbaitTime, "qvn.analysis.hookbait.time", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHookbaitSignal, "qvn.analysis.hookbait.signal", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHookbaitCandidate, "qvn.analysis.hookbait.candidate", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHookbaitAdvisor, "qvn.analysis.hookbait.advisor", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHookbaitExplanation, "qvn.analysis.hookbait.explanation", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHookbaitPresentation, "qvn.analysis.hookbait.presentation", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHookbaitTargetPresentation, "qvn.analysis.hookbait.target", QtInfoMsg)
