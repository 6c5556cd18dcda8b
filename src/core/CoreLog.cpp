#include "CoreLog.h"

Q_LOGGING_CATEGORY(lcCore, "qvn.core", QtInfoMsg)
