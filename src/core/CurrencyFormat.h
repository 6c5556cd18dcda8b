#pragma once

#include <QString>

/**
 * Money text: "<symbol> <amount>" with the amount fixed-point with `decimals`
 * decimals. The code is trimmed and upper-cased; "USD", "EUR" and "GBP" show
 * as "$", "€" and "£", any other code as itself; without a code the amount
 * stands alone.
 */
QString formatCurrencyAmount(double amount, const QString &currencyCode, int decimals);
