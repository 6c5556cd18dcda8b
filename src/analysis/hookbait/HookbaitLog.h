#pragma once

#include <QLoggingCategory>

// The diagnostic lines of the hook-bait evidence models. Each category's debug level is
// turned on by its QVN_HOOKBAIT_…_DEBUG switch (platform/DiagnosticSwitches); the lines
// themselves are written at info level once that gate is open.
Q_DECLARE_LOGGING_CATEGORY(lcHookbaitRelease)
Q_DECLARE_LOGGING_CATEGORY(lcHookbaitProfile)
Q_DECLARE_LOGGING_CATEGORY(lcHookbaitPerformance)
Q_DECLARE_LOGGING_CATEGORY(lcHookbaitTime)
