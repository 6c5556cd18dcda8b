#pragma once

#include <QLoggingCategory>

// Recipe compare: aligned rows, refresh computations and the intelligent report.
Q_DECLARE_LOGGING_CATEGORY(lcCompare)
