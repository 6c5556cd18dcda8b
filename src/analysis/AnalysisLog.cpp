#include "AnalysisLog.h"

Q_LOGGING_CATEGORY(lcAnalysis, "qvn.analysis", QtInfoMsg)
