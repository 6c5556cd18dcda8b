#pragma once

#include <QLoggingCategory>

// The diagnostic lines of the hook-bait evidence models, the signal comparison, the
// wafter candidate and its advisor. Each category's debug level is
// turned on by its QVN_…_DEBUG switch (platform/DiagnosticSwitches); the lines
// themselves are written at info level once that gate is open.
Q_DECLARE_LOGGING_CATEGORY(lcHookbaitRelease)
Q_DECLARE_LOGGING_CATEGORY(lcHookbaitProfile)
Q_DECLARE_LOGGING_CATEGORY(lcHookbaitPerformance)
Q_DECLARE_LOGGING_CATEGORY(lcHookbaitTime)
Q_DECLARE_LOGGING_CATEGORY(lcHookbaitSignal)
Q_DECLARE_LOGGING_CATEGORY(lcHookbaitCandidate)
Q_DECLARE_LOGGING_CATEGORY(lcHookbaitAdvisor)
Q_DECLARE_LOGGING_CATEGORY(lcHookbaitExplanation)
Q_DECLARE_LOGGING_CATEGORY(lcHookbaitPresentation)
Q_DECLARE_LOGGING_CATEGORY(lcHookbaitTargetPresentation)
