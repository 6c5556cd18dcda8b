/*
 * Defines the optimizer's logging categories; their info threshold keeps debug lines silent until
 * a filter rule enables them.
 */
#include "optimizer/OptimizerLog.h"

Q_LOGGING_CATEGORY(lcOptimizer, "qvn.optimizer", QtInfoMsg)
Q_LOGGING_CATEGORY(lcOptimizerBuoyancy, "qvn.optimizer.buoyancy", QtInfoMsg)
Q_LOGGING_CATEGORY(lcOptimizerFinished, "qvn.optimizer.finished", QtInfoMsg)
Q_LOGGING_CATEGORY(lcOptimizerHookbait, "qvn.optimizer.hookbait", QtInfoMsg)
Q_LOGGING_CATEGORY(lcOptimizerExplain, "qvn.optimizer.explain", QtInfoMsg)
