#pragma once

#include <QLoggingCategory>

/** Supplier price checks: one "[PRICE]" line per finished check. */
Q_DECLARE_LOGGING_CATEGORY(lcPrices)
