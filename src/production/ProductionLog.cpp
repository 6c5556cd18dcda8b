#include "ProductionLog.h"

Q_LOGGING_CATEGORY(lcProduction, "qvn.production", QtInfoMsg)
