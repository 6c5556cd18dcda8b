#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcUi)

// Sub-categories whose debug level a QVN_… switch turns on (platform/DiagnosticSwitches).
Q_DECLARE_LOGGING_CATEGORY(lcUiTheme)
Q_DECLARE_LOGGING_CATEGORY(lcUiSearch)
Q_DECLARE_LOGGING_CATEGORY(lcUiEditTrace)
Q_DECLARE_LOGGING_CATEGORY(lcUiScore)
Q_DECLARE_LOGGING_CATEGORY(lcUiJar)
Q_DECLARE_LOGGING_CATEGORY(lcUiPopupJar)
