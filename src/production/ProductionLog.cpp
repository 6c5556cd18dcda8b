#include "ProductionLog.h"

Q_LOGGING_CATEGORY(lcProduction, "qvn.production", QtInfoMsg)
Q_LOGGING_CATEGORY(lcProductionIntelligence, "qvn.production.intelligence", QtInfoMsg)
