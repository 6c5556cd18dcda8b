/*
 * Defines the price log category; messages below info are off by default.
 */
#include "prices/PricesLog.h"

Q_LOGGING_CATEGORY(lcPrices, "qvn.prices", QtInfoMsg)
