#include "UiLog.h"

Q_LOGGING_CATEGORY(lcUi, "qvn.ui", QtInfoMsg)
