/*
 * Defines the workbench's log category, with debug messages off by default.
 */
#include "workbench/WorkbenchLog.h"

Q_LOGGING_CATEGORY(lcWorkbench, "qvn.workbench", QtInfoMsg)
