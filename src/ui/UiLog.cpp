/*
 * Defines the UI logging categories, which by default pass messages from info level up and hold
 * back debug output.
 */
#include "UiLog.h"

Q_LOGGING_CATEGORY(lcUi, "qvn.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUiTheme, "qvn.ui.theme", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUiSearch, "qvn.ui.search", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUiEditTrace, "qvn.ui.edittrace", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUiScore, "qvn.ui.score", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUiJar, "qvn.ui.jar", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUiPopupJar, "qvn.ui.popupjar", QtInfoMsg)
