#include "UiLog.h"

Q_LOGGING_CATEGORY(lcUi, "qvn.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUiTheme, "qvn.ui.theme", QtInfoMsg)
