#include "HookbaitLog.h"

Q_LOGGING_CATEGORY(lcHookbaitRelease, "qvn.analysis.hookbait.release", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHookbaitProfile, "qvn.analysis.hookbait.profile", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHookbaitPerformance, "qvn.analysis.hookbait.performance", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHookbaitTime, "qvn.analysis.hookbait.time", QtInfoMsg)
