#pragma once

#include <QString>

/**
 * Money text: "<symbol> <amount>" with the amount fixed-point with `decimals`
 * decimals, written as the interface language writes numbers (displayNumber):
 * this is text to show; files and exports keep the amount as a number. The code is trimmed and upper-cased; "USD", "EUR" and "GBP" show
 * as "$", "€" and "£", any other code as itself; without a code the amount
 * stands alone.
 */
QString formatCurrencyAmount(double amount, const QString &currencyCode, int decimals);
