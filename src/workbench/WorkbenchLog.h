#pragma once

#include <QLoggingCategory>

// The recipe workbench: refreshes, snapshots and background advice.
Q_DECLARE_LOGGING_CATEGORY(lcWorkbench)
