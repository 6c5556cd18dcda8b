/*
 * Defines the models' logging categories; by default debug messages stay off.
 */
#include "ModelsLog.h"

Q_LOGGING_CATEGORY(lcModels, "qvn.models", QtInfoMsg)
Q_LOGGING_CATEGORY(lcModelsSearch, "qvn.models.search", QtInfoMsg)
Q_LOGGING_CATEGORY(lcModelsEditPerf, "qvn.models.editperf", QtInfoMsg)
